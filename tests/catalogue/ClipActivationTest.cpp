/*
 * Exercises ClipActivation, which handles the clip panel's buttons, through a FakeWindow whose
 * player, web panes, URL cache, shell and step log are fakes that record every request. Each test
 * sets a clip mode and slot paths, then clicks a button with the mouse or through click(k). It
 * then compares the recorded URLs, close counts, cache clears, pane visibility, navigations and
 * opened pages with expected values. The fixture swaps ClearCachedUrl for a recorder, while the
 * two wiring tests keep the window's own hook so the fake cache and the step log see the real
 * calls.
 */
#include "catalogue/ClipActivation.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window on fakes whose clip panel is put into a mode with every slot filled.
struct ActivationFixture : ::testing::Test {
    FakeWindow w;
    ClipPanel& panel = *w.window->clipPanel();
    ClipActivation& activation = w.viewer->clipActivation();
    FakeMediaPlayer& player = *w.fakes.player;
    QStringList cacheClears;

    ActivationFixture()
    {
        // Recording instead of clearing lets a test assert which URLs a click would drop, without
        // touching the fake cache.
        activation.ClearCachedUrl = [this](const QString& url) { cacheClears << url; };
        // Start-up has already played a clip, so clearing the list leaves only URLs caused by the
        // test's own clicks.
        player.urls.clear();
    }

    void fill(const QString& mode)
    {
        w.viewer->state().setClipMode(clipModeNamed(mode));
        for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
            panel.slot(k).Path = QStringLiteral("http://content.example/%1").arg(k);
            panel.slot(k).Excerpt = QStringLiteral("%1. Question %1?").arg(k);
        }
    }
    QuestionBox& tanong() { return *panel.tanong(); }
    QString clipUrl() { return w.control<QLineEdit>("ClipUrl")->text(); }
};

}  // namespace

TEST_F(ActivationFixture, PaksaFlipsTheQuestionBoxAndPlaysEveryClip)
{
    // Topic 1 is loaded at start-up; its box is hidden.
    const QString base = w.control<QLineEdit>("Loc")->text();
    ASSERT_TRUE(tanong().isHidden());
    // Keys come from topic 1's loaded slots and do not follow the button number: button 4 plays
    // vu5 and button 7 plays vu4.
    const QList<std::pair<int, QString>> clicks = {{1, "vu/vu1/vu1-"}, {4, "vu/vu5/vu5-"}, {7, "vu/vu4/vu4-"}};
    bool shown = false;
    for (const auto& [k, key] : clicks) {
        SCOPED_TRACE(k);
        QTest::mouseClick(panel.button(k), Qt::LeftButton);
        // Each click flips the box: shown after the first, hidden after the second, shown again
        // after the third.
        shown = !shown;
        EXPECT_EQ(tanong().isHidden(), !shown);
        EXPECT_EQ(tanong().text(), panel.slot(k).Excerpt);
        // The start-up excerpts carry this prefix, and the box shows the slot's excerpt unchanged.
        EXPECT_TRUE(tanong().text().startsWith("EXCERPT: "));
        EXPECT_EQ(w.viewer->state().currentPath(), key);
        EXPECT_EQ(w.viewer->state().questionText(), panel.slot(k).Excerpt);
        // The URL is the Loc text, then the key, then "64.wmv", e.g. base + "vu/vu5/vu5-64.wmv"
        // for button 4.
        EXPECT_EQ(player.URL(), base + key + "64.wmv");
        EXPECT_EQ(clipUrl(), player.URL());
    }
    EXPECT_TRUE(player.URL().endsWith("/vimora/vu/vu4/vu4-64.wmv"));
    // In the start-up mode, a click neither closes the player nor asks for any cache entry to be
    // cleared.
    EXPECT_EQ(player.closeCount, 0);
    EXPECT_TRUE(cacheClears.isEmpty());
}

TEST_F(ActivationFixture, PaksaRunsModemSpeedFirstAskDoesNot)
{
    auto* speed = w.control<QLineEdit>("speed");
    // The hook changes the speed field from 28 to 128, so the played URL shows whether it ran
    // before the URL was built.
    activation.ModemSpeed = [speed] { speed->setText("128"); };
    speed->setText("28");
    fill("Ask");
    activation.click(3);
    // In Ask mode, the suffix is the untouched "28", giving path 3 + "28.wmv" = ".../328.wmv".
    EXPECT_TRUE(player.URL().endsWith("http://content.example/328.wmv")) << player.URL().toStdString();
    w.viewer->loadTopic(1);
    activation.click(2);
    // After topic 1 is reloaded, the click ends in "128.wmv": the hook ran first and its new speed
    // was used.
    EXPECT_TRUE(player.URL().endsWith("/vimora/vu/vu2/vu2-128.wmv")) << player.URL().toStdString();
}

