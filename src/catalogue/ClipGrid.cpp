/*
 * Holds the seven clip-panel grids as one static table and answers where button k of a grid
 * stands. A button's row and column come from its 1-based number and the grid's column count; the
 * last row may take its own lefts and its own height.
 */
#include "catalogue/ClipGrid.h"

namespace {

const QList<ClipGrid>& grids()
{
    // Entries are listed in GridId order, since clipGrid indexes the table by the enum's value.
    static const QList<ClipGrid> table = {
        {GridId::SixButtons, "SixButtons", 3, 2, 1050, 880, {20, 1070, 2120}, {30, 930}, {}, 880},
        // The column steps are 800, 820 and 810; the fourth column runs 70 units past the panel.
        {GridId::EightButtons, "EightButtons", 4, 2, 800, 880, {20, 820, 1640, 2450}, {30, 930}, {}, 880},
        // The first column stands at 30 in the first row but at 24 in the second.
        {GridId::TenButtons,
         "TenButtons",
         5,
         2,
         625,
         870,
         {30, 665, 1290, 1915, 2540},
         {24, 930},
         {24, 665, 1290, 1915, 2540},
         870},
        {GridId::TwelveButtons, "TwelveButtons", 6, 2, 521, 870, {30, 551, 1072, 1593, 2114, 2635}, {24, 930}, {}, 870},
        // The third row is 575 high, not 620.
        {GridId::FifteenButtons,
         "FifteenButtons",
         5,
         3,
         620,
         620,
         {20, 650, 1280, 1910, 2540},
         {25, 625, 1225},
         {},
         575},
        {GridId::TwentyButtons,
         "TwentyButtons",
         5,
         4,
         610,
         430,
         {30, 660, 1290, 1920, 2550},
         {30, 480, 930, 1380},
         {},
         430},
        {GridId::TwentyFiveButtons,
         "TwentyFiveButtons",
         5,
         5,
         610,
         330,
         {30, 660, 1290, 1920, 2550},
         {30, 390, 750, 1110, 1470},
         {},
         330},
    };
    return table;
}

}  // namespace

int ClipGrid::left(int k) const
{
    // Example: in TenButtons (5 columns, 2 rows) k = 6 gives row 1, column 0, the last row, so its
    // left is 24, while k = 1 gives 30.
    const int row = (k - 1) / columns;
    const int column = (k - 1) % columns;
    if (row == rows - 1 && !lastRowLefts.isEmpty())
        return lastRowLefts.at(column);
    return lefts.at(column);
}

int ClipGrid::top(int k) const
{
    return tops.at((k - 1) / columns);
}

int ClipGrid::buttonHeight(int k) const
{
    // In FifteenButtons, k = 11 falls in row 2, the last, and gets 575; k = 1 to 10 get 620.
    return (k - 1) / columns == rows - 1 ? lastRowHeight : height;
}

const ClipGrid& clipGrid(GridId id)
{
    return grids().at(int(id));
}

std::optional<GridId> gridNamed(const QString& name)
{
    // A case-sensitive linear search; an unknown name gives nullopt.
    for (const ClipGrid& grid : grids()) {
        if (name == QLatin1String(grid.name))
            return grid.id;
    }
    return std::nullopt;
}
