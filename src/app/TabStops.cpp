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
           && widget->isEnabled() && !widget->visibleRegion().isEmpty() && !OutOfView::isOutOfReach(widget)
           && (!picture || picture->hasClickAction());
}

bool TabStops::move(QWidget* window, bool next)
{
    // A focused widget parked out of view (the button of a viewer that is
    // gone) gives no place to go on from: Tab starts at the first stop.
    QWidget* focused = window->focusWidget();
    if (focused && (!focused->isVisible() || OutOfView::isOutOfView(focused)))
        focused = nullptr;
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
        // From the window itself or a parked widget, Tab starts at the first
        // stop and Shift+Tab at the last.
        const int i = at < 0 ? (next ? step - 1 : count - step) : (at + (next ? step : -step) + count * step) % count;
        QWidget* w = widgets[order[i]];
        if (w != focused) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
