// When a stopped live stream is opened again, and after what pause.
#include "playback/ReconnectPolicy.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

using Next = ReconnectPolicy::Next;

struct Stop {
    bool live;
    qint64 playedMs;  // -1: it never played
    Next next;
    int attempt;  // the attempt after the stop
};

// The boundary of steady play: a stop after kSteady - 1 ms of play keeps counting, and one after
// exactly kSteady ms starts again at attempt 1.
constexpr int kSteady = ReconnectPolicy::SteadyPlayMs;

}  // namespace

// Only a live stream that has played is reopened. Once attempts are under way, a stop that never
// played (-1) still counts on, and after the fifth the answer is GiveUp with the count held at 5.
TEST(ReconnectPolicy, ReopensADroppedStreamFiveTimesAndCountsAfreshAfterSteadyPlay)
{
    struct Case {
        const char* name;
        QList<Stop> stops;
    };
    // Each case is a sequence of stops fed to one policy in order, with the decision and attempt
    // count checked after every stop.
    const QList<Case> cases = {
        {"a recorded clip that ends", {{false, 5000, Next::Nothing, 0}}},
        {"a live stream that never played", {{true, -1, Next::Nothing, 0}, {true, -1, Next::Nothing, 0}}},
        {"a drop, then attempts that fail until they are used up",
         {{true, 2000, Next::Reopen, 1},
          {true, -1, Next::Reopen, 2},
          {true, -1, Next::Reopen, 3},
          {true, -1, Next::Reopen, 4},
          {true, -1, Next::Reopen, 5},
          {true, -1, Next::GiveUp, 5},
          {true, -1, Next::GiveUp, 5}}},
        {"an attempt that plays, then drops soon, counts on",
         {{true, 2000, Next::Reopen, 1}, {true, -1, Next::Reopen, 2}, {true, kSteady - 1, Next::Reopen, 3}}},
        {"an attempt that plays steadily counts from 1 again",
         {{true, 2000, Next::Reopen, 1}, {true, -1, Next::Reopen, 2}, {true, kSteady, Next::Reopen, 1}}},
        {"steady play after the attempts were used up",
         {{true, 0, Next::Reopen, 1},
          {true, 0, Next::Reopen, 2},
          {true, 0, Next::Reopen, 3},
          {true, 0, Next::Reopen, 4},
          {true, 0, Next::Reopen, 5},
          {true, 0, Next::GiveUp, 5},
          {true, kSteady, Next::Reopen, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh policy per case, so no attempt count carries over from the previous case.
        ReconnectPolicy policy;
        for (qsizetype i = 0; i < c.stops.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "stop " << i + 1);
            const Stop& stop = c.stops[i];
            EXPECT_EQ(policy.stopped(stop.live, stop.playedMs), stop.next);
            EXPECT_EQ(policy.attempt(), stop.attempt);
        }
    }
}

TEST(ReconnectPolicy, PausesDoubleFromASecondAndANewAddressEndsTheAttempts)
{
    // Each pause is twice the one before: attempt 3 waits 1000 * 2 * 2 = 4000 ms.
    const int pauses[] = {1000, 2000, 4000, 8000, 16000};
    for (int attempt = 1; attempt <= ReconnectPolicy::Tries; ++attempt)
        EXPECT_EQ(ReconnectPolicy::pauseMs(attempt), pauses[attempt - 1]) << attempt;

    ReconnectPolicy policy;
    ASSERT_EQ(policy.stopped(true, 2000), Next::Reopen);
    ASSERT_EQ(policy.stopped(true, -1), Next::Reopen);
    // After reset the count is 0 again. A stop of the new address that never played then gets
    // Nothing, just as a first stop of a stream that never played does.
    policy.reset();
    EXPECT_EQ(policy.attempt(), 0);
    EXPECT_EQ(policy.stopped(true, -1), Next::Nothing) << "the new address never played";
}
