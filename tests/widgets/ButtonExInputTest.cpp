/*
 * Drives ButtonEx with synthetic mouse, key, focus and resize events, and checks the events it
 * raises (recorded by EventLog) and the state it draws. Hover handling rests on an exit poll, a
 * timer reached through poll(b). It starts on the first move into the button and ends with a
 * MouseExit once the cursor is found outside. Several tests move the real cursor with
 * QCursor::setPos so that the poll and the leave handler can see it. Hiding and showing the window
 * pauses and resumes that poll. Other tests cover latching Style 1 buttons, access keys taken from
 * the caption, focus display and resize.
 */
#include "ButtonFixture.h"

#include <QFocusEvent>
#include <QTest>

TEST_F(ButtonFixture, MouseOverPushButton)
{
    ButtonEx* b = button();
    EventLog log(b);
    ASSERT_EQ(b->DrawnState(), ButtonEx::StateUp);

    // The first move only starts the exit poll; the over look comes with the second.
    hover(b, {10, 5});
    EXPECT_TRUE(poll(b)->isActive());
    EXPECT_EQ(poll(b)->interval(), 15) << "the rate the system timer ticks at, not every millisecond";
    EXPECT_EQ(poll(b)->timerType(), Qt::CoarseTimer);
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
    // MouseMove reports coordinates scaled from pixels at fifteen units per pixel. The move to
    // (10, 5) is logged as 150,75, and the press at (12, 6) below as 180,90.
    EXPECT_EQ(log, QStringList({"MouseEnter", "MouseMove(0,0,150,75)"}));
    hover(b, {12, 6});
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateOver);

    log.clear();
    press(b, {12, 6});
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateDown);
    // A push button's Value goes from 1 to 0 on the press itself.
    EXPECT_EQ(b->Value(), 0) << "a press flips Value";
    release(b, {12, 6});
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
    // Click comes after MouseUp, and only because the release lands inside the button. The 1 in
    // MouseDown is the left button; a right press in a later test logs 2.
    EXPECT_EQ(log, QStringList({"MouseDown(1,0,180,90)", "MouseUp(1,0,180,90)", "Click"}));

    log.clear();
    ASSERT_TRUE(leave(b));
    EXPECT_EQ(b->LastMouseEvent(), "MouseExit");
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
    hover(b, {3, 3});
    hover(b, {4, 3});
    ASSERT_TRUE(leave(b));
    // Moves are dropped so that only enter and exit remain. This shows they alternate: exit, then
    // enter on the new hover, then exit again.
    log.removeIf([](const QString& e) { return e.startsWith(QLatin1String("MouseMove")); });
    EXPECT_EQ(log, QStringList({"MouseExit", "MouseEnter", "MouseExit"}));
}

// After the exit, the poll is restarted by hand with the cursor still outside. It must stop
// without a second MouseExit, because no MouseEnter came in between.
TEST_F(ButtonFixture, ExitPollDrawsUpAndEnterExitAlternate)
{
    ButtonEx* b = button();
    EventLog log(b);
    hover(b, {10, 5});
    hover(b, {11, 5});
    ASSERT_EQ(b->DrawnState(), ButtonEx::StateOver);
    ASSERT_TRUE(leave(b));
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
    // A later exit without an enter in between raises nothing.
    poll(b)->start();
    ASSERT_TRUE(TestSupport::waitFor([&] { return !poll(b)->isActive(); }));
    EXPECT_EQ(log.count("MouseExit"), 1);
    EXPECT_EQ(log.count("MouseEnter"), 1);
}

