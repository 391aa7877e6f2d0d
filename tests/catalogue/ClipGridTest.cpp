/*
 * Checks the clip panel's button grids. For each grid id, kGrids gives every button's expected
 * rectangle in panel units. The tests apply the grid to a fresh ClipPanel and compare each
 * button's unitsRect with that table, expecting the buttons past the grid's capacity at
 * ClipPanel::ParkedTop. Further tests pin the uneven values of the twelve- and eight-button grids,
 * the PanelUnits conversion to pixels, what a layout change keeps on a button, and the hand
 * cursor. Each test builds its own Panel, so no panel state carries from one test to the next.
 */
#include "catalogue/ClipButton.h"
#include "catalogue/ClipGrid.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/PanelUnits.h"
#include "catalogue/QuestionBox.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so window exists before the three children that take it
// as their parent, and destroying window takes them with it.
struct Panel {
    QWidget window;
    QLabel* title = new QLabel(&window);
    QuestionBox* tanong = new QuestionBox(&window);
    ClipPanel* panel = new ClipPanel(title, tanong, &window);
};

// Every place of every grid, (left, top, width, height) in panel units, button 1
// first, row by row, as the grids are listed.
const struct {
    GridId id;
    // Listed in button order, so places[k - 1] belongs to button k and the list's size is the
    // grid's capacity.
    QList<QRect> places;
} kGrids[] = {
    {GridId::SixButtons,
     {
         {20, 30, 1050, 880},
         {1070, 30, 1050, 880},
         {2120, 30, 1050, 880},
         {20, 930, 1050, 880},
         {1070, 930, 1050, 880},
         {2120, 930, 1050, 880},
     }},
    {GridId::EightButtons,
     {
         {20, 30, 800, 880},
         {820, 30, 800, 880},
         {1640, 30, 800, 880},
         {2450, 30, 800, 880},
         {20, 930, 800, 880},
         {820, 930, 800, 880},
         {1640, 930, 800, 880},
         {2450, 930, 800, 880},
     }},
    {GridId::TenButtons,
     {
         {30, 24, 625, 870},
         {665, 24, 625, 870},
         {1290, 24, 625, 870},
         {1915, 24, 625, 870},
         {2540, 24, 625, 870},
         {24, 930, 625, 870},
         {665, 930, 625, 870},
         {1290, 930, 625, 870},
         {1915, 930, 625, 870},
         {2540, 930, 625, 870},
     }},
    {GridId::TwelveButtons,
     {
         {30, 24, 521, 870},
         {551, 24, 521, 870},
         {1072, 24, 521, 870},
         {1593, 24, 521, 870},
         {2114, 24, 521, 870},
         {2635, 24, 521, 870},
         {30, 930, 521, 870},
         {551, 930, 521, 870},
         {1072, 930, 521, 870},
         {1593, 930, 521, 870},
         {2114, 930, 521, 870},
         {2635, 930, 521, 870},
     }},
    {GridId::FifteenButtons,
     {
         {20, 25, 620, 620},
         {650, 25, 620, 620},
         {1280, 25, 620, 620},
         {1910, 25, 620, 620},
         {2540, 25, 620, 620},
         {20, 625, 620, 620},
         {650, 625, 620, 620},
         {1280, 625, 620, 620},
         {1910, 625, 620, 620},
         {2540, 625, 620, 620},
         {20, 1225, 620, 575},
         {650, 1225, 620, 575},
         {1280, 1225, 620, 575},
         {1910, 1225, 620, 575},
         {2540, 1225, 620, 575},
     }},
    {GridId::TwentyButtons,
     {
         {30, 30, 610, 430},    {660, 30, 610, 430},    {1290, 30, 610, 430},   {1920, 30, 610, 430},
         {2550, 30, 610, 430},  {30, 480, 610, 430},    {660, 480, 610, 430},   {1290, 480, 610, 430},
         {1920, 480, 610, 430}, {2550, 480, 610, 430},  {30, 930, 610, 430},    {660, 930, 610, 430},
         {1290, 930, 610, 430}, {1920, 930, 610, 430},  {2550, 930, 610, 430},  {30, 1380, 610, 430},
         {660, 1380, 610, 430}, {1290, 1380, 610, 430}, {1920, 1380, 610, 430}, {2550, 1380, 610, 430},
     }},
    {GridId::TwentyFiveButtons,
     {
         {30, 30, 610, 330},     {660, 30, 610, 330},    {1290, 30, 610, 330},   {1920, 30, 610, 330},
         {2550, 30, 610, 330},   {30, 390, 610, 330},    {660, 390, 610, 330},   {1290, 390, 610, 330},
         {1920, 390, 610, 330},  {2550, 390, 610, 330},  {30, 750, 610, 330},    {660, 750, 610, 330},
         {1290, 750, 610, 330},  {1920, 750, 610, 330},  {2550, 750, 610, 330},  {30, 1110, 610, 330},
         {660, 1110, 610, 330},  {1290, 1110, 610, 330}, {1920, 1110, 610, 330}, {2550, 1110, 610, 330},
         {30, 1470, 610, 330},   {660, 1470, 610, 330},  {1290, 1470, 610, 330}, {1920, 1470, 610, 330},
         {2550, 1470, 610, 330},
     }},
};

}  // namespace

