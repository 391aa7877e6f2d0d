#pragma once

#include "app/TrayIcon.h"

#include <QIcon>
#include <QString>

class QSystemTrayIcon;

// The notification-area icon on Qt's system tray icon. The system's icon is
// made when the icon is first added, once the event loop runs: finding the
// desktop's notification area can take a while (a session bus to reach), and
// the window comes first.
class QtTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject* parent = nullptr);

    void add(const QIcon& icon) override;
    void setTip(const QString& tip) override;
    void remove() override;
    void popUp(QMenu* menu) override;

private:
    void showAdded();

    QSystemTrayIcon* m_icon = nullptr;
    QIcon m_pendingIcon;
    QString m_tip;
    bool m_added = false;
};
