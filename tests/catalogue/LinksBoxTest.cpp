/*
 * Drives the lists behind the iRadio, SatPic and SupportedLinks buttons, and the Homepage button,
 * through a FakeWindow with fake platform parts. For each list button, kLists gives the clip mode
 * name, the panel title, the grid, and each entry's picture index, tooltip and path. The tests
 * click a list button and then check the panel's slots, the player, the browser panes and what the
 * fake shell was asked to open. Entries are acted on by emitting clipClicked(k) on the panel.
 * Where the fake shell is set to fail, the player's notices record what would be shown.
 */
#include "assets/PhotoStore.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/LinksBox.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "widgets/ButtonEx.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One expected entry. picture indexes PhotoStore::Photo, and the test compares it as an image with
// the button's picture.
struct Slot {
    int picture;
    const char* tooltip;
    const char* path;  // "" where the list sets none
};

struct ListExpect {
    const char* button;
    const char* mode;
    const char* title;
    // The grid whose top(k) each listed button must sit at.
    GridId layout;
    // In button order: entry k - 1 is button k. Buttons past the end must be parked with an empty
    // Path.
    QList<Slot> entries;
};

// Pictures follow the list, not index order: the third SupportedLinks entry uses picture 6.
const ListExpect kLists[] = {
    {"iRadio",
     "Radyo",
     "Internet AM Radio Broadcast",
     GridId::SixButtons,
     {{25, "RMN - DZXL", "mms://radio1.streaming.example/rmnnews"},
      {26, "DZRH", "mms://radio1.streaming.example/dzrh"},
      {27, "Radyo Natin", "mms://radio2.streaming.example/radyonatin"},
      {28, "DWIZ", "mms://radio2.streaming.example/dwiz"},
      {45, "DZBB", "mms://radio1.streaming.example/dzme"},
      {46, "DZRB", "mms://radio1.streaming.example/dzrb"}}},
    {"SatPic",
     "Photo",
     "Current Weather Sattelite Picture",
     GridId::SixButtons,
     {{48, "Latest Satellite IR Photo - Full Disk Pacific", "http://weather.university.example/QL/00Latest.jpg"},
      {49, "Latest Satellite IR Photo South East Asia", "http://weather.university.example/SE/00Latest.jpg"},
      {50, "Latest Satellite IR Photo Far East", "http://weather.university.example/FE/00Latest.jpg"},
      {51, "Latest Satellite IR Photo US Gulf and East Coast",
       "http://satellite.weather-service.example/GIFS/HUIR.JPG"},
      {52, "Latest Satellite IR Photo NWA", "http://agency.weather.example/wb/fcstsatpic.jpg"},
      {53, "Live Photo - Ortigas Fly-over", "http://camera.traffic.example/video1.jpg"}}},
    {"SupportedLinks",
     "Link",
     "LINKS",
     GridId::TenButtons,
     {{0, "http://www.elmstead.example/", ""},
      {1, "http://tv.elmstead.example/", ""},
      {6, "http://www.kelvane.example/", ""},
      {2, "http://www.community.example/", ""},
      {3, "http://www.daxmoor.example/ndx.htm#", ""},
      {4, "http://www.online-bible.example/", ""},
      {5, "http://www.preacher.example/", ""},
      {7, "http://www.believers.example/", ""},
      {8, "http://blog.preacher.example/", ""},
      {9, "http://www.talkcast.example/show/elmstead", ""}}},
};

// The base is built first, so window already exists when panel binds to its ClipPanel. click()
// emits the named ButtonEx's Click signal directly, with no pointer input.
struct LinksWindow : FakeWindow {
    ClipPanel& panel = *window->clipPanel();
    void click(const char* button) const { emit control<ButtonEx>(button)->Click(); }
};

}  // namespace

// Each list button and Homepage carries a fixed tooltip of its own, which need not match its
// list's title.
TEST(LinksBox, ButtonsCarryTheirTooltips)
{
    LinksWindow w;
    EXPECT_EQ(w.control("SupportedLinks")->toolTip(), "Show Links");
    EXPECT_EQ(w.control("iRadio")->toolTip(), "Internet AM Radio Broadcast");
    EXPECT_EQ(w.control("SatPic")->toolTip(), "Latest Weather Satellite Picture");
    EXPECT_EQ(w.control("Homepage")->toolTip(), "Visit Homepage");
}

