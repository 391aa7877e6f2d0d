#include "playback/ReconnectPolicy.h"

ReconnectPolicy::Next ReconnectPolicy::stopped(bool live, qint64 playedMs)
{
    const bool played = playedMs >= 0;
    // Dropped, or an attempt to reopen it failed.
    if (!live || (!played && m_attempt == 0))
        return Next::Nothing;
    if (played && playedMs >= SteadyPlayMs)
        m_attempt = 0;
    if (m_attempt >= Tries)
        return Next::GiveUp;
    ++m_attempt;
    return Next::Reopen;
}
