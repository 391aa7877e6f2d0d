#include "app/QtTrayIcon.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
// How often the area is looked for while the icon is added. On X11 Qt keeps
// the area's window and follows its coming and going by the X server's events,
// so a look is only a read of what Qt already knows.
constexpr int LookAgainMs = 1000;
}

QtTrayIcon::QtTrayIcon(QObject* parent)
    : TrayIcon(parent)
{
}

void QtTrayIcon::add(const QIcon& icon)
{
    m_pendingIcon = icon;
    if (!m_added) {
        m_added = true;
        QTimer::singleShot(0, this, &QtTrayIcon::look);
    }
}

void QtTrayIcon::watchTheArea()
{
    if (!m_lookAgain) {
        m_lookAgain = new QTimer(this);
        m_lookAgain->setInterval(LookAgainMs);
        connect(m_lookAgain, &QTimer::timeout, this, &QtTrayIcon::look);
    }
    if (!m_lookAgain->isActive())
        m_lookAgain->start();
}

void QtTrayIcon::look()
{
    if (!m_added)
        return;  // removed before it was shown, or since
    watchTheArea();
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    if (!available) {
        if (m_icon)
            m_icon->hide();
        setAvailable(false);
        return;
    }
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(this);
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
    m_icon->setIcon(m_pendingIcon);
    m_icon->setToolTip(m_tip);
    if (!m_available) {
        // A new area: the icon is put into it afresh.
        m_icon->hide();
        m_icon->show();
    }
    setAvailable(true);
}

void QtTrayIcon::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    emit availabilityChanged(available);
}

void QtTrayIcon::setTip(const QString& tip)
{
    m_tip = tip;
    if (m_icon)
        m_icon->setToolTip(tip);
}

void QtTrayIcon::remove()
{
    m_added = false;
    if (m_lookAgain)
        m_lookAgain->stop();
    if (m_icon)
        m_icon->hide();
}

void QtTrayIcon::popUp(QMenu* menu)
{
    menu->exec(QCursor::pos());
}
