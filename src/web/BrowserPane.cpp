/*
 * Hosts the engine's page view in the pane, making the view on the first navigation, and keeps a
 * status line over it. Navigate names the pane and gets the engine from the loader. It routes the
 * view's load reports to the status line and its titles to the pane's accessible name. Move and
 * resize events re-place the line over the part of the pane that is seen.
 */
#include "web/BrowserPane.h"

#include "web/BrowserEngine.h"
#include "web/BrowserEngineLoader.h"
#include "web/PageLoadIndicator.h"

#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

BrowserPane::BrowserPane(QWidget* parent)
    : WebPane(parent)
    , m_pageStatus(new PageLoadIndicator(this))
{
    setAttribute(Qt::WA_NativeWindow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setAccessibleName(tr("Web page"));
}

QWidget* BrowserPane::pageStatus() const
{
    return m_pageStatus;
}

void BrowserPane::Navigate(const QString& url)
{
    // For "example.org/news" the host is "example.org"; text with no host is shown as given.
    const QString host = QUrl::fromUserInput(url).host();
    m_pageStatus->navigating(host.isEmpty() ? url : host);
    // Named by the page: its host while it loads, its title once it has one.
    setAccessibleName(host.isEmpty() ? url : host);
    BrowserEngine* engine = BrowserEngineLoader::engine();
    if (!engine) {
        // Without an engine the status line shows the load as failed, naming the host.
        m_pageStatus->report({PageLoad::Failed});
        return;
    }
    if (!m_view) {
        // The view holds this callback, which may run after the pane or its line is gone, so both
        // are held as guarded pointers.
        QPointer<PageLoadIndicator> status = m_pageStatus;
        QPointer<BrowserPane> pane = this;
        m_view = engine->createView(this, [status, pane](const PageLoad& load) {
            if (load.phase == PageLoad::Titled) {
                if (pane && !load.title.isEmpty())
                    pane->setAccessibleName(load.title);
            } else if (status) {
                status->report(load);
            }
        });
        layout()->addWidget(m_view);
        // Keeps the status line above the view, which was added after it.
        m_pageStatus->raise();
    }
    engine->navigate(m_view, url);
}

// What is seen of the pane: a frame reaching outside its container is cropped.
void BrowserPane::placePageStatus()
{
    QRect visible = rect();
    // Brings the container's rect into pane coordinates; a pane at (0, -20) is seen only from y 20
    // down.
    if (const QWidget* box = parentWidget())
        visible &= box->rect().translated(-pos());
    m_pageStatus->place(visible);
}

void BrowserPane::moveEvent(QMoveEvent* event)
{
    WebPane::moveEvent(event);
    placePageStatus();
}

void BrowserPane::resizeEvent(QResizeEvent* event)
{
    WebPane::resizeEvent(event);
    placePageStatus();
}
