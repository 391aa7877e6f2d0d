/*
 * Drives the Bible strip through a fake window: clicking a collection's button loads its clips
 * into the shared clip panel, and clicking a clip opens its page in the first browser pane.
 * BibleWindow wraps FakeWindow with shortcuts to the panel, the library and the question box. Each
 * test builds a fresh one, so no state passes between tests. The tests check what a load leaves on
 * every slot and button, how the strip scrolls between its two positions, how the strip is laid
 * out, and how page clips, topic loads and the media player interact.
 */
#include "assets/PhotoStore.h"
#include "bible/BibleLibrary.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "widgets/ButtonEx.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The nine collections as the strip lists them.
struct CollectionExpect {
    const char* button;
    const char* buttonTooltip;
    const char* mode;
    const char* title;
    // How many slots the load fills; every slot past it must come out with an empty path.
    int clips;
    // The grid whose row tops the filled buttons must match, and whose capacity decides whether an
    // unused button is hidden or parked.
    GridId layout;
    QList<int> pictures;  // one for every clip, or one per clip
    // Tooltip expected on clip button 4, checked for every collection including the songs.
    const char* tooltip4;
    const char* tooltip19;  // "" for the songs
};

// One row per strip button, in strip order; TheStripHasTwoPositions indexes it by collection
// number minus one, so the order matters. Only the songs row lists a picture per clip, and each
// Bible row gives one picture shared by all 21 clips.
const CollectionExpect kCollections[] = {
    {"BibleBox01Awit",
     "Songs and Others",
     "Awit",
     "Songs and Others",
     8,
     GridId::EightButtons,
     {74, 75, 76, 77, 78, 79, 22, 47},
     "Songs of Thanksgiving",
     ""},
    {"BibleBox02Tagalog",
     "Tagalog Ang Biblia",
     "Bible",
     "Tagalog Ang Biblia - Bagong Tipan",
     21,
     GridId::TwentyFiveButtons,
     {80},
     "Juan",
     "1-3 Juan"},
    {"BibleBox03English",
     "King James Bible",
     "Bible",
     "King James Bible - New Testament",
     21,
     GridId::TwentyFiveButtons,
     {81},
     "John",
     "1, 2 & 3 John"},
    {"BibleBox04Spanish",
     "Spanish Reina-Valera 1909",
     "Bible",
     "La Bibia Reina-Valera - El Nuevo Testamento",
     21,
     GridId::TwentyFiveButtons,
     {87},
     "Juan",
     "1, 2 y 3 Juan"},
    {"BibleBox05French",
     "French Louis Segond 1910",
     "Bible",
     "La Bible Louis Segond 1910 - Nouvelle Testament",
     21,
     GridId::TwentyFiveButtons,
     {82},
     "Jean",
     "Jean"},
    {"BibleBox06German",
     "German Luther 1912",
     "Bible",
     "Die Bibel Luther 1912 - Neuer Testament",
     21,
     GridId::TwentyFiveButtons,
     {83},
     "Johannes",
     "1. bis 3. Johannes"},
    {"BibleBox07Italian",
     "Italian Giovanni Diodati",
     "Bible",
     "La Bibbia - Nuovo Testamento",
     21,
     GridId::TwentyFiveButtons,
     {84},
     "Giovanni",
     "Giovanni"},
    {"BibleBox08Portuguese",
     "Portuguese Jo\u00e3o Ferreira de Almeida",
     "Bible",
     "A Biblia - Testament Novo",
     21,
     GridId::TwentyFiveButtons,
     {85},
     "Jo\u00e3o",
     "Jo\u00e3o"},
    {"BibleBox09Dutch",
     "Nederlands StatenVertalings 1715 Bijbel",
     "Bible",
     "De Bijbel - Nieuwe Testament",
     21,
     GridId::TwentyFiveButtons,
     {86},
     "Johannes",
     "Johannes"},
};

// Shape of a playlist address: the fixed prefix followed by exactly 44 letters, digits,
// underscores or hyphens, anchored at both ends so nothing may come before or after.
const QRegularExpression kPlaylist(QStringLiteral("^http://www\\.videoshare\\.example/cp/[A-Za-z0-9_-]{44}$"));

