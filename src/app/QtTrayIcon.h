#pragma once

#include "app/TrayIcon.h"

class QSystemTrayIcon;

// The notification-area icon on Qt's system tray icon.
class QtTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject* parent = nullptr);

    void add(const QIcon& icon) override;
    void setTip(const QString& tip) override;
    void remove() override;
    void popUp(QMenu* menu) override;

private:
    QSystemTrayIcon* m_icon;
};