// For every grid: the capacity equals the table's count, and each placed button matches its row
// exactly and ends at or above 1810. Every button from capacity + 1 up to SlotCount sits at
// ParkedTop; with SixButtons that is button 7 onward.
TEST(ClipGrid, EveryLayoutPlacesItsButtonsAndParksTheRest)
{
    for (const auto& e : kGrids) {
        const ClipGrid& grid = clipGrid(e.id);
        // Adds the grid's name to any failure inside this loop, since one test covers all seven
        // grids.
        SCOPED_TRACE(grid.name);
        EXPECT_EQ(grid.capacity(), e.places.size());
        // A new panel per grid, so each grid is applied to a panel as constructed rather than to
        // the previous grid's places.
        Panel p;
        p.panel->applyGrid(e.id);
        for (int k = 1; k <= ClipPanel::SlotCount; ++k) {
            const QRect r = p.panel->button(k)->unitsRect();
            if (k <= e.places.size()) {
                EXPECT_EQ(r, e.places[k - 1]) << "button " << k;
                // Every grid ends inside the panel's 1837.875 units, between 1800 and 1810.
                EXPECT_LE(r.top() + r.height(), 1810) << k;
            } else {
                // Only the top is checked here; that a parked button keeps its left and size is
                // checked in LayoutKeepsVisibility….
                EXPECT_EQ(r.top(), ClipPanel::ParkedTop) << k;
            }
        }
        // Applying the same layout again leaves the same places.
        QList<QRect> before;
        // Takes every slot, parked ones included, so the second apply must move no button at all.
        for (int k = 1; k <= ClipPanel::SlotCount; ++k)
            before << p.panel->button(k)->unitsRect();
        p.panel->applyGrid(e.id);
        for (int k = 1; k <= ClipPanel::SlotCount; ++k)
            EXPECT_EQ(p.panel->button(k)->unitsRect(), before[k - 1]);
    }
}

// Pins values that do not follow the usual spacing, so a change that evens them out fails here.
TEST(ClipGrid, IrregularValues)
{
    // Twelve: the columns touch; Eight: the fourth column runs past the panel.
    const ClipGrid& twelve = clipGrid(GridId::TwelveButtons);
    // c runs 1 to 5 and compares each column with the next. With width 521: 30 + 521 = 551, 551 +
    // 521 = 1072, and so on up to 2635.
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(twelve.left(c) + twelve.width, twelve.left(c + 1));
    Panel p;
    // Switches the layout through the panel's own EightButtons slot rather than applyGrid.
    p.panel->EightButtons();
    const QRect pixels = p.panel->button(8)->geometry();
    // geometry() is in pixels; a right() beyond width() - 1 means the button reaches past the
    // panel's last pixel column.
    EXPECT_GT(pixels.right(), p.panel->width() - 1) << "button 8 is cut off at the panel's right edge";
    // right() is left + width - 1, so adding 1 gives the edge itself: 2450 + 800 = 3250.
    EXPECT_EQ(p.panel->button(4)->unitsRect().right() + 1, 3250);
}

// Worked values: 3180 / 15 = 212 pixels across, and 1837.875 / 15 × 0.9549072 ≈ 117 pixels down.
// In the rectangle, 30 units become 2 pixels both ways.
TEST(ClipGrid, PanelUnitsConvertToPixels)
{
    // 15 horizontal units, 15 / 0.9549072 vertical units to a pixel.
    EXPECT_EQ(PanelUnits::toPixels({30, 30, 610, 330}), QRect(2, 2, 41, 21));
    EXPECT_EQ(PanelUnits::xToPixels(3180), 212);
    EXPECT_EQ(PanelUnits::yToPixels(1837.875), 117);
    // The parked top must convert past 117, the panel's height in pixels, so parked buttons cannot
    // be seen.
    EXPECT_GT(PanelUnits::yToPixels(ClipPanel::ParkedTop), 117) << "parked buttons lie below the panel";
}

// Goes from twelve buttons to six with button 5 hidden in between.
TEST(ClipGrid, LayoutKeepsVisibilityAndParkedButtonsKeepTheirOtherValues)
{
    Panel p;
    p.panel->TwelveButtons();
    // Hidden before the switch, so the check below shows that applying a layout leaves this flag
    // alone.
    p.panel->button(5)->setVisible(false);
    const QRect twelfth = p.panel->button(12)->unitsRect();
    p.panel->SixButtons();
    EXPECT_TRUE(p.panel->button(5)->isHidden()) << "a layout never changes the visible flag";
    // In SixButtons, button 5 is in the second row, whose top is 930 in kGrids.
    EXPECT_EQ(p.panel->button(5)->unitsRect().top(), 930);
    const QRect parked = p.panel->button(12)->unitsRect();
    EXPECT_EQ(parked.top(), ClipPanel::ParkedTop);
    // Button 12 has no place in six, so it is parked. Its left (2635) and size (521 × 870) stay as
    // TwelveButtons set them.
    EXPECT_EQ(parked.left(), twelfth.left());
    EXPECT_EQ(parked.size(), twelfth.size());
}

TEST(ClipButton, ShowsTheHandCursorWithItsHotspot)
{
    Panel p;
    const QCursor cursor = p.panel->button(1)->cursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    // A bitmap cursor rather than a standard shape, with its hotspot at (9, 1).
    EXPECT_EQ(cursor.hotSpot(), QPoint(9, 1));
}
