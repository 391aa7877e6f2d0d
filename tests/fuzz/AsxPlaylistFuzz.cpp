// Fuzz target: the playlist reader on bytes from the network, and what it makes
// of every address it finds.
#include "playback/AsxPlaylist.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QUrl base(QStringLiteral("http://live.example/path/list.asx"));
    const AsxPlaylist list = AsxPlaylist::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), base);
    for (const AsxPlaylist::Item& item : list.items) {
        for (const QString& ref : item.alternatives) {
            AsxPlaylist::isPlaylistAddress(ref);
            AsxPlaylist::addressesFor(ref);
        }
        AsxPlaylist::isPlaylistAddress(item.entryRef);
    }
    return 0;
}
