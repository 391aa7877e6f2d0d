/*
 * Drives a player's MPRIS object at a fixed path, over a named connection it opens to the given
 * bus address. The constructor hooks the player's PropertiesChanged and Seeked signals to slots
 * that append to `changes` and `seeks`; waitForChange, waitForValue and lastChange then scan those
 * lists. Each method call is sent asynchronously and waited on with TestSupport::waitFor, so the
 * event loop keeps running. Property reads go through Properties.Get, and plain() turns the D-Bus
 * wrappers into ordinary QVariants. The destructor unhooks both signals before it closes the named
 * connection.
 */
#include "support/MprisClient.h"

#include "support/TestSupport.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace {

const char kPath[] = "/org/mpris/MediaPlayer2";
const char kProperties[] = "org.freedesktop.DBus.Properties";

}  // namespace

MprisClient::MprisClient(const QString& busAddress, const QString& service, const QString& connectionName)
    : m_name(connectionName)
    , m_service(service)
    , m_bus(QDBusConnection::connectToBus(busAddress, connectionName))
{
    watch(true);
}

MprisClient::~MprisClient()
{
    // The connection is closed later, on the bus's own thread, and the close
    // walks every receiver still hooked to the connection's signals. Unhooked
    // here, while this object lives, the close never meets it freed.
    watch(false);
    // The connection was opened under m_name, so it is closed by that same name.
    QDBusConnection::disconnectFromBus(m_name);
}

void MprisClient::watch(bool on)
{
    // One lambda both hooks and unhooks, so connect and disconnect always get identical arguments;
    // disconnect only removes a hook whose arguments match.
    const auto hook = [&](const QString& interface, const QString& name, const char* slot) {
        if (on)
            m_bus.connect(m_service, QLatin1String(kPath), interface, name, this, slot);
        else
            m_bus.disconnect(m_service, QLatin1String(kPath), interface, name, this, slot);
    };
    hook(QLatin1String(kProperties), QStringLiteral("PropertiesChanged"),
         SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    hook(QLatin1String(Player), QStringLiteral("Seeked"), SLOT(seeked(qlonglong)));
}

QDBusMessage MprisClient::call(const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_service, QLatin1String(kPath), interface, method);
    message.setArguments(arguments);
    // The call times out after 10 s and the wait gives it 11 s. The call therefore finishes, with
    // a timeout error at worst, before the wait gives up.
    const QDBusPendingCall pending = m_bus.asyncCall(message, 10000);
    TestSupport::waitFor([&] { return pending.isFinished(); }, 11000);
    return pending.reply();
}

QVariant MprisClient::property(const QString& interface, const QString& name)
{
    const QDBusMessage answer = call(QLatin1String(kProperties), QStringLiteral("Get"), {interface, name});
    // An error reply or a reply with no arguments yields an invalid QVariant.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return {};
    return plain(answer.arguments().constFirst());
}

QDBusMessage MprisClient::setProperty(const QString& interface, const QString& name, const QVariant& value)
{
    // Set expects its value as a D-Bus variant, so the value is wrapped in QDBusVariant.
    return call(QLatin1String(kProperties), QStringLiteral("Set"),
                {interface, name, QVariant::fromValue(QDBusVariant(value))});
}

// Works recursively. A variant is unwrapped and its content made plain again; an object path
// becomes its text; an a{sv} argument becomes a map whose values are made plain in turn. Any other
// QDBusArgument is returned as it came.
QVariant MprisClient::plain(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return plain(value.value<QDBusVariant>().variant());
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{sv}"))
            return plain(qdbus_cast<QVariantMap>(argument));
        return value;
    }
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = plain(it.value());
        return map;
    }
    return value;
}

void MprisClient::propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    // Only the Player interface's changes are recorded; those of the root interface are dropped.
    if (interface == QLatin1String(Player))
        changes << plain(changed).toMap();
}

void MprisClient::seeked(qlonglong position)
{
    seeks << position;
}

bool MprisClient::waitForChange(const char* name, int timeoutMs)
{
    return TestSupport::waitFor(
        [&] {
            // Every recorded change is scanned, not only the newest, so a change that arrived
            // before the wait began still counts.
            for (qsizetype i = 0; i < changes.size(); ++i) {
                if (changes[i].contains(QLatin1String(name)))
                    return true;
            }
            return false;
        },
        timeoutMs);
}

bool MprisClient::waitForValue(const char* name, const QVariant& value, int timeoutMs)
{
    return TestSupport::waitFor(
        [&] {
            for (const QVariantMap& change : std::as_const(changes)) {
                // The property must be present and equal to the value; a change of the same
                // property to another value does not count.
                if (change.contains(QLatin1String(name)) && change.value(QLatin1String(name)) == value)
                    return true;
            }
            return false;
        },
        timeoutMs);
}

QVariant MprisClient::lastChange(const char* name) const
{
    // Scans from the end so that the newest report wins.
    for (qsizetype i = changes.size() - 1; i >= 0; --i) {
        if (changes[i].contains(QLatin1String(name)))
            return changes[i].value(QLatin1String(name));
    }
    return {};
}
