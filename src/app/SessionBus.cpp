#include "app/SessionBus.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QString>

namespace SessionBus {

bool exists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

QDBusConnection connection()
{
    // A connection of no name is one that never connected.
    return exists() ? QDBusConnection::sessionBus() : QDBusConnection(QString());
}

}  // namespace SessionBus
