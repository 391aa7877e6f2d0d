#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// What the screen shows, for tests on a real X display: the X server's pixels,
// whatever native window drew them.
namespace ScreenPixels {

// The pixels of a rectangle given in the window's own coordinates.
QImage of(const QWidget* window, const QRect& inWindow);

// The share of pixels of `image` within a small distance of `colour`.
double shareOf(const QImage& image, QRgb colour);

// The share of pixels where two images of one size agree.
double agreement(const QImage& a, const QImage& b);

}  // namespace ScreenPixels
