/*
 * Records navigations and logs navigate, show and hide under the pane's object name, so the shared
 * log tells the two panes apart. Visibility still reaches the real widget.
 */
#pragma once

#include "fakes/FakeEventLog.h"
#include "web/WebPane.h"

#include <QStringList>

class FakeWebPane : public WebPane {
    Q_OBJECT
public:
    using WebPane::WebPane;

    void Navigate(const QString& url) override
    {
        navigations << url;
        logTo(log, objectName() + QStringLiteral(" navigate ") + url);
    }
    void setVisible(bool visible) override
    {
        logTo(log, objectName() + (visible ? QStringLiteral(" show") : QStringLiteral(" hide")));
        WebPane::setVisible(visible);
    }

    QStringList navigations;
    FakeEventLog* log = nullptr;
};
