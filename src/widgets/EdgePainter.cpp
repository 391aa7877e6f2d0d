#include "widgets/EdgePainter.h"

#include "widgets/SystemColors.h"

#include <QPainter>

namespace EdgePainter {

namespace {

using namespace SystemColors;

// The system colour number of the window background.
constexpr quint32 WindowColour = 5;

// The colours of one line of an edge, by system colour number.
struct LineColours {
    quint32 mono;  // with Mono: all sides
    quint32 flat;  // with Flat: all sides
    quint32 raisedTopLeft, raisedBottomRight;
    quint32 sunkenTopLeft, sunkenBottomRight;
};
constexpr LineColours OuterLine{WindowFrame, ButtonShadow, Light3D, DarkShadow3D, ButtonShadow, ButtonHighlight};
constexpr LineColours InnerLine{WindowColour, ButtonFace, ButtonHighlight, ButtonShadow, DarkShadow3D, Light3D};

QColor sys(quint32 index)
{
    return toColor(system(index));
}

// One line round `r`, then `r` shrinks inside it: top and left first, then
// bottom and right, which so own the top-right and bottom-left corners.
void drawLine(QPainter& p, QRect& r, const LineColours& colours, bool raised, int flags)
{
    quint32 topLeft = raised ? colours.raisedTopLeft : colours.sunkenTopLeft;
    quint32 bottomRight = raised ? colours.raisedBottomRight : colours.sunkenBottomRight;
    if (flags & (Mono | Flat))
        topLeft = bottomRight = (flags & Mono) ? colours.mono : colours.flat;
    if (r.width() > 0 && r.height() > 0) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), sys(topLeft));
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), sys(topLeft));
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), sys(bottomRight));
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), sys(bottomRight));
    }
    r.adjust(1, 1, -1, -1);
}

}  // namespace

void drawEdge(QPainter& p, QRect& r, int edge, int flags)
{
    QRect area = r;
    if (edge & Outer)
        drawLine(p, area, OuterLine, edge & RaisedOuter, flags);
    if (edge & (RaisedInner | SunkenInner))
        drawLine(p, area, InnerLine, edge & RaisedInner, flags);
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
