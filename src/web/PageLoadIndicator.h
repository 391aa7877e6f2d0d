#pragma once

#include "web/BrowserEngine.h"

#include <QLabel>

// A browser pane's own status line, over the page along the bottom of what is
// seen of the pane: "Loading page 40 %" from the moment a page is asked for
// until it has loaded, and, when it fails, that it could not be loaded, until the
// next page. A stalled server leaves the line up rather than a blank pane.
class PageLoadIndicator : public QLabel {
    Q_OBJECT
public:
    explicit PageLoadIndicator(QWidget* pane);

    // A new page, before the engine reports on it; `site` names it on a failure.
    void navigating(const QString& site);
    void report(const PageLoad& load);
    // Lays the line along the bottom of `visible`, the part of the pane that is seen.
    void place(const QRect& visible);

private:
    void showLine(const QString& line);

    QString m_site;
    bool m_loading = false;
    QRect m_visible;
};
