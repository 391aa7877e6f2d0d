#pragma once

class QDBusConnection;

namespace SessionBus {

// Whether a session bus is there to be reached: its address in the environment,
// or the user's bus socket where the session manager puts it. Without either,
// the bus library would try to start a bus of its own (and say so on stderr).
bool exists();
// The session bus's connection where the bus exists; one that is not connected
// where it does not, or refuses.
QDBusConnection connection();

}  // namespace SessionBus
