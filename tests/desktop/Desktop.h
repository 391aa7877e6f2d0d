#pragma once

#include <QList>
#include <QProcess>
#include <QRect>

class QWidget;
class QWindow;

// A desktop as users have one, on the test's X display: a window manager
// (openbox) and a notification area (trayer), each started and ended by the
// test, so that it can also take them away while the window runs. The session
// bus is the test runner's own (dbus-run-session).
class Desktop {
public:
    ~Desktop();

    // Each returns once the desktop shows the change (a few seconds at most);
    // false when it did not.
    bool startWindowManager();
    bool stopWindowManager();
    bool startNotificationArea();
    bool stopNotificationArea();

    static bool windowManagerRuns();
    static bool notificationAreaShown();

    // The X window ids of the windows the window manager lists as its clients
    // (empty without one), and of the root's mapped children.
    static QList<quint32> clientList();
    static QList<quint32> mappedTopLevels();
    // Whether the window manager keeps the window above the others (its
    // _NET_WM_STATE_ABOVE).
    static bool keptAbove(const QWindow* window);
    // Whether the X window of `child` lies, mapped, inside the X window of
    // `ancestor`.
    static bool liesInside(const QWidget* child, const QWidget* ancestor);
    // Whether the X server shows the window (mapped, its ancestors too).
    static bool viewable(const QWindow* window);
    // The same for an X window of any program.
    static bool viewable(quint32 window);
    // Where the X server has the window's top left on the screen now (a window
    // manager moving a window tells its program only once the move ends).
    static QPoint placeOnScreen(const QWindow* window);

    // Real input through the X server.
    static bool key(const char* name);
    static bool clickAt(const QPoint& global, int button = 1, int repeat = 1);
    static bool minimizeByWindowManager(const QWindow* window);

private:
    static bool stop(QProcess& process);
    QProcess m_windowManager;
    QProcess m_notificationArea;
};
