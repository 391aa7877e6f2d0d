// The search in the window on fakes: opening, typing, going to a result, and
// every clip of the catalogue found by its title and played as its button plays it.
#include "app/ConnectionSpeed.h"
#include "app/SearchActivation.h"
#include "app/SearchOpening.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "catalogue/TopicStrip.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "playback/QuestionSeries.h"
#include "search/SearchBox.h"
#include "search/SearchCatalogue.h"
#include "search/SearchIndexBuilder.h"
#include "search/SearchResults.h"
#include "support/TestSupport.h"
#include "widgets/ButtonEx.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets its own FakeWindow, with `player` and `box` bound to it; both initialisers read
// `w`, so `w` must stay declared above them. `box` is taken at construction, before SetUp shows
// the window.
struct SearchFixture : ::testing::Test {
    FakeWindow w;
    FakeMediaPlayer& player = *w.fakes.player;
    SearchBox* box = &w.viewer->searchOpening().box();

    void SetUp() override
    {
        w.window->show();
        w.window->activateWindow();
        // A failed ASSERT in SetUp is fatal, so the test body is skipped rather than run against a
        // window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
        // The index is built only after the window shows (see the first test below), so typed
        // queries wait for it here.
        ASSERT_TRUE(TestSupport::waitFor([this] { return box->hasIndex(); }));
    }
    // Runs after every test, failed ones included, so the question series' waits end before the
    // window goes.
    void TearDown() override { w.viewer->questionSeries().endWaits(); }

    // Keys follow focus as it moves between the window, the query line and the clip buttons, so
    // each keystroke lands where a user's would.
    QWidget* focus() const { return QApplication::focusWidget(); }
    void type(const QString& text) { QTest::keyClicks(focus(), text); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(focus(), k, m); }
    // The union of the ClipTitle1 control and the clip panel: the area the box is expected to
    // cover in every layout except the mini viewer.
    QRect clipPanelArea() const
    {
        return w.control(ControlName::ClipTitle1)->geometry().united(w.window->clipPanel()->geometry());
    }
};

}  // namespace

TEST(SearchIndexBuild, WaitsForTheWindowToShowThenBuildsOffItsThread)
{
    FakeWindow w;
    SearchIndexBuilder* builder = &w.viewer->searchIndex();
    EXPECT_FALSE(builder->started()) << "nothing before the window shows";
    EXPECT_EQ(w.window->findChild<SearchBox*>(), nullptr) << "the box is made when it first opens";
    w.window->show();
    // Just after show() returns the build has still not begun, so it must be queued for the event
    // loop rather than started by show().
    EXPECT_FALSE(builder->started()) << "the build waits for the event loop, after the window maps";
    ASSERT_TRUE(TestSupport::waitFor([&] { return builder->index() != nullptr; }));
    // A box made afterwards has the index at once.
    EXPECT_TRUE(w.viewer->searchOpening().box().hasIndex());
}

TEST_F(SearchFixture, CtrlFOrSlashOpensTheBoxOverTheClipPanelAndEscGivesTheKeysBack)
{
    // The player plays first so that Space, typed later, can be seen to leave the state alone
    // while the box is open and to pause it afterwards.
    player.setState(MediaPlayer::Playing);
    const int state = player.playState();
    // Each pair is a key and its modifiers: Ctrl+F first, then a plain slash.
    for (const auto& [k, m] : {std::pair{Qt::Key_F, Qt::ControlModifier}, std::pair{Qt::Key_Slash, Qt::NoModifier}}) {
        // Focus goes back to the window each round, because both shortcuts are tried from the
        // window itself.
        w.window->setFocus();
        key(k, m);
        ASSERT_TRUE(box->isVisible());
        EXPECT_EQ(box->geometry(), clipPanelArea());
        EXPECT_EQ(focus(), box->queryLine());
        // The box keeps the keys it types and moves with: Space, Up and Down
        // reach neither the pause nor the volume.
        const int volume = player.volume();
        // The query holds a space, so Space must reach the line as text rather than the player.
        type(QStringLiteral("sabbath binding"));
        key(Qt::Key_Down);
        EXPECT_EQ(box->queryLine()->text(), QStringLiteral("sabbath binding"));
        EXPECT_EQ(player.volume(), volume);
        EXPECT_EQ(player.playState(), state);
        key(Qt::Key_Escape);
        EXPECT_FALSE(box->isVisible());
        // Escape hands focus back to the window, which is what lets the next round and the final
        // Space reach the window's own keys.
        EXPECT_EQ(focus(), w.window);
    }
    key(Qt::Key_Space);
    EXPECT_EQ(player.playState(), MediaPlayer::Paused) << "Space pauses the player again";
}