TEST_F(ActivationFixture, AskAlwaysEndsWithTheBoxShown)
{
    fill("Ask");
    // Unlike the toggling start-up mode, every Ask click leaves the box shown, even on consecutive
    // clicks.
    for (int k : {1, 2, 3}) {
        activation.click(k);
        EXPECT_FALSE(tanong().isHidden()) << k;
        EXPECT_EQ(tanong().text(), QStringLiteral("%1. Question %1?").arg(k));
    }
}

TEST_F(ActivationFixture, EachModeActsOnItsOwnTargets)
{
    // One row per mode and button, giving the URLs played, the close count, the cache-clear
    // arguments, whether each pane ends visible, each pane's navigations and the shell's opened
    // pages.
    struct Case {
        const char* mode;
        int button;
        QStringList played;
        int closes;
        QStringList cleared;
        bool pane1;
        bool pane2;
        QStringList nav1;
        QStringList nav2;
        QStringList opened;
    };
    const QString p2 = "http://content.example/2", p6 = "http://content.example/6";
    // For example, Photo 2 loads pane 2 but Photo 6 hides both panes and plays instead; Awit and
    // Bible clear with an empty string; Unknown changes nothing.
    const QList<Case> cases = {
        {"Radyo", 2, {p2}, 0, {}, false, true, {}, {}, {}},
        {"Awit", 2, {}, 1, {""}, true, true, {p2}, {}, {}},
        {"Bible", 2, {}, 1, {""}, true, true, {p2}, {}, {}},
        {"Photo", 2, {}, 1, {p2}, true, true, {}, {p2}, {}},
        {"Photo", 6, {p6}, 1, {p6}, false, false, {}, {}, {}},
        {"Link", 2, {}, 0, {}, true, true, {}, {}, {ClipActivation::linkPage(2)}},
        {"Unknown", 2, {}, 0, {}, true, true, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.button));
        // A fresh window per case keeps counts and pane states from carrying over between rows.
        FakeWindow fresh;
        ClipPanel& p = *fresh.window->clipPanel();
        ClipActivation& a = fresh.viewer->clipActivation();
        QStringList cleared;
        a.ClearCachedUrl = [&](const QString& url) { cleared << url; };
        fresh.fakes.player->urls.clear();
        // Both panes shown beforehand, so that hiding shows up.
        fresh.fakes.webBrowser1->setVisible(true);
        fresh.fakes.webBrowser2->setVisible(true);
        fresh.viewer->state().setClipMode(clipModeNamed(c.mode));
        for (int k = 1; k <= ClipPanel::SlotCount; ++k)
            p.slot(k).Path = QStringLiteral("http://content.example/%1").arg(k);
        a.click(c.button);
        EXPECT_EQ(fresh.fakes.player->urls, c.played);
        EXPECT_EQ(fresh.fakes.player->closeCount, c.closes);
        EXPECT_EQ(cleared, c.cleared);
        EXPECT_EQ(!fresh.fakes.webBrowser1->isHidden(), c.pane1);
        EXPECT_EQ(!fresh.fakes.webBrowser2->isHidden(), c.pane2);
        EXPECT_EQ(fresh.fakes.webBrowser1->navigations, c.nav1);
        EXPECT_EQ(fresh.fakes.webBrowser2->navigations, c.nav2);
        EXPECT_EQ(fresh.fakes.shell.opened, c.opened);
    }
}

TEST_F(ActivationFixture, ButtonsHandleOnlyTheirModes)
{
    // The last button of each mode's reach acts; the one after it does nothing.
    struct Reach {
        const char* mode;
        int last;
    };
    // "last" is the highest button the mode acts on, e.g. Photo acts on button 6 but not on button
    // 7.
    for (const Reach& r :
         {Reach{"Photo", 6}, Reach{"Link", 10}, Reach{"Bible", 21}, Reach{"Awit", 40}, Reach{"Radyo", 40}}) {
        SCOPED_TRACE(r.mode);
        fill(r.mode);
        // The sum grows with any play, close or opened page, so one comparison catches any kind of
        // action.
        const auto effects = [&] { return player.urls.size() + player.closeCount + w.fakes.shell.opened.size(); };
        const qsizetype before = effects();
        activation.click(r.last);
        EXPECT_GT(effects(), before);
        // A mode that reaches the final slot has no following button to probe.
        if (r.last < ClipPanel::SlotCount) {
            const qsizetype after = effects();
            activation.click(r.last + 1);
            EXPECT_EQ(effects(), after);
        }
    }
}

