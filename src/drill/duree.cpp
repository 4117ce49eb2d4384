#include "drill/duree.h"

namespace drill {

namespace {
QString deuxChiffres(int v)
{
    const QString digits = QString::number(v < 0 ? -v : v).rightJustified(2, u'0');
    return v < 0 ? QStringLiteral("-") + digits : digits;
}
} // namespace

QString CalcDuree(int TpsSec)
{
    const int s = TpsSec % 60; // sign of TpsSec, as C++ gives it
    const int m = (TpsSec - s) / 60;
    return deuxChiffres(m) + u':' + deuxChiffres(s);
}

} // namespace drill
