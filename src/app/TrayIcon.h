#pragma once

#include <QObject>
#include <QPoint>

class QIcon;
class QMenu;

// The window's icon in the notification area. It holds no logic: it reports the
// user's clicks and shows the menu it is given.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void add(const QIcon& icon) = 0;
    virtual void setTip(const QString& tip) = 0;
    virtual void remove() = 0;
    // Shows the menu at the mouse position and returns once it is dismissed or
    // the chosen item's action has run.
    virtual void popUp(QMenu* menu) = 0;
    // Whether the desktop has a notification area, as last found; an added icon
    // is shown as soon as one appears.
    virtual bool isAvailable() const = 0;

signals:
    void leftButtonUp();
    void rightButtonUp();
    void availabilityChanged(bool available);
};
