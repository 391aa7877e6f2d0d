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

TEST(TopicStrip, RightArrowStopsBelowMinus969AndLeftOnlyAtZero)
{
    // The guards themselves, from places the arrows never reach.
    const QList<std::tuple<int, const char*, int>> cases = {
        {-968, "ScrolRight", -1128}, {-969, "ScrolRight", -969}, {-1000, "ScrolRight", -1000},
        {-10, "ScrolLeft", 150},     {5, "ScrolLeft", 165},      {0, "ScrolLeft", 0},
    };
    for (const auto& [from, arrow, to] : cases) {
        SCOPED_TRACE(std::to_string(from) + arrow);
        FakeWindow w;
        QWidget* strip = w.control("ButtonBox3");
        strip->move(from, 0);
        emit w.control<ButtonEx>(arrow)->Click();
        EXPECT_EQ(strip->x(), to);
    }
}

TEST(TopicStrip, LoadingATopicNeitherMovesNorMarksTheStrip)
{
    FakeWindow w;
    emit w.control<ButtonEx>("ScrolRight")->Click();
    auto* b = w.control<ButtonEx>("SegBut10");
    const QImage before = b->grab().toImage();
    emit b->Click();
    EXPECT_EQ(w.viewer->topicStrip().stripLeft(), -160);
    EXPECT_EQ(b->grab().toImage(), before);
    EXPECT_EQ(b->Caption(), "10");
    EXPECT_EQ(w.control<ButtonEx>("ScrolLeft")->toolTip(), "Scroll Left");
    EXPECT_EQ(w.control<ButtonEx>("ScrolRight")->Caption(), QString(QChar(216)));
}
