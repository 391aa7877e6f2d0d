/*
 * Checks where the viewer's layouts put the window and its controls. Each Transition row names the
 * buttons clicked after start-up, the expected window frame in twips, the background picture and
 * the control places. The parameterised test replays those clicks through ButtonEx's Click signal
 * and compares the results. Further tests snapshot every named control and the window, to show
 * that choosing a layout again changes nothing and that a layout change keeps the player, the web
 * pane and the buttons' states. The last test brings a hidden window back through the icon menu
 * actions.
 */
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "widgets/ButtonEx.h"
#include "widgets/Units.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// A place the case expects: left, top and, where given, width and height.
struct Expected {
    // Looked up by object name through FakeWindow::control; a missing name fails the case.
    const char* control;
    // at() builds such a rect with width and height 0, and the test then compares only the
    // position.
    QRect rect;  // a null size: the place alone
};

// The window's frame in twips: left, top, width, height.
struct Frame {
    double left, top, width, height;
};

struct Transition {
    const char* name;
    // Because later clicks start from the layout the earlier ones left, a row can check what one
    // layout leaves behind for the next, as LargeAfterMini does.
    std::vector<const char*> buttons;  // clicked in this order after start-up
    // When nonzero, the background must equal PhotoStore's photo of this number, not just have the
    // size in picture.
    int photo;                         // the background's picture; 0 for the design picture
    QSize picture;
    // Each row's left is 9600 minus half its width, which centres the window on the screen; for
    // the large frame that is 9600 - 5965 = 3635 twips, with top 0.
    Frame frame;  // on a screen 19200 twips (1280 pixels) wide
    std::vector<Expected> places;
};

