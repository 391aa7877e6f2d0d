#pragma once

class QWidget;

// What the window asks of the desktop's window manager and of the process.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Starts the system's move of the window, as if it were dragged by its title
    // bar; returns when the user lets go.
    virtual void DragWindow(QWidget* window) = 0;
    // Puts the window into the band of windows that stay on top.
    virtual void MakeTopmost(QWidget* window) = 0;
    // Minimises the window, as the system's minimise command does.
    virtual void minimize(QWidget* window) = 0;
    // Gives the window a taskbar entry, or takes it away.
    virtual void setTaskbarEntry(QWidget* window, bool on) = 0;
    // Ends the process at once with this exit code; nothing is run or saved.
    virtual void exitProcess(int code) = 0;
    // Width of the screen the window is on, in pixels.
    virtual int screenWidth(QWidget* window) const = 0;
};