TEST_F(SearchFixture, DoesNotOpenInFullScreenNorTakeATextBoxsKeys)
{
    QLineEdit* qaNum = w.window->questionNumberBox();
    w.viewer->questionSeries().endWaits();
    qaNum->setFocus();
    // With the whole text selected, the typed slash replaces it, so the line holds exactly "/" if
    // it took the key as text.
    qaNum->selectAll();
    key(Qt::Key_Slash);
    key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(qaNum->text(), QStringLiteral("/"));

    // The question box keeps the keys for its text; Tab away from the box closes it.
    QuestionBox* tanong = w.window->tanong();
    // The question box is shown first so that it can hold focus for the keys below.
    w.viewer->state().setQuestionShown(true);
    tanong->setFocus();
    key(Qt::Key_F, Qt::ControlModifier);
    key(Qt::Key_Slash);
    EXPECT_FALSE(box->isVisible());
    w.window->setFocus();
    key(Qt::Key_Slash);
    ASSERT_TRUE(box->isVisible());
    // Tab moves focus out of the query line, and losing focus closes the box.
    key(Qt::Key_Tab);
    EXPECT_FALSE(box->isVisible());

    w.window->setFocus();
    // In full screen, neither the shortcut nor the magnifier button opens the box; once full
    // screen ends, the button works again.
    player.setFullScreen(true);
    key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(box->isVisible());
    w.viewer->searchOpening().button()->click();
    EXPECT_FALSE(box->isVisible());
    player.setFullScreen(false);
    w.viewer->searchOpening().button()->click();
    EXPECT_TRUE(box->isVisible());
}

