// The real window, player and notification-area icon on a desktop as users have
// one: a window manager and a notification area (which the tests take away and
// bring back while the window runs), on a private session bus; and full screen
// on the bare X server as well. Driven by the X server's pointer and keys.
#include "app/MainWindow.h"
#include "app/ViewerAssembly.h"
#include "app/MprisService.h"
#include "app/QtTrayIcon.h"
#include "app/QtWindowSystem.h"
#include "desktop/Desktop.h"
#include "fakes/FakePlatform.h"
#include "catalogue/ClipPanel.h"
#include "playback/PlayerControlBar.h"
#include "playback/QuestionSeries.h"
#include "playback/VlcMediaPlayer.h"
#include "playback/VlcPlayerView.h"
#include "playback/VlcVideoSurface.h"
#include "support/MprisClient.h"
#include "support/RealPointer.h"
#include "support/SampleServer.h"
#include "support/ScreenPixels.h"
#include "support/TestSupport.h"
#include "web/BrowserPane.h"
#include "widgets/ButtonEx.h"
#include "widgets/LitEdge.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The real window system, with the exits the window asks for recorded.
class RecordingWindowSystem : public QtWindowSystem {
public:
    void exitProcess(int code) override { exitCodes << code; }
    QList<int> exitCodes;
};

bool installed(const char* program)
{
    return !QStandardPaths::findExecutable(QLatin1String(program)).isEmpty();
}

class OnDesktop : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_server = new SampleServer;
        if (s_server->start({QStringLiteral("--clip-seconds"), QStringLiteral("120")}))
            qputenv("http_proxy", s_server->proxyUrl().toUtf8());
        s_desktop = new Desktop;
    }
    static void TearDownTestSuite()
    {
        delete s_desktop;
        s_desktop = nullptr;
        qunsetenv("http_proxy");
        delete s_server;
        s_server = nullptr;
    }

    // The desktop first, as a user's session has it before the program starts.
    void start(bool windowManager, bool notificationArea)
    {
        for (const char* tool : {"xdotool", "openbox", "trayer"}) {
            if (!installed(tool))
                GTEST_SKIP() << tool << " is missing";
        }
        ASSERT_NE(s_server->port(), 0) << s_server->error().toStdString();
        ASSERT_TRUE(windowManager ? s_desktop->startWindowManager() : s_desktop->stopWindowManager());
        ASSERT_TRUE(notificationArea ? s_desktop->startNotificationArea() : s_desktop->stopNotificationArea());
        player = new VlcMediaPlayer({QStringLiteral("--aout=dummy")});
        Platform platform{player, new BrowserPane, new BrowserPane, &m_shell, &m_cache, &m_tray, &m_windows};
        viewer = ViewerAssembly::build(platform, {}, std::move(mediaControls));
        window = &viewer->window();
        // As the program starts it: shown, and asking for the keyboard.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Settled: the icon found or not, the taskbar entry taken or given up
        // (the window manager then lets the window go and takes it again).
        ASSERT_TRUE(TestSupport::waitFor(
            [&] {
                return m_tray.isAvailable() == notificationArea && taskbarEntry() == !notificationArea && windowShown()
                       && (!windowManager || Desktop::clientList().contains(quint32(window->winId())));
            },
            10000));
        QTest::qWait(300);
    }
    bool taskbarEntry() const { return (window->windowHandle()->flags() & Qt::WindowType_Mask) == Qt::Window; }
    void TearDown() override { viewer.reset(); }

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name)
    {
        auto* c = control(name);
        ASSERT_NE(c, nullptr) << name;
        ASSERT_TRUE(RealPointer::click(c)) << name;
    }
    bool windowShown() const { return window->isVisible() && Desktop::viewable(window->windowHandle()); }
    bool windowGone() const { return window->isHidden() && !Desktop::viewable(window->windowHandle()); }
    QWidget* video() const { return player->playerView()->videoSurface(); }
    QPoint videoCentre() const { return video()->mapToGlobal(video()->rect().center()); }
    // The share of a widget's area that the screen shows as something other
    // than black: the playing picture.
    static double pictureShare(const QWidget* widget)
    {
        const QRect area = QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()).adjusted(8, 8, -8, -8);
        return 1.0 - ScreenPixels::shareOf(ScreenPixels::of(widget->window(), area), qRgb(0, 0, 0));
    }
    bool playing() const { return player->playState() == MediaPlayer::Playing; }

    static inline SampleServer* s_server = nullptr;
    static inline Desktop* s_desktop = nullptr;
    FakeShell m_shell;
    FakeUrlCache m_cache;
    QtTrayIcon m_tray;
    RecordingWindowSystem m_windows;
    VlcMediaPlayer* player = nullptr;
    // Served by the viewer that start() builds, where a test puts them here.
    std::unique_ptr<MprisService> mediaControls;
    std::unique_ptr<Viewer> viewer;
    MainWindow* window = nullptr;
};

// Full screen and back, under a window manager and without one.
class FullScreen : public OnDesktop, public ::testing::WithParamInterface<bool> {
protected:
    enum Way { Keys, Button, ContextMenu, DoubleClick };

