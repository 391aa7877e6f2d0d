// The watch over a cut live stream's first seconds of play, on the engine's
// counts as they come.
#include "playback/LiveCutGuard.h"

#include <QList>
#include <gtest/gtest.h>
#include <string>

namespace {

using Counts = LiveCutGuard::Counts;
using Verdict = LiveCutGuard::Verdict;

// Builds counts for a stream with pictures: the flag is true, the shown and late pictures fill the
// second and third fields, and both sound counts are zero.
Counts pictures(qint64 shown, qint64 late)
{
    return {true, shown, late, 0, 0};
}

// Builds counts for sound alone: the flag is false, both picture counts are zero, and played and
// late sound fill the last two fields.
Counts sound(qint64 played, qint64 late)
{
    return {false, 0, 0, played, late};
}

}  // namespace

TEST(LiveCutGuard, PassesAStreamThatShowsItsPicturesAndFailsOneThatFreezesOrDropsThem)
{
    // The guard starts from base, then is sampled sinceMs later with now; verdict is what that
    // sample must return.
    struct Case {
        const char* name;
        Counts base;
        qint64 sinceMs;
        Counts now;
        Verdict verdict;
    };
    // Verdicts go by counts since base: 40 shown to 45 is five new pictures, still Watching, where
    // 1 to 30 passes.
    const QList<Case> cases = {
        {"pictures shown, a few dropped at the start", pictures(1, 0), 1500, pictures(30, 6), Verdict::Passed},
        {"pictures counted from the start of play", pictures(40, 0), 1000, pictures(45, 0), Verdict::Watching},
        {"not enough pictures yet", pictures(1, 0), 2000, pictures(5, 0), Verdict::Watching},
        {"one frozen picture", pictures(1, 0), LiveCutGuard::NoPictureMs, pictures(1, 0), Verdict::Failed},
        {"no picture, not yet long", pictures(0, 0), LiveCutGuard::NoPictureMs - 1, pictures(0, 0), Verdict::Watching},
        {"a few shown, most dropped as late", pictures(1, 0), 4000, pictures(4, 18), Verdict::Watching},
        {"a few shown, most dropped, for long", pictures(1, 0), LiveCutGuard::WatchMs, pictures(4, 18),
         Verdict::Failed},
        {"many shown, more dropped", pictures(0, 0), 2000, pictures(20, 40), Verdict::Watching},
        {"sound alone, played", sound(0, 0), 500, sound(12, 0), Verdict::Passed},
        {"sound alone, dropped as late", sound(0, 0), LiveCutGuard::WatchMs, sound(8, 30), Verdict::Failed},
        {"sound alone, silent", sound(5, 0), LiveCutGuard::NoPictureMs, sound(5, 0), Verdict::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh guard for each case, so no counts carry over from an earlier one.
        LiveCutGuard guard;
        guard.start(c.base);
        EXPECT_EQ(guard.sample(c.sinceMs, c.now), c.verdict);
    }
}
