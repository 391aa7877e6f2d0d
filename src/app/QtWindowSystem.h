#pragma once

#include "app/WindowSystem.h"

// The window system on Qt: the window manager's own move where it offers one,
// else a move that follows the mouse until the button is let go.
class QtWindowSystem : public WindowSystem {
public:
    void DragWindow(QWidget* window) override;
    void MakeTopmost(QWidget* window) override;
    void minimize(QWidget* window) override;
    void setTaskbarEntry(QWidget* window, bool on) override;
    void exitProcess(int code) override;
    int screenWidth(QWidget* window) const override;
};
