/*
 * Looks for xdotool on the PATH and runs it to move the pointer to a widget's centre, in screen
 * coordinates, and press button 1. Success means xdotool exited with 0.
 */
#include "support/RealPointer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

namespace RealPointer {

bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

bool click(const QWidget* widget)
{
    const QPoint at = widget->mapToGlobal(QPoint(widget->width() / 2, widget->height() / 2));
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                              QStringLiteral("click"), QStringLiteral("1")})
           == 0;
}

}  // namespace RealPointer