// Qt's leave event looks at the cursor at once; no tick of the poll is needed.
TEST_F(ButtonFixture, LeaveEventRaisesMouseExitAtOnce)
{
    ButtonEx* b = button();
    b->setSkinUp(skinPicture({30, 12}, kRed, QRect(0, 0, 10, 12), kBlue));  // left third see-through
    hover(b, {20, 5});
    hover(b, {21, 5});
    ASSERT_EQ(b->DrawnState(), ButtonEx::StateOver);
    EventLog log(b);
    // Places the real cursor and then sends a bare Leave event, because the button decides from
    // where the cursor is, not from the event.
    auto leaveAt = [&](QPoint at) {
        QCursor::setPos(b->mapToGlobal(at));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
    };

    // Still in the rectangle: over a see-through pixel, or on its right and
    // bottom edge, which count as inside.
    for (const QPoint at : {QPoint(5, 5), QPoint(30, 12)}) {
        leaveAt(at);
        EXPECT_TRUE(log.isEmpty()) << at.x() << "," << at.y();
        EXPECT_TRUE(poll(b)->isActive());
        EXPECT_EQ(b->DrawnState(), ButtonEx::StateOver);
    }
    // One column further right, at x 31, is outside. The exit is raised at once, the poll stops
    // and Up is drawn.
    leaveAt({31, 5});
    EXPECT_EQ(log, QStringList({"MouseExit"}));
    EXPECT_FALSE(poll(b)->isActive());
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
}

// While its window is hidden the button does not poll; it looks again when shown.
TEST_F(ButtonFixture, HiddenWindowRestsThePoll)
{
    ButtonEx* b = button();
    EventLog log(b);
    hover(b, {10, 5});
    hover(b, {11, 5});
    ASSERT_TRUE(poll(b)->isActive());
    log.clear();

    window.hide();
    EXPECT_FALSE(poll(b)->isActive());
    // Hiding the window stops the poll but raises nothing, because the cursor has not moved.
    EXPECT_TRUE(log.isEmpty()) << "the cursor is still where the button was";
    window.show();
    EXPECT_TRUE(poll(b)->isActive()) << "shown with the cursor on it: the poll goes on";
    EXPECT_TRUE(log.isEmpty());

    window.hide();
    QCursor::setPos(600, 500);
    // processEvents gives any pending timer a chance to run, so the empty log shows that the
    // hidden button does not look at the cursor.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.isEmpty()) << "nothing looks while hidden";
    window.show();
    EXPECT_EQ(log, QStringList({"MouseExit"})) << "the cursor left while hidden: the exit comes with the show";
    EXPECT_FALSE(poll(b)->isActive());
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);

    // Hidden after the cursor left but before the poll saw it: the exit comes now.
    hover(b, {10, 5});
    log.clear();
    QCursor::setPos(600, 500);
    window.hide();
    EXPECT_EQ(log, QStringList({"MouseExit"}));
    window.show();
    EXPECT_FALSE(poll(b)->isActive());
}

// While the left button is held, the widget keeps getting moves outside its area. Such a move
// raises no MouseMove and draws nothing. The poll alone raises the exit, and a later captured move
// starts the poll again.
TEST_F(ButtonFixture, LeftHeldOutsideRaisesNoMove)
{
    ButtonEx* b = button();
    hover(b, {10, 5});
    press(b, {10, 5});
    EventLog log(b);
    QCursor::setPos(600, 500);
    moveTo(b, {-30, 5}, Qt::LeftButton);  // a captured move, outside
    EXPECT_TRUE(log.isEmpty());
    ASSERT_TRUE(TestSupport::waitFor([&] { return !poll(b)->isActive(); }));
    EXPECT_EQ(log, QStringList({"MouseExit"}));
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
    moveTo(b, {-31, 5}, Qt::LeftButton);
    EXPECT_TRUE(poll(b)->isActive()) << "a captured move restarts the poll";
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp) << "and draws nothing";
}

// With setRunning(false), a single move draws Over and raises MouseEnter at once, without starting
// the poll.
TEST_F(ButtonFixture, InLayoutEditorTheOverLookStays)
{
    ButtonEx* b = button();
    b->setRunning(false);
    moveTo(b, {10, 5});
    EXPECT_FALSE(poll(b)->isActive());
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateOver);
    EXPECT_EQ(b->LastMouseEvent(), "MouseEnter");
}

