#include "catalogue/PanelUnits.h"

#include <cmath>

namespace PanelUnits {

int xToPixels(double units)
{
    return int(std::lround(units * HorizontalTwips / TwipsPerPixel));
}

int yToPixels(double units)
{
    return int(std::lround(units * VerticalTwips / TwipsPerPixel));
}

QRect toPixels(const QRect& units)
{
    const int left = xToPixels(units.x());
    const int top = yToPixels(units.y());
    // Edges are converted, not sizes, so that touching buttons stay touching.
    const int right = xToPixels(units.x() + units.width());
    const int bottom = yToPixels(units.y() + units.height());
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace PanelUnits