QRect at(int left, int top)
{
    return {left, top, 0, 0};
}
QRect frame(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

// A row lists only the controls it checks. A y of 1500 lies below the bottom of every frame here
// (the tallest, 8415 twips, is 561 pixels), so those controls sit outside the visible window.
const Transition kTransitions[] = {
    {"StartUp",
     {},
     0,
     {789, 558},
     {9600 - 11930 / 2.0, 0, 11930, 8415},
     {{"OrlaTitle", at(256, 14)},
      {"OrlaTitle2", at(360, 614)},
      {"WMP1", frame(0, 0, 496, 457)},
      {"WebBrowser2", frame(0, 0, 520, 446)},
      {"Tanong", at(28, 58)}}},
    {"Large",
     {"SmallViewer", "LargeViewer"},
     29,
     {789, 558},
     {9600 - 11930 / 2.0, 0, 11930, 8415},
     {{"AlwaysOnTop", at(758, 36)},
      {"SmallScrn", at(456, 706)},
      {"BigScrn", at(456, 720)},
      {"MiniViewerButtons", at(360, 632)},
      {"BibleButtonBox", at(7, 9)},
      {"OrlaTitle", at(256, 14)},
      {"OrlaTitle1", at(360, 598)},
      {"DisplayQuestion", at(9, 56)},
      {"Tanong", at(28, 58)},
      {"ButtonBox1", at(20, 250)},
      {"ClipTitle1", at(22, 281)},
      {"ClipButton", at(27, 304)},
      {"MinimizeButton", at(735, 15)},
      {"ExitButton", at(754, 15)},
      {"LiveBcastBox", at(26, 434)},
      {"QAContPlayBox", at(14, 520)},
      {"LinkBox", at(96, 512)},
      {"MdemSpdBox", at(253, 503)},
      {"LargeViewer", at(422, 706)},
      {"MiniViewer", at(752, 490)},
      {"WMPnBrowserBox", frame(260, 64, 496, 412)},
      {"WebBrowser1", frame(-12, -10, 520, 446)},
      {"WebBrowser2", frame(0, 0, 496, 412)},
      {"WMP1", frame(0, 0, 496, 412)},
      // Not named by the layout: where the small layout left it.
      {"OrlaTitle2", at(360, 1500)}}},
    {"Small",
     {"SmallViewer"},
     30,
     {492, 303},
     {9600 - 7400 / 2.0, 0, 7400, 4560},
     {{"BibleButtonBox", at(7, 1500)},
      {"OrlaTitle", at(256, 1500)},
      {"OrlaTitle2", at(360, 1500)},
      {"AlwaysOnTop", at(758, 1500)},
      {"SmallScrn", at(456, 1500)},
      {"BigScrn", at(456, 1500)},
      {"MiniViewerButtons", at(360, 1500)},
      {"DisplayQuestion", at(8, 16)},
      {"Tanong", at(29, 20)},
      {"ButtonBox1", at(20, 212)},
      {"ClipTitle1", at(254, 29)},
      {"OrlaTitle1", at(250, 10)},
      {"MinimizeButton", at(438, 12)},
      {"ExitButton", at(458, 12)},
      {"ClipButton", at(256, 50)},
      {"LiveBcastBox", at(255, 182)},
      {"QAContPlayBox", at(172, 264)},
      {"LinkBox", at(253, 256)},
      {"MdemSpdBox", at(25, 247)},
      {"LargeViewer", at(407, 259)},
      {"MiniViewer", at(451, 260)},
      {"WMPnBrowserBox", frame(29, 20, 210, 184)},
      {"WebBrowser1", frame(-12, -35, 232, 265)},
      {"WebBrowser2", frame(0, 0, 210, 184)},
      {"WMP1", frame(0, 0, 210, 229)},
      // Never moved by a layout.
      {"Clock", at(368, 504)},
      {"SmallViewer", at(728, 518)},
      {"ControlsShow", at(769, 426)}}},
    {"Mini",
     {"MiniViewer"},
     31,
     {259, 267},
     {9600 - 3950 / 2.0, 0, 3950, 4100},
     {{"BibleButtonBox", at(7, 1500)},
      {"OrlaTitle", at(256, 1500)},
      {"OrlaTitle1", at(360, 1500)},
      {"ButtonBox1", at(20, 1500)},
      {"LiveBcastBox", at(26, 1500)},
      {"MdemSpdBox", at(253, 1500)},
      {"LinkBox", at(96, 1500)},
      {"OrlaTitle2", at(16, 10)},
      {"MinimizeButton", at(208, 13)},
      {"ExitButton", at(228, 13)},
      {"DisplayQuestion", at(9, 33)},
      {"Tanong", at(28, 35)},
      {"AlwaysOnTop", at(10, 174)},
      {"SmallScrn", at(8, 193)},
      {"BigScrn", at(8, 208)},
      {"QAContPlayBox", at(24, 232)},
      {"MiniViewerButtons", at(105, 225)},
      {"WMPnBrowserBox", frame(29, 33, 210, 184)},
      {"WebBrowser1", frame(-12, -35, 232, 265)},
      {"WebBrowser2", frame(0, 0, 210, 184)},
      {"WMP1", frame(0, 0, 210, 229)},
      // Not named by the mini layout: their start-up places.
      {"ClipTitle1", at(22, 281)},
      {"ClipButton", at(27, 304)},
      {"LargeViewer", at(422, 706)}}},
    {"LargeAfterMini",
     {"MiniViewer", "BigScrn"},
     29,
     {789, 558},
     {9600 - 11930 / 2.0, 0, 11930, 8415},
     // OrlaTitle2 stays where the mini layout put it, under the Bible strip.
     {{"OrlaTitle2", at(16, 10)},
      {"BibleButtonBox", at(7, 9)},
      {"WMP1", frame(0, 0, 496, 412)},
      {"AlwaysOnTop", at(758, 36)},
      {"WMPnBrowserBox", frame(260, 64, 496, 412)}}},
    {"MiniAfterSmall",
     {"SmallViewer", "MiniViewer"},
     31,
     {259, 267},
     {9600 - 3950 / 2.0, 0, 3950, 4100},
     {{"ClipTitle1", at(254, 29)},
      {"ClipButton", at(256, 50)},
      {"LargeViewer", at(407, 259)},
      {"MiniViewer", at(451, 260)},
      {"OrlaTitle2", at(16, 10)}}},
    {"SmallFromMiniScreenButton",
     {"MiniViewer", "SmallScrn"},
     30,
     {492, 303},
     {9600 - 7400 / 2.0, 0, 7400, 4560},
     {{"OrlaTitle2", at(16, 1500)}, {"AlwaysOnTop", at(10, 1500)}, {"Tanong", at(29, 20)}}},
};

// Empty fixture; each run reads its row through GetParam.
class Layouts : public ::testing::TestWithParam<Transition> { };

TEST_P(Layouts, PlaceTheControlsAndTheWindow)
{
    const Transition& t = GetParam();
    FakeWindow w;
    w.window->show();
    // The window is moved only when buttons will be clicked, so a matching frame shows that the
    // layout placed the window itself rather than keeping where it was.
    if (!t.buttons.empty())
        w.window->move(100, 300);  // wherever the user dragged it
    for (const char* name : t.buttons)
        emit w.control<ButtonEx>(name)->Click();

    EXPECT_TRUE(w.window->isVisible());
    const QRect g = w.window->geometry();
    // Each twip field is converted on its own, so the expected width is twipsToPixels(width), not
    // the difference of two converted edges.
    EXPECT_EQ(g, QRect(Units::twipsToPixels(t.frame.left), Units::twipsToPixels(t.frame.top),
                       Units::twipsToPixels(t.frame.width), Units::twipsToPixels(t.frame.height)));
    EXPECT_EQ(w.window->backgroundPicture().size(), t.picture);
    // Photo 0, the start-up row, checks only the picture's size.
    if (t.photo) {
        EXPECT_EQ(w.window->backgroundPicture().toImage(), PhotoStore().Photo(t.photo).toImage());
    }

    for (const Expected& e : t.places) {
        QWidget* c = w.control(e.control);
        ASSERT_NE(c, nullptr) << e.control;
        EXPECT_EQ(c->pos(), e.rect.topLeft()) << e.control;
        // Rows built with at() have a null size and skip this; rows built with frame() compare
        // width and height too.
        if (!e.rect.size().isNull()) {
            EXPECT_EQ(c->size(), e.rect.size()) << e.control;
        }
    }
}

// Each row's name becomes the test name suffix, so names in kTransitions must be distinct and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Viewer, Layouts, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

// Every control's frame and visibility, the window's frame and background.
std::map<QString, QString> snapshot(const FakeWindow& w)
{
    std::map<QString, QString> s;
    // Unnamed widgets are skipped. Each named one maps to a single string of geometry, hidden and
    // enabled flags, so comparing two maps reports any change to any of them.
    for (QWidget* c : w.window->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty())
            continue;
        const QRect r = c->geometry();
        s[c->objectName()] = QStringLiteral("%1 %2 %3 %4 %5 %6")
                                 .arg(r.x())
                                 .arg(r.y())
                                 .arg(r.width())
                                 .arg(r.height())
                                 .arg(c->isHidden())
                                 .arg(c->isEnabled());
    }
    const QRect g = w.window->geometry();
    // The background is recorded by cacheKey, so the window must keep the same pixmap, not merely
    // one that looks equal.
    s[QStringLiteral("window")] = QStringLiteral("%1 %2 %3 %4 %5")
                                      .arg(g.x())
                                      .arg(g.y())
                                      .arg(g.width())
                                      .arg(g.height())
                                      .arg(w.window->backgroundPicture().cacheKey());
    return s;
}

