#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The desktop's media controls as a test drives them: a QtDBus client of a
// player's MPRIS object on a bus, on a connection of its own. It reads the
// properties, calls the methods and records PropertiesChanged and Seeked, and
// never blocks the event loop while it waits, so the player may live in the
// test's own thread.
class MprisClient : public QObject {
    Q_OBJECT
public:
    static constexpr const char* Player = "org.mpris.MediaPlayer2.Player";
    static constexpr const char* Root = "org.mpris.MediaPlayer2";

    MprisClient(const QString& busAddress, const QString& service, const QString& connectionName);
    ~MprisClient() override;

    bool isConnected() const { return m_bus.isConnected(); }

    // Waits up to 10 s for the answer; an error answer is returned as it is.
    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& arguments = {});
    QDBusMessage play(const char* method, const QVariantList& arguments = {})
    {
        return call(QLatin1String(Player), QLatin1String(method), arguments);
    }
    // A property, its D-Bus values made plain (a{sv} as QVariantMap, an object
    // path as its text); an invalid QVariant where it could not be read.
    QVariant property(const QString& interface, const QString& name);
    QVariant player(const char* name) { return property(QLatin1String(Player), QLatin1String(name)); }
    QVariantMap metadata() { return player("Metadata").toMap(); }
    QString title() { return metadata().value(QStringLiteral("xesam:title")).toString(); }
    QDBusMessage setProperty(const QString& interface, const QString& name, const QVariant& value);

    // The player interface's PropertiesChanged, each as its map of changes, made plain.
    QList<QVariantMap> changes;
    QList<qlonglong> seeks;
    // Runs the event loop until a change of this property is among `changes`
    // (which a test clears before it acts), up to the timeout.
    bool waitForChange(const char* name, int timeoutMs = 5000);
    // The same for a change of the property to this value.
    bool waitForValue(const char* name, const QVariant& value, int timeoutMs = 5000);
    // The last value a change reported for it.
    QVariant lastChange(const char* name) const;

    // D-Bus values made plain, as above.
    static QVariant plain(const QVariant& value);

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void seeked(qlonglong position);

private:
    // Hooks the two signals above to their slots, or unhooks them.
    void watch(bool on);

    QString m_name;
    QString m_service;
    QDBusConnection m_bus;
};
