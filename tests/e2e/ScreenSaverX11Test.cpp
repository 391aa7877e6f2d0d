// The real screen saver adapter on the virtual X display: while held, the X
// server's own screen saver does not come on; released, it does.

#include "app/DesktopScreenSaver.h"

#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

// A connection of the test's own, to set the server's saver and ask its state.
class X11Saver {
public:
    X11Saver()
        : m_display(XOpenDisplay(nullptr))
    {
    }
    ~X11Saver()
    {
        if (!m_display)
            return;
        XSetScreenSaver(m_display, m_timeout, m_interval, m_blanking, m_exposures);
        XCloseDisplay(m_display);
    }
    bool open() const
    {
        int event = 0, error = 0;
        return m_display && XScreenSaverQueryExtension(m_display, &event, &error);
    }
    void setTimeout(int seconds)
    {
        XGetScreenSaver(m_display, &m_timeout, &m_interval, &m_blanking, &m_exposures);
        XSetScreenSaver(m_display, seconds, 0, DefaultBlanking, DefaultExposures);
        XResetScreenSaver(m_display);
        XSync(m_display, False);
    }
    bool on() const
    {
        XScreenSaverInfo info{};
        XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), &info);
        return info.state == ScreenSaverOn;
    }

private:
    Display* m_display;
    int m_timeout = 0, m_interval = 0, m_blanking = 0, m_exposures = 0;
};

TEST(ScreenSaverX11, HeldTheServersSaverStaysOffReleasedItComes)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    X11Saver server;
    ASSERT_TRUE(server.open()) << "no X display with the screen saver extension";
    server.setTimeout(1);

    DesktopScreenSaver saver;
    saver.hold();
    EXPECT_EQ(saver.resetIntervalMs(), 500) << "well within the server's timeout";
    QTest::qWait(2500);
    EXPECT_FALSE(server.on()) << "held past twice the timeout";

    saver.release();
    QTest::qWait(2000);
    EXPECT_TRUE(server.on()) << "released, the saver comes as usual";
}

}  // namespace
