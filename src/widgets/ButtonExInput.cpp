// ButtonEx: mouse, keys, focus, the exit poll, and the events they raise.

#include "widgets/ButtonEx.h"

#include "widgets/InputCodes.h"
#include "widgets/Units.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QTimer>

using InputCodes::buttonMask;
using InputCodes::shiftMask;

// ---- events ----

void ButtonEx::RaiseButtonEvent(Event event)
{
    RaiseButtonEvent(event, EventArgs());
}

void ButtonEx::RaiseButtonEvent(Event event, const EventArgs& args)
{
    switch (event) {
    case Event::Click: emit Click(); break;
    case Event::KeyDown: emit KeyDown(args.code, args.shift); break;
    case Event::KeyPress: emit KeyPress(args.code); break;
    case Event::KeyUp: emit KeyUp(args.code, args.shift); break;
    case Event::MouseDown: emit MouseDown(args.code, args.shift, args.x, args.y); break;
    case Event::MouseMove: emit MouseMove(args.code, args.shift, args.x, args.y); break;
    case Event::MouseUp: emit MouseUp(args.code, args.shift, args.x, args.y); break;
    case Event::Resize: emit Resize(); break;
    case Event::MouseEnter:
    case Event::MouseExit: {
        // Each only after the other (or first): repeats raise nothing.
        const bool repeated = m_lastMouseEvent == event;
        m_lastMouseEvent = event;
        if (repeated)
            break;
        if (event == Event::MouseEnter)
            emit MouseEnter();
        else
            emit MouseExit();
        break;
    }
    case Event::None: break;
    }
}

QString ButtonEx::LastMouseEvent() const
{
    switch (m_lastMouseEvent) {
    case Event::MouseEnter: return QStringLiteral("MouseEnter");
    case Event::MouseExit: return QStringLiteral("MouseExit");
    default: return QString();
    }
}

ButtonEx::EventArgs ButtonEx::mouseArgs(const QMouseEvent* event, qint16 button) const
{
    const QPoint pos = event->position().toPoint();
    EventArgs args;
    args.code = button;
    args.shift = shiftMask(event->modifiers());
    args.x = float(Units::pixelsToTwips(pos.x()));
    args.y = float(Units::pixelsToTwips(pos.y()));
    return args;
}

// ---- the mouse and the exit poll ----

void ButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    if (m_running && !m_timer1->isActive()) {
        m_timer1->start();
    } else if (event->buttons() == Qt::NoButton) {
        if (m_drawnState != StateOver)
            DrawButton(StateOver);
    } else if (event->buttons() == Qt::LeftButton) {
        if (m_drawnState != StateDown)
            DrawButton(StateDown);
    }
    const QPoint pos = event->position().toPoint();
    if (pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height()) {
        RaiseButtonEvent(Event::MouseEnter);
        RaiseButtonEvent(Event::MouseMove, mouseArgs(event, buttonMask(event->buttons())));
    }
}

void ButtonEx::pollTick()
{
    // Qt tracks the pointer onto and off the button's visible pixels; while
    // it has it there and no mouse button holds a capture, the cursor is in
    // the rectangle, and asking the window system (a round trip to the
    // display server) would only say so again.
    if (underMouse() && QGuiApplication::mouseButtons() == Qt::NoButton)
        return;
    checkCursor();
}

void ButtonEx::checkCursor()
{
    const QPoint pos = mapFromGlobal(QCursor::pos());
    if (pos.x() < 0 || pos.y() < 0 || pos.x() > width() || pos.y() > height()) {
        m_timer1->stop();
        RaiseButtonEvent(Event::MouseExit);
        if (m_drawnState != StateUp)
            DrawButton(StateUp);
    }
}

void ButtonEx::leaveEvent(QEvent* event)
{
    // Qt saw the pointer go: look now rather than at the next tick. Over a
    // see-through pixel or on the right or bottom edge the pointer is still
    // in the button's rectangle, and the poll goes on.
    if (m_timer1->isActive())
        checkCursor();
    QWidget::leaveEvent(event);
}

