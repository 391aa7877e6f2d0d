#include "web/WebEngineProfile.h"

#include <QSet>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// Sees every request of the profile before the engine looks in its cache: it
// records the addresses, and sends an address that was deleted from the cache
// with headers that make the engine fetch it from the server and store the new
// copy. The engine calls it on the GUI thread.
class RequestRecorder : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
            return;
        const QByteArray key = WebEngineProfile::cacheKey(url);
        if (m_fetchFresh.remove(key)) {
            info.setHttpHeader("Cache-Control", "no-cache");
            info.setHttpHeader("Pragma", "no-cache");
        }
        if (!m_known.contains(key)) {
            m_known.insert(key);
            m_order.append(key);
        }
    }

    QByteArrayList m_order;
    QSet<QByteArray> m_known;
    QSet<QByteArray> m_fetchFresh;
};

QWebEngineProfile* g_profile = nullptr;
RequestRecorder* g_recorder = nullptr;

}  // namespace

namespace WebEngineProfile {

QWebEngineProfile* shared()
{
    if (!g_profile) {
        // The default profile keeps its cache and cookies in memory only, so the
        // viewer writes nothing to disk, and the engine tears it down itself.
        g_profile = QWebEngineProfile::defaultProfile();
        g_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        g_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        // Servers see the viewer by name after the engine's own signature.
        g_profile->setHttpUserAgent(g_profile->httpUserAgent() + QStringLiteral(" Vimora/" VIMORA_VERSION));
        g_recorder = new RequestRecorder(g_profile);
        g_profile->setUrlRequestInterceptor(g_recorder);
    }
    return g_profile;
}

QByteArrayList loadedAddresses()
{
    return g_recorder ? g_recorder->m_order : QByteArrayList();
}

bool forgetAddress(const QString& url)
{
    if (!g_recorder || url.isEmpty())
        return false;
    const QByteArray key = cacheKey(QUrl(url));
    if (!g_recorder->m_known.remove(key))
        return false;
    g_recorder->m_order.removeOne(key);
    g_recorder->m_fetchFresh.insert(key);
    return true;
}

QByteArray cacheKey(const QUrl& url)
{
    QUrl key = url.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments);
    if (key.path().isEmpty() && (key.scheme() == QLatin1String("http") || key.scheme() == QLatin1String("https")))
        key.setPath(QStringLiteral("/"));
    return key.toEncoded();
}

}  // namespace WebEngineProfile
