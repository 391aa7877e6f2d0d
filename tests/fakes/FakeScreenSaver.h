#pragma once

#include "app/ScreenSaver.h"

#include <QStringList>

// Records the holds and releases asked of the desktop.
class FakeScreenSaver : public ScreenSaver {
public:
    void hold() override
    {
        calls << QStringLiteral("hold");
        held = true;
    }
    void release() override
    {
        calls << QStringLiteral("release");
        held = false;
    }

    QStringList calls;
    bool held = false;
};
