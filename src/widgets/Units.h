#pragma once

#include <QRect>
#include <cmath>

// The window's units: its own size and place in twips, controls in pixels,
// at 15 twips per pixel (96 dots per inch). Every conversion goes through here.
namespace Units {

constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(double twips)
{
    return int(twips / TwipsPerPixel + (twips >= 0 ? 0.5 : -0.5));
}

constexpr double pixelsToTwips(int pixels)
{
    return double(pixels) * TwipsPerPixel;
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

}  // namespace Units
