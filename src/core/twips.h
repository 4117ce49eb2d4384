#pragma once
// Window layouts are given in twips; the screen has 15 twips to a pixel.
#include <QRect>

namespace core {

// Nearest pixel, halves away from zero.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

// left, top, width, height in twips.
constexpr QRect rectTwips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace core
