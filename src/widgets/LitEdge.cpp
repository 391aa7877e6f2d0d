/*
 * A child overlay that paints an antialiased rounded outline over the marked widget and passes
 * mouse input through. An event filter on the marked widget resizes the overlay with it. The
 * overlay starts hidden, so a caller must show it.
 */
#include "widgets/LitEdge.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

LitEdge::LitEdge(QWidget& marked)
    : QWidget(&marked)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(marked.rect());
    // Without this filter the edge would keep the size the marked widget had at construction.
    marked.installEventFilter(this);
    hide();
}

void LitEdge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Colour, Width));
    painter.setBrush(Qt::NoBrush);
    // Rounded as the skins' corners are, the line wholly inside the widget.
    const qreal inset = Width / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), CornerRadius, CornerRadius);
}

bool LitEdge::eventFilter(QObject* watched, QEvent* event)
{
    // Only the parent's resizes are acted on, and every event still passes on to the base filter.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
