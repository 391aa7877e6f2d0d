#include "app/PlayerKeys.h"
#include "assets/Endpoints.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "playback/QuestionSeries.h"
#include "widgets/ButtonEx.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What the keys act on: the player, and the page pane that a channel change hides.
struct Seen {
    int state;
    bool fullScreen;
    bool mute;
    int volume;
    QString url;
    bool pageShown;

    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    return out << "state " << s.state << ", full screen " << s.fullScreen << ", mute " << s.mute << ", volume "
               << s.volume << ", " << s.url.toStdString() << ", page " << (s.pageShown ? "shown" : "hidden");
}

const QString kClip = QStringLiteral("http://media.example/vu/vu1/vu1-64.wmv");
const QString kLive1 = QString::fromLatin1(Endpoints::HarrowgateLive1);
const QString kDaxmoor1 = QString::fromLatin1(Endpoints::DaxmoorLive1);
const QString kDaxmoor2 = QString::fromLatin1(Endpoints::DaxmoorLive2);
const QString kDaxmoor3 = QString::fromLatin1(Endpoints::DaxmoorLive3);
constexpr int Playing = MediaPlayer::Playing;
constexpr int Paused = MediaPlayer::Paused;
constexpr int Transitioning = MediaPlayer::Transitioning;

// A shown, active window on fakes, its player playing topic 1's first clip
// unless a case says otherwise.
struct KeysFixture : ::testing::Test {
    FakeWindow w;
    FakeMediaPlayer& player = *w.fakes.player;

    void SetUp() override
    {
        // A text typed into the question number would start the series, whose
        // wait for the fake player never ends.
        w.viewer->questionSeries().endWaits();
        w.window->show();
        w.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
    }

    void put(const Seen& s)
    {
        player.setURL(s.url);
        player.setState(s.state);
        player.setFullScreen(s.fullScreen);
        player.setMute(s.mute);
        player.setVolume(s.volume);
        w.fakes.webBrowser1->setVisible(s.pageShown);
    }

    Seen seen() const
    {
        return {player.playState(), player.fullScreen(), player.mute(),
                player.volume(),    player.URL(),        w.fakes.webBrowser1->isVisible()};
    }

    // A key as the user presses it: to the control that has the focus.
    void press(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        focus->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(focus->hasFocus()) << focus->objectName().toStdString();
        QTest::keyClick(focus, key, modifiers);
    }
};

}  // namespace

TEST_F(KeysFixture, EachPlayerKeyActsAsTheControlItStandsFor)
{
    const Seen base{Playing, false, false, 50, kClip, true};
    const auto with = [&](auto change) {
        Seen s = base;
        change(s);
        return s;
    };
    const struct {
        Qt::Key key;
        Seen before;
        Seen after;
    } cases[] = {
        {Qt::Key_Space, base, with([](Seen& s) { s.state = Paused; })},
        {Qt::Key_Space, with([](Seen& s) { s.state = Paused; }), base},
        {Qt::Key_F, base, with([](Seen& s) { s.fullScreen = true; })},
        {Qt::Key_F, with([](Seen& s) { s.fullScreen = true; }), base},
        {Qt::Key_Escape, with([](Seen& s) { s.fullScreen = true; }), base},
        {Qt::Key_Escape, base, base},
        {Qt::Key_M, base, with([](Seen& s) { s.mute = true; })},
        {Qt::Key_M, with([](Seen& s) { s.mute = true; }), base},
        {Qt::Key_Up, base, with([](Seen& s) { s.volume = 55; })},
        {Qt::Key_Up, with([](Seen& s) { s.volume = 98; }), with([](Seen& s) { s.volume = 100; })},
        {Qt::Key_Down, base, with([](Seen& s) { s.volume = 45; })},
        {Qt::Key_Down, with([](Seen& s) { s.volume = 3; }), with([](Seen& s) { s.volume = 0; })},
        // The channels as the buttons order them, round from the last to the first.
        {Qt::Key_PageDown, with([](Seen& s) { s.url = kDaxmoor1; }), with([](Seen& s) {
             s.url = kDaxmoor2;
             s.state = Transitioning;
             s.pageShown = false;
         })},
        {Qt::Key_PageUp, with([](Seen& s) { s.url = kDaxmoor2; }), with([](Seen& s) {
             s.url = kDaxmoor1;
             s.state = Transitioning;
             s.pageShown = false;
         })},
        {Qt::Key_PageDown, with([](Seen& s) { s.url = kDaxmoor3; }), with([](Seen& s) {
             s.url = kLive1;
             s.state = Transitioning;
             s.pageShown = false;
         })},
        {Qt::Key_PageUp, with([](Seen& s) { s.url = kLive1; }), with([](Seen& s) {
             s.url = kDaxmoor3;
             s.state = Transitioning;
             s.pageShown = false;
         })},
        // From a clip: the first channel forward, the last backward.
        {Qt::Key_PageDown, base, with([](Seen& s) {
             s.url = kLive1;
             s.state = Transitioning;
             s.pageShown = false;
         })},
        {Qt::Key_PageUp, base, with([](Seen& s) {
             s.url = kDaxmoor3;
             s.state = Transitioning;
             s.pageShown = false;
         })},
    };
    // The focus on a skinned button, which turns no key into a click.
    auto* full = w.control<ButtonEx>("VideoFull");
    int clicks = 0;
    QObject::connect(full, &ButtonEx::Click, [&] { ++clicks; });
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString() + " from " + ::testing::PrintToString(c.before));
        put(c.before);
        press(full, c.key);
        EXPECT_EQ(seen(), c.after);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(KeysFixture, EveryBindingIsAnActionOfTheWindow)
{
    QStringList keys;
    for (const PlayerKeys::Binding& b : PlayerKeys::bindings()) {
        auto* action = w.window->findChild<QAction*>(QLatin1String(b.action));
        ASSERT_NE(action, nullptr) << b.action;
        EXPECT_EQ(action->shortcut(), b.key);
        EXPECT_TRUE(w.window->actions().contains(action)) << b.action;
        const QList<QKeySequence> repeating = {QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Down),
                                               QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right)};
        EXPECT_EQ(action->autoRepeat(), repeating.contains(b.key)) << b.action;
        keys << b.key.toString();
    }
    EXPECT_EQ(keys, QStringList({"Space", "F", "Esc", "M", "Up", "Down", "PgDown", "PgUp", "Left", "Right"}));
}