    void enter(Way way)
    {
        switch (way) {
        case Keys: ASSERT_TRUE(Desktop::key("f")); break;
        case Button: click("VideoFull"); break;
        case ContextMenu: chooseFromPlayerMenu(); break;
        case DoubleClick: ASSERT_TRUE(Desktop::clickAt(videoCentre(), 1, 2)); break;
        }
    }
    void leave(Way way)
    {
        switch (way) {
        case Keys:
        case Button: ASSERT_TRUE(Desktop::key("Escape")); break;
        case ContextMenu: chooseFromPlayerMenu(); break;
        case DoubleClick: ASSERT_TRUE(Desktop::clickAt(videoCentre(), 1, 2)); break;
        }
    }
    // A right click on the video, then the menu's full-screen item.
    void chooseFromPlayerMenu()
    {
        QMenu* menu = player->playerView()->contextMenu();
        ASSERT_TRUE(Desktop::clickAt(videoCentre(), 3));
        // Mapped by the X server, not only shown to Qt: see chooseWhenShown.
        ASSERT_TRUE(
            TestSupport::waitFor([&] { return menu->isVisible() && Desktop::viewable(menu->windowHandle()); }, 5000));
        QAction* item = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->text() == QStringLiteral("Full Screen"))
                item = a;
        }
        ASSERT_NE(item, nullptr);
        QTest::qWait(100);
        ASSERT_TRUE(Desktop::clickAt(menu->mapToGlobal(menu->actionGeometry(item).center())));
    }

    bool fullScreenShown() const
    {
        QWidget* frame = video()->window();
        return player->fullScreen() && frame != window && frame->isFullScreen()
               && Desktop::viewable(frame->windowHandle()) && Desktop::liesInside(video(), frame)
               && video()->size() == frame->size() && pictureShare(video()) > 0.4;
    }
    // The video is back in its box in the window, playing on screen.
    bool inItsBox() const
    {
        return !player->fullScreen() && video()->window() == window && Desktop::liesInside(video(), window)
               && pictureShare(video()) > 0.4;
    }
};

TEST_P(FullScreen, AndBackTwentyTimesFromEachLayoutByEveryWay)
{
    const bool windowManager = GetParam();
    start(windowManager, windowManager);
    if (HasFatalFailure() || IsSkipped())
        return;
    player->setEnableContextMenu(true);
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing() && pictureShare(video()) > 0.4; }, 30000));
    QTest::qWait(500);
    const QList<quint32> topLevels = Desktop::mappedTopLevels();
    const QList<quint32> clients = Desktop::clientList();

    const struct {
        const char* button;  // the button that brings the layout in
        QList<Way> ways;
    } layouts[] = {{nullptr, {Keys, Button, ContextMenu, DoubleClick}},
                   {"SmallViewer", {Keys, ContextMenu, DoubleClick}},
                   {"MiniViewer", {Keys, ContextMenu, DoubleClick}}};
    for (const auto& layout : layouts) {
        if (layout.button) {
            click(layout.button);
            QTest::qWait(500);
        }
        for (int round = 0; round < 20; ++round) {
            const Way way = layout.ways[round % layout.ways.size()];
            const std::string where = std::string(layout.button ? layout.button : "LargeViewer") + ", round "
                                      + std::to_string(round) + ", way " + std::to_string(int(way));
            enter(way);
            ASSERT_TRUE(TestSupport::waitFor([&] { return fullScreenShown(); }, 5000)) << where;
            leave(way);
            ASSERT_TRUE(TestSupport::waitFor([&] { return inItsBox(); }, 5000)) << where;
        }
    }
    // No window left behind, none of the window manager's too many, and the
    // window on screen still playing.
    QTest::qWait(500);
    EXPECT_EQ(Desktop::mappedTopLevels(), topLevels);
    EXPECT_EQ(Desktop::clientList(), clients);
    EXPECT_TRUE(windowShown());
    EXPECT_TRUE(playing());
}

