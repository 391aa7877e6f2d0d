#pragma once

#include "web/WebPane.h"

class QWebEngineView;

// A browser pane on Qt WebEngine. The engine's view is made on the first
// Navigate, so a pane that never navigates costs nothing at start-up.
class WebEnginePane : public WebPane {
    Q_OBJECT
public:
    explicit WebEnginePane(QWidget* parent = nullptr);

    void Navigate(const QString& url) override;

private:
    QWebEngineView* m_view = nullptr;
};
