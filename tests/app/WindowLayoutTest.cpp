/*
 * Loads the window's layout file and checks that FakeWindow's buttons were built from it: names,
 * parents, captions, fonts, places, skins and sizes. It also counts how many skin pictures are
 * decoded and how many are shared, and checks start-up choices and the stacking of background
 * buttons within their panels.
 */
#include "fakes/FakePlatform.h"
#include "widgets/ButtonEx.h"
#include "widgets/LayoutFile.h"
#include "widgets/SkinRenderer.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(WindowLayout, EverySkinnedButtonIsLoadedFromTheLayoutStore)
{
    // Read before the window is built, so the difference below covers all decoding done from here
    // on, including the window's construction.
    const int decodedBefore = SkinRenderer::decodedCount();
    FakeWindow w;
    LayoutFile layout;
    ASSERT_TRUE(layout.load(QStringLiteral(":/layout/window.ini")));
    const QList<ButtonEx*> buttons = w.window->findChildren<ButtonEx*>();
    // The totals asserted after the loop hold only for exactly 121 buttons.
    ASSERT_EQ(buttons.size(), 121);
    int custom = 0, pressed = 0, disabledSkins = 0, focusSkins = 0, downSkins = 0;
    QSet<qint64> pictures;
    int shown = 0;  // skins over all buttons, shared ones once per button
    for (ButtonEx* b : buttons) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_FALSE(b->objectName().isEmpty());
        EXPECT_EQ(b->Appearance(), 2);
        ASSERT_TRUE(b->SkinUp().has_value());
        EXPECT_FALSE(b->SkinUp()->isNull()) << "every button is drawn from its skin";
        EXPECT_TRUE(b->SkinOver().has_value());
        // The skin makes the button exactly as large as the layout says.
        const MemoryPropertyStore* stored = layout.find(b->objectName());
        ASSERT_NE(stored, nullptr);
        // A missing Width or Height reads as 0, which cannot match a real button's size.
        const QSize laidOut(stored->read("Width", 0).toInt(), stored->read("Height", 0).toInt());
        EXPECT_EQ(b->size(), laidOut);
        // skinSize turns the SkinUp picture's size into a button size, and that must agree with
        // the layout as well.
        EXPECT_EQ(ButtonEx::skinSize(b->SkinUp()->size()), laidOut);
        // The button's size follows SkinUp; its other skins are as large.
        for (const auto& skin : {b->SkinOver(), b->SkinDisabled(), b->SkinFocus(), b->SkinDown()}) {
            if (skin) {
                EXPECT_EQ(skin->size(), b->SkinUp()->size());
                pictures.insert(skin->cacheKey());
                ++shown;
            }
        }
        pictures.insert(b->SkinUp()->cacheKey());
        ++shown;
        custom += b->MousePointer() == 99;
        pressed += b->Value() == 0;
        disabledSkins += b->SkinDisabled().has_value();
        focusSkins += b->SkinFocus().has_value();
        downSkins += b->SkinDown().has_value();
    }
    EXPECT_EQ(custom, 116);
    EXPECT_EQ(pressed, 11);
    EXPECT_EQ(disabledSkins, 13);
    EXPECT_EQ(focusSkins, 8);
    EXPECT_EQ(downSkins, 1);
    // Decodes may not exceed the number of distinct pictures, so a picture shown on many buttons
    // is decoded once.
    EXPECT_LE(SkinRenderer::decodedCount() - decodedBefore, pictures.size())
        << "each skin picture is decoded once at most, however many buttons show it";
    // With 121 buttons each having at least SkinUp and SkinOver, shown is at least 242. Requiring
    // fewer distinct pictures than shown minus 100 means more than 100 skin uses are shared.
    EXPECT_LT(pictures.size(), shown - 100) << "the topic buttons share their skins";
}

TEST(WindowLayout, StoredCaptionsFontsAndPlaces)
{
    FakeWindow w;
    struct Expect {
        const char* name;
        const char* parent;
        const char* caption;
    };
    const Expect table[] = {
        {"ExitButton", "Vimora", "x"},          {"MinimizeButton", "Vimora", "_"},
        {"Sarado", "Vimora", "Vimora v4.5"},    {"SegBut01", "ButtonBox3", "1"},
        {"SegBut64", "ButtonBox3", "64"},       {"ScrolLeft", "ButtonBox1", "\u00D7"},
        {"ScrolRight", "ButtonBox1", "\u00D8"}, {"DaxmoorLive1", "LiveBcastBox", ""},
        {"Option3", "MdemSpdBox", ""},
    };
    for (const Expect& e : table) {
        SCOPED_TRACE(e.name);
        auto* b = w.control<ButtonEx>(e.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->parentWidget()->objectName(), e.parent);
        // Table captions are decoded as UTF-8 before comparing, so non-ASCII captions match as
        // text.
        EXPECT_EQ(b->Caption(), QString::fromUtf8(e.caption));
    }
    // pos() is relative to the parent, here ButtonBox3.
    EXPECT_EQ(w.control<ButtonEx>("SegBut64")->pos(), QPoint(1260, 0));
    EXPECT_EQ(w.control<ButtonEx>("ScrolLeft")->Font().family(), "Wingdings");
    EXPECT_TRUE(w.control<ButtonEx>("SegBut01")->Font().bold());
    EXPECT_EQ(w.control<ButtonEx>("DaxmoorLive1")->toolTip(), "Daxmoor Live 1");
    EXPECT_EQ(w.control<ButtonEx>("Option2")->toolTip(), "54 Kbps");
}

TEST(WindowLayout, StartUpChoosesSixtyFour)
{
    FakeWindow w;
    for (const char* name : {"Option1", "Option2", "Option4"})
        EXPECT_TRUE(w.control<ButtonEx>(name)->Enabled()) << name;
    // Of the four options, only Option3 is disabled after start-up.
    EXPECT_FALSE(w.control<ButtonEx>("Option3")->Enabled());
}

TEST(WindowLayout, BackgroundButtonsLieBeneathTheirPanelsButtons)
{
    FakeWindow w;
    for (const auto& [background, front] :
         {std::pair{"LiveBcastBgrnd", "DaxmoorLive1"}, std::pair{"MdemSpeedBack", "Option1"}}) {
        QWidget* panel = w.control(background)->parentWidget();
        const QObjectList kids = panel->children();
        // Qt stacks sibling widgets in children() order, with later ones drawn on top, so a lower
        // index means the background lies beneath.
        EXPECT_LT(kids.indexOf(w.control(background)), kids.indexOf(w.control(front))) << background;
    }
}
