#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Decodes built-in pictures ahead of their first use. Decoding is the slow part
// of reading a picture and, unlike making the pixmap the window draws, may run
// on any thread: start-up decodes the window's pictures on the other core while
// the application starts, and the window then takes them from here.
namespace PictureDecoder {

// Decodes the pictures and keeps them until taken. Safe on any thread at any
// time, also while the application is being made: PNG files are decoded by the
// PNG library alone, since Qt's image readers look for their plugins along the
// application's library paths, which making the application rebuilds unguarded.
// Other files are left to take().
void decodeAhead(const QStringList& paths);

// A PNG file decoded as decodeAhead() does: the same pixels as QImage reads,
// opaque ones as RGB32 and others as ARGB32; a null image for anything else.
QImage decodePng(const QString& path);

// Every picture of a built-in folder (":/skins") but the double-size versions
// ("name@2x.png", see HighDensityPictures), for decodeAhead.
QStringList picturesIn(const QString& folder);

// The picture of this path, decoded ahead or now. A picture decoded ahead is
// handed out once; later calls decode it again.
QImage take(const QString& path);

}  // namespace PictureDecoder
