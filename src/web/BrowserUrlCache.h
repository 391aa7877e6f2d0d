#pragma once

#include "web/UrlCache.h"

// The URL cache of the browser panes' web engine. Its entries are the http(s)
// addresses the panes have loaded; deleting one makes the next load of that
// address come from the server. Before a pane has navigated the engine is not
// loaded and the cache is empty; the cache never loads the engine itself.
class BrowserUrlCache : public UrlCache {
public:
    QList<UrlCacheEntry> entries() const override;
    void deleteEntry(const QString& url) override;
};
