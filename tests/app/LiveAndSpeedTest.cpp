/*
 * Tests the live channel buttons, the four modem speed buttons and the lit edge on the playing
 * channel's buttons, all on a FakeWindow whose fakes record the player's address, its title and a
 * log of steps. kLive lists each stream's large and small button with its tooltip, the end of its
 * address and its broadcaster's letter; clicking each must play that stream, name it, hide only
 * the page pane and keep the clip mode. SpeedFixture reaches the speed box and the Option buttons
 * and plays clips to see which speed code the address ends with.
 */
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "playback/LiveChannels.h"
#include "widgets/ButtonEx.h"

#include <QLineEdit>
#include <QUrl>
#include <QTest>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// One row per live stream; both buttons of a row must play the same stream.
struct Live {
    const char* button;
    const char* mini;
    const char* tooltip;
    const char* streamEnd;
    char channel;  // the broadcaster whose server the stream comes from
};

const Live kLive[] = {
    {"VimoraLive1", "Vimora1", "Harrowgate TV Live 1", "/livecontent/s3n2.asx", 'H'},
    {"VimoraLive2", "Vimora2", "Harrowgate TV Live 2", "/livecontent/s2n2.asx", 'H'},
    {"VimoraLive3", "Vimora3", "Harrowgate TV Live 3", "/livecontent/s1n2.asx", 'H'},
    {"VimoraLive4", "Vimora4", "Kelvane", "/kv.asx", 'K'},
    {"DaxmoorLive1", "daxmoor1", "Daxmoor Live 1", "/live1.asx", 'D'},
    {"DaxmoorLive2", "daxmoor2", "Daxmoor Live 2", "/live2.asx", 'D'},
    {"DaxmoorLive3", "daxmoor3", "Daxmoor Live 3", "/live3.asx", 'D'},
};

// Emits Click as the button does when pressed, without a mouse event; ASSERT in this void helper
// leaves only the helper.
void click(ButtonEx* b)
{
    ASSERT_NE(b, nullptr);
    emit b->Click();
}

}  // namespace

TEST(LiveButtons, EachPairPlaysItsStreamAndOnlyHidesThePagePane)
{
    FakeWindow w;
    ClipPanel& panel = *w.window->clipPanel();
    // The start-up address is kept to compare its host with the 'D' channel's and with
    // LiveChannels::channel(4).
    const QString startUrl = w.fakes.player->URL();
    EXPECT_TRUE(startUrl.endsWith("/live1.asx") && startUrl.contains("daxmoor"))
        << "the window opens on Daxmoor Live 1";
    EXPECT_EQ(w.fakes.player->model().title(), "Daxmoor Live 1");
    // The hosts each channel's buttons reach.
    QMap<char, QSet<QString>> hosts;
    for (const Live& live : kLive) {
        for (const char* name : {live.button, live.mini}) {
            SCOPED_TRACE(name);
            auto* b = w.control<ButtonEx>(name);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->toolTip(), live.tooltip);
            // Both browser panes and the question box are shown before each click, so the test can
            // tell which the click hides.
            w.fakes.webBrowser1->setVisible(true);
            w.fakes.webBrowser2->setVisible(true);
            w.viewer->state().setQuestionShown(true);
            const QString mode = clipModeName(w.viewer->state().clipMode());
            // Clearing the log leaves exactly the click's steps, expected as hiding WebBrowser1
            // and then setting the player's address.
            w.fakes.log.entries.clear();
            click(b);
            EXPECT_TRUE(w.fakes.player->URL().startsWith("http://"));
            EXPECT_TRUE(w.fakes.player->URL().endsWith(live.streamEnd)) << w.fakes.player->URL().toStdString();
            // Hosts are gathered per broadcaster letter; with 'H', 'K' and 'D' in the table the
            // map ends with three keys.
            hosts[live.channel] << QUrl(w.fakes.player->URL()).host();
            EXPECT_EQ(w.fakes.player->model().title(), live.tooltip)
                << "the player names the channel as its button does";
            EXPECT_EQ(w.fakes.log.steps(), QStringList({"WebBrowser1 hide", "player setURL " + w.fakes.player->URL()}));
            EXPECT_TRUE(w.fakes.webBrowser2->isVisibleTo(w.window));
            EXPECT_TRUE(panel.tanong()->isVisibleTo(w.window));
            EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), mode);
        }
    }
    // Each channel's streams come from its one server, and the three channels
    // have three servers: a stream moved to another channel's host shows here.
    ASSERT_EQ(hosts.size(), 3);
    QSet<QString> all;
    for (auto it = hosts.cbegin(); it != hosts.cend(); ++it) {
        EXPECT_EQ(it.value().size(), 1) << it.key() << ": "
                                        << QStringList(it.value().values()).join(", ").toStdString();
        all += it.value();
    }
    EXPECT_EQ(all.size(), 3);
    EXPECT_EQ(QUrl(startUrl).host(), *hosts['D'].cbegin());
    EXPECT_EQ(LiveChannels::channel(4).stream, startUrl);
    // No click closed the player or deleted a cached file.
    EXPECT_EQ(w.fakes.player->closeCount, 0);
    EXPECT_TRUE(w.fakes.urlCache.deleted.isEmpty());
}

