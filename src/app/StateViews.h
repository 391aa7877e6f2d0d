#pragma once

class QLineEdit;
class ViewerState;

// The window's text boxes that show the viewer's state: `speed` its speed code,
// `Loc` its media base, `ClipUrl` the address handed to the player, `QANum` its
// question number. Each box shows its field and writes back what is typed
// into it, so box and state never differ.
namespace StateViews {

struct Boxes {
    QLineEdit& speed;
    QLineEdit& loc;
    QLineEdit& clipUrl;
    QLineEdit& qaNum;
};

void show(ViewerState& state, const Boxes& boxes);

}  // namespace StateViews
