#pragma once

#include <QPixmap>
#include <QString>

// The window's store of pictures, indices 0 to 66 and 74 to 87; clip buttons and
// window backgrounds take their pictures from it. A picture is read on first use
// and then shared by every store that reads it from the same file.
class PhotoStore {
public:
    // Where the built-in pictures lie: the pattern with %1 standing for the index.
    static const char* const PathPattern;

    explicit PhotoStore(const QString& pathPattern = QString::fromLatin1(PathPattern));

    static bool exists(int index);
    // The picture of Photo(index); a null pixmap for an index that does not exist
    // or a picture that does not load.
    QPixmap Photo(int index) const;
    // Where Photo(index) is read from.
    QString path(int index) const { return m_pattern.arg(index); }

private:
    QString m_pattern;
};
