#pragma once

#include <QtGlobal>

// Watches the first seconds of a live stream played with its preroll cut, from
// the engine's counts: a stream whose pictures the cut made late shows none, or
// few while the engine drops the rest. Such a stream is to be played again
// without the cut. A stream without pictures is judged by its sound: the
// buffers played and those dropped as late.
class LiveCutGuard {
public:
    // The engine's counts for what it plays, from its start.
    struct Counts {
        bool hasVideo = false;
        qint64 shownPictures = 0;
        qint64 latePictures = 0;  // dropped as late
        qint64 playedSound = 0;   // buffers
        qint64 lateSound = 0;
    };
    enum class Verdict { Watching, Passed, Failed };

    // No new picture (or sound) this long after the engine reports playing fails.
    static constexpr int NoPictureMs = 3000;
    // Whatever has not passed by then fails.
    static constexpr int WatchMs = 6000;
    // So many new pictures (or buffers of sound), no fewer than those dropped, pass.
    static constexpr qint64 Enough = 10;

    // The counts as the engine reports playing.
    void start(const Counts& base) { m_base = base; }
    // The counts `sinceMs` after the start.
    Verdict sample(qint64 sinceMs, const Counts& now) const;

private:
    Counts m_base;
};
