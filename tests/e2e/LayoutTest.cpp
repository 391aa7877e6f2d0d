// The real window, player, browser panes and notification-area icon on a
// virtual X display, driven by the pointer as a user drives it. The display has
// no notification area.
#include "app/QtTrayIcon.h"
#include "app/QtWindowSystem.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "playback/VlcMediaPlayer.h"
#include "support/RealPointer.h"
#include "support/SampleServer.h"
#include "support/ScreenPixels.h"
#include "support/TestSupport.h"
#include "web/BrowserPane.h"
#include "widgets/Units.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The real window system, with what the window asks of it recorded.
class RecordingWindowSystem : public QtWindowSystem {
public:
    void minimize(QWidget* window) override
    {
        ++minimizeCalls;
        QtWindowSystem::minimize(window);
    }
    void exitProcess(int code) override { exitCodes << code; }

    int minimizeCalls = 0;
    QList<int> exitCodes;
};

class Layout : public ::testing::Test {
protected:
    // The sample server plays the live stream the window opens with, so that
    // the video draws in its native window.
    static void SetUpTestSuite()
    {
        s_server = new SampleServer;
        if (s_server->start({QStringLiteral("--clip-seconds"), QStringLiteral("30")}))
            qputenv("http_proxy", s_server->proxyUrl().toUtf8());
    }
    static void TearDownTestSuite()
    {
        qunsetenv("http_proxy");
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        if (!RealPointer::available())
            GTEST_SKIP() << "xdotool is missing";
        ASSERT_NE(s_server->port(), 0) << s_server->error().toStdString();
        player = new VlcMediaPlayer({QStringLiteral("--aout=dummy")});
        Platform platform{player, new BrowserPane, new BrowserPane, &m_shell, &m_cache, &m_tray, &m_windows};
        viewer = ViewerAssembly::build(platform);
        window = &viewer->window();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override { viewer.reset(); }

    // A left click of the real pointer on the middle of the control.
    void click(const char* name)
    {
        auto* c = window->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(c, nullptr) << name;
        ASSERT_TRUE(RealPointer::click(c));
        QTest::qWait(300);
    }

    // The window's frame as the X server has it.
    QRect onScreen() const
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowgeometry"), QString::number(window->windowHandle()->winId())});
        p.waitForFinished();
        const QString out = QString::fromLatin1(p.readAllStandardOutput());
        const auto m = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)"),
                                          QRegularExpression::DotMatchesEverythingOption)
                           .match(out);
        return m.hasMatch()
                   ? QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt())
                   : QRect();
    }

    QImage screenPixels(const QRect& inWindow) const { return ScreenPixels::of(window, inWindow); }
    static double agreement(const QImage& a, const QImage& b) { return ScreenPixels::agreement(a, b); }

    // The window's frame for a width and height in twips, centred at the top of
    // the 1280-pixel screen.
    static QRect expectedFrame(double widthTwips, double heightTwips)
    {
        const double screenTwips = Units::pixelsToTwips(1280);
        return {Units::twipsToPixels(screenTwips / 2 - widthTwips / 2), 0, Units::twipsToPixels(widthTwips),
                Units::twipsToPixels(heightTwips)};
    }

    static inline SampleServer* s_server = nullptr;
    FakeShell m_shell;
    FakeUrlCache m_cache;
    VlcMediaPlayer* player = nullptr;
    QtTrayIcon m_tray;
    RecordingWindowSystem m_windows;
    std::unique_ptr<Viewer> viewer;
    MainWindow* window = nullptr;
};

TEST_F(Layout, TheLayoutButtonsGiveTheWindowSizesOnScreen)
{
    const struct {
        const char* button;
        double widthTwips, heightTwips;
    } steps[] = {{"SmallViewer", 7400, 4560},
                 {"MiniViewer", 3950, 4100},
                 {"BigScrn", 11930, 8415},
                 {"SmallViewer", 7400, 4560},
                 {"LargeViewer", 11930, 8415}};
    for (const auto& s : steps) {
        click(s.button);
        const QRect expected = expectedFrame(s.widthTwips, s.heightTwips);
        EXPECT_TRUE(TestSupport::waitFor([&] { return onScreen() == expected; }, 5000))
            << s.button << ": " << onScreen().width() << "x" << onScreen().height();
        EXPECT_TRUE(window->isVisible());
        // The screen shows the window's drawing where no video lies: the layout's
        // background and controls, not a window half drawn.
        const QRect top(0, 0, expected.width(), 12);
        EXPECT_GT(agreement(screenPixels(top), window->grab(top).toImage().convertToFormat(QImage::Format_RGB32)), 0.9)
            << s.button;
    }
}

TEST_F(Layout, TheQuestionBoxLiesAboveTheVideoInTheSmallViewers)
{
    auto* tanong = window->findChild<QuestionBox*>(QStringLiteral("Tanong"));
    // A white box, to tell it at once from the black video box.
    tanong->setStyleSheet(QStringLiteral("QTextEdit#Tanong { color: #FFFF00; background: #FFFFFF; }"));
    const auto share = [](const QImage& image, QRgb colour) {
        qint64 n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return image.isNull() ? 0.0 : double(n) / (qint64(image.width()) * image.height());
    };
    ASSERT_TRUE(TestSupport::waitFor([&] { return player->playState() == MediaPlayer::Playing; }, 30000));
    for (const char* button : {"SmallViewer", "MiniViewer"}) {
        click(button);
        if (!tanong->isHidden())
            click("DisplayQuestion");
        ASSERT_TRUE(tanong->isHidden()) << button;
        // The part of the box that lies over the video box.
        const QRect video = window->findChild<QWidget*>(QStringLiteral("WMPnBrowserBox"))->geometry();
        const QRect over = tanong->geometry().intersected(video).adjusted(4, 4, -20, -4);
        ASSERT_GT(over.width() * over.height(), 150 * 150) << button;
        EXPECT_LT(share(screenPixels(over), qRgb(255, 255, 255)), 0.1) << button << ": the video box first";

        click("DisplayQuestion");
        ASSERT_FALSE(tanong->isHidden()) << button;
        QTest::qWait(300);
        EXPECT_GT(share(screenPixels(over), qRgb(255, 255, 255)), 0.6) << button << ": then the box above it";
    }
}

TEST_F(Layout, WithoutANotificationAreaMinimiseMinimisesAWindowWithATaskbarEntry)
{
    // The icon looks for the notification area once the event loop runs, finds
    // none, and the window takes a taskbar entry.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !m_tray.isAvailable(); }, 5000));
    EXPECT_EQ(window->windowHandle()->flags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Window);

    click("MinimizeButton");
    EXPECT_EQ(m_windows.minimizeCalls, 1);
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window->isVisible()) << "minimised, not hidden";
    EXPECT_TRUE(m_windows.exitCodes.isEmpty());
}

}  // namespace
