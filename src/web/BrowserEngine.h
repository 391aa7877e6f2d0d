#pragma once

#include "web/UrlCache.h"

#include <QList>

class QString;
class QWidget;

// What the web engine module gives the browser panes and their URL cache. The
// module (libvimora_webengine, beside the program) is loaded when a pane first
// navigates, so a run that shows no page never loads the web engine.
class BrowserEngine {
public:
    // Raised whenever this interface changes, so that a stale module is refused.
    static constexpr int InterfaceVersion = 1;

    // A view for one pane, a child of the pane, shown and filling it.
    virtual QWidget* createView(QWidget* parent) = 0;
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
