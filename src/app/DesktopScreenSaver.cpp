#include "app/DesktopScreenSaver.h"

#include "app/SessionBus.h"
#include "app/X11Connection.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#if __has_include(<xcb/xcb.h>) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define VIMORA_HAS_XCB 1
#endif

namespace {

const char kService[] = "org.freedesktop.ScreenSaver";
const char kPath[] = "/org/freedesktop/ScreenSaver";
const char kInterface[] = "org.freedesktop.ScreenSaver";

void uninhibit(uint cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QStringLiteral("UnInhibit"));
    call << cookie;
    QDBusConnection::sessionBus().send(call);
}

// The longest and shortest pause between two resets of the X server's saver.
constexpr int kLongestResetMs = 30000;
constexpr int kShortestResetMs = 500;

}  // namespace

DesktopScreenSaver::DesktopScreenSaver(QObject* parent)
    : QObject(parent)
{
}

DesktopScreenSaver::~DesktopScreenSaver()
{
    release();
}

void DesktopScreenSaver::hold()
{
    if (m_holding)
        return;
    m_holding = true;
    inhibitOnBus();
    resetX11();
}

void DesktopScreenSaver::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    uninhibitOnBus();
    if (m_x11Reset)
        m_x11Reset->stop();
}

int DesktopScreenSaver::resetIntervalMs() const
{
    return m_x11Reset ? m_x11Reset->interval() : 0;
}

void DesktopScreenSaver::inhibitOnBus()
{
    if (m_inhibitPending || m_inhibited)
        return;
    QDBusConnection bus = SessionBus::connection();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kInterface), QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << QStringLiteral("Playing video");
    m_inhibitPending = true;
    // The answer may come after this object has gone: the watcher is nobody's
    // child, and a cookie that is no longer wanted is let go at once.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [self = QPointer(this)](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (self)
            self->m_inhibitPending = false;
        if (reply.isError())  // no such service here: the X server's saver is all there is
            return;
        if (!self || !self->m_holding) {
            uninhibit(reply.value());
            return;
        }
        self->m_cookie = reply.value();
        self->m_inhibited = true;
    });
}

void DesktopScreenSaver::uninhibitOnBus()
{
    if (!m_inhibited)
        return;
    m_inhibited = false;
    uninhibit(m_cookie);
}

void DesktopScreenSaver::resetX11()
{
#ifdef VIMORA_HAS_XCB
    xcb_connection_t* connection = X11Connection::connection();
    if (!connection)
        return;
    if (!m_x11Reset) {
        // Reset well within the server's timeout (asked once; 0 means the saver
        // is off, while blanking by power management may still be on).
        int timeoutMs = 0;
        if (xcb_get_screen_saver_reply_t* reply =
                xcb_get_screen_saver_reply(connection, xcb_get_screen_saver(connection), nullptr)) {
            timeoutMs = reply->timeout * 1000;
            free(reply);
        }
        m_x11Reset = new QTimer(this);
        m_x11Reset->setInterval(timeoutMs > 0 ? qBound(kShortestResetMs, timeoutMs / 2, kLongestResetMs)
                                              : kLongestResetMs);
        connect(m_x11Reset, &QTimer::timeout, this, [connection] {
            xcb_force_screen_saver(connection, XCB_SCREEN_SAVER_RESET);
            xcb_flush(connection);
        });
    }
    xcb_force_screen_saver(connection, XCB_SCREEN_SAVER_RESET);
    xcb_flush(connection);
    m_x11Reset->start();
#endif
}
