/*
 * Tests the strip of topic buttons SegBut01 onward in a FakeWindow. The tooltips come from
 * Catalogue, and a click loads that topic into the clip panel. The ScrolLeft and ScrolRight arrows
 * move ButtonBox3 in pages of 160 pixels between 0 and -1120. TopicStrip::stripLeft must always
 * equal the strip's x.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/TopicStrip.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "widgets/ButtonEx.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

TEST(TopicStrip, TooltipsAreTheTopicsNames)
{
    FakeWindow w;
    for (int n = 1; n <= Catalogue::TopicCount; ++n) {
        // Zero-padded to two digits: n = 7 gives "SegBut07".
        const QString name = QStringLiteral("SegBut%1").arg(n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(w.window->findChild<ButtonEx*>(name)->toolTip(), Catalogue::instance().topic(n)->tooltip) << n;
    }
    EXPECT_TRUE(w.control("SegBut33")->toolTip().endsWith(" 21-36"));
    EXPECT_EQ(w.control("SegBut39")->toolTip(), "Quorvia  1 - 25");
}

TEST(TopicStrip, AClickLoadsItsTopic)
{
    FakeWindow w;
    emit w.control<ButtonEx>("SegBut17")->Click();
    EXPECT_TRUE(w.control<QLabel>("ClipTitle1")->text().startsWith("17. "));
    EXPECT_TRUE(w.window->clipPanel()->button(5)->isHidden());
    emit w.control<ButtonEx>("SegBut39")->Click();
    EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), "Ask");
}

// Traces: seven Rs reach -1120 (7 × 160) and an eighth stays there. Ten Rs then an L give -960. In
// "LLRR", the Ls at 0 do nothing and the two Rs reach -320.
TEST(TopicStrip, ArrowsPageWithinTheEnds)
{
    // Click sequences from the start (R right, L left) and where the strip ends.
    const QList<std::pair<QString, int>> cases = {
        {"", 0},
        {"L", 0},
        {"R", -160},
        {"RRRRRR", -960},
        {"RRRRRRR", -1120},
        {"RRRRRRRR", -1120},
        {"RRRRRRRRRRL", -960},
        {"RRRRRRRLLLLLLL", 0},
        {"RRRRRRRLLLLLLLL", 0},
        {"RLRLR", -160},
        {"LLRR", -320},
    };
    for (const auto& [clicks, left] : cases) {
        SCOPED_TRACE(clicks.toStdString());
        FakeWindow w;
        for (QChar c : clicks)
            emit w.control<ButtonEx>(c == u'R' ? "ScrolRight" : "ScrolLeft")->Click();
        EXPECT_EQ(w.viewer->topicStrip().stripLeft(), left);
        EXPECT_EQ(w.control("ButtonBox3")->x(), left);
    }
}

// The arrow steps from the page the arrows last set, not from the moved x. "RR" leaves -320, and
// after a move to -1000, ScrolLeft gives -320 + 160 = -160.
TEST(TopicStrip, TheArrowsPlaceTheStripAtTheirOwnPageWhereverItWasMoved)
{
    // The strip moved from outside (nothing in the window does): the next
    // arrow that moves it puts it a page from where the arrows left it.
    const QList<std::tuple<QString, int, const char*, int>> cases = {
        {"", -968, "ScrolRight", -160},
        {"", 5, "ScrolRight", -160},
        {"RR", -1000, "ScrolLeft", -160},
        {"RRRRRR", 0, "ScrolRight", -1120},
    };
    for (const auto& [clicks, from, arrow, to] : cases) {
        SCOPED_TRACE(clicks.toStdString() + " " + std::to_string(from) + arrow);
        FakeWindow w;
        for (QChar c : clicks)
            emit w.control<ButtonEx>(c == u'R' ? "ScrolRight" : "ScrolLeft")->Click();
        QWidget* strip = w.control("ButtonBox3");
        strip->move(from, 0);
        emit w.control<ButtonEx>(arrow)->Click();
        EXPECT_EQ(strip->x(), to);
        EXPECT_EQ(w.viewer->topicStrip().stripLeft(), to);
    }
}

// Loading a topic from the strip keeps the strip's place and the button's pixels.
TEST(TopicStrip, LoadingATopicNeitherMovesNorMarksTheStrip)
{
    FakeWindow w;
    emit w.control<ButtonEx>("ScrolRight")->Click();
    auto* b = w.control<ButtonEx>("SegBut10");
    // Grabbed before the click, so any highlight painted by loading would show as a changed image.
    const QImage before = b->grab().toImage();
    emit b->Click();
    EXPECT_EQ(w.viewer->topicStrip().stripLeft(), -160);
    EXPECT_EQ(b->grab().toImage(), before);
    EXPECT_EQ(b->Caption(), "10");
    EXPECT_EQ(w.control<ButtonEx>("ScrolLeft")->toolTip(), "Scroll Left");
    // The right arrow's caption is the single character with code 216.
    EXPECT_EQ(w.control<ButtonEx>("ScrolRight")->Caption(), QString(QChar(216)));
}
