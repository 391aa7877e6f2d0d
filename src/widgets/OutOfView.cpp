#include "widgets/OutOfView.h"

#include <QRegion>
#include <QWidget>

namespace OutOfView {

namespace {
// Less than a quarter of its width or height in view is out of view.
constexpr int Sliver = 4;
}  // namespace

bool isOutOfView(const QWidget* widget)
{
    if (!widget || widget->isWindow())
        return false;
    // The part of the widget left after each container's clip, in the
    // container's coordinates as the walk goes up.
    const QSize whole = widget->size();
    QRect part = widget->geometry();
    for (const QWidget* container = widget->parentWidget(); container; container = container->parentWidget()) {
        part &= container->rect();
        // A sliver at an edge is no control a user can see: the mini viewer
        // keeps the clip panel where the small one has it, its first few
        // pixels at the window's right edge.
        if (part.isEmpty() || part.width() * Sliver < whole.width() || part.height() * Sliver < whole.height())
            return true;
        if (container->isWindow())
            return false;
        part.translate(container->pos());
    }
    return false;
}

bool isCovered(const QWidget* widget)
{
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (!parent || widget->isWindow())
        return false;
    QRegion left(widget->geometry());
    const QObjectList& siblings = parent->children();
    // Later children lie above the earlier ones.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(widget)) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
        if (!above || above->isWindow() || above->isHidden() || above->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        left -= above->geometry();
        if (left.isEmpty())
            return true;
    }
    return false;
}

bool isOutOfReach(const QWidget* widget)
{
    return isOutOfView(widget) || isCovered(widget);
}

}  // namespace OutOfView
