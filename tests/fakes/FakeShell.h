#pragma once

#include "web/Shell.h"

#include <QStringList>

// Records the addresses it is asked to open; with `fails` set it opens none, as
// on a desktop where no web browser can be started.
class FakeShell : public Shell {
public:
    bool openUrl(const QString& url) override
    {
        opened << url;
        return !fails;
    }

    QStringList opened;
    bool fails = false;
};
