#include "app/SingleInstance.h"

#include "app/MprisService.h"
#include "app/SessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What a second viewer asks over the local socket, and the first's answer.
const char kRaise[] = "raise\n";
const char kDone[] = "ok\n";

// A viewer between claiming the lock and listening is looked for again this often.
constexpr int kLocalRetryMs = 50;

// The place belongs to the user on one display: a viewer started on another
// display could not bring this one's window forward.
QString placeName()
{
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    for (QChar& c : display) {
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    }
    return display.isEmpty() ? QStringLiteral("vimora-instance") : QStringLiteral("vimora-instance-") + display;
}

}  // namespace

QString SingleInstance::lockPath(const QString& directory)
{
    return QDir(directory).filePath(placeName() + QStringLiteral(".lock"));
}

QString SingleInstance::socketPath(const QString& directory)
{
    return QDir(directory).filePath(placeName() + QStringLiteral(".socket"));
}

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance()
{
#ifdef Q_OS_UNIX
    if (m_lockFile >= 0)
        ::close(m_lockFile);
#endif
}

bool SingleInstance::claim()
{
    const QString directory = runtimeDirectory();
    if (const QDBusConnection bus = SessionBus::connection(); bus.isConnected())
        return claimOn(bus, directory);
    return directory.isEmpty() || claimLocally(directory);
}

bool SingleInstance::claimOn(const QDBusConnection& bus, const QString& directory)
{
    if (!claimName(bus))
        return false;
    if (directory.isEmpty() || claimLocally(directory))
        return true;
    // A viewer started without the bus holds the lock, and has been asked
    // forward: the name is given back for the desktop's controls to find it
    // free, should that viewer end.
    if (m_onBus) {
        QDBusConnection(bus).unregisterService(QLatin1String(MprisService::ServiceName));
        m_onBus = false;
    }
    return false;
}

bool SingleInstance::claimName(const QDBusConnection& bus)
{
    // Twice, for a viewer that ends between our claim and our call.
    for (int round = 0; round < 2; ++round) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
            QLatin1String(MprisService::ServiceName), QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_onBus = true;
            return true;
        }
        if (!reply.isValid())  // the bus refuses the name: run as before
            return true;
        if (handOverOnBus(bus))
            return false;
    }
    return true;
}

bool SingleInstance::handOverOnBus(const QDBusConnection& bus)
{
    const QDBusMessage answer =
        bus.call(QDBusMessage::createMethodCall(QLatin1String(MprisService::ServiceName),
                                                QLatin1String(MprisService::ObjectPath),
                                                QLatin1String(MprisService::RootInterface), QStringLiteral("Raise")),
                 QDBus::Block, AnswerTimeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage) {
        m_exitCode = 0;
        return true;
    }
    const QString error = answer.errorName();
    if (error == QDBusError::errorString(QDBusError::ServiceUnknown)
        || error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        return false;  // it has just ended: the name is free
    }
    noAnswer(answer.errorMessage());
    return true;
}

bool SingleInstance::claimLocally(const QString& directory)
{
    const QString socket = socketPath(directory);
    const QString lock = lockPath(directory);
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    for (;;) {
        switch (takeLock(lock)) {
        case LockTaken: return listenLocally(socket);
        case NoLock:  // no lock to be had here: run as before
            return true;
        case LockHeld: break;
        }
        // Held by a viewer that runs: it listens, or is about to.
        const int asked = askLocally(socket, int(qBound<qint64>(1, deadline.remainingTime(), qint64(AnswerTimeoutMs))));
        if (asked != 0 || deadline.hasExpired()) {
            if (asked > 0)
                m_exitCode = 0;
            else
                noAnswer(QStringLiteral("no answer on %1").arg(socket));
            return false;
        }
        QThread::msleep(kLocalRetryMs);
    }
}

SingleInstance::LockResult SingleInstance::takeLock(const QString& path)
{
#ifdef Q_OS_UNIX
    // Not passed on to the programs this one starts (a web browser, say),
    // which would hold the lock after it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return NoLock;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_lockFile = fd;
        return LockTaken;
    }
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? LockHeld : NoLock;
#else
    Q_UNUSED(path);
    return NoLock;
#endif
}

bool SingleInstance::listenLocally(const QString& path)
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket that a crashed viewer left; the lock says no viewer listens on it.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        delete m_server;
        m_server = nullptr;
        return true;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            answer(socket);
        }
    });
    return true;
}

int SingleInstance::askLocally(const QString& path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(qMin(timeoutMs, 500)))
        return 0;
    socket.write(kRaise);
    const QDeadlineTimer deadline(timeoutMs);
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return -1;
    }
    return socket.readLine() == kDone ? 1 : -1;
}

void SingleInstance::answer(QLocalSocket* socket)
{
    while (socket->canReadLine()) {
        if (socket->readLine() != kRaise)
            continue;
        raise();
        socket->write(kDone);
        socket->disconnectFromServer();
        return;
    }
}

void SingleInstance::raise()
{
    if (m_bringForward)
        m_bringForward();
    else
        m_raiseWanted = true;
}

void SingleInstance::noAnswer(const QString& why)
{
    m_exitCode = 1;
    std::fprintf(stderr, "Vimora is already running, but it does not answer (%s).\n", qPrintable(why));
}

void SingleInstance::serve(std::function<void()> bringForward)
{
    m_bringForward = std::move(bringForward);
    if (m_raiseWanted && m_bringForward) {
        m_raiseWanted = false;
        m_bringForward();
    }
}

QString SingleInstance::runtimeDirectory()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime;
#ifdef Q_OS_UNIX
    // The user's own, which nobody else can write to or put a link in place of.
    const uid_t user = getuid();
    const QString directory = QDir::tempPath() + QStringLiteral("/vimora-") + QString::number(user);
    ::mkdir(QFile::encodeName(directory).constData(), 0700);
    struct stat made { };
    if (::lstat(QFile::encodeName(directory).constData(), &made) != 0 || !S_ISDIR(made.st_mode) || made.st_uid != user
        || (made.st_mode & 0077) != 0)
        return {};
    return directory;
#else
    return QDir::tempPath();
#endif
}