void ButtonEx::hideEvent(QHideEvent* event)
{
    // Hidden (with its window, or alone), the button rests its poll; the
    // cursor is looked at once more now and again when it is shown.
    if (m_timer1->isActive()) {
        checkCursor();
        m_pollResting = m_timer1->isActive();
        m_timer1->stop();
    }
    QWidget::hideEvent(event);
}

void ButtonEx::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pollResting) {
        m_pollResting = false;
        m_timer1->start();
        checkCursor();
    }
}

void ButtonEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
        m_value = m_drawnState == StateDown ? 1 : 0;
        DrawButton(StateDown);
    }
    RaiseButtonEvent(Event::MouseDown, mouseArgs(event, buttonMask(event->button())));
}

void ButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (left)
        DrawButton(StateUp);
    RaiseButtonEvent(Event::MouseUp, mouseArgs(event, buttonMask(event->button())));
    // The click: a left press and release, both over the button.
    const bool click = left && m_leftPressed && rect().contains(event->position().toPoint());
    if (left)
        m_leftPressed = false;
    if (click)
        RaiseButtonEvent(Event::Click);
}

void ButtonEx::click()
{
    if (!m_enabled)
        return;
    // A left press and release over the button, without the mouse events.
    m_value = m_drawnState == StateDown ? 1 : 0;
    DrawButton(StateUp);
    RaiseButtonEvent(Event::Click);
}

bool ButtonEx::hasClickAction() const
{
    static const QMetaMethod click = QMetaMethod::fromSignal(&ButtonEx::Click);
    return isSignalConnected(click);
}

bool ButtonEx::isStateOn() const
{
    return m_style == 1 ? m_value == 0 : m_keepsState && !m_enabled;
}

// ---- keys and focus ----

void ButtonEx::keyPressEvent(QKeyEvent* event)
{
    EventArgs args;
    args.code = InputCodes::virtualKey(event);
    args.shift = shiftMask(event->modifiers());
    RaiseButtonEvent(Event::KeyDown, args);
    const QString text = event->text();
    if (!text.isEmpty()) {
        EventArgs ascii;
        ascii.code = qint16(text.front().unicode());
        RaiseButtonEvent(Event::KeyPress, ascii);
    }
}

void ButtonEx::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    EventArgs args;
    args.code = InputCodes::virtualKey(event);
    args.shift = shiftMask(event->modifiers());
    RaiseButtonEvent(Event::KeyUp, args);
}

void ButtonEx::focusInEvent(QFocusEvent* event)
{
    // A click gives the focus too, but the ring is for whoever follows the
    // keyboard's focus: it waits for a Tab.
    m_focusByMouse = event->reason() == Qt::MouseFocusReason;
    m_focusShown = true;
    DrawButton(m_drawnState);
}

void ButtonEx::focusOutEvent(QFocusEvent*)
{
    m_focusShown = false;
    DrawButton(m_drawnState);
}

// ---- size and state changes ----

void ButtonEx::resizeEvent(QResizeEvent*)
{
    // A skinned button keeps its skin's size: a resize to another size brings
    // a second one back to it.
    fitToSkin();
    DrawButton(StateUp);
    RaiseButtonEvent(Event::Resize);
}

bool ButtonEx::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange)
        updateAccessibleName();
    return QWidget::event(event);
}

void ButtonEx::changeEvent(QEvent* event)
{
    // setEnabled and setFont through a QWidget pointer land here: keep the
    // properties in step.
    if (event->type() == QEvent::EnabledChange && !m_settingEnabled) {
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        if (own != m_enabled)
            setEnabled(own);
    } else if (event->type() == QEvent::FontChange && !m_settingFont) {
        // The font as it now stands becomes the button's own, whole.
        setFont(font());
    }
    QWidget::changeEvent(event);
}