INSTANTIATE_TEST_SUITE_P(UnderAWindowManagerAndWithout, FullScreen, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WindowManager" : "BareServer"; });

// The player's status line is told once: in its control bar while the bar is
// seen, over the video while it is not; and there as one painted strip, also
// once a long notice has given way to a short line over a stopped player.
class StatusLine : public OnDesktop, public ::testing::WithParamInterface<bool> { };

TEST_P(StatusLine, ToldOnceAndPaintedWhole)
{
    const bool windowManager = GetParam();
    start(windowManager, windowManager);
    if (HasFatalFailure() || IsSkipped())
        return;
    m_shell.fails = true;
    QWidget* overlay = player->playerView()->statusOverlay();
    PlayerControlBar* bar = player->playerView()->controlBar();
    const QString notice = QStringLiteral("No web browser could be opened for vimora.freehost.example");
    const auto overlayShown = [&] {
        return overlay->isVisible() && overlay->windowHandle() && Desktop::viewable(overlay->windowHandle());
    };
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing(); }, 30000));

    // The bar in view, whole or but for its last two pixels (the satellite
    // picture's height): the bar alone says it.
    click("ControlsShow");
    ASSERT_TRUE(TestSupport::waitFor([&] { return player->view()->height() == 412; }, 5000));
    click("Homepage");
    ASSERT_TRUE(TestSupport::waitFor([&] { return bar->status() == notice; }, 5000));
    QTest::qWait(500);
    EXPECT_FALSE(overlayShown()) << "said twice, with the bar in view";
    click("SatPic");
    ASSERT_TRUE(TestSupport::waitFor([&] { return player->view()->height() == 414; }, 5000));
    player->stop();
    ASSERT_TRUE(TestSupport::waitFor([&] { return bar->status() == "Stopped"; }, 5000));
    QTest::qWait(500);
    EXPECT_FALSE(overlayShown()) << "said twice, with the bar but for two pixels in view";

    // The bar out of view: over the video, a long notice and then the short
    // line, which leaves nothing of the notice's place unpainted.
    click("ControlsHide");
    ASSERT_TRUE(TestSupport::waitFor([&] { return overlayShown() && overlay->property("text") == "Stopped"; }, 5000));
    click("Homepage");
    ASSERT_TRUE(TestSupport::waitFor([&] { return overlayShown() && overlay->property("text") == notice; }, 5000));
    QTest::qWait(500);
    ASSERT_TRUE(TestSupport::waitFor([&] { return overlay->property("text") == "Stopped"; }, 15000));
    QTest::qWait(700);
    ASSERT_TRUE(overlayShown());
    const QRect videoInWindow(video()->mapTo(window, QPoint(0, 0)), video()->size());
    const QRect row(videoInWindow.left() + 8, overlay->mapTo(window, QPoint(0, 0)).y() + 2, videoInWindow.width() - 16,
                    overlay->height() - 4);
    const double black = ScreenPixels::shareOf(ScreenPixels::of(window, row), qRgb(0, 0, 0));
    EXPECT_LT(black, 0.05) << "an unpainted patch beside the text";
    EXPECT_GT(pictureShare(overlay), 0.9);

    // In full screen, over the full-screen video; back in the window after.
    click("DaxmoorLive1");
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing() && !overlayShown(); }, 30000));
    ASSERT_TRUE(Desktop::key("f"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return player->fullScreen() && video()->window() != window; }, 5000));
    player->showNotice(notice);
    EXPECT_TRUE(
        TestSupport::waitFor([&] { return overlayShown() && Desktop::liesInside(overlay, video()->window()); }, 5000));
    ASSERT_TRUE(Desktop::key("Escape"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !player->fullScreen(); }, 5000));
    EXPECT_TRUE(TestSupport::waitFor([&] { return overlayShown() && Desktop::liesInside(overlay, window); }, 5000));
}

INSTANTIATE_TEST_SUITE_P(UnderAWindowManagerAndWithout, StatusLine, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WindowManager" : "BareServer"; });

class UnderAWindowManager : public OnDesktop {
protected:
    void SetUp() override { start(true, false); }
};

// A press on the bare background that is let go before the window sees it (a
// quick click, a touchpad's tap) leaves the window where it is, also once the
// pointer moves on; a press held while the pointer moves drags the window by
// as much.
TEST_F(UnderAWindowManager, TheBackgroundDragsTheWindowOnlyWhileTheButtonIsHeld)
{
    const QPoint bare(250, 430);
    ASSERT_EQ(window->childAt(bare), nullptr);
    const auto place = [&] { return Desktop::placeOnScreen(window->windowHandle()); };
    const auto xdotool = [](const QPoint& at, QStringList then) {
        return QStringList{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())} + then;
    };

    // The click ends before the window takes its events, as the window sees a tap.
    QPoint before = place();
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), xdotool(window->mapToGlobal(bare), {"click", "1"})), 0);
    QTest::qWait(300);
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), xdotool(window->mapToGlobal(bare) + QPoint(80, 60), {})), 0);
    QTest::qWait(700);
    EXPECT_EQ(place(), before) << "the window follows the pointer after a click";
    // A move left running ends at the next click, away from the window.
    ASSERT_TRUE(Desktop::clickAt(QPoint(5, 790)));
    QTest::qWait(300);

    // A drag: the window takes its events while the hand holds the button.
    before = place();
    QProcess input;
    input.start(QStringLiteral("xdotool"),
                xdotool(window->mapToGlobal(bare), {"mousedown", "1", "sleep", "0.3"})
                    + xdotool(window->mapToGlobal(bare) + QPoint(80, 60), {"sleep", "0.3", "mouseup", "1"}));
    ASSERT_TRUE(TestSupport::waitFor([&] { return input.state() == QProcess::NotRunning; }, 5000));
    EXPECT_TRUE(TestSupport::waitFor([&] { return place() - before == QPoint(80, 60); }, 3000))
        << "moved by " << (place() - before).x() << ", " << (place() - before).y();
}

