/*
 * Finds the window's named controls by matching each name and kind listed in ControlName::All
 * against the window's descendants. resolve() runs that search once and keeps the hits in a hash;
 * widget(), button() and action() then read from the hash through find() and check the kind.
 * lookUp() runs the same search for a single control while the window is still being built. Asking
 * for a name that is not listed, was not resolved, or has the wrong kind stops the program through
 * qFatal.
 */
#include "app/WindowControls.h"

#include "widgets/ButtonEx.h"

#include <QAction>
#include <QWidget>

namespace {

bool isOfKind(QObject* object, ControlName::Kind kind)
{
    switch (kind) {
    case ControlName::Kind::Button: return qobject_cast<ButtonEx*>(object) != nullptr;
    case ControlName::Kind::Action: return qobject_cast<QAction*>(object) != nullptr;
    // Containers and plain widgets are both accepted as any widget, so these kinds share the check
    // below the switch.
    case ControlName::Kind::Container:
    case ControlName::Kind::Widget: break;
    }
    return object->isWidgetType();
}

// The window's own control of that name and kind, not one of another window it holds.
QObject* findOfKind(QWidget& window, const QString& name, ControlName::Kind kind)
{
    // Several objects can share a name. The first one of the listed kind wins, so a same-named
    // object of another kind does not hide it.
    for (QObject* candidate : window.findChildren<QObject*>(name)) {
        if (isOfKind(candidate, kind))
            return candidate;
    }
    return nullptr;
}

}  // namespace

QObject* WindowControls::lookUp(QWidget& window, const char* name)
{
    // The name must be in the list; a name that is not listed stops the program rather than
    // returning null.
    for (const ControlName::Entry& entry : ControlName::All) {
        if (qstrcmp(entry.name, name) == 0)
            return findOfKind(window, QLatin1String(name), entry.kind);
    }
    qFatal("WindowControls: \"%s\" is not listed", name);
}

WindowControls WindowControls::resolve(QWidget& window, QStringList* faults)
{
    WindowControls out;
    for (const ControlName::Entry& entry : ControlName::All) {
        const QString name = QLatin1String(entry.name);
        QObject* found = findOfKind(window, name, entry.kind);
        // A missing control is simply not stored, so a later find() on it stops the program. With
        // a null faults pointer it is skipped without a message.
        if (found)
            out.m_found.insert(name, found);
        else if (faults)
            *faults << QStringLiteral("the window has no control \"%1\"").arg(name);
    }
    return out;
}

QObject* WindowControls::find(const QString& name) const
{
    // QHash::value gives null for an absent key, which is how unresolved names are caught.
    QObject* found = m_found.value(name);
    if (!found)
        qFatal("WindowControls: \"%s\" was never resolved", qPrintable(name));
    return found;
}

QWidget& WindowControls::widget(const char* name) const
{
    QObject* found = find(QLatin1String(name));
    if (!found->isWidgetType())
        qFatal("WindowControls: \"%s\" is no widget", name);
    return *static_cast<QWidget*>(found);
}

ButtonEx& WindowControls::button(const char* name) const
{
    return button(QLatin1String(name));
}

ButtonEx& WindowControls::button(const QString& name) const
{
    auto* b = qobject_cast<ButtonEx*>(find(name));
    if (!b)
        qFatal("WindowControls: \"%s\" is no button", qPrintable(name));
    return *b;
}

QAction& WindowControls::action(const char* name) const
{
    auto* a = qobject_cast<QAction*>(find(QLatin1String(name)));
    if (!a)
        qFatal("WindowControls: \"%s\" is no menu item", qPrintable(name));
    return *a;
}