TEST_F(SearchFixture, EnterGoesToTheChosenResultAndFocusesItsButton)
{
    key(Qt::Key_F, Qt::ControlModifier);
    type(QStringLiteral("mga"));
    // The query must give more than six rows so that Down and Up have room to move.
    ASSERT_GT(box->results()->rowCount(), 6);
    EXPECT_EQ(box->currentRow(), 0);
    // From row 0, the moves Down, Down, Up go 0 → 1 → 2 → 1.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    ASSERT_EQ(box->currentRow(), 1);
    const SearchItem chosen = box->results()->result(1).item;
    // Only a CollectionClip result is looked up in a collection below.
    ASSERT_EQ(chosen.kind, SearchItem::Kind::CollectionClip);
    key(Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    const BibleCollection* tagalog = Catalogue::instance().collection(chosen.group);
    // The result's index is 1-based, hence the -1. QList::value gives an empty value when nothing
    // was navigated, so the check fails instead of reading past the list.
    EXPECT_EQ(w.fakes.webBrowser1->navigations.value(0), tagalog->clips[chosen.index - 1].address);
    EXPECT_EQ(w.viewer->state().clipMode(), tagalog->mode);
    // Focus ends on the clip panel's own button for the clip, numbered the same 1-based way.
    EXPECT_EQ(focus(), w.window->clipPanel()->button(chosen.index));

    // A topic on the strip's last page: the grid shows it, the strip stays
    // where the user left it.
    key(Qt::Key_Slash);
    const CatalogueTopic* last = Catalogue::instance().topic(60);
    // The exact title of the topic's third clip, so its button is number 3.
    type(last->clips[2].title);
    // The keypad Enter goes to the result just as Return does.
    key(Qt::Key_Enter);
    EXPECT_EQ(w.viewer->topicStrip().stripLeft(), 0);
    EXPECT_EQ(w.window->clipPanel()->title()->text(), last->title);
    EXPECT_EQ(focus(), w.window->clipPanel()->button(3));
    // The expected address joins the media base, the clip's key and this fixed suffix.
    EXPECT_EQ(player.URL(), w.viewer->state().mediaBase() + last->clips[2].key + QStringLiteral("64.wmv"));
}

TEST_F(SearchFixture, AClickGoesToTheResultAChannelAndAStationPlay)
{
    // Each case pairs a lowercase query with the exact title the player's model should show after
    // the click.
    const struct {
        const char* query;
        QString title;
    } cases[] = {{"daxmoor live 3", QStringLiteral("Daxmoor Live 3")}, {"dwiz", QStringLiteral("DWIZ")}};
    for (const auto& c : cases) {
        w.window->setFocus();
        key(Qt::Key_Slash);
        type(QString::fromUtf8(c.query));
        QListView* list = box->resultList();
        ASSERT_GT(box->results()->rowCount(), 0) << c.query;
        // Item clicks go to the list's viewport, at the centre of the first row's visual
        // rectangle.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(box->results()->index(0)).center());
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(player.model().title(), c.title) << c.query;
    }
    // Both results leave the viewer in the Radyo clip mode.
    EXPECT_EQ(w.viewer->state().clipMode(), ClipMode::Radyo);
}

TEST_F(SearchFixture, AQuestionNumberStartsTheSeriesThereAsTypingItWould)
{
    key(Qt::Key_F, Qt::ControlModifier);
    // The short form "q 123" is matched to the Question 123 result.
    type(QStringLiteral("q 123"));
    ASSERT_EQ(box->results()->result(0).item.title, QStringLiteral("Question 123"));
    key(Qt::Key_Return);
    // Going to the result fills the question number box just as typing the number would.
    EXPECT_EQ(w.window->questionNumberBox()->text(), QStringLiteral("123"));
    const QString address = w.viewer->questionSeries().address(123);
    // The player's address changes later, so the test waits for it.
    EXPECT_TRUE(TestSupport::waitFor([&] { return player.URL() == address; })) << player.URL().toStdString();

    // Past the last question, and a paste of 10,000 characters: "No match".
    key(Qt::Key_Slash);
    // One question number past the last, and one very long paste; each must give no rows and the
    // "No match" summary.
    for (const QString& text : {QStringLiteral("question 646"), QString(10000, u'x')}) {
        // insert() puts the whole text in with a single edit, where keyClicks would type 10,000
        // keys one at a time.
        box->queryLine()->clear();
        box->queryLine()->insert(text);
        EXPECT_EQ(box->results()->rowCount(), 0);
        EXPECT_EQ(box->summaryLabel()->text(), QStringLiteral("No match"));
    }
    // Checked after the loop, so it concerns the 10,000-character paste, which the line cut to
    // SearchBox::MaxQueryLength.
    EXPECT_EQ(box->queryLine()->text().size(), SearchBox::MaxQueryLength);
}

TEST_F(SearchFixture, TheMiniViewerHasTheBoxOverTheVideoAndTheMagnifierLiesWhereNoControlDoes)
{
    QAbstractButton* magnifier = w.viewer->searchOpening().button();
    for (const char* layout : {ControlName::SmallViewer, ControlName::MiniViewer, ControlName::LargeViewer}) {
        // Switches the layout by emitting the Click signal of the layout's button, found by its
        // object name.
        emit w.window->findChild<ButtonEx*>(QLatin1String(layout))->Click();
        ASSERT_TRUE(w.window->rect().contains(magnifier->geometry())) << layout;
        // Only the window's direct children are checked, and hidden ones and the box itself are
        // skipped.
        for (QWidget* other : w.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == magnifier || other == box || !other->isVisible())
                continue;
            EXPECT_FALSE(other->geometry().intersects(magnifier->geometry()))
                << layout << ": the magnifier lies on " << other->objectName().toStdString();
        }
        magnifier->click();
        // In the mini viewer the box covers the WMPnBrowserBox control; in the other layouts it
        // covers the clip panel area.
        const QRect expected = qstrcmp(layout, ControlName::MiniViewer) == 0
                                   ? w.control(ControlName::WMPnBrowserBox)->geometry()
                                   : clipPanelArea();
        EXPECT_EQ(box->geometry(), expected) << layout;
        EXPECT_TRUE(box->testAttribute(Qt::WA_NativeWindow)) << "it lies over the video's native window";
        // Escape closes the box before the next layout is tried.
        key(Qt::Key_Escape);
    }
}

