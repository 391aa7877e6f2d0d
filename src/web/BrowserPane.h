#pragma once

#include "web/WebPane.h"

class PageLoadIndicator;
class QWidget;

// A browser pane on the web engine module. The pane is a native window, so that
// when shown it covers the video, which draws into a native window of its own.
// The engine's view is made on the first Navigate; a pane that never navigates
// costs nothing at start-up. Over the page the pane tells while a page loads, and
// when one could not be loaded (pageStatus()). A screen reader names the pane by
// its page's title, or the host while the page loads.
class BrowserPane : public WebPane {
    Q_OBJECT
public:
    explicit BrowserPane(QWidget* parent = nullptr);

    void Navigate(const QString& url) override;

    // The engine's view, once the first Navigate made it.
    QWidget* view() const { return m_view; }
    // The pane's loading line; hidden while no page loads or has failed.
    QWidget* pageStatus() const;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePageStatus();

    QWidget* m_view = nullptr;
    PageLoadIndicator* m_pageStatus;
};
