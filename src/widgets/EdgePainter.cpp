#include "widgets/EdgePainter.h"

#include "widgets/SystemColors.h"

#include <QPainter>

namespace EdgePainter {

namespace {

// The system colour number of the window background.
constexpr quint32 WindowColour = 5;

QColor sys(quint32 index)
{
    return SystemColors::toColor(SystemColors::system(index));
}

// One line round `r`: top and left in `topLeft`, then bottom and right in
// `bottomRight`, which so owns the top-right and bottom-left corners.
void drawFrame(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace

void drawEdge(QPainter& p, QRect& r, int edge, int flags)
{
    using namespace SystemColors;
    QRect area = r;
    if (edge & Outer) {
        QColor tl, br;
        if (flags & Mono)
            tl = br = sys(WindowFrame);
        else if (flags & Flat)
            tl = br = sys(ButtonShadow);
        else if (edge & RaisedOuter)
            tl = sys(Light3D), br = sys(DarkShadow3D);
        else
            tl = sys(ButtonShadow), br = sys(ButtonHighlight);
        drawFrame(p, area, tl, br);
        area.adjust(1, 1, -1, -1);
    }
    if (edge & (RaisedInner | SunkenInner)) {
        QColor tl, br;
        if (flags & Mono)
            tl = br = sys(WindowColour);
        else if (flags & Flat)
            tl = br = sys(ButtonFace);
        else if (edge & RaisedInner)
            tl = sys(ButtonHighlight), br = sys(ButtonShadow);
        else
            tl = sys(DarkShadow3D), br = sys(Light3D);
        drawFrame(p, area, tl, br);
        area.adjust(1, 1, -1, -1);
    }
    if (flags & Adjust)
        r = area;
}

void drawFocusRect(QPainter& p, const QRect& r)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    const QColor white(Qt::white);
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            p.fillRect(QRect(x, y, 1, 1), white);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        if (r.bottom() != r.top())
            dot(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left())
            dot(r.right(), y);
    }
    p.restore();
}

}  // namespace EdgePainter
