#pragma once

#include "web/Shell.h"

#include <QStringList>

class FakeShell : public Shell {
public:
    void openUrl(const QString& url) override { opened << url; }

    QStringList opened;
};