// A window on screen stays there when a notification area appears, also after
// the window manager minimised and restored it (as a taskbar does), and while
// the area goes and comes back twice: only the taskbar entry goes.
TEST_F(UnderAWindowManager, AShownWindowStaysShownWhenANotificationAreaAppears)
{
    ASSERT_TRUE(taskbarEntry());
    click("MinimizeButton");
    ASSERT_TRUE(TestSupport::waitFor([&] { return !Desktop::viewable(window->windowHandle()); }, 5000));
    QTest::qWait(700);
    // The taskbar's click: the window manager is asked to activate the window.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("windowactivate"), QString::number(window->winId())}),
              0);
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown(); }, 5000));
    QTest::qWait(700);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(s_desktop->startNotificationArea()) << round;
        ASSERT_TRUE(TestSupport::waitFor([&] { return m_tray.isAvailable() && !taskbarEntry(); }, 5000)) << round;
        // Long enough for the window manager to let the window go and take it again.
        QTest::qWait(1500);
        EXPECT_TRUE(windowShown()) << "the window went into the icon, round " << round;
        ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown(); }, 5000)) << round;
        ASSERT_TRUE(s_desktop->stopNotificationArea()) << round;
        ASSERT_TRUE(TestSupport::waitFor([&] { return !m_tray.isAvailable() && taskbarEntry(); }, 5000)) << round;
        QTest::qWait(1000);
        EXPECT_TRUE(windowShown()) << round;
    }
    // Hidden to the icon by the user, and brought back by its click: on screen to stay.
    ASSERT_TRUE(s_desktop->startNotificationArea());
    ASSERT_TRUE(TestSupport::waitFor([&] { return m_tray.isAvailable() && !taskbarEntry() && windowShown(); }, 5000));
    QTest::qWait(1000);
    click("MinimizeButton");
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowGone(); }, 5000));
    auto* icon = m_tray.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Desktop::clickAt(icon->geometry().center()));
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown(); }, 5000));
    QTest::qWait(1500);
    EXPECT_TRUE(windowShown());
}

class WithNotificationArea : public OnDesktop {
protected:
    void SetUp() override { start(true, true); }

    // What the icon's menu went through, said when a check fails.
    QStringList m_menuTrace;
    bool m_tracing = false;

    QPoint iconCentre() const
    {
        auto* icon = m_tray.findChild<QSystemTrayIcon*>();
        return icon ? icon->geometry().center() : QPoint();
    }
    // Clicks the menu's item once the menu shows: the icon's menu runs its own
    // event loop until it is dismissed.
    void chooseWhenShown(QMenu* menu, const char* item)
    {
        if (!m_tracing) {
            m_tracing = true;
            QObject::connect(&m_tray, &TrayIcon::rightButtonUp, menu, [this] { m_menuTrace << "icon: right"; });
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { m_menuTrace << "menu: shows"; });
            QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { m_menuTrace << "menu: hides"; });
            QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, menu, [this](Qt::ApplicationState s) {
                m_menuTrace << (s == Qt::ApplicationActive ? "program: active" : "program: inactive");
            });
            QObject::connect(menu, &QMenu::triggered, menu,
                             [this](QAction* a) { m_menuTrace << QStringLiteral("menu: chose ") + a->objectName(); });
        }
        m_menuTrace << QStringLiteral("waiting to choose ") + QLatin1String(item);
        // The menu is shown to Qt before the X server maps it; a click in
        // between lands on whatever lies below. Wait until it has been mapped
        // for a whole tick.
        auto* timer = new QTimer(window);
        auto mappedTicks = std::make_shared<int>(0);
        auto waitedTicks = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, menu, item, mappedTicks, waitedTicks] {
            const bool mapped = menu->isVisible() && Desktop::viewable(menu->windowHandle());
            *mappedTicks = mapped ? *mappedTicks + 1 : 0;
            if (*mappedTicks < 2 && ++*waitedTicks < 150)
                return;
            timer->stop();
            timer->deleteLater();
            if (*mappedTicks < 2) {
                // Never mapped: close it, or its own event loop would hold the test.
                m_menuTrace << "gave up waiting for the menu";
                menu->close();
                return;
            }
            QAction* action = menu->findChild<QAction*>(QLatin1String(item));
            const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
            m_menuTrace << QStringLiteral("click at %1,%2").arg(at.x()).arg(at.y());
            Desktop::clickAt(at);
        });
        timer->start(100);
    }
};

TEST_F(WithNotificationArea, TheWindowManagersMinimiseHidesToTheIconTwentyTimes)
{
    ASSERT_FALSE(iconCentre().isNull());
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(Desktop::minimizeByWindowManager(window->windowHandle()));
        ASSERT_TRUE(TestSupport::waitFor([&] { return windowGone(); }, 5000)) << round;
        // Long enough for the window manager to have let the window go.
        QTest::qWait(1000);
        EXPECT_TRUE(windowGone()) << "came back by itself, round " << round;
        EXPECT_FALSE(Desktop::clientList().contains(quint32(window->winId()))) << round;
        ASSERT_TRUE(Desktop::clickAt(iconCentre()));
        ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown(); }, 5000)) << round;
        // At a person's pace: openbox passes over a minimise that comes within
        // moments of the window being mapped.
        QTest::qWait(700);
    }
}

