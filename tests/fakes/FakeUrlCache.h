/*
 * Keeps cache entries in memory, with addresses stored as local 8-bit bytes. Listing counts and
 * logs each call, and deletion records the address and drops every entry whose decoded address
 * matches.
 */
#pragma once

#include "fakes/FakeEventLog.h"
#include "web/UrlCache.h"

#include <QStringList>

// An in-memory URL cache: the test sets its entries, deletions are recorded.
class FakeUrlCache : public UrlCache {
public:
    QList<UrlCacheEntry> entries() const override
    {
        ++listings;
        logTo(log, QStringLiteral("cache list"));
        return m_entries;
    }
    void deleteEntry(const QString& url) override
    {
        deleted << url;
        logTo(log, QStringLiteral("cache delete ") + url);
        // An address with no entry is still recorded as deleted.
        m_entries.removeIf([&](const UrlCacheEntry& e) { return QString::fromLocal8Bit(e.sourceUrlName) == url; });
    }

    void add(const QString& url, quint32 type = UrlCacheEntry::NormalCacheEntry)
    {
        m_entries.append({url.toLocal8Bit(), type});
    }

    QStringList deleted;
    // Mutable so that the const entries() can count.
    mutable int listings = 0;
    FakeEventLog* log = nullptr;

private:
    QList<UrlCacheEntry> m_entries;
};
