/*
 * Tests window-wide behaviour through FakeWindow and its recording fakes: dragging from the bare
 * background, minimising and exiting, always-on-top, reloading a topic, window state tracking and
 * a close by the system. The fakes record calls in lists (drags, exitCodes, topmost, tray calls,
 * player URLs and close counts) that the tests read afterwards.
 */
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "widgets/ButtonEx.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Window, AnyButtonOnTheBareBackgroundDragsTheWindow)
{
    FakeWindow w;
    // A spot of bare background between the topic strip and the live box.
    const QPoint bare(250, 430);
    // The point must be bare background; if a control were there, the presses would go to it
    // instead.
    ASSERT_EQ(w.window->childAt(bare), nullptr);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(w.window, b, Qt::ShiftModifier, bare);
    EXPECT_EQ(w.fakes.windows.drags.size(), 3);

    // Labels and containers keep their presses.
    QTest::mousePress(w.control("Clock"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(w.control("LinkBox"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(w.control("ClipTitle1"), Qt::LeftButton, {}, QPoint(5, 5));
    // The count is unchanged, so presses on the label and the containers started no drag.
    EXPECT_EQ(w.fakes.windows.drags.size(), 3);
}

TEST(Window, MinimizeHidesWithoutStoppingThePlayer)
{
    FakeWindow w;
    w.window->show();
    emit w.control<ButtonEx>("MinimizeButton")->Click();
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_EQ(w.fakes.player->closeCount, 0);
    EXPECT_TRUE(w.fakes.windows.exitCodes.isEmpty());
}

TEST(Window, BothExitButtonsEndTheProcessWithCodeOne)
{
    FakeWindow w;
    emit w.control<ButtonEx>("ExitButton")->Click();
    emit w.control<ButtonEx>("Sarado")->Click();
    // One code per exit button, in click order, each of them 1.
    EXPECT_EQ(w.fakes.windows.exitCodes, QList<int>({1, 1}));
    EXPECT_FALSE(w.fakes.tray.calls.contains("remove")) << "the icon is left to the system";
}

TEST(Window, AlwaysOnTopOnceThenDisabled)
{
    FakeWindow w;
    auto* button = w.control<ButtonEx>("AlwaysOnTop");
    w.window->show();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(w.fakes.windows.topmost, QList<QWidget*>({w.window}));
    EXPECT_FALSE(button->isEnabled());
    // The second click lands on a now disabled button, so no second topmost call is recorded.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(w.fakes.windows.topmost.size(), 1);
}

TEST(Window, LoadingTopicOneAgainLeavesTheSameState)
{
    FakeWindow w;
    ClipPanel* panel = w.window->clipPanel();
    const auto snapshot = [&] {
        // The snapshot covers the clip mode, the title and, for each of the SlotCount slots, its
        // path, excerpt, tooltip, unit rect, hidden flag and picture cacheKey.
        QStringList s{clipModeName(w.viewer->state().clipMode()), w.control<QLabel>("ClipTitle1")->text()};
        for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
            ClipButton* b = panel->button(k);
            const QRect r = b->unitsRect();
            s << panel->slot(k).Path << panel->slot(k).Excerpt << b->toolTip()
              << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(b->isHidden())
              << QString::number(b->picture().cacheKey());
        }
        return s;
    };
    const QStringList once = snapshot();
    // Disturbs state that a load should reset or leave alone: player URLs cleared, the browser
    // visible and the question shown.
    w.fakes.player->urls.clear();
    w.fakes.webBrowser1->setVisible(true);
    w.viewer->state().setQuestionShown(true);
    w.viewer->loadTopic(1);
    // loadTopic(1) must reproduce the start-up snapshot exactly, hide the browser and the question
    // box, and make no player calls.
    EXPECT_EQ(snapshot(), once);
    EXPECT_TRUE(w.fakes.webBrowser1->isHidden());
    EXPECT_TRUE(panel->tanong()->isHidden());
    EXPECT_TRUE(w.fakes.player->urls.isEmpty()) << "a load does not touch the player";
    EXPECT_EQ(w.fakes.player->closeCount, 0);
}

TEST(Window, ResizeRecordsTheLastStateThatWasNotMinimised)
{
    FakeWindow w;
    w.window->show();
    w.window->setWindowState(Qt::WindowMaximized);
    // Minimising does not overwrite LastState, which stays Maximised until a state that is not
    // minimised arrives.
    EXPECT_EQ(w.window->LastState(), WindowState::Maximised);
    w.window->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(w.window->LastState(), WindowState::Maximised);
    w.window->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(w.window->LastState(), WindowState::Normal);
}

TEST(Window, TheSystemClosingTheWindowEndsTheProgram)
{
    FakeWindow w;
    w.window->show();
    // The close is queued on a zero timer so it runs inside exec below.
    QTimer::singleShot(0, w.window, [&] { w.window->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    // If the close never ends the loop, the guard quits after five seconds with code 7, so the
    // test fails instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(5000);
    // A return code of 0 means the window's close ended the event loop, not the guard.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(w.fakes.windows.exitCodes.isEmpty()) << "not the exit buttons' way";
}
