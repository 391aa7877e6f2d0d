#include "app/TabStops.h"

#include "widgets/ButtonEx.h"
#include "widgets/OutOfView.h"
#include "widgets/ReadingOrder.h"

#include <QWidget>

namespace {

// The window's child that holds the widget: the panel it is read with.
const QWidget* panelOf(const QWidget* window, const QWidget* widget)
{
    while (widget->parentWidget() && widget->parentWidget() != window)
        widget = widget->parentWidget();
    return widget;
}

}  // namespace

bool TabStops::isStop(const QWidget* window, const QWidget* widget)
{
    const auto* picture = qobject_cast<const ButtonEx*>(widget);
    return widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()
           && widget->isEnabled() && !widget->visibleRegion().isEmpty() && !OutOfView::isCovered(widget)
           && (!picture || picture->hasClickAction());
}

bool TabStops::move(QWidget* window, bool next)
{
    QWidget* const focused = window->focusWidget();
    QList<QWidget*> widgets;
    QList<ReadingOrder::Item> items;
    QList<const QWidget*> panels;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The focused widget takes its place in the order even when it is no
        // stop (a picture a click focused), so that Tab goes on from there.
        if (w != focused && !isStop(window, w))
            continue;
        const QWidget* panel = panelOf(window, w);
        if (!panels.contains(panel))
            panels.append(panel);
        widgets.append(w);
        items.append({int(panels.indexOf(panel)), QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    const QList<int> order = ReadingOrder::sorted(items);
    const int count = int(order.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (widgets[order[i]] == focused)
            at = i;
    }
    for (int step = 1; step <= count; ++step) {
        // From the window itself (nothing focused yet), Tab starts at the first.
        const int i = at < 0 ? (next ? step - 1 : count - step) : (at + (next ? step : -step) + count * step) % count;
        QWidget* w = widgets[order[i]];
        if (w != focused) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
