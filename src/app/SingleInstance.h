#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QDBusConnection;
class QLocalServer;
class QLocalSocket;

// One viewer at a time. The first viewer to start holds the place; a viewer
// started while it runs (from the menu, say) asks it to bring its window
// forward, back from the notification area if hidden, and ends with exit code 0
// before it builds a window of its own.
//
// On a session bus the place is the MPRIS bus name (MprisService::ServiceName),
// claimed before the window is built (one call to the bus), so that two viewers
// started together cannot both have it. The media player's object is put on
// the connection before the name is claimed, by whoever starts the viewer, so
// that whoever sees the name finds it there; the calls that come for it wait
// for the event loop, by when the viewer serves them. A second viewer calls the
// first's Raise.
//
// The place is also a lock on a file in the user's runtime directory with a
// local socket beside it, on which a second viewer asks; one for each display. A viewer on a bus holds both, so that a
// start without the bus (from a terminal or another session) finds it too; a
// viewer started on a bus while one without it runs hands over through the
// socket and lets the name go. Neither outlives the process, however it
// ends: the bus lets the name go, and the system the lock (a socket file that a
// crash left is replaced).
//
// Where no place can be had at all (the bus refuses the name, the runtime
// directory cannot be written), the viewer runs as before, silently.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // How long a second viewer waits for the first to answer.
    static constexpr int AnswerTimeoutMs = 10000;

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the place on the session bus, where there is one, else locally:
    // true where this process is the viewer to run; false where another viewer
    // runs, which has been asked to bring its window forward.
    bool claim();
    // The same on this bus connection (the tests' own), and in `directory`
    // where one is given.
    bool claimOn(const QDBusConnection& bus, const QString& directory = QString());
    // The same in this directory, without a bus.
    bool claimLocally(const QString& directory);
    // For a process that handed over: 0 once the running viewer answered, 1
    // where it did not within AnswerTimeoutMs (it says so on stderr).
    int exitCode() const { return m_exitCode; }

    // What a later start asks for over the local socket: the window brought
    // forward. One asked for before is done now.
    void serve(std::function<void()> bringForward);

    // Where a viewer without a bus keeps its lock and socket: the user's runtime
    // directory, else a directory of the user's own in the temporary one.
    static QString runtimeDirectory();
    // The lock and the socket in that directory, for the display the viewer is on.
    static QString lockPath(const QString& directory);
    static QString socketPath(const QString& directory);
    // Whether this viewer holds the bus name.
    bool onBus() const { return m_onBus; }

private:
    // The bus name alone: false where its holder has been asked forward.
    bool claimName(const QDBusConnection& bus);
    // Asks the viewer that holds the name to come forward; false where the
    // name has come free meanwhile.
    bool handOverOnBus(const QDBusConnection& bus);
    enum LockResult { LockTaken, LockHeld, NoLock };
    LockResult takeLock(const QString& path);
    bool listenLocally(const QString& path);
    // 1 for "ok", 0 for no viewer listening, -1 for one that did not answer.
    int askLocally(const QString& path, int timeoutMs);
    void answer(QLocalSocket* socket);
    void raise();
    void noAnswer(const QString& why);

    bool m_onBus = false;
    // The lock file, open and locked while this process is the viewer.
    int m_lockFile = -1;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_bringForward;
    bool m_raiseWanted = false;
    int m_exitCode = 0;
};
