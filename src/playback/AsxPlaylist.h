#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// An ASX playlist read leniently, as broadcasters write them: a byte order mark,
// an XML declaration and comments skipped; element and attribute names in any
// case; values quoted or not, entities decoded; relative addresses resolved
// against the playlist's own. Each item is either an ENTRY, whose REFs are
// alternatives for one programme, or an ENTRYREF, another playlist to be read in
// its place. Anything it cannot make sense of is passed over; a text with no
// usable item gives an empty playlist.
struct AsxPlaylist {
    struct Item {
        QStringList alternatives;  // the REFs of an ENTRY, in order
        QString entryRef;          // or the address of another playlist
    };
    QList<Item> items;

    static AsxPlaylist parse(const QByteArray& data, const QUrl& base);
    // Whether an address names a playlist the player reads itself.
    static bool isPlaylistAddress(const QString& url);
    // The addresses to try for one REF: an mms:// address is asked over HTTP
    // (mmsh://) first.
    static QStringList addressesFor(const QString& ref);
};
