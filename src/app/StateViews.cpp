/*
 * Ties each of four line edits to one ViewerState text field in both directions, so typing updates
 * the state and state changes update the box.
 */
#include "app/StateViews.h"

#include "model/ViewerState.h"

#include <QLineEdit>

namespace {

using Getter = QString (ViewerState::*)() const;
using Setter = void (ViewerState::*)(const QString&);
using Changed = void (ViewerState::*)(const QString&);

void bind(ViewerState& state, QLineEdit& box, Getter get, Setter set, Changed changed)
{
    // The box is filled before either connection exists, so this first fill does not write back
    // into the state.
    box.setText((state.*get)());
    QObject::connect(&state, changed, &box, [&box](const QString& value) {
        // A typed change comes back here from the state; skipping equal text keeps setText from
        // moving the cursor to the end mid-typing.
        if (box.text() != value)
            box.setText(value);
    });
    QObject::connect(&box, &QLineEdit::textChanged, &state, [&state, set](const QString& text) { (state.*set)(text); });
}

}  // namespace

void StateViews::show(ViewerState& state, const Boxes& boxes)
{
    bind(state, boxes.speed, &ViewerState::speedCode, &ViewerState::setSpeedCode, &ViewerState::speedCodeChanged);
    bind(state, boxes.loc, &ViewerState::mediaBase, &ViewerState::setMediaBase, &ViewerState::mediaBaseChanged);
    bind(state, boxes.clipUrl, &ViewerState::clipUrl, &ViewerState::setClipUrl, &ViewerState::clipUrlChanged);
    bind(state, boxes.qaNum, &ViewerState::questionNumber, &ViewerState::setQuestionNumber,
         &ViewerState::questionNumberChanged);
}
