#pragma once
// The two badge pictures left of the row titles, drawn rather than shipped.
#include <QPixmap>

namespace menu {

inline constexpr int kCoteBadge = 30; // pixels

// "Vb" in black on green: lists of verbs.
QPixmap badgeVerbes();
// "JKQ" over "WXYZ" in white on red: lists with an expensive letter.
QPixmap badgeLettreChere();

} // namespace menu
