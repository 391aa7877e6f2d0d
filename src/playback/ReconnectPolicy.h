#pragma once

#include <QtGlobal>

// When a live stream or station that stopped is opened again. A live stream has
// no end: one that stops after it has played has dropped, and is reopened up to
// Tries times, after pauses that double from a second. An attempt that fails
// counts as a drop of its own. Once the stream has played steadily again the
// count starts afresh. A recorded clip that ends, and a live stream that never
// played, are not reopened.
class ReconnectPolicy {
public:
    static constexpr int Tries = 5;
    // How long a stream plays before a later drop counts its attempts from 1 again.
    static constexpr int SteadyPlayMs = 30000;
    // The pause before attempt n (1 on): 1 s, doubling.
    static int pauseMs(int attempt) { return 1000 << qBound(0, attempt - 1, 10); }

    enum class Next {
        Nothing,  // not a drop: what failed is reported as any failure is
        Reopen,   // attempt() after pauseMs(attempt())
        GiveUp,   // the attempts are used up
    };

    // What the address played (or this attempt of it) stopped: whether it is
    // live, and for how long it played, or -1 when it never did.
    Next stopped(bool live, qint64 playedMs);
    // The attempt under way or waited for (1 on), 0 when none.
    int attempt() const { return m_attempt; }
    // A new address, or the user's stop: no attempt is due.
    void reset() { m_attempt = 0; }

private:
    int m_attempt = 0;  // attempts used since the stream last played steadily
};
