#include "catalogue/ClipButton.h"
#include "catalogue/ClipGrid.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/PanelUnits.h"
#include "catalogue/QuestionBox.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

struct Panel {
    QWidget window;
    QLabel* title = new QLabel(&window);
    QuestionBox* tanong = new QuestionBox(&window);
    ClipPanel* panel = new ClipPanel(title, tanong, &window);
};

}  // namespace

TEST(ClipGrid, EveryLayoutPlacesItsButtonsAndParksTheRest)
{
    struct Expect {
        GridId id;
        int capacity;
        QList<QRect> some;  // (k encoded as the list index of `buttons`)
        QList<int> buttons;
    };
    const QList<Expect> table = {
        {GridId::SixButtons, 6, {{20, 30, 1050, 880}, {2120, 930, 1050, 880}}, {1, 6}},
        {GridId::EightButtons, 8, {{2450, 30, 800, 880}, {20, 930, 800, 880}, {2450, 930, 800, 880}}, {4, 5, 8}},
        {GridId::TenButtons, 10, {{30, 24, 625, 870}, {665, 24, 625, 870}, {24, 930, 625, 870}, {2540, 930, 625, 870}},
         {1, 2, 6, 10}},
        {GridId::TwelveButtons, 12, {{30, 24, 521, 870}, {551, 24, 521, 870}, {2635, 930, 521, 870}}, {1, 2, 12}},
        {GridId::FifteenButtons, 15, {{20, 25, 620, 620}, {2540, 625, 620, 620}, {20, 1225, 620, 575}, {2540, 1225, 620, 575}},
         {1, 10, 11, 15}},
        {GridId::TwentyButtons, 20, {{30, 30, 610, 430}, {2550, 1380, 610, 430}}, {1, 20}},
        {GridId::TwentyFiveButtons, 25, {{30, 30, 610, 330}, {1290, 750, 610, 330}, {2550, 1470, 610, 330}}, {1, 13, 25}},
    };
    for (const Expect& e : table) {
        const ClipGrid& grid = clipGrid(e.id);
        SCOPED_TRACE(grid.name);
        EXPECT_EQ(grid.capacity(), e.capacity);
        Panel p;
        p.panel->applyGrid(e.id);
        for (int i = 0; i < e.buttons.size(); ++i)
            EXPECT_EQ(p.panel->button(e.buttons[i])->unitsRect(), e.some[i]) << "button " << e.buttons[i];
        for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
            const QRect r = p.panel->button(k)->unitsRect();
            EXPECT_EQ(r.top() == ClipPanel::ParkedTop, k > e.capacity) << k;
            if (k <= e.capacity) {
                // Every grid ends inside the panel's 1837.875 units, between 1800 and 1810.
                EXPECT_LE(r.top() + r.height(), 1810) << k;
            }
        }
        // Applying the same layout again leaves the same places.
        QList<QRect> before;
        for (int k = 1; k <= ClipPanel::SlotCount; ++k)
            before << p.panel->button(k)->unitsRect();
        p.panel->applyGrid(e.id);
        for (int k = 1; k <= ClipPanel::SlotCount; ++k)
            EXPECT_EQ(p.panel->button(k)->unitsRect(), before[k - 1]);
    }
}

TEST(ClipGrid, IrregularValues)
{
    // Twelve: the columns touch; Eight: the fourth column runs past the panel.
    const ClipGrid& twelve = clipGrid(GridId::TwelveButtons);
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(twelve.left(c) + twelve.width, twelve.left(c + 1));
    Panel p;
    p.panel->EightButtons();
    const QRect pixels = p.panel->button(8)->geometry();
    EXPECT_GT(pixels.right(), p.panel->width() - 1) << "button 8 is cut off at the panel's right edge";
    EXPECT_EQ(p.panel->button(4)->unitsRect().right() + 1, 3250);
}

TEST(ClipGrid, PanelUnitsConvertToPixels)
{
    // 15 horizontal units, 15 / 0.9549072 vertical units to a pixel.
    EXPECT_EQ(PanelUnits::toPixels({30, 30, 610, 330}), QRect(2, 2, 41, 21));
    EXPECT_EQ(PanelUnits::xToPixels(3180), 212);
    EXPECT_EQ(PanelUnits::yToPixels(1837.875), 117);
    EXPECT_GT(PanelUnits::yToPixels(ClipPanel::ParkedTop), 117) << "parked buttons lie below the panel";
}

TEST(ClipGrid, LayoutKeepsVisibilityAndParkedButtonsKeepTheirOtherValues)
{
    Panel p;
    p.panel->TwelveButtons();
    p.panel->button(5)->setVisible(false);
    const QRect twelfth = p.panel->button(12)->unitsRect();
    p.panel->SixButtons();
    EXPECT_TRUE(p.panel->button(5)->isHidden()) << "a layout never changes the visible flag";
    EXPECT_EQ(p.panel->button(5)->unitsRect().top(), 930);
    const QRect parked = p.panel->button(12)->unitsRect();
    EXPECT_EQ(parked.top(), ClipPanel::ParkedTop);
    EXPECT_EQ(parked.left(), twelfth.left());
    EXPECT_EQ(parked.size(), twelfth.size());
}

TEST(ClipButton, ShowsTheHandCursorWithItsHotspot)
{
    Panel p;
    const QCursor cursor = p.panel->button(1)->cursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(9, 1));
}
