#include "bible/BibleLibrary.h"
#include "catalogue/ClipPanel.h"
#include "fakes/FakePlatform.h"
#include "widgets/ButtonEx.h"
#include "widgets/OutOfView.h"
#include "widgets/PictureBox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

// The name a screen reader reads out for the control.
QString spokenName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Every interface a screen reader reaches from the window, walking its children.
void walk(QAccessibleInterface* face, QList<QAccessibleInterface*>& out)
{
    out << face;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* c = face->child(i);
        EXPECT_NE(c, nullptr);
        if (c)
            walk(c, out);
    }
}

QList<QAccessibleInterface*> reachable(QWidget* window)
{
    QList<QAccessibleInterface*> list;
    walk(QAccessible::queryAccessibleInterface(window), list);
    return list;
}

QString nameOf(const QAccessibleInterface* f)
{
    return f->object() ? f->object()->objectName() : QStringLiteral("<no object>");
}

}  // namespace

TEST(AccessibleNames, TheQuestionBoxesAreNamed)
{
    FakeWindow w;
    auto* qaNum = w.control<QLineEdit>("QANum");
    EXPECT_EQ(spokenName(qaNum), "Question number");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(qaNum)->text(QAccessible::Description), qaNum->toolTip());
    EXPECT_EQ(spokenName(w.control("Tanong")), "Question box");
}

// In each viewer: what a screen reader reaches is all in view and named, the
// buttons are push buttons (the pictures nothing handles are pictures), and
// what is parked is not there.
TEST(AccessibleNames, EachViewerShowsOnlyWhatIsInViewAndNamesIt)
{
    FakeWindow w;
    w.window->show();
    const struct {
        const char* layoutButton;
        const char* parked;  // a control the viewer parks
        const char* shown;   // and one it shows
    } viewers[] = {
        {nullptr, "Vimora1", "VimoraLive1"},
        {"SmallViewer", "SmallScrn", "ClipButton"},
        {"MiniViewer", "LinkBox", "MiniViewerButtons"},
        {"BigScrn", "Vimora1", "ClipButton12"},
    };
    for (const auto& v : viewers) {
        SCOPED_TRACE(v.layoutButton ? v.layoutButton : "start-up");
        if (v.layoutButton)
            w.control<ButtonEx>(v.layoutButton)->click();
        QSet<QObject*> objects;
        int buttons = 0;
        for (QAccessibleInterface* f : reachable(w.window)) {
            objects << f->object();
            auto* widget = qobject_cast<QWidget*>(f->object());
            ASSERT_NE(widget, nullptr);
            EXPECT_FALSE(OutOfView::isOutOfReach(widget)) << nameOf(f).toStdString();
            if (!widget->isVisible())
                continue;
            EXPECT_FALSE(f->state().invisible) << nameOf(f).toStdString();
            const bool control = f->state().focusable || f->role() == QAccessible::Button;
            if (control) {
                EXPECT_FALSE(f->text(QAccessible::Name).isEmpty()) << nameOf(f).toStdString();
            }
            if (auto* b = qobject_cast<ButtonEx*>(widget)) {
                EXPECT_EQ(f->role(), b->hasClickAction() ? QAccessible::Button : QAccessible::Graphic)
                    << nameOf(f).toStdString();
                buttons += f->role() == QAccessible::Button;
            }
        }
        EXPECT_GT(buttons, 5);
        EXPECT_FALSE(objects.contains(w.control(v.parked))) << v.parked;
        EXPECT_TRUE(objects.contains(w.control(v.shown))) << v.shown;
    }
    // The backgrounds and title pictures are no buttons.
    for (const char* picture : {"LiveBcastBgrnd", "OrlaTitle"})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w.control(picture))->role(), QAccessible::Graphic) << picture;
}

// A button that can be pressed but has no tooltip is named by what it does;
// these are all of them.
TEST(AccessibleNames, ButtonsWithoutATooltipAreNamedByWhatTheyDo)
{
    FakeWindow w;
    const std::map<QString, QString> untipped = {{"OrlaTitle2", "Turn on the player's menu"}};
    for (ButtonEx* b : w.window->findChildren<ButtonEx*>()) {
        if (!b->toolTip().isEmpty() || !b->hasClickAction())
            continue;
        const auto named = untipped.find(b->objectName());
        ASSERT_NE(named, untipped.end()) << b->objectName().toStdString();
        EXPECT_EQ(spokenName(b), named->second);
    }
}