TEST_F(KeysFixture, LeftAndRightSeekTenSecondsInARecordedClipOnly)
{
    const struct {
        QString url;
        MediaPlayer::Progress progress;  // time, length, seekable
        Qt::Key key;
        QList<qint64> seeks;
    } cases[] = {
        {kClip, {30000, 120000, true}, Qt::Key_Right, {40000}},
        {kClip, {30000, 120000, true}, Qt::Key_Left, {20000}},
        {kClip, {4000, 120000, true}, Qt::Key_Left, {0}},
        {kClip, {115000, 120000, true}, Qt::Key_Right, {120000}},
        // Nothing to seek in: no length, not seekable, a live stream or station.
        {kClip, {30000, 0, true}, Qt::Key_Right, {}},
        {kClip, {30000, 120000, false}, Qt::Key_Right, {}},
        {kDaxmoor1, {30000, 120000, true}, Qt::Key_Right, {}},
        {QStringLiteral("mms://radio1.streaming.example/dzrh"), {30000, 120000, true}, Qt::Key_Left, {}},
    };
    auto* full = w.control<ButtonEx>("VideoFull");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString() + " " + QKeySequence(c.key).toString().toStdString() + " at "
                     + std::to_string(c.progress.timeMs));
        put({Playing, false, false, 50, c.url, false});
        player.shownProgress = c.progress;
        player.seeks.clear();
        press(full, c.key);
        // As vectors: Qt's own comparison hands a null pointer to memcmp when
        // an empty list that never held anything meets a cleared one.
        EXPECT_EQ(std::vector<qint64>(player.seeks.begin(), player.seeks.end()),
                  std::vector<qint64>(c.seeks.begin(), c.seeks.end()));
    }
    // The question number's box keeps them for its cursor.
    put({Playing, false, false, 50, kClip, false});
    player.shownProgress = {30000, 120000, true};
    player.seeks.clear();
    press(w.control<QLineEdit>("QANum"), Qt::Key_Left);
    EXPECT_TRUE(player.seeks.isEmpty());
}

