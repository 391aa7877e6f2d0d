#include "app/QtWindowSystem.h"

#include "app/X11Connection.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

// The native window's property that tells the window manager is asked to keep it above.
constexpr const char* KeptAbove = "vimoraKeptAbove";

// Gives the native window the type of `flags` and keeps its other flags: on X
// the stay-on-top flag is not the native window's (see MakeTopmost), and a
// change to it would have Qt make the window anew at its next show.
void setNativeType(QWindow* handle, Qt::WindowFlags flags)
{
    handle->setFlags((handle->flags() & ~Qt::WindowType_Mask) | (flags & Qt::WindowType_Mask));
}

// Asks the window manager to keep a window that was mapped again above the
// others once the manager has taken it (it passes over a request for a window it
// does not manage yet); at once where no manager runs.
void keepAboveOnceManaged(QWindow* handle)
{
    constexpr int IntervalMs = 20;
    constexpr int MaxTries = 100;
    auto* timer = new QTimer(handle);
    timer->setInterval(IntervalMs);
    QObject::connect(timer, &QTimer::timeout, handle, [handle, timer, tries = 0]() mutable {
        if (!handle->isVisible()) {
            timer->deleteLater();
            return;
        }
        if (X11Connection::windowManagerRuns() && !X11Connection::managedByWindowManager(handle) && ++tries < MaxTries)
            return;
        timer->deleteLater();
        X11Connection::keepAbove(handle);
    });
    timer->start();
}

// Moves the window with the cursor until no mouse button is held.
class FollowMouse : public QObject {
public:
    FollowMouse(QWidget* window)
        : m_window(window)
        , m_offset(QCursor::pos() - window->pos())
    {
        window->grabMouse();
        qApp->installEventFilter(this);
    }
    ~FollowMouse() override
    {
        qApp->removeEventFilter(this);
        m_window->releaseMouse();
    }
    void run() { m_loop.exec(); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove) {
            m_window->move(QCursor::pos() - m_offset);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
                m_loop.quit();
            return true;
        }
        return false;
    }

private:
    QWidget* m_window;
    QPoint m_offset;
    QEventLoop m_loop;
};

}  // namespace

QtWindowSystem::QtWindowSystem(const QString& platformName)
    : m_canMakeTopmost(canMakeTopmost(platformName))
{
}

QString QtWindowSystem::defaultPlatformName()
{
    return QGuiApplication::platformName();
}

bool QtWindowSystem::canMakeTopmost(const QString& platformName)
{
    // "wayland", "wayland-egl" and the other Wayland integrations.
    return !platformName.startsWith(QLatin1String("wayland"));
}

void QtWindowSystem::DragWindow(QWidget* window)
{
    // A press let go before it gets here (a quick click, a touchpad's tap) is
    // no drag. Handed to the window manager, the move would wait for a release
    // that has come already, and the window would follow the pointer until the
    // next click.
    if (X11Connection::noButtonHeld())
        return;
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    FollowMouse(window).run();
}

void QtWindowSystem::MakeTopmost(QWidget* window)
{
    // Where the request cannot take effect the window is left as it is.
    if (!m_canMakeTopmost)
        return;
    QWindow* handle = window->windowHandle();
    if (!handle) {
        // Not yet made: the flag is taken up when the window is created.
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        return;
    }
    // QWidget::setWindowFlag would hide the window and make it anew. The
    // widget's flags record it without telling the window system.
    window->overrideWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
    // On X the flag on a made native window would have Qt make that window anew
    // when it next shows (after the icon, say), without the native children the
    // video draws into. So the window manager is asked directly, again each time
    // the window maps, and the native window's flags stay as they were made.
    if (X11Connection::keepAbove(handle)) {
        if (!handle->property(KeptAbove).toBool()) {
            handle->setProperty(KeptAbove, true);
            QObject::connect(handle, &QWindow::visibleChanged, handle, [handle](bool visible) {
                if (visible)
                    keepAboveOnceManaged(handle);
            });
        }
        return;
    }
    handle->setFlag(Qt::WindowStaysOnTopHint, true);
}

void QtWindowSystem::exitProcess(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

int QtWindowSystem::screenWidth(QWidget* window) const
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

void QtWindowSystem::minimize(QWidget* window)
{
    // Qt's own minimise on X also marks the window to be mapped minimised from
    // then on (its WM_HINTS), and a restore by the window manager (a taskbar's
    // click) leaves that mark. The window mapped again later (for its taskbar
    // entry, or back from the icon) would then come up minimised, and hide to
    // the icon. Asked of the manager, the minimise leaves the hints alone.
    if (X11Connection::iconify(window->windowHandle()))
        return;
    window->showMinimized();
}

void QtWindowSystem::setTaskbarEntry(QWidget* window, bool on)
{
    // A tool window has no taskbar entry; a plain window has one.
    const Qt::WindowFlags flags = (window->windowFlags() & ~Qt::WindowType_Mask) | (on ? Qt::Window : Qt::Tool);
    if (flags == window->windowFlags())
        return;
    QWindow* handle = window->windowHandle();
    if (!handle) {
        window->setWindowFlags(flags);
        return;
    }
    // As for topmost, the native window keeps its place and its children (the
    // video draws into one); window managers read a window's type when it is
    // mapped, so a shown window is mapped again.
    if (!window->isVisible()) {
        window->overrideWindowFlags(flags);
        setNativeType(handle, flags);
        return;
    }
    if (!X11Connection::windowManagerRuns()) {
        handle->setVisible(false);
        window->overrideWindowFlags(flags);
        setNativeType(handle, flags);
        handle->setVisible(true);
        return;
    }
    remapUnderWindowManager(window, flags);
}

void QtWindowSystem::remapUnderWindowManager(QWidget* window, Qt::WindowFlags flags)
{
    // A window manager takes a mapped window, and lets an unmapped one go, in
    // its own time. A window unmapped before it was taken, or mapped again
    // before it was let go, is taken for one that is still going and stays off
    // the screen. So each step waits for the manager (a second at the latest).
    constexpr int IntervalMs = 10;
    constexpr int MaxTries = 100;
    auto* timer = new QTimer(window);
    timer->setInterval(IntervalMs);
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, flags, unmapped = false, tries = 0]() mutable {
        QWindow* handle = window->windowHandle();
        const bool managed = handle && X11Connection::managedByWindowManager(handle);
        if (handle && managed == unmapped && ++tries < MaxTries)
            return;  // still taking it, or still letting it go
        tries = 0;
        if (!unmapped && handle) {
            unmapped = true;
            handle->setVisible(false);
            window->overrideWindowFlags(flags);
            setNativeType(handle, flags);
            return;
        }
        timer->deleteLater();
        if (handle && !handle->isVisible())
            handle->setVisible(true);
    });
    timer->start();
}
