#pragma once

#include "app/TrayIcon.h"

#include <QIcon>
#include <QString>

class QSystemTrayIcon;
class QTimer;

// The notification-area icon on Qt's system tray icon. The system's icon is
// made when the icon is first added, once the event loop runs: finding the
// desktop's notification area can take a while (a session bus to reach), and
// the window comes first.
//
// The desktop's notification area can come and go while the program runs (its
// host restarted, a panel removed): the icon follows it for as long as it is
// added, looking again every second.
class QtTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject* parent = nullptr);

    void add(const QIcon& icon) override;
    void setTip(const QString& tip) override;
    void remove() override;
    void popUp(QMenu* menu) override;
    bool isAvailable() const override { return m_available; }

private:
    void look();
    void watchTheArea();
    void setAvailable(bool available);

    QSystemTrayIcon* m_icon = nullptr;
    QIcon m_pendingIcon;
    QString m_tip;
    bool m_added = false;
    // Until the first look, the desktop is taken to have no notification area,
    // as most have none now: the window then starts with a taskbar entry and
    // keeps it, instead of being mapped again under the window manager.
    bool m_available = false;
    QTimer* m_lookAgain = nullptr;
};