// Counts the window's hides and shows.
struct ShowHideCounter : QObject {
    int hides = 0, shows = 0;
    // Returns false so every event still reaches the window; shows are counted but only hides are
    // checked below.
    bool eventFilter(QObject*, QEvent* e) override
    {
        hides += e->type() == QEvent::Hide;
        shows += e->type() == QEvent::Show;
        return false;
    }
};

TEST(Layouts, ChosenAgainChangesNothingAndAShownWindowIsNeverHidden)
{
    // Each button gets a fresh window: the first click picks the layout, and the second, the one
    // under test, must change nothing.
    for (const char* button : {"SmallViewer", "MiniViewer", "BigScrn"}) {
        FakeWindow w;
        w.window->show();
        emit w.control<ButtonEx>(button)->Click();
        const auto once = snapshot(w);
        ShowHideCounter counter;
        // Installed only after the first click, so only the repeated choice's events are counted.
        w.window->installEventFilter(&counter);
        emit w.control<ButtonEx>(button)->Click();
        EXPECT_EQ(snapshot(w), once) << button;
        // Rearranged with its drawing held back, not hidden and shown.
        EXPECT_EQ(counter.hides, 0) << button;
        EXPECT_TRUE(w.window->isVisible());
        EXPECT_TRUE(w.window->updatesEnabled());
    }
}