TEST_F(WithNotificationArea, TheAreaGoesWhileHiddenAndComesBack)
{
    EXPECT_FALSE(taskbarEntry());
    click("MinimizeButton");
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowGone(); }, 5000));

    // The area goes: the window is back on screen, with its taskbar entry.
    ASSERT_TRUE(s_desktop->stopNotificationArea());
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown() && !m_tray.isAvailable(); }, 5000));
    EXPECT_TRUE(taskbarEntry());
    ASSERT_TRUE(TestSupport::waitFor([&] { return Desktop::clientList().contains(quint32(window->winId())); }, 5000));
    // MinimizeButton minimises.
    click("MinimizeButton");
    ASSERT_TRUE(TestSupport::waitFor([&] { return bool(window->windowState() & Qt::WindowMinimized); }, 5000));
    EXPECT_TRUE(window->isVisible());
    window->showNormal();
    window->activateWindow();
    ASSERT_TRUE(
        TestSupport::waitFor([&] { return windowShown() && !(window->windowState() & Qt::WindowMinimized); }, 5000));

    // An area again: the icon is in it, the taskbar entry goes, hiding is back.
    ASSERT_TRUE(s_desktop->startNotificationArea());
    ASSERT_TRUE(TestSupport::waitFor([&] { return m_tray.isAvailable() && !taskbarEntry(); }, 5000));
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown(); }, 5000));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !iconCentre().isNull() && iconCentre().y() > 700; }, 5000));
    click("MinimizeButton");
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowGone(); }, 5000));
    ASSERT_TRUE(Desktop::clickAt(iconCentre()));
    EXPECT_TRUE(TestSupport::waitFor([&] { return windowShown(); }, 5000));
}

TEST_F(WithNotificationArea, TheIconsClicksAndMenu)
{
    auto* menu = control<QMenu>("mnutray");
    click("MinimizeButton");
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowGone(); }, 5000));
    ASSERT_TRUE(Desktop::clickAt(iconCentre()));
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown(); }, 5000));

    // From the hidden window, the menu's Small Viewer.
    click("MinimizeButton");
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowGone(); }, 5000));
    // At a person's pace: the window system tells the program it lost the keys
    // a moment after the window hides, and a menu open at that moment closes
    // (as every menu does when its program goes inactive).
    TestSupport::waitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 3000);
    chooseWhenShown(menu, "mnuTrayMedium");
    ASSERT_TRUE(Desktop::clickAt(iconCentre(), 3));
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown() && window->width() < 600; }, 10000))
        << "menu visible " << menu->isVisible() << ", window visible " << window->isVisible() << ", width "
        << window->width() << "; " << m_menuTrace.join(", ").toStdString();

    // Quit: the program's exit.
    chooseWhenShown(menu, "mnuTrayQuit");
    ASSERT_TRUE(Desktop::clickAt(iconCentre(), 3));
    EXPECT_TRUE(TestSupport::waitFor([&] { return m_windows.exitCodes == QList<int>{1}; }, 5000));
}

TEST_F(WithNotificationArea, AlwaysOnTopLastsThroughTheIconAndTheVideoStaysInTheWindow)
{
    const WId windowId = window->winId();
    click("AlwaysOnTop");
    ASSERT_TRUE(TestSupport::waitFor([&] { return Desktop::keptAbove(window->windowHandle()); }, 5000));
    for (int round = 0; round < 2; ++round) {
        click("MinimizeButton");
        ASSERT_TRUE(TestSupport::waitFor([&] { return windowGone(); }, 5000)) << round;
        QTest::qWait(700);
        ASSERT_TRUE(Desktop::clickAt(iconCentre())) << round;
        ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown(); }, 5000)) << round;
        // The same native window, its video inside it, and still above the others.
        EXPECT_EQ(window->winId(), windowId) << round;
        EXPECT_TRUE(TestSupport::waitFor([&] { return Desktop::liesInside(video(), window); }, 5000)) << round;
        EXPECT_TRUE(TestSupport::waitFor([&] { return Desktop::keptAbove(window->windowHandle()); }, 5000)) << round;
        QTest::qWait(700);
    }
    // A channel plays in the window's own video, not in a window the engine makes.
    const auto othersClients = [] {
        QList<quint32> ours, others;
        for (const QWindow* w : QGuiApplication::allWindows())
            ours << quint32(w->winId());
        for (quint32 id : Desktop::clientList()) {
            if (!ours.contains(id))
                others << id;
        }
        return others;
    };
    const QList<quint32> before = othersClients();
    click("daxmoor2");
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing() && pictureShare(video()) > 0.5; }, 20000));
    EXPECT_EQ(othersClients(), before);
}

TEST_F(WithNotificationArea, StopStopsTheQuestionSeries)
{
    const auto question = [](int n) {
        return QStringLiteral("GET http://media.elmstead.example/vimora/q/q%1/q%1-64.wmv ").arg(n);
    };
    const auto served = [&](int n) { return s_server->log().contains(question(n)); };
    auto* box = control<QLineEdit>("QANum");
    auto* contPlay = control<ButtonEx>("QAContPlay");
    // The series waits inside the click on QAContPlay: Stop is clicked from there.
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
        if (!served(1) || !playing())
            return;
        timer->stop();
        RealPointer::click(control("QAStop"));
    });
    timer->start(100);
    click("QAContPlay");
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return box->text() == "0" && contPlay->Enabled() && player->playState() == MediaPlayer::Stopped; },
        30000))
        << s_server->log().toStdString();
    EXPECT_FALSE(control<ButtonEx>("QAStop")->Enabled());
    EXPECT_EQ(viewer->questionSeries().depth(), 0);
    QTest::qWait(3000);
    EXPECT_FALSE(served(0)) << s_server->log().toStdString();
    EXPECT_FALSE(served(2)) << s_server->log().toStdString();
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
}

