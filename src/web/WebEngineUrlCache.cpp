#include "web/WebEngineUrlCache.h"

#include "web/WebEngineProfile.h"

QList<UrlCacheEntry> WebEngineUrlCache::entries() const
{
    // Before any pane has navigated the engine is not running and nothing is cached.
    QList<UrlCacheEntry> result;
    for (const QByteArray& address : WebEngineProfile::loadedAddresses())
        result.append({address, UrlCacheEntry::NormalCacheEntry});
    return result;
}

void WebEngineUrlCache::deleteEntry(const QString& url)
{
    WebEngineProfile::forgetAddress(url);
}
