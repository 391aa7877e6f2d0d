#include "catalogue/Catalogue.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/TopicStrip.h"
#include "fakes/FakePlatform.h"
#include "widgets/ButtonEx.h"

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
    EXPECT_EQ(w.window->clipPanel()->ClipMode, "Ask");
}

TEST(TopicStrip, ScrollsPageByPageWithinItsEnds)
{
    FakeWindow w;
    TopicStrip& strip = *w.window->topicStrip();
    auto* left = w.control<ButtonEx>("ScrolLeft");
    auto* right = w.control<ButtonEx>("ScrolRight");
    emit left->Click();
    EXPECT_EQ(strip.stripLeft(), 0);
    for (int page = 1; page <= 7; ++page) {
        emit right->Click();
        EXPECT_EQ(strip.stripLeft(), -160 * page);
    }
    emit right->Click();
    EXPECT_EQ(strip.stripLeft(), -1120) << "the last page shows topics 57 to 64";
    for (int i = 0; i < 7; ++i)
        emit left->Click();
    EXPECT_EQ(strip.stripLeft(), 0);
    // Loading a topic leaves the strip where it is.
    emit right->Click();
    w.window->loadTopic(3);
    EXPECT_EQ(strip.stripLeft(), -160);
}
