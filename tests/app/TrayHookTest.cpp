#include "app/TrayHook.h"
#include "fakes/FakePlatform.h"
#include "widgets/ButtonEx.h"
#include "widgets/Units.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using Message = TrayHook::Message;

// The hook on a bare window, with the calls it makes to the window recorded.
struct HookedWindow {
    FakeTrayIcon tray;
    FakeWindowSystem windows;
    QWidget window;
    QMenu menu;
    TrayHook hook{tray, windows};
    WindowState lastState = WindowState::Normal;
    QList<WindowState> menuItemCalls;

    HookedWindow()
    {
        hook.AddTrayIcon({&window, [this] { return lastState; }, [this](WindowState s) { menuItemCalls << s; }}, &menu);
        window.show();
    }
};

TEST(TrayHook, IconEventsAreConsumedAndEverythingElseGoesOn)
{
    const struct {
        Message message;
        bool consumed;
    } cases[] = {{Message::IconLeftButtonUp, true},
                 {Message::IconRightButtonUp, true},
                 {Message::IconOtherMouse, false},
                 {Message::Minimize, true},
                 {Message::Restore, false} /* the window is shown */,
                 {Message::Other, false},
                 {Message::Destroy, false}};
    for (const auto& c : cases) {
        HookedWindow h;
        EXPECT_EQ(h.hook.TrayWindowProc(c.message), c.consumed) << int(c.message);
    }
}

TEST(TrayHook, LeftClickShowsAndRestoresTheLastState)
{
    HookedWindow h;
    // Visible: stays visible and comes to the front.
    h.hook.TrayWindowProc(Message::IconLeftButtonUp);
    EXPECT_TRUE(h.window.isVisible());

    // Hidden while minimised: shown in the last state that was not minimised.
    h.lastState = WindowState::Maximised;
    h.window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(h.window.isVisible()) << "the system's minimise hides";
    EXPECT_EQ(h.menuItemCalls, QList<WindowState>{WindowState::Minimised});
    emit h.tray.leftButtonUp();
    EXPECT_TRUE(h.window.isVisible());
    EXPECT_EQ(h.window.windowState(), Qt::WindowMaximized);

    // A double click is two left clicks: the same end.
    h.window.hide();
    emit h.tray.leftButtonUp();
    emit h.tray.leftButtonUp();
    EXPECT_TRUE(h.window.isVisible());
}

TEST(TrayHook, RightClickOpensTheMenuEvenWhileHidden)
{
    HookedWindow h;
    h.window.hide();
    QMenu* shown = nullptr;
    h.tray.onPopUp = [&](QMenu* m) { shown = m; };
    emit h.tray.rightButtonUp();
    EXPECT_EQ(shown, &h.menu);
    EXPECT_FALSE(h.window.isVisible()) << "the menu alone does not show the window";
}

TEST(TrayHook, RestoreShowsAHiddenWindow)
{
    HookedWindow h;
    h.window.setWindowState(Qt::WindowMinimized);
    ASSERT_FALSE(h.window.isVisible());
    h.window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(h.window.isVisible());
    EXPECT_EQ(h.menuItemCalls, QList<WindowState>({WindowState::Minimised, WindowState::Normal}));
}

// The window manager changes the window's state: the window system reports it,
// and the widget's state follows.
void reportState(QWidget& window, Qt::WindowStates state)
{
    window.windowHandle()->setWindowStates(state);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.windowState(), state);
}

TEST(TrayHook, TheWindowManagerLettingAHiddenWindowGoIsNoRestore)
{
    HookedWindow h;
    for (int round = 0; round < 3; ++round) {
        reportState(h.window, Qt::WindowMinimized);
        ASSERT_TRUE(h.window.isHidden()) << round;
        // The echo of that hiding: hidden it stays.
        reportState(h.window, Qt::WindowNoState);
        EXPECT_TRUE(h.window.isHidden()) << round;
        emit h.tray.leftButtonUp();
        EXPECT_TRUE(h.window.isVisible()) << round;
    }
    // Hidden by MinimizeButton: the same.
    h.hook.minimizeWindow();
    reportState(h.window, Qt::WindowNoState);
    EXPECT_TRUE(h.window.isHidden());
    // A window the hook did not hide is restored as before.
    h.window.show();
    h.window.setWindowState(Qt::WindowMinimized);
    h.window.hide();
    h.window.setWindowState(Qt::WindowMinimized);
    h.hook.TrayWindowProc(Message::Restore);
    EXPECT_TRUE(h.window.isVisible());
}