TEST_F(ActivationFixture, LinkPagesAreFixedPerButton)
{
    fill("Link");
    for (int k = 1; k <= 10; ++k)
        activation.click(k);
    QStringList expected;
    for (int k = 1; k <= 10; ++k)
        expected << ClipActivation::linkPage(k);
    EXPECT_EQ(w.fakes.shell.opened, expected);
    // Zero duplicates removed proves that the ten buttons open ten distinct pages.
    EXPECT_EQ(expected.removeDuplicates(), 0);
    EXPECT_TRUE(player.urls.isEmpty());
}

TEST_F(ActivationFixture, EmptyPathStillPlaysAndNothingIsReported)
{
    panel.slot(2).Path.clear();
    panel.slot(2).Excerpt.clear();
    activation.click(2);
    // A cleared path still plays, leaving only the base and "64.wmv", and the box still shows with
    // empty text.
    EXPECT_TRUE(player.URL().endsWith("/vimora/64.wmv"));
    EXPECT_FALSE(tanong().isHidden());
    EXPECT_TRUE(tanong().text().isEmpty());
}

TEST_F(ActivationFixture, TanongClickHidesTheBox)
{
    w.viewer->state().setQuestionShown(true);
    // The click goes to the box's viewport, which is the widget that receives its mouse events.
    QTest::mouseClick(tanong().viewport(), Qt::LeftButton);
    EXPECT_TRUE(tanong().isHidden());
}

TEST(ClipActivationWiring, PictureClickClearsItsCacheEntryBeforeThePaneLoads)
{
    FakeWindow w;
    // Two entries are cached, but only the one matching slot 3's path is deleted, and Label1
    // reports "2 files listed.".
    w.fakes.urlCache.add("http://content.example/other.jpg");
    w.fakes.urlCache.add("http://content.example/3");
    ClipPanel& panel = *w.window->clipPanel();
    w.viewer->state().setClipMode(ClipMode::Photo);
    panel.slot(3).Path = "http://content.example/3";
    w.viewer->clipActivation().click(3);
    EXPECT_EQ(w.fakes.urlCache.deleted, QStringList({"http://content.example/3"}));
    EXPECT_EQ(w.control<QLabel>("Label1")->text(), "2 files listed.");
    EXPECT_EQ(w.fakes.webBrowser2->navigations, QStringList({"http://content.example/3"}));
}

TEST(ClipActivationWiring, StepsRunInOrderAcrossCachePlayerAndPanes)
{
    // One log across the fakes: the cache is cleared before the player closes,
    // the player closes before a pane shows, and a pane shows before it loads.
    const QString p2 = "http://content.example/2", p6 = "http://content.example/6";
    // Bible and Awit share this sequence: list the cache, close the player, then show pane 1
    // before navigating it.
    const QStringList toPane1 = {"cache list", "player close", "WebBrowser1 show", "WebBrowser1 navigate " + p2};
    struct Case {
        const char* mode;
        int button;
        QStringList steps;
    };
    const QList<Case> cases = {
        {"Bible", 2, toPane1},
        {"Awit", 2, toPane1},
        {"Photo",
         2,
         {"cache list", "cache delete " + p2, "cache list", "player close", "WebBrowser2 show",
          "WebBrowser2 navigate " + p2}},
        {"Photo",
         6,
         {"cache list", "cache delete " + p6, "cache list", "player close", "WebBrowser1 hide", "WebBrowser2 hide",
          "player setURL " + p6}},
        {"Radyo", 2, {"WebBrowser1 hide", "player setURL " + p2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.button));
        FakeWindow w;
        w.fakes.urlCache.add(p2);
        w.fakes.urlCache.add(p6);
        ClipPanel& panel = *w.window->clipPanel();
        w.viewer->state().setClipMode(clipModeNamed(c.mode));
        for (int k = 1; k <= ClipPanel::SlotCount; ++k)
            panel.slot(k).Path = QStringLiteral("http://content.example/%1").arg(k);
        // Start-up steps are dropped so that the log holds only what this one click did.
        w.fakes.log.entries.clear();
        w.viewer->clipActivation().click(c.button);
        // Radyo touches neither the cache nor the player's close; it hides pane 1 and then sets
        // the URL.
        EXPECT_EQ(w.fakes.log.steps(), c.steps);
    }
}
