#pragma once

#include <QPixmap>
#include <QString>

class QPainter;

// The double-size versions of the built-in pictures, for screens with more
// than one device pixel to a pixel. Each skin, container picture and window
// background has one beside it ("Sarado_up@2x.png" beside "Sarado_up.png"),
// drawn by tools/make_pictures.py at scale 2.
//
// The picture at scale 1 stays the picture object everywhere (its size sets
// the layout); only drawing asks here for what to draw. A double-size version
// is read the first time a screen of more than one device pixel to a pixel
// draws its picture, so at ratio 1 none is ever read. GUI thread only.
namespace HighDensityPictures {

// "name@2x.png" for "name.png".
QString doubleSizePath(const QString& path);

// `picture` was read from the file `path`.
void remember(const QPixmap& picture, const QString& path);

// What to draw for `picture` on a device of `ratio` device pixels to a pixel:
// its double-size version (device pixel ratio 2, so that it covers the same
// pixels) when the ratio is above 1 and the picture has one, else `picture`.
QPixmap forRatio(const QPixmap& picture, qreal ratio);

// How many double-size versions have been read so far.
int readCount();

// Draws `picture` at `at` with the version for the painter's device; between
// ratios (1.5) the double-size version is scaled down smoothly.
void draw(QPainter& painter, const QPoint& at, const QPixmap& picture);

}  // namespace HighDensityPictures
