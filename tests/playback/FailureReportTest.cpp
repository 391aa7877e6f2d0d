// Why an address failed, as the status line says it: what is known at once,
// what the server's answer tells, and the question to a server on a real socket.
#include "playback/FailureReport.h"

#include "support/TestSupport.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

using Failure = PlayerStatus::Failure;
using Answer = HttpStatusCheck::Answer;

}  // namespace

TEST(FailureReport, AsksTheServerOnlyForAClipOnAWebServer)
{
    struct Case {
        const char* address;
        Failure first;
    };
    const QList<Case> cases = {
        {"http://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv", Failure::Checking},
        {"HTTPS://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv", Failure::Checking},
        // Live streams and stations: nothing more to learn.
        {"http://live.daxmoor.example/live1.asx", Failure::Unavailable},
        {"mms://radio1.streaming.example/dzrh", Failure::Unavailable},
        {"rtsp://radio1.streaming.example/dzrh", Failure::Unavailable},
        // Not on a web server.
        {"/tmp/clip.wmv", Failure::Unavailable},
        {"file:///tmp/clip.wmv", Failure::Unavailable},
        {"ftp://media.elmstead.example/clip.wmv", Failure::Unavailable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailureReport::firstFor(QString::fromLatin1(c.address)), c.first) << c.address;
}

TEST(FailureReport, TheServersAnswerNamesTheFailure)
{
    struct Case {
        Answer answer;
        Failure failure;
    };
    const QList<Case> cases = {
        {Answer::Missing, Failure::NotFound},
        // The server gives the file: the engine could not make sense of it.
        {Answer::Present, Failure::Unplayable},
        {Answer::Unreachable, Failure::Unreachable},
        {Answer::NoAnswer, Failure::NoAnswer},
        {Answer::NoSuchHost, Failure::HostNotFound},
        {Answer::Other, Failure::Unavailable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailureReport::answered(c.answer), c.failure) << int(c.answer);
}

// A port where nothing listens: the line says "Connecting…" while the server
// is asked, then that it was not reached; a live stream is named at once.
TEST(FailureReport, TellsTheLineOnceTheServerHasAnswered)
{
    qunsetenv("http_proxy");
    const quint16 closed = TestSupport::closedPort();
    ASSERT_NE(closed, 0);
    PlayerStatus status;
    FailureReport report(status);
    const QString clip = QStringLiteral("http://127.0.0.1:%1/vimora/vu1-64.wmv").arg(closed);
    status.startAddress(clip, false, QStringLiteral("A debate"));
    report.failed(clip);
    EXPECT_EQ(status.failure(), Failure::Checking);
    EXPECT_EQ(status.text(), "Connecting…");
    EXPECT_TRUE(TestSupport::waitFor([&] { return status.failure() != Failure::Checking; }, 10000));
    EXPECT_EQ(status.text(), "Cannot play: A debate (server not reached)");

    const QString live = QStringLiteral("http://live.daxmoor.example/live1.asx");
    status.startAddress(live, true, QStringLiteral("Daxmoor Live 1"));
    report.failed(live);
    EXPECT_EQ(status.text(), "Stream not available: Daxmoor Live 1");
}
