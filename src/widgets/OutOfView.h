#pragma once

class QWidget;

// The window parks the controls it does not want below its bottom edge (the
// layouts' top of 1500, the clip panel's top of 5000) rather than hiding them.
// Such a control cannot be seen or reached, though Qt still counts it visible.
namespace OutOfView {

// True when no pixel of the widget lies inside its window: its rectangle, cut
// by the rectangle of each container up to the window, is empty. A window
// itself is never out of view.
bool isOutOfView(const QWidget* widget);

}  // namespace OutOfView
