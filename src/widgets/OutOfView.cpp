#include "widgets/OutOfView.h"

#include <QWidget>

namespace OutOfView {

bool isOutOfView(const QWidget* widget)
{
    if (!widget || widget->isWindow())
        return false;
    // The part of the widget left after each container's clip, in the
    // container's coordinates as the walk goes up.
    QRect part = widget->geometry();
    for (const QWidget* container = widget->parentWidget(); container; container = container->parentWidget()) {
        part &= container->rect();
        if (part.isEmpty())
            return true;
        if (container->isWindow())
            return false;
        part.translate(container->pos());
    }
    return false;
}

}  // namespace OutOfView
