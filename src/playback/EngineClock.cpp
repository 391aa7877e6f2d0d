/*
 * Backs the engine clock with Qt: now reads the monotonic clock, and each pending call is a
 * single-shot QTimer held under its number.
 */
#include "playback/EngineClock.h"

#include <QDeadlineTimer>
#include <QTimer>

qint64 SystemEngineClock::now() const
{
    return QDeadlineTimer::current().deadline();
}

int SystemEngineClock::callAfter(int ms, std::function<void()> due)
{
    const int id = ++m_lastId;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id, timer, due = std::move(due)] {
        // Dropped before due runs, so cancelling this number from inside due does nothing.
        m_pending.remove(id);
        timer->deleteLater();
        due();
    });
    m_pending.insert(id, timer);
    timer->start(ms);
    return id;
}

void SystemEngineClock::cancel(int id)
{
    if (QTimer* timer = m_pending.take(id))
        delete timer;
}