// Style 1 latches. The first click drops Value to 0, and the button stays drawn down even while
// hovered. The second press raises Value to 1 and draws Up at once. Only the next hover brings
// back Over. Each of the two clicks raises one Click.
TEST_F(ButtonFixture, LatchingButtonStaysDownWhileValueIsZero)
{
    ButtonEx* b = button();
    b->setStyle(1);
    EventLog log(b);
    hover(b, {10, 5});
    hover(b, {11, 5});
    press(b, {11, 5});
    release(b, {11, 5});
    EXPECT_EQ(b->Value(), 0);
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateDown);
    hover(b, {12, 5});
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateDown) << "hovering keeps the pressed look";
    press(b, {12, 5});
    EXPECT_EQ(b->Value(), 1);
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
    release(b, {12, 5});
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
    hover(b, {13, 5});
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateOver);
    EXPECT_EQ(log.count("Click"), 2);
}

// A release far to the right ends the left click without a Click. The right-button press and
// release raise no Click either, although the right press is still logged as MouseDown with button
// code 2.
TEST_F(ButtonFixture, ReleaseOutsideOrOtherButtonsDoNotClick)
{
    ButtonEx* b = button();
    EventLog log(b);
    press(b, {10, 5});
    release(b, {200, 5});
    mouse(b, QEvent::MouseButtonPress, {10, 5}, Qt::RightButton, Qt::RightButton);
    mouse(b, QEvent::MouseButtonRelease, {10, 5}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(log.count("Click"), 0);
    EXPECT_TRUE(log.contains("MouseDown(2,0,150,75)"));
}

// Space and Return pass straight through as key events and never click. Shift's own down and up
// wrap the A key's down, press and up, and the flag on Shift's release is already 0.
TEST_F(ButtonFixture, KeysPassThroughAndNeverClick)
{
    ButtonEx* b = button();
    EventLog log(b);
    QTest::keyClick(b, 'A', Qt::ShiftModifier);
    QTest::keyClick(b, Qt::Key_Space);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(log, QStringList({"KeyDown(16,1)", "KeyDown(65,1)", "KeyPress(65)", "KeyUp(65,1)", "KeyUp(16,0)",
                                "KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)", "KeyDown(13,0)", "KeyPress(13)",
                                "KeyUp(13,0)"}));
}

// The window must be active before Alt shortcuts reach it. "A&&B" has no access key and clears the
// earlier x, so that Alt+X clicks nothing. A disabled button ignores its key, and the count
// reaches 2 only after it is enabled again.
TEST_F(ButtonFixture, AccessKeyClicksUntilTheCaptionDropsIt)
{
    ButtonEx* b = button();
    window.activateWindow();
    ASSERT_TRUE(TestSupport::waitFor([&] { return QApplication::activeWindow() == &window; }));
    EventLog log(b);
    b->setCaption(QStringLiteral("E&xit"));
    EXPECT_EQ(b->AccessKeys(), "x");
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(log, QStringList({"Click"}));

    b->setCaption(QStringLiteral("A&&B"));
    EXPECT_EQ(b->AccessKeys(), "") << "a caption without an access key clears the earlier one";
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    b->setCaption(QStringLiteral("&Go"));
    b->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(log.count("Click"), 1);
    b->setEnabled(true);
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(log.count("Click"), 2);
}

// FocusShown follows focus-in and focus-out events, and setDisplayAsDefault turns it on without
// any focus.
TEST_F(ButtonFixture, FocusAndDefaultButton)
{
    ButtonEx* b = button();
    EXPECT_FALSE(b->FocusShown());
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(b, &in);
    EXPECT_TRUE(b->FocusShown());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(b, &out);
    EXPECT_FALSE(b->FocusShown());
    b->setDisplayAsDefault(true);
    EXPECT_TRUE(b->FocusShown());
}

// With Value 0 the button is drawn Down. A resize redraws it Up and raises exactly one Resize
// event.
TEST_F(ButtonFixture, ResizeDrawsUpAndRaisesResize)
{
    ButtonEx* b = button();
    b->setValue(0);
    ASSERT_EQ(b->DrawnState(), ButtonEx::StateDown);
    EventLog log(b);
    b->resize(90, 30);
    EXPECT_EQ(b->DrawnState(), ButtonEx::StateUp);
    EXPECT_EQ(log, QStringList({"Resize"}));
}
