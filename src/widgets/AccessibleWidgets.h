#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class ButtonEx;

// What assistive technology (a screen reader, over the desktop's accessibility
// bus) is told about the window's own widgets. Qt asks the factory installed
// by install() for the interface of each widget it meets.
namespace AccessibleWidgets {

// Installs the factory; once, after the application exists.
void install();

// Tells assistive technology of the widgets that a rearrangement brought into
// reach or parked out of it, as Qt tells it of widgets shown and hidden: made
// before the moves, it notes which of the widgets are out of reach
// (OutOfView.h); at its end it sends a show or a hide for each that changed.
// Nothing while no assistive technology listens.
class ReachChanges {
public:
    explicit ReachChanges(QWidgetList widgets);
    ~ReachChanges();
    ReachChanges(const ReachChanges&) = delete;
    ReachChanges& operator=(const ReachChanges&) = delete;

private:
    QList<QPointer<QWidget>> m_widgets;
    QList<bool> m_outOfView;
};

}  // namespace AccessibleWidgets

// A plain container or control (the window, a panel, a picture): Qt's own
// description, except that children out of reach (out of view or covered,
// OutOfView.h) are left out, and a widget out of reach reports itself neither
// showing nor focusable.
class ReachableWidgetAccessible : public QAccessibleWidget {
public:
    explicit ReachableWidgetAccessible(QWidget* widget);

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> reachableChildren() const;
};

// The skinned picture button as a push button: checkable, a toggle, where the
// window marks it as one (ButtonEx::keepsState) or it latches (Style 1); named
// by its tooltip (ButtonEx sets the name), with a press action that clicks it.
// A skinned button that does nothing when clicked (a panel's background, a
// title picture) is shown as the picture it is, with no action.
class ButtonExAccessible : public ReachableWidgetAccessible {
public:
    explicit ButtonExAccessible(ButtonEx* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    ButtonEx* button() const;
    bool isPressable() const;
};
