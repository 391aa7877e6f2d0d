#pragma once

#include "web/UrlCache.h"

#include <QStringList>

// An in-memory URL cache: the test sets its entries, deletions are recorded.
class FakeUrlCache : public UrlCache {
public:
    QList<UrlCacheEntry> entries() const override
    {
        ++listings;
        return m_entries;
    }
    void deleteEntry(const QString& url) override
    {
        deleted << url;
        m_entries.removeIf([&](const UrlCacheEntry& e) { return QString::fromLocal8Bit(e.sourceUrlName) == url; });
    }

    void add(const QString& url, quint32 type = UrlCacheEntry::NormalCacheEntry)
    {
        m_entries.append({url.toLocal8Bit(), type});
    }

    QStringList deleted;
    mutable int listings = 0;

private:
    QList<UrlCacheEntry> m_entries;
};
