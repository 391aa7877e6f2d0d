#pragma once

#include "web/WebPane.h"

class QWidget;

// A browser pane on the web engine module. The pane is a native window, so that
// when shown it covers the video, which draws into a native window of its own.
// The engine's view is made on the first Navigate; a pane that never navigates
// costs nothing at start-up.
class BrowserPane : public WebPane {
    Q_OBJECT
public:
    explicit BrowserPane(QWidget* parent = nullptr);

    void Navigate(const QString& url) override;

    // The engine's view, once the first Navigate made it.
    QWidget* view() const { return m_view; }

private:
    QWidget* m_view = nullptr;
};
