#pragma once

#include "web/UrlCache.h"

// The URL cache of the browser panes' shared web-engine profile. Its entries are
// the http(s) addresses the panes have loaded; deleting one makes the next load
// of that address come from the server.
class WebEngineUrlCache : public UrlCache {
public:
    QList<UrlCacheEntry> entries() const override;
    void deleteEntry(const QString& url) override;
};
