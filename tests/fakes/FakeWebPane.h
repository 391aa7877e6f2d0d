#pragma once

#include "web/WebPane.h"

#include <QStringList>

class FakeWebPane : public WebPane {
    Q_OBJECT
public:
    using WebPane::WebPane;

    void Navigate(const QString& url) override { navigations << url; }

    QStringList navigations;
};