TEST(TrayHook, TheNotificationAreaGoingAndComingBack)
{
    // Gone while the window is hidden to the icon: the window comes back, with
    // a taskbar entry, in its last state.
    HookedWindow h;
    h.lastState = WindowState::Normal;
    reportState(h.window, Qt::WindowMinimized);
    ASSERT_TRUE(h.window.isHidden());
    h.tray.setAvailable(false);
    EXPECT_EQ(h.windows.taskbarEntries, QList<bool>{true});
    EXPECT_TRUE(h.window.isVisible());
    EXPECT_FALSE(h.window.windowState() & Qt::WindowMinimized);
    // MinimizeButton now minimises.
    h.hook.minimizeWindow();
    EXPECT_EQ(h.windows.minimized, QList<QWidget*>{&h.window});
    EXPECT_TRUE(h.window.isVisible());

    // Back: the taskbar entry goes, and hiding is back.
    h.tray.setAvailable(true);
    EXPECT_EQ(h.windows.taskbarEntries, QList<bool>({true, false}));
    h.hook.minimizeWindow();
    EXPECT_TRUE(h.window.isHidden());

    // Gone while the window is shown: it only gets its taskbar entry.
    HookedWindow shown;
    shown.tray.setAvailable(false);
    EXPECT_TRUE(shown.window.isVisible());
    EXPECT_EQ(shown.windows.taskbarEntries, QList<bool>{true});

    // A window hidden by other means is not the hook's to show.
    HookedWindow other;
    other.window.hide();
    other.tray.setAvailable(false);
    EXPECT_TRUE(other.window.isHidden());
}

TEST(TrayHook, TipIsCutTo63Characters)
{
    HookedWindow h;
    h.hook.SetTrayTip(QString(80, u'x'));
    EXPECT_EQ(h.tray.tip, QString(63, u'x'));
}

TEST(TrayHook, WithoutANotificationAreaTheWindowMinimisesWithATaskbarEntry)
{
    HookedWindow h;
    h.tray.setAvailable(false);
    EXPECT_EQ(h.windows.taskbarEntries, QList<bool>{true});

    h.hook.minimizeWindow();
    EXPECT_EQ(h.windows.minimized, QList<QWidget*>{&h.window});
    EXPECT_TRUE(h.window.isVisible());
    // The system's minimise goes on to the window: it is minimised, not hidden.
    EXPECT_FALSE(h.hook.TrayWindowProc(Message::Minimize));
    h.window.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(h.window.isVisible());

    // A notification area appears: the icon is there, hiding is back.
    h.window.setWindowState(Qt::WindowNoState);
    h.tray.setAvailable(true);
    EXPECT_EQ(h.windows.taskbarEntries, QList<bool>({true, false}));
    h.hook.minimizeWindow();
    EXPECT_FALSE(h.window.isVisible());
    EXPECT_EQ(h.windows.minimized.size(), 1);
}

TEST(TrayHook, ADesktopWithoutANotificationAreaFromTheStart)
{
    FakeTrayIcon tray;
    tray.available = false;
    FakeWindowSystem windows;
    QWidget window;
    TrayHook hook{tray, windows};
    hook.AddTrayIcon({&window, [] { return WindowState::Normal; }, [](WindowState) {}}, nullptr);
    EXPECT_EQ(windows.taskbarEntries, QList<bool>{true});
    EXPECT_TRUE(tray.calls.contains("add")) << "kept for when an area appears";
}

// The hook as the window sets it up.
TEST(TrayIcon, StartUpAddsTheIconThenItsTip)
{
    FakeWindow w;
    EXPECT_EQ(w.fakes.tray.calls, QStringList({"add", "tip"}));
    EXPECT_EQ(w.fakes.tray.tip, QStringLiteral("Elmstead webTV viewer"));
    EXPECT_TRUE(w.fakes.windows.taskbarEntries.isEmpty()) << "no taskbar entry where icons can be shown";
    QStringList items;
    for (QAction* a : w.control<QMenu>("mnutray")->actions())
        items << a->objectName() + u' ' + a->text() + u' ' + QString::number(a->isEnabled());
    EXPECT_EQ(items, QStringList({"mnuTrayPlayPause &Play 1", "mnuTrayMute M&ute 1", "  1",
                                  "mnuTrayLarge &Large Viewer 1", "mnuTrayMedium &Small Viewer 1",
                                  "mnuTraySmall &Mini Viewer 1", "  1", "mnuTrayQuit Quit 1"}));
    EXPECT_TRUE(w.control<QMenu>("mnutray")->actions().at(2)->isSeparator());
    EXPECT_TRUE(w.control<QMenu>("mnutray")->actions().at(6)->isSeparator());
}