namespace {

// The window as main() builds it, with topic 1 ("Paksa") loaded and a topic of
// the question series ("Ask") at hand.
struct SpeedFixture : ::testing::Test {
    FakeWindow w;
    // Members initialise in declaration order, so `w` exists before this reference into its window
    // is bound.
    QLineEdit& speed = *w.control<QLineEdit>("speed");
    ButtonEx* option(int k) const
    {
        // The buttons are named Option1 to Option4; control takes a const char*, and the Latin-1
        // bytes live until the end of the call.
        return w.control<ButtonEx>(QStringLiteral("Option%1").arg(k).toLatin1().constData());
    }
    // Clicks a clip of the loaded topic and returns the address the player got.
    QString playClip(int k = 1)
    {
        // A real mouse click on the panel's k-th clip button rather than an emitted signal.
        QTest::mouseClick(w.window->clipPanel()->button(k), Qt::LeftButton);
        return w.fakes.player->URL();
    }
    QList<bool> enabled() const
    {
        return {option(1)->Enabled(), option(2)->Enabled(), option(3)->Enabled(), option(4)->Enabled()};
    }
};

}  // namespace

TEST_F(SpeedFixture, EachButtonWritesItsCodeAndIsTheOneDisabled)
{
    EXPECT_EQ(speed.text(), "64");
    // At start only Option3, the 64 button, is disabled, marking it as the choice.
    EXPECT_EQ(enabled(), QList<bool>({true, true, false, true}));
    EXPECT_TRUE(playClip().endsWith("-64.wmv")) << "before any choice clips carry 64";
    const char* codes[] = {"28", "56", "64", "128"};
    const char* tips[] = {"28 Kbps", "54 Kbps", "64 Kbps", "128 Kbps"};
    // The buttons are visited out of order, so each step moves the choice away from a different
    // button; codes and tips are indexed by k - 1.
    for (int k : {2, 1, 4, 3}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(option(k)->toolTip(), tips[k - 1]);
        click(option(k));
        EXPECT_EQ(speed.text(), codes[k - 1]);
        // The chosen button's Value is 1 and it alone is disabled.
        EXPECT_EQ(option(k)->Value(), 1);
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(option(j)->Enabled(), j != k) << j;
    }
}

TEST_F(SpeedFixture, PaksaClipsTakeTheFastestSpeedEverChosen)
{
    // 128, then 28: the box shows 28 until a "Paksa" clip runs ModemSpeed.
    click(option(4));
    EXPECT_TRUE(playClip().endsWith("-128.wmv"));
    click(option(1));
    EXPECT_EQ(speed.text(), "28");
    // Clip 2 writes the fastest speed chosen so far, 128, back into the box, while the buttons
    // still mark 28.
    EXPECT_TRUE(playClip(2).endsWith("-128.wmv"));
    EXPECT_EQ(speed.text(), "128");
    EXPECT_FALSE(option(1)->Enabled()) << "the buttons still show 28 as the choice";
    EXPECT_TRUE(option(4)->Enabled());
    // An "Ask" clip does not recompute: it carries what the box holds.
    click(option(1));
    // Topic 39 belongs to the question series, and the box reads 28 again after Option1's click.
    w.viewer->loadTopic(39);
    EXPECT_TRUE(playClip().endsWith("-28.wmv"));
}

TEST_F(SpeedFixture, TwentyEightAloneStays)
{
    // A real press first: the press flips Value, the click then sets it to 1.
    w.window->show();
    QTest::mouseClick(option(1), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(option(1)->Value(), 1);
    // With only 28 ever chosen, clips 1 and 3 both carry 28 and the box keeps it.
    EXPECT_TRUE(playClip().endsWith("-28.wmv"));
    EXPECT_TRUE(playClip(3).endsWith("-28.wmv"));
    EXPECT_EQ(speed.text(), "28");
}

// The buttons of the channel the player has, and only those, wear a lit edge.
TEST(LiveChannels, TheButtonsOfThePlayingChannelAreMarked)
{
    FakeWindow w;
    // Lists in kLive order the buttons whose playingMark child is visible, and checks that each
    // visible mark covers its whole button.
    const auto marked = [&] {
        QStringList names;
        for (const Live& l : kLive) {
            for (const char* name : {l.button, l.mini}) {
                auto* b = w.control<ButtonEx>(name);
                auto* mark = b->findChild<QWidget*>(QStringLiteral("playingMark"));
                EXPECT_NE(mark, nullptr) << name;
                if (mark && mark->isVisibleTo(b)) {
                    EXPECT_EQ(mark->geometry(), b->rect()) << name;
                    names << QLatin1String(name);
                }
            }
        }
        return names;
    };
    EXPECT_EQ(marked(), QStringList({"DaxmoorLive1", "daxmoor1"})) << "the start-up stream";
    click(w.control<ButtonEx>("Vimora2"));
    EXPECT_EQ(marked(), QStringList({"VimoraLive2", "Vimora2"}));
    emit w.window->clipPanel()->clipClicked(1);
    // A clip is not a live channel, so no button is lit.
    EXPECT_EQ(marked(), QStringList());
    click(w.control<ButtonEx>("VimoraLive4"));
    EXPECT_EQ(marked(), QStringList({"VimoraLive4", "Vimora4"}));
    w.fakes.player->close();
    // Closing the player clears the marks as well.
    EXPECT_EQ(marked(), QStringList());
}
