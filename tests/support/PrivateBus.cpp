/*
 * Starts one dbus-daemon for the process on the first call to address() and keeps it in a
 * function-local static. stop() is registered to run when the application ends. After a failure,
 * the reason is kept and later calls return an empty address without trying again.
 */
#include "support/PrivateBus.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace PrivateBus {

namespace {

struct Bus {
    QProcess* daemon = nullptr;
    QString address;
    QString error;
};

Bus& bus()
{
    static Bus b;
    return b;
}

void stop()
{
    Bus& b = bus();
    if (!b.daemon)
        return;
    b.daemon->terminate();
    b.daemon->waitForFinished(5000);
    delete b.daemon;
    b.daemon = nullptr;
}

}  // namespace

QString address()
{
    Bus& b = bus();
    // Once the daemon runs or has failed, the stored result is returned; after a failure that is
    // empty.
    if (b.daemon || !b.error.isEmpty())
        return b.address;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        b.error = QStringLiteral("dbus-daemon is not installed");
        return {};
    }
    b.daemon = new QProcess;
    b.daemon->start(program,
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    // The daemon prints its address as a line on stdout; the test waits up to 10 s for it.
    if (!b.daemon->waitForReadyRead(10000)) {
        b.error = QStringLiteral("dbus-daemon did not start");
        stop();
        return {};
    }
    b.address = QString::fromUtf8(b.daemon->readLine()).trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", b.address.toUtf8());
    // qAddPostRoutine runs stop() when the application object is destroyed.
    qAddPostRoutine(stop);
    return b.address;
}

QString error()
{
    return bus().error;
}

}  // namespace PrivateBus