// The members are bound from the base FakeWindow's window and viewer, so they name the same
// objects the fakes and clicks act on.
struct BibleWindow : FakeWindow {
    ClipPanel& panel = *window->clipPanel();
    BibleLibrary& bible = viewer->bible();
    QuestionBox& tanong = *panel.tanong();

    // Emits the named ButtonEx's Click signal as a user click would; the name must resolve to a
    // ButtonEx.
    void click(const char* button) const { emit control<ButtonEx>(button)->Click(); }
};

}  // namespace

// Loads each collection in turn into one window, first disturbing the state a load should reset,
// so each check shows what the load itself sets rather than a leftover from the collection before.
TEST(BibleLibrary, EachCollectionLoadsAsListed)
{
    BibleWindow w;
    const PhotoStore photos;
    QSet<QString> pages;
    for (const CollectionExpect& c : kCollections) {
        SCOPED_TRACE(c.button);
        // Start from a topic with a page shown and a question in the box.
        w.viewer->loadTopic(6);
        w.tanong.setText(QStringLiteral("an earlier question"));
        w.viewer->state().setQuestionShown(true);
        w.fakes.webBrowser1->setVisible(true);
        w.fakes.webBrowser2->setVisible(true);
        // An off-place frame: after the load browser 1 must sit at the load's own frame, which
        // shows that the load moves it.
        w.fakes.webBrowser1->setGeometry(-12, -35, 232, 265);
        // The player is set playing so the test can show that a collection load neither stops nor
        // closes it.
        w.fakes.player->setState(MediaPlayer::Playing);

        // The strip button's tooltip is fixed text, checked before the click.
        EXPECT_EQ(w.control(c.button)->toolTip(), QString::fromUtf8(c.buttonTooltip));
        w.click(c.button);

        EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), c.mode);
        EXPECT_EQ(w.control<QLabel>("ClipTitle1")->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.tanong.text(), QString(c.mode == QLatin1String("Awit") ? "an earlier question" : ""))
            << "the songs keep the question box's text, the Bibles clear it";
        EXPECT_TRUE(w.tanong.isHidden());
        EXPECT_TRUE(w.fakes.webBrowser1->isHidden());
        EXPECT_TRUE(w.fakes.webBrowser2->isHidden());
        // Only the top changes from -35 to -10 while the left stays -12, with width and height
        // taken from the load's frame of 520 by 446.
        EXPECT_EQ(w.fakes.webBrowser1->geometry(), QRect(-12, -10, 520, 446));
        EXPECT_EQ(w.fakes.player->playState(), MediaPlayer::Playing) << "the player goes on playing";
        EXPECT_EQ(w.fakes.player->closeCount, 0);

        // Row tops come from the collection's grid, and its capacity splits the unused buttons:
        // within it they are hidden, past it they are parked. For a Bible, 21 clips in the
        // 25-place grid leave buttons 22 to 25 hidden and any higher buttons parked; for the
        // songs, 8 clips fill the 8-place grid and every higher button is parked.
        const ClipGrid& grid = clipGrid(c.layout);
        for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
            SCOPED_TRACE(k);
            ClipButton* b = w.panel.button(k);
            // No collection clip carries an excerpt, the songs included.
            EXPECT_TRUE(w.panel.slot(k).Excerpt.isEmpty());
            if (k <= c.clips) {
                // A one-element list is a picture shared by every clip; otherwise the list is
                // indexed by clip number minus one.
                const int picture = c.pictures.size() == 1 ? c.pictures.first() : c.pictures.at(k - 1);
                EXPECT_EQ(b->picture().toImage(), photos.Photo(picture).toImage());
                EXPECT_FALSE(b->isHidden());
                EXPECT_EQ(b->unitsRect().top(), grid.top(k));
                // Paths are gathered across all nine collections, so a path repeated anywhere in
                // the strip fails here, not only within one collection.
                const QString page = w.panel.slot(k).Path;
                EXPECT_FALSE(pages.contains(page)) << "every page is distinct: " << page.toStdString();
                pages << page;
            } else {
                EXPECT_TRUE(w.panel.slot(k).Path.isEmpty());
                if (k <= grid.capacity()) {
                    EXPECT_TRUE(b->isHidden()) << "a surplus place of the grid is left empty";
                } else {
                    EXPECT_EQ(b->unitsRect().top(), ClipPanel::ParkedTop);
                }
            }
        }
        EXPECT_EQ(w.panel.button(4)->toolTip(), QString::fromUtf8(c.tooltip4));
        // An empty tooltip19 marks the songs row, which fills only eight slots, so button 19 is
        // not checked there.
        if (*c.tooltip19) {
            EXPECT_EQ(w.panel.button(19)->toolTip(), QString::fromUtf8(c.tooltip19));
        }
    }
    // 8 song clips plus 9 − 1 = 8 Bibles of 21 clips give 8 + 168 = 176 distinct paths: the 168
    // Bible clips and seven song clips are playlists, and the eighth song clip is the map site.
    EXPECT_EQ(pages.size(), 176) << "175 playlists and the map site";
}

