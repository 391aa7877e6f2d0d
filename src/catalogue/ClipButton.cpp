#include "catalogue/ClipButton.h"

#include "catalogue/PanelUnits.h"
#include "widgets/AccessibleWidgets.h"
#include "widgets/StoredValues.h"

#include <QKeyEvent>
#include <QPainter>

ClipButton::ClipButton(int index, QWidget* parent)
    : QAbstractButton(parent)
    , m_index(index)
    , m_units(0, 0, 1215, 495)  // a new push button's size, until a grid places it
{
    setObjectName(QStringLiteral("ClipButton%1").arg(index));
    // The same hand as the window's picture buttons.
    setCursor(StoredValues::cursor(StoredValues::loadPicture(QStringLiteral(":/cursors/hand.png"))));
    place();
}

void ClipButton::setLeft(int units)
{
    m_units.moveLeft(units);
    place();
}

void ClipButton::setTop(int units)
{
    m_units.moveTop(units);
    place();
}

void ClipButton::setWidth(int units)
{
    m_units.setWidth(units);
    place();
}

void ClipButton::setHeight(int units)
{
    m_units.setHeight(units);
    place();
}

void ClipButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

QSize ClipButton::sizeHint() const
{
    return PanelUnits::toPixels(m_units).size();
}

void ClipButton::place()
{
    const AccessibleWidgets::ReachChanges reach({this});
    setGeometry(PanelUnits::toPixels(m_units));
    // A parked button cannot be seen, so it takes no focus either: Tab passes it
    // by and Space cannot press it. Placed on a grid again, it takes focus again.
    const bool parked = m_units.top() >= ParkedTop;
    setFocusPolicy(parked ? Qt::NoFocus : Qt::TabFocus);
    if (parked && hasFocus())
        clearFocus();
}

namespace {

bool isEnter(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
           && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

bool ClipButton::event(QEvent* e)
{
    // Space and Enter click a focused clip button: the window's own uses of
    // these keys wait until the focus is elsewhere.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (isEnter(key) || (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier)) {
            e->accept();
            return true;
        }
    }
    if (e->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QAbstractButton::event(e);
}

void ClipButton::keyPressEvent(QKeyEvent* e)
{
    // Space is the button's own (pressed down, clicked on release); Enter
    // clicks at once. A held key clicks once.
    if (isEnter(e)) {
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void ClipButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    p.fillRect(r, QColor(0xC0, 0xC0, 0xC0));
    if (!m_picture.isNull()) {
        // The picture is centred and cut to the button's own size.
        const QPoint at((r.width() - m_picture.width()) / 2 + (down ? 1 : 0),
                        (r.height() - m_picture.height()) / 2 + (down ? 1 : 0));
        p.drawPixmap(at, m_picture);
    }
    // Raised edge when up, sunken when pressed.
    const QColor light = down ? QColor(0x40, 0x40, 0x40) : QColor(0xFF, 0xFF, 0xFF);
    const QColor dark = down ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x40, 0x40, 0x40);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (hasFocus()) {
        // Dots of both black and white, seen on a dark picture as on a light one.
        const QRect focus = r.adjusted(3, 3, -4, -4);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(focus);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(focus);
    }
}
