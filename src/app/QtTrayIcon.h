#pragma once

#include "app/TrayIcon.h"

#include <QIcon>
#include <QString>

class QSystemTrayIcon;
class QTimer;

// The notification-area icon on Qt's system tray icon. The system's icon is
// made when the icon is first added, once the event loop runs: finding the
// desktop's notification area can take a while (a session bus to reach), and
// the window comes first. Where the desktop has none, it is looked for every few
// seconds, and the icon is shown when one appears.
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
    void showAdded();
    void setAvailable(bool available);

    QSystemTrayIcon* m_icon = nullptr;
    QIcon m_pendingIcon;
    QString m_tip;
    bool m_added = false;
    // Until the first look, the desktop is taken to have no notification area,
    // as most have none now: the window then starts with a taskbar entry and
    // keeps it, instead of being mapped again under the window manager.
    bool m_available = false;
    // While there is none, the desktop is looked at again now and then.
    QTimer* m_lookAgain = nullptr;
};