// Stop is offered for a run started by a typed number, and stops it, the
// second time as the first.
TEST_F(WithNotificationArea, StopStopsASeriesStartedByATypedNumberEveryTime)
{
    const auto served = [&](int n) {
        return s_server->log().contains(
            QStringLiteral("GET http://media.elmstead.example/vimora/q/q%1/q%1-64.wmv ").arg(n));
    };
    auto* box = control<QLineEdit>("QANum");
    auto* stop = control<ButtonEx>("QAStop");
    EXPECT_FALSE(stop->Enabled()) << "no run to stop";
    for (const char* number : {"5", "20"}) {
        SCOPED_TRACE(number);
        const int n = QByteArray(number).toInt();
        ASSERT_TRUE(RealPointer::click(box));
        ASSERT_TRUE(Desktop::key("ctrl+a"));
        for (const char* digit = number; *digit; ++digit)
            ASSERT_TRUE(Desktop::key(QByteArray(1, *digit).constData()));
        ASSERT_TRUE(TestSupport::waitFor([&] { return served(n) && playing() && box->text() == number; }, 30000))
            << box->text().toStdString() << "\n"
            << s_server->log().toStdString();
        EXPECT_TRUE(stop->Enabled());
        click("QAStop");
        ASSERT_TRUE(TestSupport::waitFor(
            [&] { return box->text() == "0" && player->playState() == MediaPlayer::Stopped; }, 10000))
            << box->text().toStdString();
        EXPECT_FALSE(stop->Enabled());
        EXPECT_TRUE(control<ButtonEx>("QAContPlay")->Enabled());
        EXPECT_FALSE(viewer->questionSeries().running());
    }
    QTest::qWait(2000);
    EXPECT_FALSE(served(21)) << s_server->log().toStdString();
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
}

TEST_F(WithNotificationArea, NoWebBrowserIsSaidOverTheVideo)
{
    m_shell.fails = true;
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing(); }, 30000));
    click("Homepage");
    QWidget* overlay = player->playerView()->statusOverlay();
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return overlay->isVisible() && overlay->windowHandle() && Desktop::viewable(overlay->windowHandle()); },
        5000));
    EXPECT_EQ(overlay->property("text").toString(),
              QStringLiteral("No web browser could be opened for vimora.freehost.example"));
    EXPECT_TRUE(Desktop::liesInside(overlay, window));
    // Light text on its dark box, over the playing picture.
    EXPECT_GT(pictureShare(overlay), 0.9);
    EXPECT_EQ(m_shell.opened.size(), 1);
    EXPECT_TRUE(playing()) << "the player plays on";
}

// The live button of the channel that plays, and only that one, shows a lit
// edge over its skin on the screen.
TEST_F(WithNotificationArea, ThePlayingChannelsButtonIsLitOnTheScreen)
{
    const auto lit = [&](const char* name) {
        const QWidget* b = control(name);
        // The middle of the button's top edge, below the rounded corners.
        const QRect edge(b->mapTo(window, QPoint(b->width() / 2 - 4, 0)), QSize(8, 2));
        return ScreenPixels::shareOf(ScreenPixels::of(window, edge), LitEdge::Colour.rgb()) > 0.8;
    };
    ASSERT_TRUE(TestSupport::waitFor([&] { return lit("DaxmoorLive1"); }, 5000)) << "the start-up channel";
    EXPECT_FALSE(lit("VimoraLive2"));
    click("VimoraLive2");
    EXPECT_TRUE(TestSupport::waitFor([&] { return lit("VimoraLive2") && !lit("DaxmoorLive1"); }, 5000));
    emit window->clipPanel()->clipClicked(1);
    EXPECT_TRUE(TestSupport::waitFor([&] { return !lit("VimoraLive2") && !lit("DaxmoorLive1"); }, 5000));
}

// In full screen, where no control bar is seen, Space, M, Up and Down each
// show a short sign over the video that goes again by itself.
TEST_F(WithNotificationArea, KeysInFullScreenShowAShortSign)
{
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing(); }, 30000));
    QWidget* sign = player->playerView()->fullScreenSign();
    const auto signShown = [&](const QString& text) {
        return sign->isVisible() && sign->windowHandle() && Desktop::viewable(sign->windowHandle())
               && Desktop::liesInside(sign, video()->window()) && sign->property("text").toString() == text
               && pictureShare(sign) > 0.9;
    };
    // Not outside full screen: the bar says it there.
    ASSERT_TRUE(Desktop::key("m"));
    QTest::qWait(300);
    EXPECT_FALSE(sign->isVisible());
    ASSERT_TRUE(Desktop::key("m"));
    ASSERT_TRUE(Desktop::key("f"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return player->fullScreen() && video()->window() != window; }, 5000));
    QTest::qWait(500);
    const struct {
        const char* key;
        QString text;
    } keys[] = {{"space", "Paused"}, {"space", "Playing"},  {"m", "Muted"},
                {"m", "Sound on"},   {"Up", "Volume 55 %"}, {"Down", "Volume 50 %"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        ASSERT_TRUE(Desktop::key(k.key));
        EXPECT_TRUE(TestSupport::waitFor([&] { return signShown(k.text); }, 3000))
            << sign->property("text").toString().toStdString();
        QTest::qWait(300);
    }
    EXPECT_TRUE(TestSupport::waitFor([&] { return !sign->isVisible(); }, 3000)) << "the sign stays";
    ASSERT_TRUE(Desktop::key("Escape"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return !player->fullScreen(); }, 5000));
}

