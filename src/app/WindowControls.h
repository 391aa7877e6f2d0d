#pragma once

#include "app/ControlNames.h"

#include <QHash>
#include <QString>
#include <QStringList>

class ButtonEx;
class QAction;
class QObject;
class QWidget;

// Every control the program looks up by name, found once in the built window.
// Whoever wires a control takes it from here rather than searching the window.
class WindowControls {
public:
    // Finds each control that ControlName lists. A control that is missing, or
    // that is not of the kind listed, is a fault of the built-in data: one line
    // for it goes to *faults (and the control is not kept).
    static WindowControls resolve(QWidget& window, QStringList* faults);
    // The one listed control of that name, found as resolve() finds it, for
    // the window's own building before every control is there; null where
    // there is none of its kind.
    static QObject* lookUp(QWidget& window, const char* name);

    // A listed control of the window; asking for a name that ControlName does not
    // list is a fault of the program and stops it.
    QWidget& widget(const char* name) const;
    ButtonEx& button(const char* name) const;
    ButtonEx& button(const QString& name) const;
    QAction& action(const char* name) const;

private:
    QObject* find(const QString& name) const;

    QHash<QString, QObject*> m_found;
};
