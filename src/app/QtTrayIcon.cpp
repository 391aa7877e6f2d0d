#include "app/QtTrayIcon.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

QtTrayIcon::QtTrayIcon(QObject* parent)
    : TrayIcon(parent)
{
}

void QtTrayIcon::add(const QIcon& icon)
{
    m_pendingIcon = icon;
    if (!m_added) {
        m_added = true;
        QTimer::singleShot(0, this, &QtTrayIcon::showAdded);
    }
}

namespace {
constexpr int LookAgainMs = 5000;
}

void QtTrayIcon::showAdded()
{
    if (!m_added)
        return;  // removed before it was shown
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!m_lookAgain) {
            m_lookAgain = new QTimer(this);
            m_lookAgain->setInterval(LookAgainMs);
            connect(m_lookAgain, &QTimer::timeout, this, &QtTrayIcon::showAdded);
        }
        m_lookAgain->start();
        setAvailable(false);
        return;
    }
    if (m_lookAgain)
        m_lookAgain->stop();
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
    m_icon->show();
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
