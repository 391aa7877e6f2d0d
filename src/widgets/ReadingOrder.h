#pragma once

#include <QList>
#include <QRect>

// The order in which a reader meets the controls of a window: panel by panel,
// each panel's controls row by row. Both levels are cut the same way: into
// bands that no rectangle crosses from top to bottom, taken from the top down;
// a band that cannot be cut so is cut into columns, taken from the left. So
// a column of panels beside a tall one is read down to its end before the next
// column, and a grid row by row.
namespace ReadingOrder {

struct Item {
    int group = 0;  // the panel it lies in; its rectangle is that of its items
    QRect rect;     // in the window's coordinates
};

// The indices of the items in reading order.
QList<int> sorted(const QList<Item>& items);

}  // namespace ReadingOrder
