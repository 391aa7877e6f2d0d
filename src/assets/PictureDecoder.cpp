/*
 * Decodes PNG files with libpng's simplified API into QImages and holds them in a mutex-guarded
 * table keyed by path. take() removes a held image and hands it out, or else reads the file with
 * QImage's own reader. Calling decodeAhead() first therefore only saves time; it changes no
 * result.
 */
#include "assets/PictureDecoder.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <png.h>

namespace PictureDecoder {

namespace {

QMutex g_mutex;
QHash<QString, QImage> g_decoded;

}  // namespace

QImage decodePng(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray data = file.readAll();
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size())))
        return QImage();
    // The alpha flag is taken from the file's own format before png.format is overwritten with the
    // output layout.
    const bool alpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    // Four bytes a pixel in the order of a 32-bit 0xAARRGGBB word, as QImage keeps it.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(png.width), int(png.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()
        || !png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return QImage();
    }
    return image;
}

void decodeAhead(const QStringList& paths)
{
    for (const QString& path : paths) {
        QImage image = decodePng(path);
        if (image.isNull())
            continue;  // read again, and reported, where it is used
        // Only the insertion is under the lock, so decoding on one thread does not hold up take()
        // on another; decoding a path twice keeps the later image.
        const QMutexLocker lock(&g_mutex);
        g_decoded.insert(path, std::move(image));
    }
}

QStringList picturesIn(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        // Double-size files are read only on demand by HighDensityPictures, so they are left out
        // of the ahead-of-time list.
        if (!path.endsWith(QLatin1String("@2x.png")))
            paths << path;
    }
    return paths;
}

QImage take(const QString& path)
{
    {
        const QMutexLocker lock(&g_mutex);
        const auto it = g_decoded.find(path);
        if (it != g_decoded.end()) {
            // The image is moved out and its entry erased, so a second take() of the same path
            // decodes the file again.
            QImage image = std::move(*it);
            g_decoded.erase(it);
            return image;
        }
    }
    return QImage(path);
}

}  // namespace PictureDecoder
