/*
 * Finds and draws the "@2x" versions of pictures read from files. remember() records, under each
 * pixmap's cache key, the path the pixmap came from. On the first draw at a device ratio above 1,
 * forRatio() looks beside that path for the "@2x" file and keeps it if it is exactly twice the
 * size; otherwise it keeps a null pixmap, so each picture's file is looked up only once. draw()
 * picks the version for the painter's device and scales smoothly when that version is denser than
 * the device.
 */
#include "assets/HighDensityPictures.h"

#include "assets/PictureDecoder.h"

#include <QFile>
#include <QHash>
#include <QPainter>

namespace HighDensityPictures {

namespace {

// Both maps use QPixmap::cacheKey(), so copies of one pixmap share an entry; read counts the
// double-size files actually decoded.
struct Library {
    QHash<qint64, QString> pathByKey;    // pictures read from a file
    QHash<qint64, QPixmap> doubleByKey;  // looked for: the version, or a null one
    int read = 0;
};

Library& library()
{
    static Library lib;
    return lib;
}

}  // namespace

QString doubleSizePath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash + 1)
        return path + QLatin1String("@2x");
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

void remember(const QPixmap& picture, const QString& path)
{
    if (!picture.isNull())
        library().pathByKey.insert(picture.cacheKey(), path);
}

QPixmap forRatio(const QPixmap& picture, qreal ratio)
{
    // At ratio 1 or below nothing is looked up or read, which keeps readCount() at 0 on ordinary
    // screens.
    if (ratio <= 1.0 || picture.isNull())
        return picture;
    Library& lib = library();
    const qint64 key = picture.cacheKey();
    auto it = lib.doubleByKey.find(key);
    if (it == lib.doubleByKey.end()) {
        QPixmap doubled;
        const QString path = lib.pathByKey.value(key);
        const QString doublePath = path.isEmpty() ? QString() : doubleSizePath(path);
        // A picture never passed to remember() has no path here and gets a null entry without
        // touching the file system.
        if (!doublePath.isEmpty() && QFile::exists(doublePath)) {
            QImage image = PictureDecoder::take(doublePath);
            ++lib.read;
            // Only a picture of exactly twice the size covers the same pixels.
            if (image.size() == picture.size() * 2) {
                image.setDevicePixelRatio(2.0);
                doubled = QPixmap::fromImage(std::move(image));
            } else {
                qWarning("%s is not twice the size of its picture", qPrintable(doublePath));
            }
        }
        // The null result is stored too, so a missing or wrong-size file is tried and warned about
        // only once per picture.
        it = lib.doubleByKey.insert(key, doubled);
    }
    return it->isNull() ? picture : *it;
}

int readCount()
{
    return library().read;
}

void draw(QPainter& painter, const QPoint& at, const QPixmap& picture)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPixmap shown = forRatio(picture, ratio);
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    // At ratio 1.5 the version of ratio 2 is scaled down; smooth scaling is switched on for this
    // one draw and the painter's earlier setting is restored after.
    if (shown.devicePixelRatio() > ratio)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(at, shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace HighDensityPictures
