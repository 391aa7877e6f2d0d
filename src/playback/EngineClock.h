#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QTimer;

// Time as the player's engine side keeps it: a monotonic "now" and one-shot
// calls after a pause, on the GUI thread. The player's pauses (between the
// attempts to reopen a dropped stream) run on it, so a test can move time on by
// hand instead of waiting.
class EngineClock {
public:
    virtual ~EngineClock() = default;

    // Milliseconds since some fixed point.
    virtual qint64 now() const = 0;
    // Calls `due` once, `ms` from now; returns a number for cancel().
    virtual int callAfter(int ms, std::function<void()> due) = 0;
    // Forgets a call that has not happened yet; unknown numbers are ignored.
    virtual void cancel(int id) = 0;
};

// The clock of the running program: Qt's timers and the monotonic clock.
class SystemEngineClock : public QObject, public EngineClock {
public:
    qint64 now() const override;
    int callAfter(int ms, std::function<void()> due) override;
    void cancel(int id) override;

private:
    QHash<int, QTimer*> m_pending;
    int m_lastId = 0;
};
