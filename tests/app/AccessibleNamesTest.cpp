#include "bible/BibleLibrary.h"
#include "catalogue/ClipPanel.h"
#include "fakes/FakePlatform.h"
#include "widgets/ButtonEx.h"
#include "widgets/PictureBox.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {

// The name a screen reader reads out for the control.
QString spokenName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

}  // namespace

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
    // A question topic: the question numbers.
    w.window->loadTopic(40);
    EXPECT_EQ(names(1, 3), QStringList({"26", "27", "28"}));
    EXPECT_EQ(spokenName(panel.button(19)), "44");
    // A collection of the Bible strip names them anew.
    w.window->bibleLibrary()->load(1);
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
