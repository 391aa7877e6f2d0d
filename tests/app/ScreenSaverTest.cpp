// The screen saver is held off while video plays: the rule with the fake
// desktop, and the session bus's screen saver service as the real adapter uses
// it, on the test program's private bus with a stand-in for the service.

#include "app/DesktopScreenSaver.h"
#include "fakes/FakePlatform.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using TestSupport::waitFor;

TEST(ScreenSaverHold, HeldOnlyWhileAPicturePlays)
{
    auto w = std::make_unique<FakeWindow>();
    FakeMediaPlayer& player = *w->fakes.player;
    FakeScreenSaver& saver = w->fakes.screenSaver;
    EXPECT_TRUE(saver.calls.isEmpty()) << "the start-up stream is only connecting";

    struct Step {
        const char* what;
        std::function<void()> act;
        bool held;
    };
    const Step steps[] = {
        {"playing, no picture yet", [&] { player.setState(MediaPlayer::Playing); }, false},
        {"the picture shows", [&] { player.setShowsVideo(true); }, true},
        {"buffering again", [&] { player.setState(MediaPlayer::Buffering); }, false},
        {"playing on", [&] { player.setState(MediaPlayer::Playing); }, true},
        {"paused", [&] { player.setState(MediaPlayer::Paused); }, false},
        {"playing on", [&] { player.setState(MediaPlayer::Playing); }, true},
        {"ended", [&] { player.setState(MediaPlayer::Stopped); }, false},
        {"a radio station: sound only",
         [&] {
             player.setURL(QStringLiteral("mms://radio1.streaming.example/dzrh"));
             player.setState(MediaPlayer::Playing);
         },
         false},
        {"a clip plays",
         [&] {
             player.setURL(QStringLiteral("http://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv"));
             player.setState(MediaPlayer::Playing);
             player.setShowsVideo(true);
         },
         true},
        {"the next address is set while it plays", [&] { player.setURL(QStringLiteral("http://a.example/b.wmv")); },
         false},
        {"plays",
         [&] {
             player.setState(MediaPlayer::Playing);
             player.setShowsVideo(true);
         },
         true},
        {"closed", [&] { player.close(); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(saver.held, step.held);
    }
    // Only changes reach the desktop.
    EXPECT_EQ(saver.calls, QStringList({"hold", "release", "hold", "release", "hold", "release", "hold", "release",
                                        "hold", "release"}));

    // The window that goes while video plays lets the screen saver go.
    player.setState(MediaPlayer::Playing);
    player.setShowsVideo(true);
    ASSERT_TRUE(saver.held);
    w->viewer.reset();
    EXPECT_FALSE(saver.held);
}

namespace {

// Stands in for the desktop's screen saver service.
class ScreenSaverService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
        return 7;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

}  // namespace

TEST(DesktopScreenSaver, InhibitsOnTheSessionBusAndLetsGoWithItsCookie)
{
    const QString address = PrivateBus::address();
    if (address.isEmpty())
        GTEST_SKIP() << PrivateBus::error().toStdString();
    // No bus at all: nothing happens, nothing fails.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", TestSupport::tempDir().toUtf8());
    {
        DesktopScreenSaver none;
        none.hold();
        EXPECT_TRUE(none.holding());
        none.release();
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    savedRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", savedRuntime);

    ScreenSaverService service;
    QDBusConnection serviceSide = QDBusConnection::connectToBus(address, QStringLiteral("screensaver-service"));
    ASSERT_TRUE(serviceSide.isConnected());
    ASSERT_TRUE(serviceSide.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
    ASSERT_TRUE(serviceSide.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &service,
                                           QDBusConnection::ExportAllSlots));
    {
        DesktopScreenSaver saver;
        saver.hold();
        saver.hold();
        ASSERT_TRUE(waitFor([&] { return !service.calls.isEmpty(); }));
        EXPECT_TRUE(service.calls.first().startsWith(QStringLiteral("Inhibit ")))
            << service.calls.first().toStdString();
        saver.release();
        EXPECT_TRUE(waitFor([&] { return service.calls.size() == 2; }));
        EXPECT_EQ(service.calls.value(1), QStringLiteral("UnInhibit 7"));

        // Released before the service has answered: the answer's cookie is let go at once.
        saver.hold();
        saver.release();
        EXPECT_TRUE(waitFor([&] { return service.calls.size() == 4; }));
        EXPECT_EQ(service.calls.value(3), QStringLiteral("UnInhibit 7"));

        // Held when it goes: it lets go.
        saver.hold();
        ASSERT_TRUE(waitFor([&] { return service.calls.size() == 5; }));
    }
    EXPECT_TRUE(waitFor([&] { return service.calls.size() == 6; }));
    EXPECT_EQ(service.calls.value(5), QStringLiteral("UnInhibit 7"));

    // Unregistered while it lives: the connection closes later on the bus's own
    // thread and must not meet the object freed.
    serviceSide.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
    serviceSide.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    QDBusConnection::disconnectFromBus(QStringLiteral("screensaver-service"));
}

#include "ScreenSaverTest.moc"
