/*
 * Maps a picture index to a file through the path pattern and decodes each file once into a pixmap
 * held in a static table keyed by path. It registers each new pixmap with HighDensityPictures, so
 * drawing can later find the pixmap's double-size version.
 */
#include "assets/PhotoStore.h"

#include "assets/HighDensityPictures.h"
#include "assets/PictureDecoder.h"

#include <QHash>

const char* const PhotoStore::PathPattern = ":/photos/photo%1.png";

PhotoStore::PhotoStore(const QString& pathPattern)
    : m_pattern(pathPattern)
{
}

bool PhotoStore::exists(int index)
{
    // Indices 67 to 73 have no picture, so Photo() gives a null pixmap for them.
    return (index >= 0 && index <= 66) || (index >= 74 && index <= 87);
}

QPixmap PhotoStore::Photo(int index) const
{
    if (!exists(index))
        return {};
    // Each picture is decoded once, on first use, and shared by every store.
    static QHash<QString, QPixmap> loaded;
    const QString file = path(index);
    auto it = loaded.find(file);
    if (it == loaded.end()) {
        // A failed decode stores a null pixmap, which is returned from then on; remember() ignores
        // it.
        it = loaded.insert(file, QPixmap::fromImage(PictureDecoder::take(file)));
        HighDensityPictures::remember(*it, file);
    }
    return *it;
}
