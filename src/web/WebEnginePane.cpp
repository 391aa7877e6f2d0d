#include "web/WebEnginePane.h"

#include "web/WebEngineProfile.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

WebEnginePane::WebEnginePane(QWidget* parent)
    : WebPane(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void WebEnginePane::Navigate(const QString& url)
{
    if (!m_view) {
        m_view = new QWebEngineView(this);
        m_view->setPage(new QWebEnginePage(WebEngineProfile::shared(), m_view));
        layout()->addWidget(m_view);
    }
    // A page that fails to load shows the engine's own error page in the pane;
    // nothing is reported to the caller.
    m_view->load(QUrl::fromUserInput(url));
}
