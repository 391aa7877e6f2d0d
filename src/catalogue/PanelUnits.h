#pragma once

#include <QRect>

// The clip panel's own coordinate system: one horizontal unit is one twip, one
// vertical unit 0.9549072 twip, so the 212 x 117 pixel panel is 3180 x 1837.875
// units. This is the one place where panel units become pixels.
namespace PanelUnits {

constexpr double HorizontalTwips = 1.0;
constexpr double VerticalTwips = 0.9549072;
constexpr double TwipsPerPixel = 15.0;

int xToPixels(double units);
int yToPixels(double units);
// A rectangle in panel units as the pixel rectangle it covers.
QRect toPixels(const QRect& units);

}  // namespace PanelUnits
