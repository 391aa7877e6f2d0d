/*
 * Turns picture and font properties into store text and back, and keeps one program-wide library
 * of loaded pictures. loadPicture decodes each path once and records the pixmap's cache key
 * against its path and any hotspot from the PNG's text entries. pictureValue looks that key up to
 * write the path rather than inline PNG, and hotspot and cursor find their data by the same key.
 */
#include "widgets/StoredValues.h"

#include "assets/HighDensityPictures.h"
#include "assets/PictureDecoder.h"

#include <QBuffer>
#include <QHash>
#include <QImage>

namespace StoredValues {

namespace {

// picture() checks for this prefix before it treats the text as a path.
const QLatin1String kDataPrefix("data:image/png;base64,");

struct PictureLibrary {
    QHash<QString, QPixmap> byPath;
    QHash<qint64, QString> pathByKey;
    QHash<qint64, QPoint> hotspotByKey;
    // Making a cursor converts its picture into the system's cursor form; the
    // buttons that share one loaded picture share one cursor.
    QHash<qint64, QCursor> cursorByKey;
};

PictureLibrary& library()
{
    static PictureLibrary lib;
    return lib;
}

}  // namespace

QPixmap loadPicture(const QString& path)
{
    PictureLibrary& lib = library();
    // A path loaded before returns the stored pixmap, so every caller holds the same cache key.
    const auto it = lib.byPath.constFind(path);
    if (it != lib.byPath.constEnd())
        return *it;
    const QImage image = PictureDecoder::take(path);
    // A failed load is not stored, so a later call reads the path again and warns again.
    if (image.isNull()) {
        qWarning("Layout store: no picture at %s", qPrintable(path));
        return QPixmap();
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    HighDensityPictures::remember(pixmap, path);
    lib.byPath.insert(path, pixmap);
    lib.pathByKey.insert(pixmap.cacheKey(), path);
    bool okX = false;
    bool okY = false;
    const int x = image.text(QStringLiteral("HotspotX")).toInt(&okX);
    const int y = image.text(QStringLiteral("HotspotY")).toInt(&okY);
    // The hotspot is kept only when both entries read as integers; otherwise hotspot() gives (-1,
    // -1).
    if (okX && okY)
        lib.hotspotByKey.insert(pixmap.cacheKey(), QPoint(x, y));
    return pixmap;
}

QVariant pictureValue(const Picture& picture)
{
    if (!picture)
        return QVariant();
    if (picture->isNull())
        return QString(QLatin1String(""));
    // An empty path means the library did not load this picture, so its PNG goes inline.
    const QString path = library().pathByKey.value(picture->cacheKey());
    if (!path.isEmpty())
        return path;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture->save(&buffer, "PNG");
    return QString(kDataPrefix + QString::fromLatin1(png.toBase64()));
}

Picture picture(const QVariant& value)
{
    if (!value.isValid())
        return std::nullopt;
    const QString text = value.toString();
    // The empty text stands for the empty picture, as pictureValue writes it.
    if (text.isEmpty())
        return QPixmap();
    if (text.startsWith(kDataPrefix)) {
        QPixmap pixmap;
        // On a failed read the pixmap stays null, so the result is an empty picture.
        if (!pixmap.loadFromData(QByteArray::fromBase64(text.mid(kDataPrefix.size()).toLatin1()), "PNG"))
            qWarning("Layout store: an inline picture does not read as PNG");
        return pixmap;
    }
    return loadPicture(text);
}

QString fontValue(const QFont& font)
{
    double points = font.pointSizeF();
    // Qt reports a font sized in pixels as having no point size; it is converted at 96 dpi, so 12
    // px gives 9 pt.
    if (points <= 0)
        points = font.pixelSize() * 72.0 / 96.0;
    QString text = font.family() + QLatin1Char(',') + QString::number(points) + QLatin1Char(',')
                   + QLatin1Char(font.bold() ? '1' : '0');
    const bool flags[] = {font.italic(), font.underline(), font.strikeOut()};
    // Trailing false flags are dropped: italic alone gives "Arial,9,0,1", underline alone
    // "Arial,9,0,0,1".
    int last = -1;
    for (int i = 0; i < 3; ++i) {
        if (flags[i])
            last = i;
    }
    for (int i = 0; i <= last; ++i)
        text += QLatin1String(flags[i] ? ",1" : ",0");
    return text;
}

QFont font(const QVariant& value, const QFont& fallback)
{
    if (!value.isValid())
        return fallback;
    const QStringList parts = value.toString().split(QLatin1Char(','));
    // Family, size and at most four flags; the loop stops at the first flag that is not 0 or 1.
    bool ok = parts.size() >= 2 && parts.size() <= 6 && !parts[0].trimmed().isEmpty();
    const double points = ok ? parts[1].trimmed().toDouble(&ok) : 0.0;
    bool flags[4] = {};
    for (qsizetype i = 2; ok && i < parts.size(); ++i) {
        const QString flag = parts[i].trimmed();
        ok = flag == QLatin1String("0") || flag == QLatin1String("1");
        // Flags the text leaves out stay false.
        flags[i - 2] = flag == QLatin1String("1");
    }
    if (!ok || points <= 0) {
        qWarning("Layout store: \"%s\" is not a font", qPrintable(value.toString()));
        return fallback;
    }
    QFont font(parts[0].trimmed());
    font.setPointSizeF(points);
    font.setBold(flags[0]);
    font.setItalic(flags[1]);
    font.setUnderline(flags[2]);
    font.setStrikeOut(flags[3]);
    return font;
}

QPoint hotspot(const QPixmap& picture)
{
    return library().hotspotByKey.value(picture.cacheKey(), QPoint(-1, -1));
}

QCursor cursor(const QPixmap& picture)
{
    PictureLibrary& lib = library();
    const auto it = lib.cursorByKey.constFind(picture.cacheKey());
    if (it != lib.cursorByKey.constEnd())
        return *it;
    const QPoint spot = hotspot(picture);
    const QCursor made(picture, spot.x(), spot.y());
    // Only pictures the library loaded are cached; any other picture gets a new cursor on each
    // call.
    if (lib.pathByKey.contains(picture.cacheKey()))
        lib.cursorByKey.insert(picture.cacheKey(), made);
    return made;
}

}  // namespace StoredValues
