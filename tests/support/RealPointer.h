#pragma once

class QWidget;

// The X server's own pointer, moved and clicked by xdotool, for tests on a real
// X display: the click reaches the window through the X server as a user's
// does, so a window that does not process its events, or a modal window in
// the way, does not get it.
namespace RealPointer {

// Whether xdotool is installed.
bool available();

// A left click on the middle of the widget; false when xdotool failed.
bool click(const QWidget* widget);

}  // namespace RealPointer
