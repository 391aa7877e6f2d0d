#pragma once

#include "app/ScreenSaver.h"

#include <QObject>

class QTimer;

// The screen saver of the desktop the program runs on, held two ways at once,
// each where it exists:
// - the session's screen saver service on D-Bus (org.freedesktop.ScreenSaver:
//   Inhibit, later UnInhibit with its cookie), which desktops and their power
//   managers honour, on X11 and Wayland alike;
// - on X11, the X server's own screen saver and blanking, reset at intervals
//   shorter than its timeout, which is all that a plain X server has.
// Nothing is connected before the first hold; where neither exists nothing
// happens and nothing fails. The calls do not wait for the session bus.
class DesktopScreenSaver : public QObject, public ScreenSaver {
    Q_OBJECT
public:
    explicit DesktopScreenSaver(QObject* parent = nullptr);
    ~DesktopScreenSaver() override;

    void hold() override;
    void release() override;

    bool holding() const { return m_holding; }
    // The interval of the X server's resets while held; 0 without X11.
    int resetIntervalMs() const;

private:
    void inhibitOnBus();
    void uninhibitOnBus();
    void resetX11();

    bool m_holding = false;
    // The session bus's answer to Inhibit: its cookie, once it has come.
    bool m_inhibitPending = false;
    bool m_inhibited = false;
    uint m_cookie = 0;
    QTimer* m_x11Reset = nullptr;
};