TEST(AccessibleNames, ThePressOfALiveButtonPlaysItsStreamAndAlwaysOnTopIsAToggle)
{
    FakeWindow w;
    w.window->show();
    const qsizetype before = w.fakes.player->urls.size();
    QAccessibleInterface* live = QAccessible::queryAccessibleInterface(w.control("VimoraLive1"));
    ASSERT_EQ(live->role(), QAccessible::Button);
    live->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_GT(w.fakes.player->urls.size(), before);
    emit w.control<ButtonEx>("VimoraLive1")->Click();
    EXPECT_EQ(w.fakes.player->urls.last(), w.fakes.player->urls.at(before)) << "the same as a click";

    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(w.control("AlwaysOnTop"));
    EXPECT_TRUE(top->state().checkable);
    EXPECT_FALSE(top->state().checked);
    top->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(top->state().checked);
    EXPECT_TRUE(top->state().disabled);
    EXPECT_EQ(w.fakes.windows.topmost.size(), 1);
    // Disabled, a press does nothing more.
    top->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.fakes.windows.topmost.size(), 1);
}

TEST(AccessibleNames, TabStopsOnlyOnWhatCanBePressedOrTypedInto)
{
    FakeWindow w;
    w.window->show();
    QApplication::setActiveWindow(w.window);
    QWidget* first = nullptr;
    QSet<QWidget*> stops;
    for (int i = 0; i < 400; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.window, Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        if (at == first)
            break;
        if (!first)
            first = at;
        stops << at;
        const std::string name = at->objectName().toStdString();
        EXPECT_FALSE(OutOfView::isOutOfReach(at)) << name;
        if (auto* b = qobject_cast<ButtonEx*>(at)) {
            EXPECT_TRUE(b->hasClickAction()) << name;
        }
        EXPECT_FALSE(spokenName(at).isEmpty()) << name;
    }
    EXPECT_TRUE(stops.contains(w.control("VimoraLive1")));
    EXPECT_FALSE(stops.contains(w.control("Vimora1"))) << "parked with the mini viewer's buttons";
    EXPECT_TRUE(stops.contains(w.control("QANum")));
    EXPECT_FALSE(stops.contains(w.control("LiveBcastBgrnd")));
}

TEST(AccessibleNames, PictureButtonsAndPanelsAreNamed)
{
    FakeWindow w;
    const struct {
        const char* control;
        const char* name;
    } sample[] = {
        {"ExitButton", "Exit"},
        {"AlwaysOnTop", "Always On Top"},
        {"VideoFull", "WMP Full Screen (press ESC to return)"},
        {"DaxmoorLive1", "Daxmoor Live 1"},
        {"Vimora1", "Harrowgate TV Live 1"},
        {"OrlaTitle", "Vimora"},
        {"LiveBcastBgrnd", "Live channels"},
        {"ClipButton", "Clips"},
        {"ButtonBox1", "Topics"},
        {"BibleButtonBox", "Bible collections"},
        {"LiveBcastBox", "Live channels"},
        {"MdemSpdBox", "Connection speed"},
        {"LinkBox", "Links"},
        {"QAContPlayBox", "Question series"},
        {"WMPnBrowserBox", "Video"},
    };
    for (const auto& s : sample) {
        QWidget* c = w.control(s.control);
        ASSERT_NE(c, nullptr) << s.control;
        EXPECT_EQ(spokenName(c), s.name) << s.control;
    }
    // The topic buttons take the tooltips that start-up gives them.
    auto* seg = w.control<ButtonEx>("SegBut05");
    EXPECT_FALSE(seg->toolTip().isEmpty());
    EXPECT_EQ(spokenName(seg), seg->toolTip());

    // No picture button and no panel of the window goes unnamed.
    for (ButtonEx* b : w.window->findChildren<ButtonEx*>())
        EXPECT_FALSE(spokenName(b).isEmpty()) << b->objectName().toStdString();
    for (QWidget* panel : w.window->findChildren<PictureBox*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(spokenName(panel).isEmpty()) << panel->objectName().toStdString();
}

TEST(AccessibleNames, ClipButtonsTakeTheNamesOfWhatTheLastLoadPutThere)
{
    FakeWindow w;
    ClipPanel& panel = *w.window->clipPanel();
    const auto names = [&](int from, int to) {
        QStringList list;
        for (int k = from; k <= to; ++k)
            list << spokenName(panel.button(k));
        return list;
    };
    // Topic 1 at start-up: each clip's title, which is also its tooltip.
    const QStringList topic1 = names(1, 12);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_FALSE(topic1[k - 1].isEmpty()) << k;
        EXPECT_EQ(topic1[k - 1], panel.button(k)->toolTip()) << k;
    }
    // The parked ones are not among the panel's children until a topic
    // places them.
    QAccessibleInterface* clips = QAccessible::queryAccessibleInterface(w.control("ClipButton"));
    EXPECT_EQ(clips->indexOfChild(QAccessible::queryAccessibleInterface(panel.button(19))), -1);
    // A question topic: the question numbers.
    w.viewer->loadTopic(40);
    EXPECT_GE(clips->indexOfChild(QAccessible::queryAccessibleInterface(panel.button(19))), 0);
    EXPECT_EQ(names(1, 3), QStringList({"26", "27", "28"}));
    EXPECT_EQ(spokenName(panel.button(19)), "44");
    // A collection of the Bible strip names them anew.
    w.viewer->bible().load(1);
    const QStringList collection = names(1, 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(collection[k - 1], panel.button(k)->toolTip()) << k;
        EXPECT_NE(collection[k - 1], QString::number(25 + k)) << k;
    }
}