// Checks clip order through the tooltips and checks that each clip's path is a playlist address,
// the songs' eighth clip being the one page.
TEST(BibleLibrary, ClipsOpenPlaylistsInCanonicalOrder)
{
    BibleWindow w;
    w.click("BibleBox01Awit");
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(kPlaylist.match(w.panel.slot(k).Path).hasMatch()) << w.panel.slot(k).Path.toStdString();
    EXPECT_EQ(w.panel.slot(8).Path, "http://www.flashearth.example/");
    EXPECT_EQ(w.panel.button(8)->toolTip(), "Flash Earth");
    // Song clips 1 and 2 are parts of one programme: clip 1's tooltip equals clip 2's with the
    // part number changed. The replace edits the copy that toolTip returns, not the button.
    EXPECT_EQ(w.panel.button(1)->toolTip(), w.panel.button(2)->toolTip().replace(" - Part 2", " - Part 1"));

    w.click("BibleBox03English");
    const QStringList english = {
        "Matthew",           "Mark",      "Luke",      "John",        "Acts",       "Romans",
        "1 & 2 Corinthians", "Galatians", "Ephesians", "Philippians", "Colossians", "1 & 2 Thessalonians",
        "1 & 2 Timothy",     "Titus",     "Philemon",  "Hebrews",     "James",      "1 & 2 Peter",
        "1, 2 & 3 John",     "Jude",      "Revelation"};
    for (int k = 1; k <= 21; ++k) {
        EXPECT_EQ(w.panel.button(k)->toolTip(), english.at(k - 1));
        EXPECT_TRUE(kPlaylist.match(w.panel.slot(k).Path).hasMatch()) << w.panel.slot(k).Path.toStdString();
    }
    // The first and last addresses of the strip, as the data file gives them.
    w.click("BibleBox09Dutch");
    // The last Dutch path is compared with the catalogue's own address for collection 9's last
    // clip, so it follows the data file rather than a copied literal.
    EXPECT_EQ(w.panel.slot(21).Path, Catalogue::instance().collection(9)->clips.last().address);
    EXPECT_EQ(w.panel.button(21)->toolTip(), "Openbaring");
}

// Opening a page clip closes the player once and shows browser 1 navigated to the slot's path,
// with exactly one navigation recorded.
TEST(BibleLibrary, APageClipClosesThePlayerAndShowsThePageOverIt)
{
    BibleWindow w;
    w.click("BibleBox05French");
    // A cache entry is planted so the test can see that the page clip deletes nothing from the
    // cache.
    w.fakes.urlCache.add(QStringLiteral("http://weather.university.example/QL/00Latest.jpg"));
    emit w.panel.clipClicked(21);
    EXPECT_EQ(w.fakes.player->closeCount, 1);
    EXPECT_FALSE(w.fakes.webBrowser1->isHidden());
    EXPECT_EQ(w.fakes.webBrowser1->navigations, QStringList{w.panel.slot(21).Path});
    EXPECT_TRUE(w.fakes.urlCache.deleted.isEmpty()) << "the page clips clear no entry";
    EXPECT_EQ(w.fakes.urlCache.listings, 2) << "the cache step runs, listing the cache twice";

    // Loading another collection hides the page again and leaves the player closed.
    w.click("BibleBox01Awit");
    // A collection load hides the page, and the player the page clip closed stays stopped rather
    // than being reopened.
    EXPECT_TRUE(w.fakes.webBrowser1->isHidden());
    EXPECT_EQ(w.fakes.player->playState(), MediaPlayer::Stopped);
    emit w.panel.clipClicked(8);
    EXPECT_EQ(w.fakes.webBrowser1->navigations.last(), "http://www.flashearth.example/");
    // Clips beyond a Bible's 21 do nothing.
    w.click("BibleBox02Tagalog");
    // Tagalog has 21 clips, so slot 22 is empty and clicking it adds no navigation: the count
    // stays at the two from French clip 21 and song clip 8.
    emit w.panel.clipClicked(22);
    EXPECT_EQ(w.fakes.webBrowser1->navigations.size(), 2);
}