TEST_F(SearchFixture, ScreenReadersHearTheResultsAndTheirCount)
{
    key(Qt::Key_F, Qt::ControlModifier);
    type(QStringLiteral("romanos"));
    const QString summary = box->summaryLabel()->text();
    EXPECT_EQ(summary, QStringLiteral("2 results"));
    // The query line's accessible description carries the same count as the summary label.
    EXPECT_EQ(box->queryLine()->accessibleDescription(), summary);
    EXPECT_FALSE(box->queryLine()->accessibleName().isEmpty());
    // Each row of the result list is a child of the list's accessible interface; the first is
    // checked by its Name.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box->resultList());
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->childCount(), 0);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name),
              QStringLiteral("Romanos, La Bibia Reina-Valera - El Nuevo Testamento"));
    // The magnifier button is announced as "Search".
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.viewer->searchOpening().button())->text(QAccessible::Name),
              QStringLiteral("Search"));
}

// Every clip of the catalogue, at each speed: its exact title finds it first
// (or, for a title two clips share, finds that title first), and going to it
// plays the address and shows the excerpt that its own button does.
TEST(SearchEveryClip, GoesThereExactlyAsItsOwnButtonAtEachSpeed)
{
    // One index serves every speed: it is built straight from the catalogue items and the last
    // question number.
    const SearchIndex index(SearchCatalogue::items(Catalogue::instance()), QuestionSeries::LastQuestion);
    // A fresh window for each speed from 1 to ButtonCount, so no state carries over between
    // speeds.
    for (int speed = 1; speed <= ConnectionSpeed::ButtonCount; ++speed) {
        FakeWindow w;
        w.viewer->connectionSpeed().choose(speed);
        ClipPanel& panel = *w.window->clipPanel();
        SearchActivation& activation = w.viewer->searchActivation();
        int clips = 0;
        for (int n = 1; n <= Catalogue::TopicCount; ++n) {
            const CatalogueTopic* topic = Catalogue::instance().topic(n);
            // k is 1-based like the clip buttons; `clips` counts every clip visited, over all
            // topics.
            for (int k = 1; k <= topic->clips.size(); ++k, ++clips) {
                const QString& title = topic->clips[k - 1].title;
                const SearchMatches m = index.match(title);
                ASSERT_FALSE(m.first.isEmpty()) << title.toStdString();
                // The first result must carry the exact title; when two clips share it, the first
                // may be the other clip, hence the search below.
                ASSERT_EQ(m.first[0].item.title, title) << n << "/" << k;
                // Finds the result for this very clip: the Clip kind, group n, index k.
                const auto found = std::find_if(m.first.begin(), m.first.end(), [&](const SearchResult& r) {
                    return r.item.kind == SearchItem::Kind::Clip && r.item.group == n && r.item.index == k;
                });
                ASSERT_NE(found, m.first.end()) << n << "/" << k;

                // The reference: the clip's own button on its own topic, with the address, excerpt
                // and visibility it leaves.
                w.viewer->loadTopic(n);
                panel.button(k)->click();
                const QString url = w.fakes.player->URL();
                const QString excerpt = panel.tanong()->text();
                const bool shown = !panel.tanong()->isHidden();

                // Another topic is loaded first, so activation must switch topics itself. 1 + n %
                // TopicCount is the next topic, and the last one wraps to 1 (n = TopicCount gives
                // 1 + 0).
                w.viewer->loadTopic(1 + n % Catalogue::TopicCount);
                activation.activate(found->item);
                EXPECT_EQ(w.fakes.player->URL(), url) << n << "/" << k;
                EXPECT_EQ(panel.tanong()->text(), excerpt) << n << "/" << k;
                EXPECT_EQ(!panel.tanong()->isHidden(), shown) << n << "/" << k;
                // The panel's title shows that activation loaded topic n.
                EXPECT_EQ(panel.title()->text(), topic->title);
            }
        }
        // The test expects 1320 clips over all topics.
        EXPECT_EQ(clips, 1320);
        // The last address ends in the chosen speed's code, so the speed took effect.
        EXPECT_TRUE(w.fakes.player->URL().endsWith(ConnectionSpeed::code(speed) + QStringLiteral(".wmv")))
            << w.fakes.player->URL().toStdString();
    }
}
