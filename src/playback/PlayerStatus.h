#pragma once

#include <QObject>
#include <QString>

// The player's status line: one short text saying what the player does
// ("Connecting…", "Buffering 45 %", "Playing", "Reconnecting (2 of 5)…") or, once an
// address could not be played, what failed, until the next address is set. A
// notice about something outside the player (no web browser could be opened,
// say) stands in for that line until it is withdrawn or the next address is set.
// It is told the facts by the engine side and words them; it never changes the
// play state itself.
class PlayerStatus : public QObject {
    Q_OBJECT
public:
    // Why an address ended without playing.
    enum class Failure {
        None,
        // Not known yet: the server is being asked about the address.
        Checking,
        // The server answered that the file is not there.
        NotFound,
        // The server could not be reached (refused, no connection, the proxy down).
        Unreachable,
        // The server took the request but sent no answer in time.
        NoAnswer,
        // The address's host is not known.
        HostNotFound,
        // The server has the file, but the engine cannot play what it holds.
        Unplayable,
        // Anything else: no stream, no playable media, and nothing tells why.
        Unavailable,
    };

    using QObject::QObject;

    // A new address: what it is called, and whether it is a live stream or a
    // station (not a recorded clip). Clears the failure, the reconnect count and
    // the buffer fill.
    void startAddress(const QString& address, bool live, const QString& title = QString());
    void setTitle(const QString& title);
    void setState(int playState);
    // The buffer filling, in percent; below 0 or from 100 on it is full.
    void setBuffering(int percent);
    // The attempt (1 on) of reopening a dropped stream, 0 when none runs.
    void setReconnect(int attempt, int of);
    void setFailure(Failure failure);
    // Shows the notice in place of the line; an empty one withdraws it.
    void setNotice(const QString& notice);

    Failure failure() const { return m_failure; }
    int reconnectAttempt() const { return m_reconnect; }
    QString notice() const { return m_notice; }
    QString text() const { return m_text; }

    // What the line calls an address: its title, else its file name, else its
    // host, else the address as given.
    static QString nameFor(const QString& title, const QString& address);
    // The line for these facts; the address names what failed when no title is given.
    static QString lineFor(int playState, int buffering, int reconnect, int reconnectOf, Failure failure,
                           const QString& title, const QString& address, bool live);

signals:
    void textChanged(const QString& text);

private:
    void update();

    QString m_address;
    QString m_title;
    bool m_live = false;
    int m_state = 0;
    int m_buffering = -1;
    int m_reconnect = 0;
    int m_reconnectOf = 0;
    Failure m_failure = Failure::None;
    QString m_notice;
    QString m_text;
};