// One window serves all three lists, so each pass first sets up the same starting state.
TEST(LinksBox, EachListFillsThePanelAsListed)
{
    LinksWindow w;
    const PhotoStore photos;
    for (const ListExpect& list : kLists) {
        SCOPED_TRACE(list.button);
        // From a topic with its question shown, a page and a picture shown, a stream playing.
        w.viewer->loadTopic(2);
        emit w.panel.clipClicked(1);
        w.viewer->state().setQuestionShown(true);
        w.fakes.webBrowser1->setVisible(true);
        w.fakes.webBrowser2->setVisible(true);
        w.fakes.webBrowser2->setGeometry(0, 0, 210, 184);
        w.fakes.player->setState(MediaPlayer::Playing);
        // Taken before the click, so the check after it shows that showing a list queues no new
        // url on the player.
        const int urls = w.fakes.player->urls.size();
        QWidget* wmp1 = w.control("WMP1");
        // A known size, so a Photo list's shrink to 414 is visible, as is the other lists leaving
        // it at 457.
        wmp1->resize(496, 457);

        w.click(list.button);

        EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), list.mode);
        EXPECT_EQ(w.control<QLabel>("ClipTitle1")->text(), list.title);
        EXPECT_TRUE(w.panel.tanong()->isHidden());
        EXPECT_TRUE(w.fakes.webBrowser1->isHidden());
        EXPECT_EQ(w.fakes.player->playState(), MediaPlayer::Playing) << "what plays goes on playing";
        EXPECT_EQ(w.fakes.player->urls.size(), urls);
        // Only the Photo list resizes WMP1 and webBrowser2. Every other list leaves the sizes set
        // above.
        const bool pictures = list.mode == QLatin1String("Photo");
        EXPECT_EQ(wmp1->height(), pictures ? 414 : 457);
        EXPECT_EQ(w.fakes.webBrowser2->geometry(), pictures ? QRect(0, 0, 496, 412) : QRect(0, 0, 210, 184));
        // Only the radio list hides DisplayQuestion.
        EXPECT_EQ(w.control("DisplayQuestion")->isHidden(), list.mode == QLatin1String("Radyo"));

        const ClipGrid& grid = clipGrid(list.layout);
        for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
            SCOPED_TRACE(k);
            ClipButton* b = w.panel.button(k);
            // Every slot's Excerpt is cleared, listed or not.
            EXPECT_TRUE(w.panel.slot(k).Excerpt.isEmpty());
            if (k <= list.entries.size()) {
                const Slot& s = list.entries.at(k - 1);
                EXPECT_EQ(b->picture().toImage(), photos.Photo(s.picture).toImage());
                EXPECT_EQ(b->toolTip(), s.tooltip);
                EXPECT_EQ(w.panel.slot(k).Path, s.path);
                EXPECT_FALSE(b->isHidden());
                EXPECT_EQ(b->unitsRect().top(), grid.top(k));
            } else {
                EXPECT_TRUE(w.panel.slot(k).Path.isEmpty());
                EXPECT_EQ(b->unitsRect().top(), ClipPanel::ParkedTop);
            }
        }
        // Shown again because the radio list hides it and the next pass compares against a shown
        // control.
        w.control("DisplayQuestion")->setVisible(true);
    }
}

