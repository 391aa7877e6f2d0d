/*
 * Passes URL cache calls to the web engine, but only once a pane has loaded it.
 */
#include "web/BrowserUrlCache.h"

#include "web/BrowserEngine.h"
#include "web/BrowserEngineLoader.h"

QList<UrlCacheEntry> BrowserUrlCache::entries() const
{
    BrowserEngine* engine = BrowserEngineLoader::loaded();
    return engine ? engine->cacheEntries() : QList<UrlCacheEntry>();
}

void BrowserUrlCache::deleteEntry(const QString& url)
{
    if (BrowserEngine* engine = BrowserEngineLoader::loaded())
        engine->deleteCacheEntry(url);
}
