#include "widgets/ReadingOrder.h"

#include <QHash>
#include <algorithm>

namespace {

struct Box {
    int index;
    QRect rect;
};

// Rectangles that share no more than this many pixels are side by side: skins
// are drawn on whole pixels, and a neighbour may overlap by its edge.
constexpr int Touch = 2;

// The runs of boxes along one axis, parted where no box spans the gap between
// two: vertically into bands (rows), or horizontally into columns.
QList<QList<Box>> runs(QList<Box> boxes, bool rows)
{
    const auto from = [rows](const Box& b) { return rows ? b.rect.top() : b.rect.left(); };
    const auto to = [rows](const Box& b) { return rows ? b.rect.bottom() + 1 : b.rect.right() + 1; };
    std::stable_sort(boxes.begin(), boxes.end(), [&](const Box& a, const Box& b) { return from(a) < from(b); });
    QList<QList<Box>> out;
    int end = 0;
    for (const Box& b : boxes) {
        if (out.isEmpty() || from(b) > end - Touch) {
            out.append(QList<Box>());
            end = to(b);
        } else {
            end = std::max(end, to(b));
        }
        out.last().append(b);
    }
    return out;
}

// The columns parted at their widest gap only: each side may then read as
// rows of its own (a cluster of small buttons beside a tall strip).
QList<QList<Box>> columns(const QList<Box>& boxes)
{
    const QList<QList<Box>> all = runs(boxes, false);
    if (all.size() <= 1)
        return all;
    const auto left = [](const QList<Box>& run) {
        int x = run.first().rect.left();
        for (const Box& b : run)
            x = std::min(x, b.rect.left());
        return x;
    };
    const auto right = [](const QList<Box>& run) {
        int x = run.first().rect.right();
        for (const Box& b : run)
            x = std::max(x, b.rect.right());
        return x;
    };
    qsizetype at = 1;
    int widest = -1;
    for (qsizetype i = 1; i < all.size(); ++i) {
        const int gap = left(all[i]) - right(all[i - 1]);
        if (gap > widest) {
            widest = gap;
            at = i;
        }
    }
    QList<QList<Box>> two(2);
    for (qsizetype i = 0; i < all.size(); ++i)
        two[i < at ? 0 : 1] += all[i];
    return two;
}

void cut(const QList<Box>& boxes, QList<int>& out)
{
    if (boxes.size() <= 1) {
        for (const Box& b : boxes)
            out.append(b.index);
        return;
    }
    QList<QList<Box>> parts = runs(boxes, true);
    if (parts.size() <= 1)
        parts = columns(boxes);
    if (parts.size() > 1) {
        for (const QList<Box>& part : parts)
            cut(part, out);
        return;
    }
    // Rectangles that overlap both ways (a strip's last button half under its
    // arrows): lines by their middles, each from the left.
    QList<Box> rest = boxes;
    std::stable_sort(rest.begin(), rest.end(), [](const Box& a, const Box& b) { return a.rect.top() < b.rect.top(); });
    while (!rest.isEmpty()) {
        const QRect first = rest.first().rect;
        QList<Box> line;
        for (auto it = rest.begin(); it != rest.end();) {
            const int middle = it->rect.center().y();
            if (middle >= first.top() && middle <= first.bottom()) {
                line.append(*it);
                it = rest.erase(it);
            } else {
                ++it;
            }
        }
        std::stable_sort(line.begin(), line.end(),
                         [](const Box& a, const Box& b) { return a.rect.left() < b.rect.left(); });
        for (const Box& b : line)
            out.append(b.index);
    }
}

}  // namespace

QList<int> ReadingOrder::sorted(const QList<Item>& items)
{
    // The panels, as the rectangles their items cover, in the order first met.
    QList<int> groups;
    QHash<int, QRect> bounds;
    QHash<int, QList<Box>> members;
    for (int i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (!bounds.contains(item.group))
            groups.append(item.group);
        bounds[item.group] = bounds.value(item.group).united(item.rect);
        members[item.group].append({i, item.rect});
    }
    QList<Box> panels;
    for (int g = 0; g < groups.size(); ++g)
        panels.append({g, bounds.value(groups[g])});
    QList<int> panelOrder;
    cut(panels, panelOrder);
    QList<int> out;
    for (const int g : panelOrder)
        cut(members.value(groups[g]), out);
    return out;
}
