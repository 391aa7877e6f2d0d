/*
 * Checks QtWindowSystem on a real Qt platform: exitProcess ends the process with its code,
 * MakeTopmost sets the stay-on-top flag on both widget and native window without remaking or
 * moving it, the viewer's AlwaysOnTop button goes through it, DragWindow follows the mouse until
 * release, and Wayland platform names refuse topmost. Two helpers are shared: a shown frameless
 * tool window and a sender of synthetic mouse events. DragWindow returns only after the release,
 * so its moves are queued on timers that fire while it waits.
 */
#include "app/QtWindowSystem.h"
#include "fakes/FakePlatform.h"
#include "widgets/ButtonEx.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A shown borderless tool window, as the viewer's.
struct ShownWindow {
    // These construction flags are the ones MakeTopmost must keep alongside the new hint.
    QWidget widget{nullptr, Qt::Tool | Qt::FramelessWindowHint};

    explicit ShownWindow(const QRect& geometry)
    {
        widget.setGeometry(geometry);
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
};

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButtons held)
{
    // The cursor is moved too, so that the cursor position and the event's global point agree.
    QCursor::setPos(global);
    // Moves name no button that changed; presses and releases name the left one, and held is the
    // button state after the event.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

TEST(QtWindowSystem, ExitEndsTheProcessAtOnceWithItsCode)
{
    // The threadsafe style runs the dying statement in a freshly started copy of the test program
    // rather than a fork of this one with Qt already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts any output on standard error.
    EXPECT_EXIT(QtWindowSystem().exitProcess(1), ::testing::ExitedWithCode(1), "");
}

TEST(QtWindowSystem, TopmostKeepsTheWidgetsFlagsAndTheWindowsInStepAndTheWindowWhereItIs)
{
    ShownWindow w({120, 40, 300, 200});
    QWindow* handle = w.widget.windowHandle();
    const QPoint pos = w.widget.pos();
    QtWindowSystem().MakeTopmost(&w.widget);
    EXPECT_TRUE(w.widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(handle->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.widget.windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint)) << "the other flags stay";
    // An unchanged handle shows that the flag reached the existing native window rather than a
    // hidden and remade one.
    EXPECT_EQ(w.widget.windowHandle(), handle) << "the native window is not made anew";
    EXPECT_TRUE(w.widget.isVisible());
    EXPECT_EQ(w.widget.pos(), pos);

    // A window not yet shown takes the flag up when it is made.
    QWidget later(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    // Called before show, when the widget has no native window yet.
    QtWindowSystem().MakeTopmost(&later);
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    EXPECT_TRUE(later.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(later.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(QtWindowSystem, TheAlwaysOnTopButtonMakesTheShownViewerTopmost)
{
    FakePlatform fakes;
    QtWindowSystem windows;
    Platform platform = fakes.platform();
    platform.windows = &windows;
    const std::unique_ptr<Viewer> viewer = ViewerAssembly::build(platform);
    MainWindow& window = viewer->window();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint pos = window.pos();
    // Emitting the signal directly skips the button's own mouse handling.
    emit window.findChild<ButtonEx*>(QStringLiteral("AlwaysOnTop"))->Click();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), pos);
}

TEST(QtWindowSystem, WithoutASystemMoveTheWindowFollowsTheMouseUntilLetGo)
{
    // The offscreen platform offers no system move, so the drag follows the mouse.
    ShownWindow w({100, 100, 200, 100});
    QCursor::setPos(150, 120);
    QList<QPoint> seen;
    // The offset of the press is kept: press at (150,120) on a window at (100,100) gives (50,20),
    // so a move to (190,150) puts the window at (140,130) and one to (60,90) at (10,70).
    QTimer::singleShot(0, &w.widget, [&] {
        sendMouse(&w.widget, QEvent::MouseMove, {190, 150}, Qt::LeftButton);
        seen << w.widget.pos();
        sendMouse(&w.widget, QEvent::MouseMove, {60, 90}, Qt::LeftButton);
        seen << w.widget.pos();
        sendMouse(&w.widget, QEvent::MouseButtonRelease, {60, 90}, Qt::NoButton);
    });
    // Should the drag not end, let go once more so that the test ends.
    QTimer::singleShot(5000, &w.widget, [&] {
        // A release far from the window ends a drag still waiting, so a hang shows up as a failed
        // check instead.
        sendMouse(&w.widget, QEvent::MouseButtonRelease, {0, 0}, Qt::NoButton);
    });
    QtWindowSystem().DragWindow(&w.widget);
    EXPECT_EQ(seen, QList<QPoint>({{140, 130}, {10, 70}}));
    EXPECT_EQ(w.widget.pos(), QPoint(10, 70));

    // After the release the mouse moves the window no more.
    sendMouse(&w.widget, QEvent::MouseMove, {300, 300}, Qt::NoButton);
    // With no button held this move must not shift the window.
    EXPECT_EQ(w.widget.pos(), QPoint(10, 70));
}

TEST(QtWindowSystem, OnlyWaylandCannotMakeAWindowTopmost)
{
    const struct {
        const char* platform;
        bool topmost;
    } cases[] = {{"xcb", true},      {"offscreen", true},    {"windows", true},      {"cocoa", true},
                 {"wayland", false}, {"wayland-egl", false}, {"wayland-brcm", false}};
    // canMakeTopmost judges a platform name alone, so the Wayland cases run on any platform.
    for (const auto& c : cases)
        EXPECT_EQ(QtWindowSystem::canMakeTopmost(QLatin1String(c.platform)), c.topmost) << c.platform;
}

TEST(QtWindowSystem, UnderWaylandAlwaysOnTopStillDisablesItselfAndLeavesTheWindowAsItWas)
{
    FakePlatform fakes;
    // The name given here overrides the running platform, which makes the offscreen test behave as
    // under Wayland.
    QtWindowSystem windows(QStringLiteral("wayland"));
    Platform platform = fakes.platform();
    platform.windows = &windows;
    const std::unique_ptr<Viewer> viewer = ViewerAssembly::build(platform);
    MainWindow& window = viewer->window();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();
    const Qt::WindowFlags flags = window.windowFlags();
    const QPoint pos = window.pos();
    auto* alwaysOnTop = window.findChild<ButtonEx*>(QStringLiteral("AlwaysOnTop"));
    emit alwaysOnTop->Click();
    // The button turns itself off once topmost has been refused.
    EXPECT_FALSE(alwaysOnTop->isEnabled());
    EXPECT_EQ(window.windowFlags(), flags);
    // Neither the widget's flags nor the native window's may gain the hint.
    EXPECT_FALSE(handle->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.windowHandle(), handle);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), pos);

    // A window not yet shown is left as it is too.
    QWidget later(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    windows.MakeTopmost(&later);
    EXPECT_FALSE(later.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}