// Left and Right move a recorded clip 10 s back and forth; a live stream
// stays where it is.
TEST_F(WithNotificationArea, LeftAndRightSeekInARecordedClip)
{
    emit window->clipPanel()->clipClicked(1);
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing() && player->clipProgress().seekable; }, 30000));
    const auto at = [&] { return player->progress().timeMs; };
    ASSERT_TRUE(TestSupport::waitFor([&] { return at() > 1000; }, 10000));
    qint64 before = at();
    ASSERT_TRUE(Desktop::key("Right"));
    EXPECT_TRUE(TestSupport::waitFor([&] { return at() >= before + 9000 && at() < before + 15000; }, 5000)) << at();
    before = at();
    ASSERT_TRUE(Desktop::key("Left"));
    EXPECT_TRUE(TestSupport::waitFor([&] { return at() <= before - 8000 && at() > before - 12000; }, 5000)) << at();

    // What the player went through, for a failure to tell.
    QStringList states;
    const QObject listening;  // ends the connection with this test's locals
    QObject::connect(&player->model(), &PlayerModel::stateChanged, &listening, [&](int state) {
        states << QStringLiteral("%1 (%2)").arg(state).arg(player->playerView()->controlBar()->status());
    });
    click("DaxmoorLive1");
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing(); }, 30000));
    before = at();
    ASSERT_TRUE(Desktop::key("Right"));
    QTest::qWait(1000);
    EXPECT_LT(at(), before + 5000);
    // A slow machine may buffer or reopen the stream meanwhile; it plays on.
    EXPECT_TRUE(TestSupport::waitFor([&] { return playing(); }, 15000)) << states.join(", ").toStdString();
}

// The desktop's media controls on the real window and player: a client on the
// session bus, as GNOME's or KDE's controls and the media keys are.
class MediaControls : public WithNotificationArea {
protected:
    void SetUp() override
    {
        // On the bus under the name before the viewer is built, as the program has them.
        const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        ASSERT_FALSE(address.isEmpty()) << "no session bus: run under dbus-run-session";
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("media-controls-player"));
        mediaControls = std::make_unique<MprisService>();
        ASSERT_TRUE(mediaControls->registerOn(bus));
        ASSERT_TRUE(bus.registerService(QLatin1String(MprisService::ServiceName)));
        WithNotificationArea::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(viewer->mediaControls(), nullptr);
        client = std::make_unique<MprisClient>(address, QLatin1String(MprisService::ServiceName),
                                               QStringLiteral("media-controls-client"));
    }
    void TearDown() override
    {
        client.reset();
        viewer.reset();
        mediaControls.reset();
        QDBusConnection(QStringLiteral("media-controls-player"))
            .unregisterService(QLatin1String(MprisService::ServiceName));
        QDBusConnection::disconnectFromBus(QStringLiteral("media-controls-player"));
        WithNotificationArea::TearDown();
    }
    QString status() { return client->player("PlaybackStatus").toString(); }

    std::unique_ptr<MprisClient> client;
};

TEST_F(MediaControls, TheRealPlayerThroughTheBus)
{
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing(); }, 30000));
    EXPECT_EQ(status(), "Playing");
    EXPECT_EQ(client->title(), "Daxmoor Live 1");
    EXPECT_EQ(client->player("CanSeek"), QVariant(false)) << "a live stream";

    // Play and pause.
    client->changes.clear();
    client->play("PlayPause");
    ASSERT_TRUE(TestSupport::waitFor([&] { return player->playState() == MediaPlayer::Paused; }, 10000));
    EXPECT_TRUE(client->waitForValue("PlaybackStatus", QVariant(QStringLiteral("Paused"))));
    client->play("Play");
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing(); }, 10000));
    EXPECT_EQ(status(), "Playing");

    // The next channel, as Page Down.
    client->changes.clear();
    client->play("Next");
    ASSERT_TRUE(client->waitForChange("Metadata"));
    EXPECT_EQ(client->lastChange("Metadata").toMap().value("xesam:title").toString(), "Daxmoor Live 2");
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing(); }, 30000));
    EXPECT_GE(s_server->answered(QStringLiteral("http://live.daxmoor.example/live2.asx")), 1)
        << s_server->log().toStdString();

    // The volume, as the bar shows it.
    client->setProperty(QLatin1String(MprisClient::Player), QStringLiteral("Volume"), 0.3);
    EXPECT_EQ(player->volume(), 30);
    EXPECT_EQ(player->playerView()->controlBar()->volume(), 30);

    // A recorded clip: its length, its position, seeking.
    client->changes.clear();
    emit window->clipPanel()->clipClicked(1);
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing(); }, 30000));
    ASSERT_TRUE(TestSupport::waitFor([&] { return client->player("CanSeek") == QVariant(true); }, 10000));
    const QVariantMap metadata = client->metadata();
    EXPECT_EQ(metadata.value("xesam:title").toString(), window->clipPanel()->button(1)->toolTip());
    const qlonglong length = metadata.value("mpris:length").toLongLong();
    EXPECT_GT(length, 100000000) << "a clip of two minutes";
    EXPECT_TRUE(client->waitForChange("CanSeek"));
    client->play("SetPosition", {QVariant::fromValue(QDBusObjectPath(metadata.value("mpris:trackid").toString())),
                                 qlonglong(60000000)});
    ASSERT_TRUE(TestSupport::waitFor([&] { return client->seeks.size() == 1; }, 5000));
    EXPECT_TRUE(TestSupport::waitFor(
        [&] {
            const qlonglong at = client->player("Position").toLongLong();
            return at >= 59000000 && at < 70000000;
        },
        10000))
        << client->player("Position").toLongLong();

    // Stop, and play again from the start.
    client->play("Stop");
    ASSERT_TRUE(TestSupport::waitFor([&] { return player->playState() == MediaPlayer::Stopped; }, 10000));
    EXPECT_EQ(status(), "Stopped");
    client->play("PlayPause");
    ASSERT_TRUE(TestSupport::waitFor([&] { return playing(); }, 30000));
    EXPECT_LT(client->player("Position").toLongLong(), 30000000);
}

