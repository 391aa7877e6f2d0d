#pragma once

#include <QHash>
#include <QPixmap>

// The window's store of pictures, indices 0 to 66 and 74 to 87; clip buttons and
// window backgrounds take their pictures from it. Pictures load on first use.
class PhotoStore {
public:
    // Where Photo(index) comes from: the pattern with %1 replaced by the index.
    static const char* const PathPattern;

    static bool exists(int index);
    // The picture of Photo(index); a null pixmap for an index that does not exist.
    QPixmap Photo(int index) const;

private:
    mutable QHash<int, QPixmap> m_loaded;
};
