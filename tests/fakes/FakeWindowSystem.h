#pragma once

#include "app/WindowSystem.h"

#include <QList>

class FakeWindowSystem : public WindowSystem {
public:
    void DragWindow(QWidget* window) override { drags << window; }
    void MakeTopmost(QWidget* window) override { topmost << window; }
    void exitProcess(int code) override { exitCodes << code; }
    int screenWidth(QWidget*) const override { return screenPixels; }

    QList<QWidget*> drags;
    QList<QWidget*> topmost;
    QList<int> exitCodes;
    int screenPixels = 1280;
};
