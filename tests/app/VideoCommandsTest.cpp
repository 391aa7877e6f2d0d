/*
 * Drives the video controls of a shown FakeWindow with mouse clicks, then checks the fake player
 * and the controls' enabled, hidden and stacking state. clickAt and clickOn send each click to
 * whichever widget lies on top at a window point, so a disabled or covered control behaves as it
 * would for a user.
 */
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "widgets/ButtonEx.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A click as the user makes it: on the control that lies on top at that spot.
void clickAt(FakeWindow& w, const QPoint& spot)
{
    // childAt picks the topmost child at the spot, and the assertion stops the test if the spot is
    // bare background. The click point is then mapped back into that widget's own coordinates.
    QWidget* target = w.window->childAt(spot);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w.window, spot));
}

void clickOn(FakeWindow& w, const char* name)
{
    QWidget* c = w.control(name);
    // Aims at the control's centre in window coordinates; if another control covers that centre,
    // the covering one gets the click.
    clickAt(w, c->mapTo(w.window, QPoint(c->width() / 2, c->height() / 2)));
}

TEST(VideoCommands, StretchButtonsAlternateWithOneEnabled)
{
    FakeWindow w;
    w.window->show();
    auto* fit = w.control("videoFitToSize");
    auto* own = w.control("videoDefaultSize");
    EXPECT_TRUE(w.fakes.player->stretchToFit());
    EXPECT_FALSE(fit->isEnabled());
    EXPECT_TRUE(own->isEnabled());

    clickOn(w, "videoFitToSize");  // disabled: no click
    EXPECT_TRUE(w.fakes.player->stretchToFit());
    EXPECT_FALSE(fit->isEnabled());

    clickOn(w, "videoDefaultSize");
    EXPECT_FALSE(w.fakes.player->stretchToFit());
    EXPECT_TRUE(fit->isEnabled());
    EXPECT_FALSE(own->isEnabled());

    clickOn(w, "videoFitToSize");
    EXPECT_TRUE(w.fakes.player->stretchToFit());
    EXPECT_FALSE(fit->isEnabled());
    EXPECT_TRUE(own->isEnabled());
}

TEST(VideoCommands, TheControlBarPairTakesTurnsOnOneSpot)
{
    FakeWindow w;
    w.window->show();
    QWidget* wmp1 = w.control("WMP1");
    const QRect start = wmp1->geometry();
    // Six pixels inside the corner at 769, 426 that ControlsShow and ControlsHide share, so
    // whichever of the pair is on top takes the click.
    const QPoint spot(769 + 6, 426 + 6);
    ASSERT_EQ(start.height(), 457);

    const struct {
        const char* onTop;
        int heightAfter;
    } turns[] = {{"ControlsShow", 412}, {"ControlsHide", 457}, {"ControlsShow", 412}};
    // Three clicks run Show, Hide, Show. Each click sets WMP1's height to the listed value,
    // keeping its top-left and width, and puts the other control of the pair on top, so
    // ControlsHide is left showing at the end.
    for (const auto& turn : turns) {
        EXPECT_EQ(w.window->childAt(spot)->objectName(), QLatin1String(turn.onTop));
        clickAt(w, spot);
        EXPECT_EQ(wmp1->geometry(), QRect(start.topLeft(), QSize(start.width(), turn.heightAfter))) << turn.onTop;
        EXPECT_NE(w.window->childAt(spot)->objectName(), QLatin1String(turn.onTop));
    }
    EXPECT_TRUE(w.control("ControlsShow")->isHidden());
    EXPECT_FALSE(w.control("ControlsHide")->isHidden());
}

TEST(VideoCommands, FullScreenRefusedLeavesEverythingAsItWas)
{
    FakeWindow w;
    w.window->show();
    w.fakes.player->refuseFullScreen = true;
    clickOn(w, "VideoFull");
    EXPECT_FALSE(w.fakes.player->fullScreen());
    EXPECT_TRUE(w.window->isVisible());
    // Counting visible top-level widgets catches any message box: after a refused switch only the
    // main window may be shown.
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        shown += top->isVisible();
    EXPECT_EQ(shown, 1) << "no message";

    w.fakes.player->refuseFullScreen = false;
    clickOn(w, "VideoFull");
    EXPECT_TRUE(w.fakes.player->fullScreen());
}

TEST(VideoCommands, QuestionBoxTogglesAndHidesOnAClickInIt)
{
    FakeWindow w;
    w.window->show();
    auto* tanong = w.control<QuestionBox>("Tanong");
    tanong->setText(QString());
    ASSERT_TRUE(tanong->isHidden());
    clickOn(w, "DisplayQuestion");
    EXPECT_FALSE(tanong->isHidden()) << "shown even when empty";
    clickOn(w, "DisplayQuestion");
    EXPECT_TRUE(tanong->isHidden());

    clickOn(w, "DisplayQuestion");
    // A click inside the box's viewport, here at 150, 150, closes it just as the toggle button
    // does.
    QTest::mouseClick(tanong->viewport(), Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_TRUE(tanong->isHidden());
}

TEST(VideoCommands, MiniTitleTurnsTheContextMenuOnForGood)
{
    FakeWindow w;
    w.window->show();
    EXPECT_FALSE(w.fakes.player->enableContextMenu());
    // The signal switches layouts without a mouse click. The title is then clicked twice to show
    // that a second click leaves the context menu on rather than toggling it.
    emit w.control<ButtonEx>("MiniViewer")->Click();
    auto* title = w.control<ButtonEx>("OrlaTitle2");
    EXPECT_TRUE(title->toolTip().isEmpty());
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(90, 7));
    EXPECT_TRUE(w.fakes.player->enableContextMenu());
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(90, 7));
    EXPECT_TRUE(w.fakes.player->enableContextMenu());
}

}  // namespace