// Snapshots each slot's path, tooltip, row top and hidden flag as one joined line, reloads the
// same collection, and requires every line to be unchanged, so a second load neither shifts nor
// hides anything the first load set.
TEST(BibleLibrary, LoadingTwiceLeavesTheSameState)
{
    BibleWindow w;
    w.click("BibleBox04Spanish");
    QStringList once;
    for (int k = 1; k <= ClipPanel::SlotCount; ++k)
        once << w.panel.slot(k).Path + u'|' + w.panel.button(k)->toolTip() + u'|'
                    + QString::number(w.panel.button(k)->unitsRect().top()) + u'|'
                    + QString::number(w.panel.button(k)->isHidden());
    w.click("BibleBox04Spanish");
    for (int k = 1; k <= ClipPanel::SlotCount; ++k)
        EXPECT_EQ(once.at(k - 1), w.panel.slot(k).Path + u'|' + w.panel.button(k)->toolTip() + u'|'
                                      + QString::number(w.panel.button(k)->unitsRect().top()) + u'|'
                                      + QString::number(w.panel.button(k)->isHidden()));
}

TEST(BibleLibrary, TheStripHasTwoPositions)
{
    // One click and the strip offset expected after it.
    struct Step {
        const char* button;
        int left;
    };
    // From the start: left at 0 does nothing; right once to -120, right again does nothing.
    const Step steps[] = {{"BibleScrollLeft", 0},      {"BibleScrollRight", -120}, {"BibleScrollRight", -120},
                          {"BibleScrollLeft", 0},      {"BibleScrollLeft", 0},     {"BibleScrollRight", -120},
                          {"BibleBox02Tagalog", -120}, {"BibleScrollLeft", 0}};
    BibleWindow w;
    EXPECT_EQ(w.bible.stripLeft(), 0);
    int n = 0;
    // Step 7 clicks a collection button, which loads that collection but leaves the strip at -120.
    for (const Step& s : steps) {
        w.click(s.button);
        EXPECT_EQ(w.bible.stripLeft(), s.left) << "step " << ++n << " " << s.button;
    }
    // What the strip's window shows: at -120 collections 5 to 9 whole.
    w.click("BibleScrollRight");
    QWidget* out = w.control("BibleButBoxOut");
    for (int n = 5; n <= 9; ++n) {
        QWidget* b = w.control(kCollections[n - 1].button);
        // Each button's frame, mapped into the outer box, must lie inside the outer box's rect. At
        // -120, collection 5 at x = 132 in the inner box lands at 12 to 42, and collection 9 at
        // 260 lands at 140 to 170, both within the outer box's width of 171.
        EXPECT_TRUE(out->rect().contains(QRect(b->mapTo(out, QPoint(0, 0)), b->size()))) << n;
    }
}

