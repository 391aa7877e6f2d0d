#include "assets/PictureDecoder.h"

#include <QDirIterator>
#include <QHash>
#include <QMutex>

namespace PictureDecoder {

namespace {

QMutex g_mutex;
QHash<QString, QImage> g_decoded;

}  // namespace

void decodeAhead(const QStringList& paths)
{
    for (const QString& path : paths) {
        QImage image(path);
        if (image.isNull())
            continue;  // read again, and reported, where it is used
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
            QImage image = std::move(*it);
            g_decoded.erase(it);
            return image;
        }
    }
    return QImage(path);
}

}  // namespace PictureDecoder
