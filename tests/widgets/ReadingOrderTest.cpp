/*
 * Checks that ReadingOrder::sorted puts items into reading order. Each case lists letter-named
 * items, each with a group and a rectangle, in scrambled order, and the expected string gives the
 * letters in the order sorted should return them.
 */
#include "widgets/ReadingOrder.h"

#include <gtest/gtest.h>

namespace {

// Items named by a letter, listed in any order; the letters in reading order.
struct Named {
    char name;
    int group;
    QRect rect;
};

// Items are appended in the same order as named, so each index that sorted returns is also a
// position in named and picks out its letter.
std::string read(const std::vector<Named>& named)
{
    QList<ReadingOrder::Item> items;
    for (const Named& n : named)
        items.append({n.group, n.rect});
    std::string out;
    for (const int i : ReadingOrder::sorted(items))
        out += named[size_t(i)].name;
    return out;
}

}  // namespace

TEST(ReadingOrder, ReadsPanelsTopDownAndFromTheLeftAndEachRowByRow)
{
    // For instance, in the third case c sits level with a, yet group 0 (a and b at x 0) is read
    // whole before group 1 (c and d at x 40), giving "abcd".
    const struct {
        const char* what;
        std::vector<Named> items;
        const char* order;
    } cases[] = {
        {"a grid, row by row, listed column by column",
         {{'a', 0, {0, 0, 10, 10}},
          {'d', 0, {0, 12, 10, 10}},
          {'b', 0, {12, 0, 10, 10}},
          {'e', 0, {12, 12, 10, 10}},
          {'c', 0, {24, 0, 10, 10}},
          {'f', 0, {24, 12, 10, 10}}},
         "abcdef"},
        {"a column of panels beside a tall one: down the column first",
         {{'t', 2, {100, 0, 50, 200}},
          {'b', 1, {0, 120, 10, 10}},
          {'a', 0, {0, 0, 10, 10}},
          {'c', 1, {20, 120, 10, 10}}},
         "abct"},
        {"panels in a row, each read whole before the next",
         {{'c', 1, {40, 0, 10, 10}}, {'a', 0, {0, 0, 10, 10}}, {'d', 1, {40, 20, 10, 10}}, {'b', 0, {0, 20, 10, 10}}},
         "abcd"},
        {"neighbours overlapping by an edge are still side by side",
         {{'b', 0, {9, 0, 10, 10}}, {'a', 0, {0, 0, 10, 10}}, {'c', 0, {0, 9, 10, 10}}},
         "abc"},
        {"a strip's last button half under its arrows: from the left",
         {{'r', 0, {60, 0, 20, 30}}, {'a', 0, {0, 1, 30, 27}}, {'l', 0, {40, 0, 20, 30}}, {'g', 0, {30, 1, 30, 27}}},
         "aglr"},
        {"two rows of small buttons beside a strip: the strip, then the rows",
         {{'w', 1, {200, 22, 10, 10}},
          {'s', 0, {0, 0, 100, 30}},
          {'x', 2, {230, 0, 10, 10}},
          {'v', 3, {180, 22, 10, 10}},
          {'y', 4, {250, 0, 10, 10}}},
         "sxyvw"},
    };
    for (const auto& c : cases) {
        // All cases share one test, so the trace names the case that fails.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.items), c.order);
    }
}
