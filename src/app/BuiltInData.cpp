/*
 * Checks the built-in data before the window is built. dataFaults collects the layout store's
 * faults and the catalogue's load error, and pictureFaults reads only the headers of the Photo
 * store's pictures and the other pictures. faults joins both lists, and requireNone prints them
 * and ends the process with code 2.
 */
#include "app/BuiltInData.h"

#include "assets/PhotoStore.h"
#include "catalogue/Catalogue.h"

#include <QImageReader>
#include <cstdio>
#include <cstdlib>

namespace BuiltInData {

Sources::Sources()
    : catalogue(QString::fromLatin1(Catalogue::BuiltInPath))
    , photos(QString::fromLatin1(PhotoStore::PathPattern))
    , pictures{QStringLiteral(":/icons/vimora.png"), QStringLiteral(":/cursors/hand.png")}
{
}

QStringList dataFaults(const Sources& sources)
{
    QStringList out = WindowLayout::check(sources.layout);
    QString error;
    // The built-in path goes through Catalogue::instance so that this one read also serves the
    // window; any other path is loaded apart.
    if (sources.catalogue == QLatin1String(Catalogue::BuiltInPath))
        Catalogue::instance(&error);  // read once, for the window as well
    else
        Catalogue::load(sources.catalogue, &error);
    if (!error.isEmpty())
        out << error;
    return out;
}

QStringList pictureFaults(const Sources& sources)
{
    // The pictures' headers are read, not the pictures: most of them are shown
    // only later, if at all, and decoding all of them would slow start-up.
    const auto readable = [](const QString& path) {
        QImageReader reader(path);
        // A file whose format is recognised but whose size is empty counts as broken.
        return reader.canRead() && !reader.size().isEmpty();
    };
    const PhotoStore photos(sources.photos);
    QStringList broken;
    // Only the indices 0 to 99 that PhotoStore::exists reports are checked, so an absent index is
    // no fault.
    for (int index = 0; index < 100; ++index) {
        if (PhotoStore::exists(index) && !readable(photos.path(index)))
            broken << photos.path(index);
    }
    for (const QString& path : sources.pictures) {
        if (!readable(path))
            broken << path;
    }
    QStringList out;
    for (const QString& path : broken)
        out << QStringLiteral("%1: no picture there, or not one that loads").arg(path);
    return out;
}

QStringList faults(const Sources& sources)
{
    return dataFaults(sources) + pictureFaults(sources);
}

void requireNone(const QStringList& found)
{
    if (found.isEmpty())
        return;
    for (const QString& fault : found)
        std::fprintf(stderr, "vimora: %s\n", qPrintable(fault));
    std::fprintf(stderr, "vimora: the program's built-in data is broken; it cannot start.\n");
    std::fflush(stderr);
    // _Exit skips atexit handlers and static destructors, so stderr is flushed by hand first.
    std::_Exit(2);
}

}  // namespace BuiltInData