TEST(AccessibleNames, AButtonWithoutATooltipIsNamedByItsCaption)
{
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {{"&Play", "Play"}, {"A&&B", "A&B"}, {"&&&X", "&X"}, {"End&", "End"}, {"", ""}};
    for (const auto& c : cases) {
        ButtonEx b;
        b.setCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(spokenName(&b), c.name) << c.caption;
        b.setToolTip(QStringLiteral("Tip"));
        EXPECT_EQ(spokenName(&b), "Tip") << c.caption;
    }
}

// Tab walks the panels in the order they are seen, top down and each from the
// left, and each panel's controls row by row; Shift+Tab walks back the same
// way. The window itself holds the keys at start: no control is focused yet.
TEST(AccessibleNames, TabWalksThePanelsInTheOrderSeen)
{
    FakeWindow w;
    w.window->show();
    QApplication::setActiveWindow(w.window);
    EXPECT_EQ(QApplication::focusWidget(), w.window);
    const auto walk = [&](Qt::Key key) {
        QList<QWidget*> stops;
        for (int i = 0; i < 400; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget* at = QApplication::focusWidget();
            if (!stops.isEmpty() && at == stops.first())
                break;
            stops << at;
        }
        return stops;
    };
    const QList<QWidget*> forth = walk(Qt::Key_Tab);
    QStringList panels;
    for (QWidget* at : forth) {
        QWidget* panel = at;
        while (panel->parentWidget() != w.window)
            panel = panel->parentWidget();
        if (panels.isEmpty() || panels.last() != panel->objectName())
            panels << panel->objectName();
    }
    const QStringList seen = {"BibleButtonBox", "MinimizeButton",  "ExitButton",   "videoDefaultSize", "VideoFull",
                              "AlwaysOnTop",    "DisplayQuestion", "SearchButton", "ButtonBox1",       "ClipButton",
                              "ControlsShow",   "LiveBcastBox",    "MiniViewer",   "QAContPlayBox",    "LinkBox",
                              "MdemSpdBox",     "Sarado",          "SmallViewer"};
    EXPECT_EQ(panels, seen);
    // The clip grid row by row, the question box after its play button.
    const auto index = [&](const char* name) { return forth.indexOf(w.control(name)); };
    EXPECT_LT(index("ClipButton6"), index("ClipButton7"));
    EXPECT_EQ(index("ClipButton7"), index("ClipButton6") + 1);
    EXPECT_EQ(index("QANum"), index("QAContPlay") + 1);
    EXPECT_EQ(index("BibleScrollRight"), index("BibleScrollLeft") + 1);

    // Shift+Tab from the first stop: the last, then back the same way.
    QList<QWidget*> back = walk(Qt::Key_Backtab);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, forth);
}
