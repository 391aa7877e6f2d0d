#pragma once

#include "app/WindowLayout.h"

#include <QString>
#include <QStringList>

// The data compiled into the program that the window is built from: the layout
// store, the catalogue and the pictures. Start-up checks all of it before it
// builds anything, so that broken data stops the program with a message instead
// of a half-built window.
namespace BuiltInData {

struct Sources {
    WindowLayout::Sources layout;
    QString catalogue;     // the catalogue's data file
    QString photos;        // the Photo store's pictures, %1 standing for the index
    QStringList pictures;  // other pictures the window shows
    Sources();
};

// One line per fault found; none when the data is sound.
QStringList faults(const Sources& sources = {});
// The two halves of faults(): the layout store and the catalogue; and the
// pictures, which need no application (start-up checks them on another thread).
QStringList dataFaults(const Sources& sources = {});
QStringList pictureFaults(const Sources& sources = {});

// The start-up check, given the faults found: when there are any, writes each
// to stderr and ends the process at once with exit code 2; otherwise returns.
void requireNone(const QStringList& found);

}  // namespace BuiltInData
