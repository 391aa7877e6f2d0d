#pragma once

#include <QObject>
#include <QString>

// What the player is doing, in one place: its play state, the address it was
// last given and the generation of that address. Every set-URL, stop and close
// starts a new generation, so a watcher can tell "stopped again" from "still stopped".
// Changes happen on the GUI thread only, and each one is signalled, so a nested
// event loop that waits for the player wakes as soon as it changes.
class PlayerModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int state() const { return m_state; }
    QString address() const { return m_address; }
    quint64 generation() const { return m_generation; }

    // A new address (empty for a close) in the given state, as a new generation.
    void startLoad(const QString& address, int state);
    void setState(int state);

signals:
    // After every change of the state, the address or the generation.
    void changed();
    void stateChanged(int state);

private:
    int m_state = 0;
    QString m_address;
    quint64 m_generation = 0;
};
