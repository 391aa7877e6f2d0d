#include "app/TrayHook.h"

#include "app/TrayIcon.h"
#include "app/WindowSystem.h"

#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QMenu>
#include <QWidget>

namespace {

// The tip's room: 63 characters and the end mark.
constexpr int MaxTipLength = 63;

Qt::WindowState stateFlag(WindowState state)
{
    return state == WindowState::Maximised ? Qt::WindowMaximized : Qt::WindowNoState;
}

}  // namespace

TrayHook::TrayHook(TrayIcon& tray, WindowSystem& windows)
    : m_tray(tray)
    , m_windows(windows)
{
    connect(&m_tray, &TrayIcon::leftButtonUp, this, [this] { TrayWindowProc(Message::IconLeftButtonUp); });
    connect(&m_tray, &TrayIcon::rightButtonUp, this, [this] { TrayWindowProc(Message::IconRightButtonUp); });
    connect(&m_tray, &TrayIcon::availabilityChanged, this, &TrayHook::notificationAreaChanged);
}

TrayHook::~TrayHook()
{
    if (m_form.widget)
        m_form.widget->removeEventFilter(this);
}

void TrayHook::AddTrayIcon(const Form& form, QMenu* menu)
{
    m_form = form;
    TrayForm = form.widget;
    TrayMenu = menu;
    // The hook comes first, then the icon.
    m_form.widget->installEventFilter(this);
    m_tray.add(m_form.widget->windowIcon());
    if (!m_tray.isAvailable())
        notificationAreaChanged(false);
}

void TrayHook::SetTrayTip(const QString& text)
{
    m_tray.setTip(text.left(MaxTipLength));
}

void TrayHook::RemoveTrayIcon()
{
    m_tray.remove();
    TrayForm = nullptr;
}

bool TrayHook::hidesToIcon() const
{
    return m_tray.isAvailable();
}

bool TrayHook::TrayWindowProc(Message message)
{
    QWidget* window = m_form.widget;
    if (!window)
        return false;

    // 1. The window's last event deletes the icon; the event goes on.
    if (message == Message::Destroy)
        RemoveTrayIcon();

    // 2. The icon's mouse events.
    if (message == Message::IconLeftButtonUp) {
        bringBack();
        return true;
    }
    if (message == Message::IconRightButtonUp) {
        // Returns once the menu is dismissed or the chosen layout has run.
        // (The menu closes by itself when the user clicks elsewhere: it needs
        // neither the window in front first nor a message after.)
        if (TrayMenu)
            m_tray.popUp(TrayMenu);
        return true;
    }

    // 3. The system's minimise hides the window to the icon; a restore shows a
    // hidden window. Without a notification area both go on to the window.
    if (message == Message::Minimize && hidesToIcon()) {
        hideToIcon();
        m_form.SetTrayMenuItems(WindowState::Minimised);
        return true;
    }
    if (message == Message::Restore && !window->isVisible()) {
        window->show();
        m_form.SetTrayMenuItems(WindowState::Normal);
        return true;
    }

    // 4. Everything else reaches the window unchanged.
    return false;
}

void TrayHook::bringBack()
{
    QWidget* window = m_form.widget;
    if (!window)
        return;
    // The last state is set before the window is shown: a window shown while
    // still minimised is mapped minimised, and the window manager then has it
    // in two minds about its state.
    if (window->isHidden() && (window->windowState() & Qt::WindowMinimized))
        window->setWindowState(stateFlag(m_form.LastState()));
    window->show();
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(stateFlag(m_form.LastState()));
    window->raise();
    window->activateWindow();
}

void TrayHook::hideToIcon()
{
    m_hiddenToIcon = true;
    m_form.widget->setVisible(false);
}

void TrayHook::minimizeWindow()
{
    if (hidesToIcon())
        hideToIcon();
    else
        m_windows.minimize(m_form.widget);
}

void TrayHook::notificationAreaChanged(bool available)
{
    QWidget* window = m_form.widget;
    if (!window)
        return;
    m_windows.setTaskbarEntry(window, !available);
    // A window hidden to an icon that has gone would be lost: it comes back,
    // with its taskbar entry.
    if (!available && m_hiddenToIcon && window->isHidden())
        bringBack();
}

bool TrayHook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form.widget)
        return false;
    if (event->type() == QEvent::Show)
        m_hiddenToIcon = false;
    if (event->type() != QEvent::WindowStateChange)
        return false;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = m_form.widget->windowState();
    Message message = Message::Other;
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
        message = Message::Minimize;
    else if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
        message = Message::Restore;
    // A window hidden to the icon is no longer the window manager's: it lets
    // the window go, and on X11 the window system reports that as minimised to
    // normal. That is the echo of the hook's own hiding, not a restore the user
    // asked for (no window manager can restore a window it has let go); the
    // user brings the window back through the icon or its menu.
    if (message == Message::Restore && event->spontaneous() && m_hiddenToIcon && m_form.widget->isHidden())
        message = Message::Other;
    // The state has changed already when the event comes: the window's own
    // handler sees it whether or not the hook acted on it.
    TrayWindowProc(message);
    return false;
}