TEST(Layouts, LeaveThePlayerTheButtonsAndThePanesAsTheyWere)
{
    FakeWindow w;
    w.window->show();
    const QString page = QStringLiteral("http://videos.example/page.htm");
    // Sets up non-default state before any layout change: a page in WebBrowser1, the window made
    // topmost (which disables AlwaysOnTop) and stretch-to-fit turned off. The player's URL list is
    // copied for comparison.
    w.fakes.webBrowser1->Navigate(page);
    w.fakes.webBrowser1->setVisible(true);
    emit w.control<ButtonEx>("AlwaysOnTop")->Click();
    emit w.control<ButtonEx>("videoDefaultSize")->Click();
    const QStringList urls = w.fakes.player->urls;

    // Mini, small and large run in turn on one window, so each layout starts from the one before
    // it.
    for (const char* button : {"MiniViewer", "SmallScrn", "LargeViewer"}) {
        emit w.control<ButtonEx>(button)->Click();
        EXPECT_TRUE(w.fakes.webBrowser1->isVisibleTo(w.window)) << button;
        // Exactly one navigation means no layout reloaded the page.
        EXPECT_EQ(w.fakes.webBrowser1->navigations.size(), 1) << button;
        EXPECT_FALSE(w.control("AlwaysOnTop")->isEnabled());
        EXPECT_FALSE(w.fakes.player->stretchToFit());
        EXPECT_TRUE(w.control("videoFitToSize")->isEnabled());
        EXPECT_EQ(w.fakes.player->urls, urls);
        EXPECT_EQ(w.fakes.player->closeCount, 0);
        EXPECT_FALSE(w.control("ControlsShow")->isHidden());
    }
    // One topmost call across all three layout changes shows that none of them repeated it.
    EXPECT_TRUE(w.fakes.windows.topmost.size() == 1);
}

TEST(Layouts, TheIconMenuItemsBringAHiddenWindowBackInTheirLayout)
{
    const struct {
        const char* item;
        int widthTwips;
    } cases[] = {{"mnuTrayLarge", 11930}, {"mnuTrayMedium", 7400}, {"mnuTraySmall", 3950}};
    for (const auto& c : cases) {
        // Hidden by MinimizeButton, and by the system's minimise (which leaves
        // the window minimised as well as hidden): each item brings it back as
        // a window, not as a minimised one.
        for (const bool systemMinimise : {false, true}) {
            FakeWindow w;
            w.window->show();
            if (systemMinimise)
                w.window->setWindowState(Qt::WindowMinimized);
            else
                emit w.control<ButtonEx>("MinimizeButton")->Click();
            ASSERT_FALSE(w.window->isVisible());
            w.window->findChild<QAction*>(QLatin1String(c.item))->trigger();
            EXPECT_TRUE(w.window->isVisible()) << c.item;
            EXPECT_FALSE(w.window->windowState() & Qt::WindowMinimized) << c.item << " " << systemMinimise;
            EXPECT_EQ(w.window->width(), Units::twipsToPixels(c.widthTwips)) << c.item;
            // Top 0 matches the top of every frame in kTransitions.
            EXPECT_EQ(w.window->y(), 0);
        }
    }
}

}  // namespace
