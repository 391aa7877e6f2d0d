#pragma once

class QWidget;

// Tab and Shift+Tab in the window: the keyboard walks the controls a user can
// press or type into, in the order they are seen (panel by panel, each row by
// row), not in the order the code made them.
namespace TabStops {

// Whether Tab stops at this control: shown and enabled in the window, in view
// and not covered by another (nor shown by a sliver only), and, for a picture button, one that does
// something when clicked (not a background or a title picture).
bool isStop(const QWidget* window, const QWidget* widget);

// Moves the focus to the next (or previous) stop after the focused widget,
// round from the last to the first. False where the window has no stop.
bool move(QWidget* window, bool next);

}  // namespace TabStops