TEST(BibleLibrary, EveryBookTitleInEveryLanguage)
{
    // The New Testament's books in canonical order, one clip per book, letters
    // in two or three parts sharing one clip (Corinthians 7, Thessalonians 12,
    // Timothy 13, Peter 18, John 19), each in its collection's language.
    const struct {
        const char* button;
        QStringList titles;
    } collections[] = {
        {"BibleBox02Tagalog",
         {"Mateo",
          "Marcos",
          "Lucas",
          "Juan",
          "Mga Gawa",
          "Mga Taga-Roma",
          "1-2 Mga Taga-Corinto",
          "Mga Taga-Galacia",
          "Mga Taga-Efeso",
          "Mga Taga-Filipos",
          "Mga Taga-Colosas",
          "1-2 Mga Taga-Tesalonica",
          "1-2 Kay Timoteo",
          "Kay Tito",
          "Kay Filemon",
          "Mga Hebreo",
          "Santiago",
          "1-2 Pedro",
          "1-3 Juan",
          "Judas",
          "Apocalipsis"}},
        {"BibleBox03English",
         {"Matthew",           "Mark",      "Luke",      "John",        "Acts",       "Romans",
          "1 & 2 Corinthians", "Galatians", "Ephesians", "Philippians", "Colossians", "1 & 2 Thessalonians",
          "1 & 2 Timothy",     "Titus",     "Philemon",  "Hebrews",     "James",      "1 & 2 Peter",
          "1, 2 & 3 John",     "Jude",      "Revelation"}},
        {"BibleBox04Spanish",
         {"Mateo",           "Marcos",  "Lucas",      "Juan",       "Hechos",     "Romanos",
          "1 y 2 Corintios", "Gálatas", "Efesios",    "Filipenses", "Colosenses", "1 y 2 Tesalonicenses",
          "1 y 2 Timoteo",   "Tito",    "Filemón",    "Hebreos",    "Santiago",   "1 y 2 Pedro",
          "1, 2 y 3 Juan",   "Judas",   "Apocalipsis"}},
        {"BibleBox05French", {"Matthieu",    "Marc",    "Luc",       "Jean",        "Actes",      "Romains",
                              "Corinthiens", "Galates", "Éphésiens", "Philippiens", "Colossiens", "Thessaloniciens",
                              "Timothée",    "Tite",    "Philémon",  "Hébreux",     "Jacques",    "Pierre",
                              "Jean",        "Jude",    "Apocalypse"}},
        {"BibleBox06German",
         {"Matthäus",
          "Markus",
          "Lukas",
          "Johannes",
          "Apostelgeschichte",
          "Römer",
          "1. und 2. Korinther",
          "Galater",
          "Epheser",
          "Philipper",
          "Kolosser",
          "1. und 2. Thessalonicher",
          "1. und 2. Timotheus",
          "Titus",
          "Philemon",
          "Hebräer",
          "Jakobus",
          "1. und 2. Petrus",
          "1. bis 3. Johannes",
          "Judas",
          "Offenbarung"}},
        {"BibleBox07Italian",
         {"Matteo",   "Marco",   "Luca",      "Giovanni",  "Atti",          "Romani",  "Corinzi",
          "Galati",   "Efesini", "Filippesi", "Colossesi", "Tessalonicesi", "Timoteo", "Tito",
          "Filemone", "Ebrei",   "Giacomo",   "Pietro",    "Giovanni",      "Giuda",   "Apocalisse"}},
        {"BibleBox08Portuguese", {"Mateus",    "Marcos",  "Lucas",     "João",       "Atos",        "Romanos",
                                  "Coríntios", "Gálatas", "Efésios",   "Filipenses", "Colossenses", "Tessalonicenses",
                                  "Timóteo",   "Tito",    "Filemom",   "Hebreus",    "Tiago",       "Pedro",
                                  "João",      "Judas",   "Apocalipse"}},
        {"BibleBox09Dutch",
         {"Mattheüs", "Markus",   "Lukas",       "Johannes",    "Handelingen",      "Romeinen",  "Korinthiërs",
          "Galaten",  "Efeziërs", "Filippenzen", "Kolossenzen", "Thessalonicenzen", "Timotheüs", "Titus",
          "Filemon",  "Hebreeën", "Jakobus",     "Petrus",      "Johannes",         "Judas",     "Openbaring"}},
    };
    BibleWindow w;
    for (const auto& c : collections) {
        // Guards the table itself: a list of the wrong length would shift every later title.
        ASSERT_EQ(c.titles.size(), 21) << c.button;
        w.click(c.button);
        // Tooltips are compared clip by clip, so a failure names the collection and the clip that
        // differs.
        for (int k = 1; k <= 21; ++k)
            EXPECT_EQ(w.panel.button(k)->toolTip(), c.titles.at(k - 1)) << c.button << ", clip " << k;
    }
}

