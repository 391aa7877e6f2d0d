#include "widgets/AccessibleWidgets.h"

#include "widgets/ButtonEx.h"
#include "widgets/OutOfView.h"

#include <QAccessible>

namespace {

// Only the class name is read before it names a widget class: the web engine
// asks for objects of its own that are still being made, which must not be
// touched.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object)
        return nullptr;
    if (className == QLatin1String("ButtonEx"))
        return new ButtonExAccessible(static_cast<ButtonEx*>(object));
    // Every widget class of the window that has no interface of its own
    // (Qt's widgets and the web engine's view have theirs) reaches this name
    // last on its way up the class chain.
    if (className == QLatin1String("QWidget"))
        return new ReachableWidgetAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

namespace AccessibleWidgets {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

ReachChanges::ReachChanges(QWidgetList widgets)
{
    if (!QAccessible::isActive())
        return;
    for (QWidget* w : widgets) {
        m_widgets << w;
        m_outOfView << OutOfView::isOutOfReach(w);
    }
}

ReachChanges::~ReachChanges()
{
    for (qsizetype i = 0; i < m_widgets.size(); ++i) {
        QWidget* w = m_widgets.at(i);
        if (!w || !w->isVisible())
            continue;
        const bool out = OutOfView::isOutOfReach(w);
        if (out == m_outOfView.at(i))
            continue;
        QAccessibleEvent event(w, out ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace AccessibleWidgets

// ---- containers ----

ReachableWidgetAccessible::ReachableWidgetAccessible(QWidget* widget)
    : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client)
{
}

QAccessible::State ReachableWidgetAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (OutOfView::isOutOfReach(widget())) {
        s.invisible = true;
        s.offscreen = true;
        s.focusable = false;
    }
    return s;
}

QList<QWidget*> ReachableWidgetAccessible::reachableChildren() const
{
    // The children Qt would list (the widget's own child widgets, windows
    // and menus aside), less those out of view.
    QList<QWidget*> list;
    const int count = QAccessibleWidget::childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* c = QAccessibleWidget::child(i);
        QWidget* w = c && c->object() && c->object()->isWidgetType() ? static_cast<QWidget*>(c->object()) : nullptr;
        if (w && !OutOfView::isOutOfReach(w))
            list << w;
    }
    return list;
}

int ReachableWidgetAccessible::childCount() const
{
    return int(reachableChildren().size());
}

QAccessibleInterface* ReachableWidgetAccessible::child(int index) const
{
    const QList<QWidget*> list = reachableChildren();
    if (index < 0 || index >= list.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
}

int ReachableWidgetAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object())
        return -1;
    return int(reachableChildren().indexOf(child->object()));
}

// ---- the skinned button ----

ButtonExAccessible::ButtonExAccessible(ButtonEx* button)
    : ReachableWidgetAccessible(button)
{
}

ButtonEx* ButtonExAccessible::button() const
{
    return static_cast<ButtonEx*>(widget());
}

bool ButtonExAccessible::isPressable() const
{
    return button()->hasClickAction();
}

QAccessible::Role ButtonExAccessible::role() const
{
    return isPressable() ? QAccessible::Button : QAccessible::Graphic;
}

QAccessible::State ButtonExAccessible::state() const
{
    QAccessible::State s = ReachableWidgetAccessible::state();
    if (!isPressable()) {
        // A picture is not a stop on the way through the window.
        s.focusable = false;
        return s;
    }
    if (button()->keepsState() || button()->Style() == 1) {
        s.checkable = true;
        s.checked = button()->isStateOn();
    }
    if (button()->DrawnState() == ButtonEx::StateDown)
        s.pressed = true;
    return s;
}

QString ButtonExAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) {
        // A description of its own, else the tooltip where it says more than
        // the name (a name from the caption or from the window's list).
        const QString own = widget()->accessibleDescription();
        if (!own.isEmpty())
            return own;
        const QString tip = widget()->toolTip();
        return tip == text(QAccessible::Name) ? QString() : tip;
    }
    return ReachableWidgetAccessible::text(t);
}

QStringList ButtonExAccessible::actionNames() const
{
    if (!isPressable())
        return {};
    QStringList names{pressAction()};
    if (widget()->focusPolicy() != Qt::NoFocus && !OutOfView::isOutOfReach(widget()))
        names << setFocusAction();
    return names;
}

void ButtonExAccessible::doAction(const QString& actionName)
{
    if (OutOfView::isOutOfReach(widget()) || !widget()->isEnabled())
        return;
    if (actionName == pressAction() && isPressable())
        button()->click();
    else if (actionName == setFocusAction())
        QAccessibleWidget::doAction(actionName);
}

QStringList ButtonExAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction() && !button()->AccessKeys().isEmpty())
        return {QStringLiteral("Alt+") + button()->AccessKeys().toUpper()};
    return {};
}