TEST_F(KeysFixture, KeysStayWithTheFocusedControlThatUsesThem)
{
    const Seen start{Playing, false, false, 50, kClip, false};

    // A one-line text box types and edits with them; it has no use for Up and
    // the Page keys, which still act.
    auto* qaNum = w.control<QLineEdit>("QANum");
    put(start);
    for (Qt::Key key : {Qt::Key_F, Qt::Key_M, Qt::Key_Space, Qt::Key_Escape})
        press(qaNum, key);
    EXPECT_EQ(qaNum->text(), "0fm ");
    EXPECT_EQ(seen(), start);
    press(qaNum, Qt::Key_Up);
    EXPECT_EQ(player.volume(), 55);

    // The question box, several lines, scrolls with the arrows and Page keys too.
    put(start);
    auto* tanong = w.control<QuestionBox>("Tanong");
    w.viewer->state().setQuestionShown(true);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_M, Qt::Key_Up, Qt::Key_PageDown})
        press(tanong, key);
    EXPECT_EQ(seen(), start);

    // A browser pane keeps every player key for its page.
    put(start);
    w.fakes.webBrowser2->setVisible(true);
    w.fakes.webBrowser2->setFocusPolicy(Qt::StrongFocus);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_F, Qt::Key_M, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp})
        press(w.fakes.webBrowser2, key);
    EXPECT_EQ(seen(), start);
    // The pane's containers do not: with the focus back in the window the keys act.
    press(w.control("VideoFull"), Qt::Key_M);
    EXPECT_TRUE(player.mute());
    EXPECT_EQ(player.pauseToggles, 0);
}

TEST_F(KeysFixture, SpaceAndEnterOnAFocusedClipButtonPlayItsClipAsAClickDoes)
{
    ClipPanel& panel = *w.window->clipPanel();
    QTest::mouseClick(panel.button(3), Qt::LeftButton);
    ASSERT_EQ(player.urls.size(), 2);  // the start-up stream, then the clip
    const QString clicked = player.urls.back();
    EXPECT_TRUE(clicked.contains(panel.slot(3).Path));

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
        player.urls.clear();
        player.setState(Playing);
        press(panel.button(3), k.key, k.modifiers);
        EXPECT_EQ(player.urls, QStringList{clicked});
        EXPECT_EQ(player.pauseToggles, 0);
    }

    // A held Enter plays the clip once.
    player.urls.clear();
    panel.button(3)->setFocus();
    QTest::keyPress(panel.button(3), Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(panel.button(3), &repeat);
    QTest::keyRelease(panel.button(3), Qt::Key_Return);
    EXPECT_EQ(player.urls.size(), 1);

    // Other player keys act from a focused clip button.
    press(panel.button(3), Qt::Key_M);
    EXPECT_TRUE(player.mute());
}

TEST_F(KeysFixture, AnOpenMenuKeepsItsKeys)
{
    put({Playing, false, false, 50, kClip, false});
    auto* menu = w.window->findChild<QMenu*>(QStringLiteral("mnutray"));
    ASSERT_NE(menu, nullptr);
    menu->popup(w.window->mapToGlobal(QPoint(100, 100)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // M last: it is the menu's own key for its third item, which closes it.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_PageDown, Qt::Key_M})
        QTest::keyClick(menu, key);
    EXPECT_EQ(player.pauseToggles, 0);
    EXPECT_FALSE(player.mute());
    EXPECT_EQ(player.URL(), kClip);
    menu->hide();
}

// Tab walks only what is in view: a topic button scrolled out of the strip, or a
// control placed beyond the window's edge, takes no stop; the clip grid is
// reached in a few dozen presses and Shift+Tab walks back the same way.
TEST(PlayerKeys, TabStopsOnlyAtControlsInView)
{
    FakeWindow w;
    MainWindow& win = *w.window;
    win.show();
    QApplication::setActiveWindow(&win);
    win.setFocus();
    const auto inView = [&win](QWidget* at) { return at && at->window() == &win && !at->visibleRegion().isEmpty(); };
    QStringList forward;
    int toGrid = -1;
    for (int press = 1; press <= 200 && toGrid < 0; ++press) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &win, Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(inView(at)) << "press " << press << " went to " << (at ? qPrintable(at->objectName()) : "nothing");
        forward << at->objectName();
        if (at->objectName() == QLatin1String("ClipButton1"))
            toGrid = press;
    }
    EXPECT_GT(toGrid, 0) << "Tab never reached the clip grid";
    EXPECT_LT(toGrid, 80);
    EXPECT_FALSE(forward.contains(QStringLiteral("SegBut09"))) << "scrolled out of the strip";
    EXPECT_TRUE(forward.contains(QStringLiteral("SegBut08")));
    EXPECT_FALSE(forward.contains(QStringLiteral("LargeViewer"))) << "beyond the window's edge";
    QStringList backward;
    for (qsizetype i = 1; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(backward, forward.mid(0, forward.size() - 1));
}
