#pragma once

#include "web/UrlCache.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// What a view tells of the page it loads.
struct PageLoad {
    enum Phase {
        Started,   // a new page began to load
        Progress,  // it has come this far
        Loaded,
        Failed,  // no answer, an error from the server, or the load was cut off
        Titled,  // the page has a (new) title
    };
    Phase phase;
    int percent = 0;  // 0 to 100, for Progress
    QString title;    // for Titled
};
// Called on the GUI thread for each step of a view's page loads.
using PageLoadReport = std::function<void(const PageLoad&)>;

// What the web engine module gives the browser panes and their URL cache. The
// module (libvimora_webengine, beside the program) is loaded when a pane first
// navigates, so a run that shows no page never loads the web engine.
class BrowserEngine {
public:
    // Raised whenever this interface changes, so that a stale module is refused.
    static constexpr int InterfaceVersion = 3;

    // A view for one pane, a child of the pane, shown and filling it; it reports
    // its page loads to `report`.
    virtual QWidget* createView(QWidget* parent, PageLoadReport report) = 0;
    // Starts loading the address in a view made by createView.
    virtual void navigate(QWidget* view, const QString& url) = 0;
    // The cache of every view: the http(s) addresses loaded, in the order of
    // their first load; deleting one makes its next load come from the server.
    virtual QList<UrlCacheEntry> cacheEntries() const = 0;
    virtual void deleteCacheEntry(const QString& url) = 0;

protected:
    ~BrowserEngine() = default;
};

// The module's one exported function, by this name: the engine for the given
// interface version, or null if the module was built for another.
using BrowserEngineEntry = BrowserEngine* (*)(int interfaceVersion);
inline constexpr const char* BrowserEngineEntryName = "vimora_browser_engine";
