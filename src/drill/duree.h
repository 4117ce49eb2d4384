#pragma once
#include <QString>

namespace drill {

// Seconds as minutes (two digits at least) ":" seconds (two digits).
QString CalcDuree(int TpsSec);

} // namespace drill
