#pragma once

#include "app/WindowSystem.h"

#include <QList>

/* Records each window request in a list instead of acting on the desktop. exitProcess only stores
   the code, so the test keeps running. */
class FakeWindowSystem : public WindowSystem {
public:
    void DragWindow(QWidget* window) override { drags << window; }
    void MakeTopmost(QWidget* window) override { topmost << window; }
    void minimize(QWidget* window) override { minimized << window; }
    void setTaskbarEntry(QWidget*, bool on) override { taskbarEntries << on; }
    void exitProcess(int code) override { exitCodes << code; }
    /* Every window gets the same width, screenPixels. */
    int screenWidth(QWidget*) const override { return screenPixels; }

    QList<QWidget*> drags;
    QList<QWidget*> topmost;
    QList<QWidget*> minimized;
    QList<bool> taskbarEntries;
    QList<int> exitCodes;
    int screenPixels = 1280;
};
