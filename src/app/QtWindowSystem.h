#pragma once

#include "app/WindowSystem.h"

#include <QString>

// The window system on Qt: the window manager's own move where it offers one,
// else a move that follows the mouse until the button is let go.
class QtWindowSystem : public WindowSystem {
public:
    // platformName is the Qt platform the windows are on; the application's by default.
    explicit QtWindowSystem(const QString& platformName = defaultPlatformName());

    // Whether a window on that platform can put itself on top of the others:
    // under Wayland only the compositor stacks windows, and a client's request
    // to stay on top has no effect.
    static bool canMakeTopmost(const QString& platformName);

    void DragWindow(QWidget* window) override;
    void MakeTopmost(QWidget* window) override;
    void minimize(QWidget* window) override;
    void setTaskbarEntry(QWidget* window, bool on) override;
    void exitProcess(int code) override;
    int screenWidth(QWidget* window) const override;

private:
    static QString defaultPlatformName();
    static void remapUnderWindowManager(QWidget* window, Qt::WindowFlags flags);

    bool m_canMakeTopmost;
};
