#include "catalogue/ClipButton.h"
#include "bible/BibleLibrary.h"
#include "catalogue/ClipPanel.h"
#include "fakes/FakePlatform.h"

#include <QApplication>
#include <QLabel>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown, active window on fakes; start-up has loaded topic 1, whose twelve
// buttons stand on their grid while ClipButton13 to ClipButton40 are parked.
struct FocusFixture : ::testing::Test {
    FakeWindow w;
    ClipPanel& panel = *w.window->clipPanel();

    void SetUp() override
    {
        w.window->show();
        w.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
        w.fakes.player->urls.clear();
    }

    QWidget* tabFrom(QWidget* widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(widget, Qt::Key_Tab);
        return QApplication::focusWidget();
    }
};

}  // namespace

TEST_F(FocusFixture, TabPassesParkedButtonsBy)
{
    EXPECT_NE(tabFrom(panel.button(12)), panel.button(13));
    // Round the whole focus chain: every placed button is reached, no parked one.
    QSet<QWidget*> reached;
    QWidget* at = panel.button(1);
    at->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 1000; ++i) {
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        if (at == panel.button(1))
            break;
        reached << at;
    }
    for (int k = 2; k <= ClipPanel::SlotCount; ++k)
        EXPECT_EQ(reached.contains(panel.button(k)), k <= 12) << "ClipButton" << k;
    EXPECT_TRUE(w.fakes.player->urls.isEmpty());
}

TEST_F(FocusFixture, AButtonParkedWhileFocusedLetsGoAndSpacePlaysNothing)
{
    panel.button(12)->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(panel.button(12)->hasFocus());
    w.viewer->loadTopic(17);  // six places: ClipButton12 is parked
    EXPECT_FALSE(panel.button(12)->hasFocus());
    QTest::keyClick(w.window, Qt::Key_Space);
    EXPECT_TRUE(w.fakes.player->urls.isEmpty());
}

TEST_F(FocusFixture, AButtonPlacedAgainTakesFocusAgain)
{
    w.viewer->loadTopic(2);  // twenty-five places
    ASSERT_EQ(tabFrom(panel.button(12)), panel.button(13));
    QTest::keyClick(panel.button(13), Qt::Key_Space);
    ASSERT_EQ(w.fakes.player->urls.size(), 1);
    EXPECT_TRUE(w.fakes.player->urls.front().contains(panel.slot(13).Path));
    EXPECT_FALSE(panel.slot(13).Path.isEmpty());
}

TEST_F(FocusFixture, TabWalksEveryGridInTheOrderItIsSeenAndShiftTabWalksBack)
{
    // Every topic and every collection of the Bible strip: each grid, each count.
    std::vector<std::function<void()>> loads;
    for (int t = 1; t <= 64; ++t)
        loads.push_back([this, t] { w.viewer->loadTopic(t); });
    for (int c = 1; c <= 9; ++c)
        loads.push_back([this, c] { w.viewer->bible().load(c); });
    for (const auto& load : loads) {
        load();
        QList<ClipButton*> placed;
        for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
            ClipButton* b = panel.button(k);
            if (b->isVisible() && b->unitsRect().top() < ClipPanel::ParkedTop)
                placed << b;
        }
        ASSERT_GE(placed.size(), 2) << panel.title()->text().toStdString();
        SCOPED_TRACE(panel.title()->text().toStdString());
        placed.front()->setFocus(Qt::OtherFocusReason);
        for (qsizetype i = 1; i < placed.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), placed[i]) << "after " << placed[i - 1]->objectName().toStdString();
            // Seen in order: further right on the same row, or on a lower row.
            const QRect before = placed[i - 1]->geometry();
            const QRect now = placed[i]->geometry();
            EXPECT_TRUE(now.top() > before.top() || (now.top() == before.top() && now.left() > before.left()))
                << placed[i]->objectName().toStdString();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(panel.isAncestorOf(QApplication::focusWidget())) << "Tab leaves the grid after its last button";
        placed.back()->setFocus(Qt::OtherFocusReason);
        for (qsizetype i = placed.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), placed[i]);
        }
    }
    EXPECT_EQ(w.fakes.player->urls, QStringList()) << "walking plays nothing";
}

// The focus frame must show on the dark debate pictures as on a light one: it
// has white in it, and the unfocused button has none there.
TEST_F(FocusFixture, TheFocusFrameShowsOnADarkPicture)
{
    ClipButton* button = panel.button(1);
    const auto whiteOnFrame = [button] {
        const QImage shot = button->grab().toImage();
        const QRect frame = button->rect().adjusted(3, 3, -4, -4);
        int white = 0;
        for (int x = frame.left(); x <= frame.right(); ++x)
            white += shot.pixelColor(x, frame.top()) == QColor(Qt::white);
        return white;
    };
    panel.button(2)->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(whiteOnFrame(), 0) << "the picture of topic 1's first clip is dark";
    button->setFocus(Qt::TabFocusReason);
    EXPECT_GT(whiteOnFrame(), button->width() / 4);
}
