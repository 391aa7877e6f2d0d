#pragma once

#include <QString>

// A session bus of the test program's own: a dbus-daemon started on first use,
// whose address is then the program's DBUS_SESSION_BUS_ADDRESS (so the
// program's own session-bus connection reaches it too), ended with the
// application. Tests open connections of their own to it by name.
namespace PrivateBus {

// The bus's address; empty (with the reason in error()) where dbus-daemon
// cannot run here.
QString address();
QString error();

}  // namespace PrivateBus
