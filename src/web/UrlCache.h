#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of the URL cache that the browser panes load through.
struct UrlCacheEntry {
    static constexpr quint32 NormalCacheEntry = 1;

    QByteArray sourceUrlName;  // the entry's address, 8-bit, as the cache keeps it
    quint32 cacheEntryType = NormalCacheEntry;
};

// The browser panes' URL cache: enumerate its entries, delete one.
class UrlCache {
public:
    virtual ~UrlCache() = default;
    virtual QList<UrlCacheEntry> entries() const = 0;
    // Removes the entry of this address, so that the next load fetches it from the
    // server. An empty address or one without an entry deletes nothing.
    virtual void deleteEntry(const QString& url) = 0;
};
