#pragma once

#include "app/WindowState.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QWidget;
class TrayIcon;
class WindowSystem;

// The notification-area icon and the hook on the main window's events: a left
// click on the icon brings the window back, a right click opens the icon's menu
// of layouts, and the system's minimise hides the window to the icon.
//
// Where the desktop has no notification area, hiding would lose the window for
// good: there the window keeps a taskbar entry and minimising minimises it. If
// a notification area appears later, the icon joins it and hiding comes back;
// if it goes while the window is hidden to the icon, the window comes back.
class TrayHook : public QObject {
    Q_OBJECT
public:
    // The window's events that the hook looks at; every other event is Other.
    enum class Message {
        Destroy,           // the window's last event
        IconLeftButtonUp,  // mouse events on the icon
        IconRightButtonUp,
        IconOtherMouse,
        Minimize,  // the system minimises the window
        Restore,   // the system restores the window
        Other,
    };

    // What the hook needs of the window it serves.
    struct Form {
        QWidget* widget = nullptr;
        // The last window state that was not minimised.
        std::function<WindowState()> LastState;
        std::function<void(WindowState)> SetTrayMenuItems;
    };

    TrayHook(TrayIcon& tray, WindowSystem& windows);
    ~TrayHook() override;

    // Hooks the window's events, then adds the icon with the window's icon; the
    // menu is the one a right click on the icon opens.
    void AddTrayIcon(const Form& form, QMenu* menu);
    // At most 63 characters are shown; the rest is cut.
    void SetTrayTip(const QString& text);
    void RemoveTrayIcon();

    // Handles one event of the window in four steps; true where the event is
    // consumed, false where it goes on to the window unchanged.
    bool TrayWindowProc(Message message);

    // MinimizeButton: hides the window to the icon, or minimises it where there
    // is no notification area.
    void minimizeWindow();
    bool hidesToIcon() const;
    // Shows the window again, in front, as the icon's left click does: from the
    // notification area, from minimised, or from behind other windows.
    void bringBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void notificationAreaChanged(bool available);
    void hideToIcon();

    TrayIcon& m_tray;
    WindowSystem& m_windows;
    Form m_form;
    // The window that owns the icon: set when it is added, cleared when deleted.
    QPointer<QWidget> TrayForm;
    QPointer<QMenu> TrayMenu;
    // The hook hid the window to the icon, and it has not been shown since.
    bool m_hiddenToIcon = false;
};
