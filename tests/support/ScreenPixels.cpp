/*
 * Reads back what the display shows and scores it. of grabs a rectangle, given in a window's
 * coordinates, from the primary screen. shareOf and agreement return the fraction, from 0 to 1, of
 * pixels that are near a colour or near each other, and both use the one closeness rule in near.
 */
#include "support/ScreenPixels.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenPixels {

namespace {

bool near(QRgb p, QRgb q)
{
    // Near means the summed channel differences stay under 24, alpha ignored: (100,100,100)
    // against (110,105,100) sums 15 and counts, while a red step of 24 alone does not.
    return qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) < 24;
}

}  // namespace

QImage of(const QWidget* window, const QRect& inWindow)
{
    // Lets pending paints and moves be handled before the grab.
    QApplication::processEvents();
    const QPoint topLeft = window->mapToGlobal(inWindow.topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, topLeft.x(), topLeft.y(), inWindow.width(), inWindow.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

double shareOf(const QImage& image, QRgb colour)
{
    if (image.isNull())
        return 0.0;
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += near(image.pixel(x, y), colour);
    // The divisor is widened to 64 bits so large images cannot overflow the pixel count.
    return double(count) / (qint64(image.width()) * image.height());
}

double agreement(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 0.0;
    qint64 same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            same += near(a.pixel(x, y), b.pixel(x, y));
    return double(same) / (qint64(a.width()) * a.height());
}

}  // namespace ScreenPixels
