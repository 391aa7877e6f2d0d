#pragma once

#include <cstdint>

struct xcb_connection_t;
class QWindow;

// The application's own connection to the X server, for the few requests Qt
// has no call for. Null on any other platform, or where the program was built
// without the X client library.
namespace X11Connection {

xcb_connection_t* connection();

// Whether a window manager runs on the display: one owns the screen's manager
// selection (WM_S<screen>). False without X.
bool windowManagerRuns();

// Whether a window manager manages `window` now: the window's WM_STATE, which
// the manager sets when it takes a window and removes when it lets it go, is
// there and not Withdrawn. False without X or without a window manager.
bool managedByWindowManager(const QWindow* window);

// Whether the X server says that no mouse button is held now: a press that
// was let go already. False without X, where it is not known.
bool noButtonHeld();

// Keeps `window` above the other windows: asks the window manager for the
// _NET_WM_STATE_ABOVE state of a mapped window, or raises it where no manager
// runs. Returns false without X. A manager drops a window's states when it lets
// the window go, so a window mapped again must ask again.
bool keepAbove(const QWindow* window);

// Asks the window manager that manages `window` to minimise it (ICCCM's
// WM_CHANGE_STATE), leaving the window's own hints as they are. Returns false
// without X, or where no manager has the window.
bool iconify(const QWindow* window);

}  // namespace X11Connection
