#pragma once

#include <QList>
#include <QString>
#include <optional>

// The seven hand-set grids of the clip panel, in panel units. Their irregular
// values (column steps, a shifted first column, a shorter last row) are part of them.
enum class GridId {
    SixButtons,
    EightButtons,
    TenButtons,
    TwelveButtons,
    FifteenButtons,
    TwentyButtons,
    TwentyFiveButtons
};

struct ClipGrid {
    GridId id;
    const char* name;
    int columns;
    int rows;
    int width;
    int height;
    QList<int> lefts;         // column lefts
    QList<int> tops;          // row tops
    QList<int> lastRowLefts;  // where the last row's columns differ, else empty
    int lastRowHeight;        // height of the last row's buttons

    int capacity() const { return columns * rows; }
    // Place of button k (1-based, k <= capacity) in panel units.
    int left(int k) const;
    int top(int k) const;
    int buttonHeight(int k) const;
};

const ClipGrid& clipGrid(GridId id);
// The grid of that name ("TwelveButtons"), if there is one.
std::optional<GridId> gridNamed(const QString& name);
