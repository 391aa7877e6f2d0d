/*
 * Shows a pane's page load as one status line. navigating() records the site and starts a load,
 * and report() moves the line through progress, done and failure. place() keeps it along the
 * bottom of the seen part of the pane. The last visible rect is stored so that each new line is
 * re-placed to fit its text.
 */
#include "web/PageLoadIndicator.h"

PageLoadIndicator::PageLoadIndicator(QWidget* pane)
    : QLabel(pane)
{
    setObjectName(QStringLiteral("pageStatus"));
    // Plain text, so a site name is never read as markup.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setStyleSheet(
        QStringLiteral("QLabel { background: #202226; color: #e8e8e8; padding: 3px 8px; border: 1px solid #3a3c42; }"));
    hide();
}

void PageLoadIndicator::navigating(const QString& site)
{
    m_site = site;
    report({PageLoad::Started});
}

void PageLoadIndicator::report(const PageLoad& load)
{
    switch (load.phase) {
    case PageLoad::Started:
        m_loading = true;
        showLine(tr("Loading page…"));
        break;
    case PageLoad::Progress:
        // A late report of a load that has ended changes nothing.
        if (m_loading)
            showLine(load.percent > 0 && load.percent < 100 ? tr("Loading page %1 %").arg(load.percent)
                                                            : tr("Loading page…"));
        break;
    case PageLoad::Loaded:
        m_loading = false;
        hide();
        break;
    case PageLoad::Failed:
        // Ending the load here means later progress reports leave the failure line up.
        m_loading = false;
        showLine(m_site.isEmpty() ? tr("The page could not be loaded")
                                  : tr("The page could not be loaded: %1").arg(m_site));
        break;
    case PageLoad::Titled: break;
    }
}

void PageLoadIndicator::showLine(const QString& line)
{
    setText(line);
    // Re-placed because the new text changes the size hint.
    place(m_visible);
    show();
    raise();
}

void PageLoadIndicator::place(const QRect& visible)
{
    m_visible = visible;
    const int margin = 8;
    const QSize wanted = sizeHint();
    const int width = qMin(wanted.width(), qMax(0, visible.width() - 2 * margin));
    // In a 300×200 rect with a 150×24 hint the line sits at (8, 168). It never rises above the
    // rect's top, and its width never exceeds the rect less both margins.
    setGeometry(visible.left() + margin, qMax(visible.top(), visible.bottom() + 1 - wanted.height() - margin), width,
                wanted.height());
}
