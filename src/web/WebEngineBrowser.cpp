// The web engine module: Qt WebEngine behind the BrowserEngine interface. Only
// this module links Qt WebEngine; the program loads it when a pane first
// navigates.
#include "web/BrowserEngine.h"
#include "web/WebEngineProfile.h"
#include "web/WebEngineStartUpLog.h"

#include <QQuickWindow>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

class WebEngineBrowser final : public BrowserEngine {
public:
    QWidget* createView(QWidget* parent, PageLoadReport report) override
    {
        // The first view starts the engine.
        QWebEngineProfile* profile = nullptr;
        WebEngineStartUpLog::quietWhile([&] { profile = WebEngineProfile::shared(); });
        auto* view = new QWebEngineView(parent);
        view->setPage(new QWebEnginePage(profile, view));
        QObject::connect(view, &QWebEngineView::loadStarted, view, [report] { report({PageLoad::Started}); });
        QObject::connect(view, &QWebEngineView::loadProgress, view, [report](int percent) {
            report({PageLoad::Progress, percent});
        });
        QObject::connect(view, &QWebEngineView::titleChanged, view, [report](const QString& title) {
            report({PageLoad::Titled, 0, title});
        });
        QObject::connect(view, &QWebEngineView::loadFinished, view, [report](bool ok) {
            report({ok ? PageLoad::Loaded : PageLoad::Failed, 100});
        });
        return view;
    }

    void navigate(QWidget* view, const QString& url) override
    {
        if (auto* webView = qobject_cast<QWebEngineView*>(view))
            webView->load(QUrl::fromUserInput(url));
    }

    QList<UrlCacheEntry> cacheEntries() const override
    {
        QList<UrlCacheEntry> result;
        for (const QByteArray& address : WebEngineProfile::loadedAddresses())
            result.append({address, UrlCacheEntry::NormalCacheEntry});
        return result;
    }

    void deleteCacheEntry(const QString& url) override { WebEngineProfile::forgetAddress(url); }
};

}  // namespace

extern "C" Q_DECL_EXPORT BrowserEngine* vimora_browser_engine(int interfaceVersion)
{
    if (interfaceVersion != BrowserEngine::InterfaceVersion)
        return nullptr;
    // The views draw through Qt Quick's software renderer into the window's own
    // backing store. A GPU-drawn view would switch the whole window to GPU
    // drawing, which recreates its native windows, the video's among them, under
    // the running player.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static WebEngineBrowser engine;
    return &engine;
}
