#pragma once

#include "playback/EngineClock.h"

#include <QList>
#include <algorithm>

// A clock that stands still until the test moves it on; calls that fall due
// on the way are made in order of their time.
class FakeEngineClock : public EngineClock {
public:
    qint64 now() const override { return m_now; }
    int callAfter(int ms, std::function<void()> due) override
    {
        m_pending.append({++m_lastId, m_now + qMax(0, ms), std::move(due)});
        return m_lastId;
    }
    void cancel(int id) override
    {
        m_pending.removeIf([id](const Call& c) { return c.id == id; });
    }

    void advance(qint64 ms)
    {
        const qint64 end = m_now + ms;
        for (;;) {
            auto next = std::min_element(m_pending.begin(), m_pending.end(),
                                         [](const Call& a, const Call& b) { return a.at < b.at; });
            if (next == m_pending.end() || next->at > end)
                break;
            const Call call = *next;
            m_pending.erase(next);
            m_now = call.at;
            call.due();
        }
        m_now = end;
    }
    // Milliseconds until the next call falls due; -1 when none waits.
    qint64 nextDue() const
    {
        qint64 at = -1;
        for (const Call& c : m_pending)
            at = at < 0 ? c.at : qMin(at, c.at);
        return at < 0 ? -1 : at - m_now;
    }

private:
    struct Call {
        int id;
        qint64 at;
        std::function<void()> due;
    };
    QList<Call> m_pending;
    qint64 m_now = 0;
    int m_lastId = 0;
};