// The icon's menu plays, pauses and mutes the player, worded for its state when
// it opens; the icon's tip names what plays.
TEST(TrayIcon, TheMenuPlaysAndMutesAndTheTipNamesWhatPlays)
{
    FakeWindow w;
    FakeMediaPlayer& player = *w.fakes.player;
    auto* menu = w.control<QMenu>("mnutray");
    auto* playPause = menu->findChild<QAction*>(QStringLiteral("mnuTrayPlayPause"));
    auto* mute = menu->findChild<QAction*>(QStringLiteral("mnuTrayMute"));
    const auto opened = [&] {
        emit menu->aboutToShow();
        return playPause->text() + (mute->isChecked() ? " muted" : "");
    };
    player.setState(MediaPlayer::Playing);
    EXPECT_EQ(w.fakes.tray.tip, "Elmstead webTV viewer: Daxmoor Live 1");
    EXPECT_EQ(opened(), "&Pause");
    playPause->trigger();
    EXPECT_EQ(player.pauseToggles, 1);
    player.setState(MediaPlayer::Paused);
    EXPECT_EQ(opened(), "&Play");
    mute->trigger();
    EXPECT_TRUE(player.mute());
    EXPECT_EQ(opened(), "&Play muted");
    mute->trigger();
    EXPECT_FALSE(player.mute());

    player.setURL(QStringLiteral("http://media.elmstead.example/vimora/q/q12/q12-64.wmv"));
    player.setTitle(QStringLiteral("Question 12"));
    player.setState(MediaPlayer::Playing);
    EXPECT_EQ(w.fakes.tray.tip, "Elmstead webTV viewer: Question 12");
    player.setState(MediaPlayer::Stopped);
    EXPECT_EQ(w.fakes.tray.tip, "Elmstead webTV viewer");
    // A long title is cut to the tip's 63 characters.
    player.setTitle(QString(100, u'x'));
    player.setState(MediaPlayer::Playing);
    EXPECT_EQ(w.fakes.tray.tip.size(), 63);
    player.close();
    EXPECT_EQ(opened(), "&Play");
    EXPECT_FALSE(playPause->isEnabled()) << "nothing to play";
}

TEST(TrayIcon, QuitInTheIconsMenuExitsAsSaradoDoes)
{
    FakeWindow w;
    w.window->show();
    emit w.control<ButtonEx>("MinimizeButton")->Click();
    w.fakes.tray.onPopUp = [](QMenu* menu) { menu->findChild<QAction*>(QStringLiteral("mnuTrayQuit"))->trigger(); };
    emit w.fakes.tray.rightButtonUp();
    emit w.control<ButtonEx>("Sarado")->Click();
    EXPECT_EQ(w.fakes.windows.exitCodes, QList<int>({1, 1}));
}

TEST(TrayIcon, AMenuItemRunsItsLayoutInsideTheMenuAndShowsTheWindow)
{
    FakeWindow w;
    w.window->show();
    emit w.control<ButtonEx>("MinimizeButton")->Click();
    ASSERT_FALSE(w.window->isVisible());
    bool shownInsideMenu = false;
    w.fakes.tray.onPopUp = [&](QMenu* menu) {
        menu->findChild<QAction*>(QStringLiteral("mnuTraySmall"))->trigger();
        shownInsideMenu = w.window->isVisible();
    };
    emit w.fakes.tray.rightButtonUp();
    EXPECT_TRUE(shownInsideMenu);
    EXPECT_EQ(w.window->width(), Units::twipsToPixels(3950));
}

TEST(TrayIcon, SetTrayMenuItemsEnablesInEachWindowState)
{
    FakeWindow w;
    const QList<QAction*> items = w.control<QMenu>("mnutray")->actions();
    const auto disableAll = [&] {
        for (QAction* a : items)
            a->setEnabled(false);
    };
    const auto enabled = [&] {
        int n = 0;
        for (QAction* a : items)
            n += a->isEnabled();
        return n;
    };
    for (WindowState state : {WindowState::Normal, WindowState::Minimised, WindowState::Maximised}) {
        disableAll();
        w.window->SetTrayMenuItems(state);
        EXPECT_EQ(enabled(), items.size()) << int(state);
    }
}

TEST(TrayIcon, RemovedWhenTheWindowIsDestroyedOnly)
{
    FakeWindow w;
    w.window->show();
    emit w.control<ButtonEx>("MinimizeButton")->Click();
    emit w.fakes.tray.leftButtonUp();
    emit w.control<ButtonEx>("MiniViewer")->Click();
    emit w.control<ButtonEx>("ExitButton")->Click();
    EXPECT_FALSE(w.fakes.tray.calls.contains("remove"));
    w.viewer.reset();
    EXPECT_EQ(w.fakes.tray.calls.last(), QStringLiteral("remove"));
    EXPECT_EQ(w.fakes.tray.calls.count("remove"), 1);
}

}  // namespace
