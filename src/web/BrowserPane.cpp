#include "web/BrowserPane.h"

#include "web/BrowserEngine.h"
#include "web/BrowserEngineLoader.h"

#include <QVBoxLayout>

BrowserPane::BrowserPane(QWidget* parent)
    : WebPane(parent)
{
    setAttribute(Qt::WA_NativeWindow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void BrowserPane::Navigate(const QString& url)
{
    BrowserEngine* engine = BrowserEngineLoader::engine();
    if (!engine)
        return;
    if (!m_view) {
        m_view = engine->createView(this);
        layout()->addWidget(m_view);
    }
    // A page that fails to load shows the engine's own error page in the pane;
    // nothing is reported to the caller.
    engine->navigate(m_view, url);
}