TEST_F(MediaControls, RaiseBringsTheWindowBackFromTheIconAndQuitIsTheExit)
{
    click("MinimizeButton");
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowGone(); }, 5000));
    EXPECT_EQ(client->call(QLatin1String(MprisClient::Root), QStringLiteral("Raise")).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(TestSupport::waitFor([&] { return windowShown(); }, 5000));
    // Behind another window: in front again.
    EXPECT_EQ(client->call(QLatin1String(MprisClient::Root), QStringLiteral("Raise")).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(windowShown());

    EXPECT_EQ(client->call(QLatin1String(MprisClient::Root), QStringLiteral("Quit")).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(TestSupport::waitFor([&] { return m_windows.exitCodes == QList<int>{1}; }, 5000));
}

// Starts of the real program on the desktop: each later one, on the session bus
// or without it, brings the first back from the notification area and ends with 0.
class TwoStarts : public ::testing::Test {
protected:
    static QString xdotool(const QStringList& arguments)
    {
        QProcess p;
        p.start(QStringLiteral("xdotool"), arguments);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // The program's main window: its top-level window of the start-up size.
    static quint32 mainWindowOf(qint64 pid)
    {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--pid"), QString::number(pid)})
                                    .split(u'\n', Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
            if (geometry.contains(QStringLiteral("WIDTH=795")) && geometry.contains(QStringLiteral("HEIGHT=561")))
                return id.toUInt();
        }
        return 0;
    }
};

TEST_F(TwoStarts, LaterStartsWithAndWithoutTheBusBringTheFirstBackAndEndWithZero)
{
    for (const char* tool : {"xdotool", "openbox", "trayer"}) {
        if (!installed(tool))
            GTEST_SKIP() << tool << " is missing";
    }
    SampleServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    Desktop desktop;
    ASSERT_TRUE(desktop.startWindowManager());
    ASSERT_TRUE(desktop.startNotificationArea());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("http_proxy"), server.proxyUrl());
    QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QStringLiteral(VIMORA_PROGRAM), {});
    quint32 id = 0;
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return (id = mainWindowOf(first.processId())) != 0 && Desktop::viewable(id); }, 20000));
    // Settled on the desktop, then hidden to the icon by the window manager's minimise.
    QTest::qWait(1500);
    xdotool({QStringLiteral("windowminimize"), QString::number(id)});
    ASSERT_TRUE(TestSupport::waitFor([&] { return !Desktop::viewable(id); }, 5000));
    QTest::qWait(1000);
    ASSERT_FALSE(Desktop::viewable(id));

    QProcess second;
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    second.start(QStringLiteral(VIMORA_PROGRAM), {});
    ASSERT_TRUE(TestSupport::waitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    std::printf("the second start ended after %lld ms\n", timer.elapsed());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(TestSupport::waitFor([&] { return Desktop::viewable(id); }, 5000)) << "the first came back";
    EXPECT_EQ(first.state(), QProcess::Running);

    // A start without the session bus (a terminal of another session, say)
    // finds the same viewer.
    QTest::qWait(1000);
    xdotool({QStringLiteral("windowminimize"), QString::number(id)});
    ASSERT_TRUE(TestSupport::waitFor([&] { return !Desktop::viewable(id); }, 5000));
    QTest::qWait(1000);
    QProcessEnvironment noBus = env;
    noBus.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    QProcess third;
    third.setProcessEnvironment(noBus);
    third.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    third.start(QStringLiteral(VIMORA_PROGRAM), {});
    const bool thirdEnded = TestSupport::waitFor([&] { return third.state() == QProcess::NotRunning; }, 20000);
    if (!thirdEnded) {
        third.kill();
        third.waitForFinished(5000);
    }
    EXPECT_TRUE(thirdEnded) << "a second viewer runs";
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_TRUE(TestSupport::waitFor([&] { return Desktop::viewable(id); }, 5000)) << "the first came back";

    first.terminate();
    first.waitForFinished(5000);
    if (first.state() != QProcess::NotRunning) {
        first.kill();
        first.waitForFinished(5000);
    }
}

}  // namespace
