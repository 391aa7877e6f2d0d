#include "app/QtTrayIcon.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

QtTrayIcon::QtTrayIcon(QObject* parent)
    : TrayIcon(parent)
    , m_icon(new QSystemTrayIcon(this))
{
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit leftButtonUp();
        else if (reason == QSystemTrayIcon::DoubleClick) {
            // A double click is two left clicks.
            emit leftButtonUp();
            emit leftButtonUp();
        } else if (reason == QSystemTrayIcon::Context)
            emit rightButtonUp();
    });
}

void QtTrayIcon::add(const QIcon& icon)
{
    m_icon->setIcon(icon);
    m_icon->show();
}

void QtTrayIcon::setTip(const QString& tip)
{
    m_icon->setToolTip(tip);
}

void QtTrayIcon::remove()
{
    m_icon->hide();
}

void QtTrayIcon::popUp(QMenu* menu)
{
    menu->exec(QCursor::pos());
}