// Fixes the strip's widget tree and frames: the outer box, 171 wide, holds the 295-wide inner box,
// whose nine buttons stand 32 pixels apart from x = 4, and the two arrows sit in the strip box
// beside the outer box.
TEST(BibleLibrary, TheStripsPlacesAndItsArrows)
{
    BibleWindow w;
    // Each control's parent and frame in pixels inside it, as the strip is drawn.
    const struct {
        const char* control;
        const char* parent;
        QRect frame;
    } places[] = {
        {"BibleButtonBox", nullptr, {7, 9, 239, 40}},
        {"BibleButBoxOut", "BibleButtonBox", {6, 2, 171, 31}},
        {"BibleButBoxIn", "BibleButBoxOut", {0, 0, 295, 35}},
        {"BibleBox01Awit", "BibleButBoxIn", {4, 4, 30, 27}},
        {"BibleBox02Tagalog", "BibleButBoxIn", {36, 4, 30, 27}},
        {"BibleBox03English", "BibleButBoxIn", {68, 4, 30, 27}},
        {"BibleBox04Spanish", "BibleButBoxIn", {100, 4, 30, 27}},
        {"BibleBox05French", "BibleButBoxIn", {132, 4, 30, 27}},
        {"BibleBox06German", "BibleButBoxIn", {164, 4, 30, 27}},
        {"BibleBox07Italian", "BibleButBoxIn", {196, 4, 30, 27}},
        {"BibleBox08Portuguese", "BibleButBoxIn", {228, 4, 30, 27}},
        {"BibleBox09Dutch", "BibleButBoxIn", {260, 4, 30, 27}},
        {"BibleScrollLeft", "BibleButtonBox", {190, 5, 21, 29}},
        {"BibleScrollRight", "BibleButtonBox", {213, 5, 21, 29}},
    };
    for (const auto& p : places) {
        QWidget* c = w.control(p.control);
        // ASSERT ends the test on a missing control before geometry would be called through a null
        // pointer.
        ASSERT_NE(c, nullptr) << p.control;
        EXPECT_EQ(c->geometry(), p.frame) << p.control;
        // A null parent name means the control sits directly on the main window.
        if (p.parent)
            EXPECT_EQ(c->parentWidget()->objectName(), QLatin1String(p.parent)) << p.control;
        else
            EXPECT_EQ(c->parentWidget(), w.window);
    }

    // The arrows: one character of the symbol font (215 and 216, its left and
    // right arrowheads), 9.75 point bold, white, red under the mouse.
    const struct {
        const char* button;
        QChar caption;
        const char* tooltip;
    } arrows[] = {{"BibleScrollLeft", QChar(215), "Scroll Left"}, {"BibleScrollRight", QChar(216), "Scroll Right"}};
    for (const auto& a : arrows) {
        auto* b = w.control<ButtonEx>(a.button);
        // The caption is the table's single character, compared as a one-character string.
        EXPECT_EQ(b->Caption(), QString(a.caption)) << a.button;
        EXPECT_EQ(b->Font().family(), "Wingdings") << a.button;
        EXPECT_DOUBLE_EQ(b->Font().pointSizeF(), 9.75) << a.button;
        EXPECT_TRUE(b->Font().bold()) << a.button;
        EXPECT_EQ(b->ForeColor(), 0x00FFFFFFu) << a.button;
        EXPECT_EQ(b->HighlightColor(), 0x000000FFu) << a.button;
        EXPECT_EQ(b->toolTip(), a.tooltip);
    }
}

// A topic load after a page clip hides browser 1 and switches the mode to Paksa; closeCount
// staying at 1 shows that the topic load does not close the player again.
TEST(BibleLibrary, ATopicAfterACollectionHidesThePageAndLeavesThePlayer)
{
    BibleWindow w;
    w.click("BibleBox03English");
    emit w.panel.clipClicked(1);
    ASSERT_FALSE(w.fakes.webBrowser1->isHidden());
    w.viewer->loadTopic(1);
    EXPECT_TRUE(w.fakes.webBrowser1->isHidden());
    EXPECT_EQ(clipModeName(w.viewer->state().clipMode()), "Paksa");
    EXPECT_EQ(w.fakes.player->closeCount, 1);
}