// Each list's entries act differently: a radio entry plays in the player, a satellite picture
// opens in the second browser pane, and a link opens in the shell.
TEST(LinksBox, EntriesActAsTheirListSays)
{
    LinksWindow w;
    w.click("iRadio");
    // Slot 3 of iRadio. Its path reaches the player, the viewer state and the ClipUrl label alike.
    emit w.panel.clipClicked(3);
    EXPECT_EQ(w.fakes.player->URL(), "mms://radio2.streaming.example/radyonatin");
    EXPECT_EQ(w.viewer->state().currentPath(), "mms://radio2.streaming.example/radyonatin");
    EXPECT_EQ(w.control("ClipUrl")->property("text").toString(), "mms://radio2.streaming.example/radyonatin");

    w.click("SatPic");
    // SatPic slot 2 navigates pane 2 once, removes that url from the fake cache and stops the
    // player.
    emit w.panel.clipClicked(2);
    EXPECT_FALSE(w.fakes.webBrowser2->isHidden());
    EXPECT_EQ(w.fakes.webBrowser2->navigations, QStringList{"http://weather.university.example/SE/00Latest.jpg"});
    EXPECT_EQ(w.fakes.urlCache.deleted, QStringList{"http://weather.university.example/SE/00Latest.jpg"});
    EXPECT_EQ(w.fakes.player->playState(), MediaPlayer::Stopped);
    // The traffic camera's picture goes to the player, both panes hidden.
    emit w.panel.clipClicked(6);
    EXPECT_TRUE(w.fakes.webBrowser2->isHidden());
    EXPECT_EQ(w.fakes.player->URL(), "http://camera.traffic.example/video1.jpg");

    w.click("SupportedLinks");
    emit w.panel.clipClicked(5);
    EXPECT_EQ(w.fakes.shell.opened, QStringList{"http://www.daxmoor.example/ndx.htm#"});
    // Slot 11 is past the list's ten entries, so nothing more opens.
    emit w.panel.clipClicked(11);
    EXPECT_EQ(w.fakes.shell.opened.size(), 1) << "the list has ten entries";
}

// Homepage opens only in the shell: mode, title, slot 1's path, playback and pane 1 all stay as
// loadTopic(3) left them.
TEST(LinksBox, HomepageOpensInTheDefaultBrowserAndChangesNothingElse)
{
    LinksWindow w;
    w.viewer->loadTopic(3);
    w.fakes.player->setState(MediaPlayer::Playing);
    const QString title = w.control<QLabel>("ClipTitle1")->text();
    w.click("Homepage");
    EXPECT_EQ(w.fakes.shell.opened, QStringList{"http://vimora.freehost.example/"});
    EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), "Paksa");
    EXPECT_EQ(w.control<QLabel>("ClipTitle1")->text(), title);
    EXPECT_EQ(w.panel.slot(1).Path, "rim/rim1/rim1-");
    EXPECT_EQ(w.fakes.player->playState(), MediaPlayer::Playing);
    EXPECT_TRUE(w.fakes.webBrowser1->isHidden());
}

// A site opens in the default browser; where no browser can be started, the
// player's status line names the site, and nothing else changes.
TEST(LinksBox, ASiteNoBrowserCanOpenIsNamedInThePlayersStatusLine)
{
    struct Case {
        const char* list;  // the list shown first, if any
        std::function<void(LinksWindow&)> open;
        const char* site;
    };
    const Case cases[] = {
        {"", [](LinksWindow& w) { w.click("Homepage"); }, "vimora.freehost.example"},
        {"SupportedLinks", [](LinksWindow& w) { emit w.panel.clipClicked(5); }, "www.daxmoor.example"},
    };
    // Each way of opening a site is run with the shell working and failing, each on a new window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        for (const bool fails : {false, true}) {
            LinksWindow w;
            // An empty list string means no list is shown before opening.
            if (*c.list)
                w.click(c.list);
            w.fakes.player->setState(MediaPlayer::Playing);
            const QString url = w.fakes.player->URL();
            w.fakes.shell.fails = fails;
            c.open(w);
            // The shell is asked once, whether or not it fails.
            EXPECT_EQ(w.fakes.shell.opened.size(), 1);
            EXPECT_EQ(w.fakes.player->notices,
                      fails ? QStringList{QStringLiteral("No web browser could be opened for ") + c.site}
                            : QStringList());
            EXPECT_EQ(w.fakes.player->playState(), MediaPlayer::Playing);
            EXPECT_EQ(w.fakes.player->URL(), url);
            // The player is never closed and keeps its url and play state.
            EXPECT_EQ(w.fakes.player->closeCount, 0);
        }
    }
}
