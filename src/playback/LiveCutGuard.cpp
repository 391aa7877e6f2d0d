/*
 * Judges by the growth of the counts since start(), pictures for video and sound buffers
 * otherwise.
 */
#include "playback/LiveCutGuard.h"

LiveCutGuard::Verdict LiveCutGuard::sample(qint64 sinceMs, const Counts& now) const
{
    const qint64 shown = now.hasVideo ? now.shownPictures - m_base.shownPictures : now.playedSound - m_base.playedSound;
    const qint64 late = now.hasVideo ? now.latePictures - m_base.latePictures : now.lateSound - m_base.lateSound;
    if (shown >= Enough && late <= shown)
        return Verdict::Passed;
    // Passing is tested first, so enough shown wins even after WatchMs.
    if ((shown <= 0 && sinceMs >= NoPictureMs) || sinceMs >= WatchMs)
        return Verdict::Failed;
    return Verdict::Watching;
}
