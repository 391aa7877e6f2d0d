// The player's status line and its reconnecting of dropped live streams: the
// texts, and the schedule of reopening on the fake engine clock with the
// engine's events injected (no engine is made); then the real engine against the
// sample server for a missing file and a clip that plays.

#include "fakes/FakeEngineClock.h"
#include "playback/HttpStatusCheck.h"
#include "playback/PlayerControlBar.h"
#include "playback/PlayerStatus.h"
#include "playback/ReconnectPolicy.h"
#include "playback/VlcMediaPlayer.h"
#include "playback/VlcSession.h"
#include "support/SampleServer.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using TestSupport::waitFor;
using Event = VlcSession::EngineEvent;
using Failure = PlayerStatus::Failure;

namespace {

TEST(PlayerStatusLine, WordsWhatThePlayerDoesAndWhatFailed)
{
    const QString live = QStringLiteral("http://live.daxmoor.example/live1.asx");
    const QString clip = QStringLiteral("http://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv");
    struct Case {
        int state;
        int buffering;
        int reconnect;
        Failure failure;
        QString title;
        QString address;
        bool live;
        QString line;
    };
    const Case cases[] = {
        {MediaPlayer::Undefined, -1, 0, Failure::None, {}, {}, false, {}},
        {MediaPlayer::Transitioning, -1, 0, Failure::None, {}, clip, false, "Connecting…"},
        {MediaPlayer::Buffering, 45, 0, Failure::None, {}, clip, false, "Buffering 45 %"},
        {MediaPlayer::Buffering, 100, 0, Failure::None, {}, clip, false, "Connecting…"},
        {MediaPlayer::Playing, 100, 0, Failure::None, {}, clip, false, "Playing"},
        {MediaPlayer::Playing, 20, 0, Failure::None, {}, clip, false, "Buffering 20 %"},
        {MediaPlayer::Paused, -1, 0, Failure::None, {}, clip, false, "Paused"},
        {MediaPlayer::Stopped, -1, 0, Failure::None, {}, clip, false, "Stopped"},
        {MediaPlayer::Stopped, -1, 0, Failure::None, {}, {}, false, {}},  // closed
        {MediaPlayer::Stopped, -1, 2, Failure::None, "Daxmoor Live 1", live, true, "Reconnecting (2 of 5)…"},
        {MediaPlayer::Buffering, 30, 2, Failure::None, "Daxmoor Live 1", live, true, "Reconnecting (2 of 5)…"},
        {MediaPlayer::Playing, 100, 2, Failure::None, "Daxmoor Live 1", live, true, "Playing"},
        {MediaPlayer::Stopped, -1, 0, Failure::Unavailable, "Daxmoor Live 1", live, true,
         "Stream not available: Daxmoor Live 1"},
        // Without a title the address's file names it.
        {MediaPlayer::Stopped, -1, 0, Failure::Unavailable, {}, live, true, "Stream not available: live1.asx"},
        {MediaPlayer::Stopped,
         -1,
         0,
         Failure::Unavailable,
         {},
         "mms://radio1.streaming.example/dzrh",
         true,
         "Stream not available: dzrh"},
        {MediaPlayer::Stopped, -1, 0, Failure::Unavailable, "Quorvia 12", clip, false, "Cannot play: Quorvia 12"},
        {MediaPlayer::Stopped, -1, 0, Failure::NotFound, "Quorvia 12", clip, false, "File not found on the server"},
        // While the server is asked the line still says the player connects.
        {MediaPlayer::Stopped, -1, 0, Failure::Checking, {}, clip, false, "Connecting…"},
        // Why a clip cannot be played, where the server's answer tells.
        {MediaPlayer::Stopped, -1, 0, Failure::Unreachable, "Quorvia 12", clip, false,
         "Cannot play: Quorvia 12 (server not reached)"},
        {MediaPlayer::Stopped, -1, 0, Failure::NoAnswer, "Quorvia 12", clip, false,
         "Cannot play: Quorvia 12 (no answer from the server)"},
        {MediaPlayer::Stopped, -1, 0, Failure::HostNotFound, "Quorvia 12", clip, false,
         "Cannot play: Quorvia 12 (address not found)"},
        {MediaPlayer::Stopped,
         -1,
         0,
         Failure::Unplayable,
         {},
         clip,
         false,
         "Cannot play: vu1-64.wmv (format cannot be played)"},
        {MediaPlayer::Stopped,
         -1,
         0,
         Failure::Unreachable,
         {},
         {},
         false,
         "Cannot play this address (server not reached)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(PlayerStatus::lineFor(c.state, c.buffering, c.reconnect, ReconnectPolicy::Tries, c.failure, c.title,
                                        c.address, c.live),
                  c.line);
    }
}

TEST(PlayerStatusLine, TheServersAnswerTellsWhyAClipFailed)
{
    using Answer = HttpStatusCheck::Answer;
    struct Case {
        int status;
        QNetworkReply::NetworkError error;
        bool sent;  // the request went out on an accepted connection
        Answer answer;
    };
    const Case cases[] = {
        {200, QNetworkReply::NoError, true, Answer::Present},
        {206, QNetworkReply::NoError, true, Answer::Present},
        {404, QNetworkReply::ContentNotFoundError, true, Answer::Missing},
        {410, QNetworkReply::ContentGoneError, true, Answer::Missing},
        // A proxy that could not reach the server answers for it; one that
        // reached it and waited in vain says so.
        {502, QNetworkReply::UnknownServerError, true, Answer::Unreachable},
        {504, QNetworkReply::UnknownServerError, true, Answer::NoAnswer},
        {403, QNetworkReply::ContentAccessDenied, true, Answer::Other},
        {500, QNetworkReply::InternalServerError, true, Answer::Other},
        {302, QNetworkReply::TooManyRedirectsError, true, Answer::Other},
        // Not reached: refused, its name unknown, no connection in time.
        {0, QNetworkReply::ConnectionRefusedError, false, Answer::Unreachable},
        {0, QNetworkReply::ProxyConnectionRefusedError, false, Answer::Unreachable},
        {0, QNetworkReply::OperationCanceledError, false, Answer::Unreachable},
        {0, QNetworkReply::TimeoutError, false, Answer::Unreachable},
        {0, QNetworkReply::RemoteHostClosedError, false, Answer::Unreachable},
        {0, QNetworkReply::HostNotFoundError, false, Answer::NoSuchHost},
        // Reached, the request taken, and then nothing in time, or the
        // connection closed without a word.
        {0, QNetworkReply::OperationCanceledError, true, Answer::NoAnswer},
        {0, QNetworkReply::TimeoutError, true, Answer::NoAnswer},
        {0, QNetworkReply::RemoteHostClosedError, true, Answer::NoAnswer},
        {0, QNetworkReply::ProtocolUnknownError, false, Answer::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.error << " sent " << c.sent);
        EXPECT_EQ(HttpStatusCheck::answerFor(c.status, c.error, c.sent), c.answer);
    }
}

// The check on real sockets: a port where nothing listens is not reached; a
// server that takes the connection and the request and then says nothing gives
// no answer.
TEST(HttpStatusCheckOnSockets, ASilentServerIsNotOneOutOfReach)
{
    qunsetenv("http_proxy");
    const quint16 closed = TestSupport::closedPort();
    ASSERT_NE(closed, 0);
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> taken;
    QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&] {
        while (QTcpSocket* s = silent.nextPendingConnection())
            taken << s;  // read nothing, answer nothing
    });
    const auto ask = [](const QString& url) {
        HttpStatusCheck check;
        std::optional<HttpStatusCheck::Answer> answer;
        QObject::connect(&check, &HttpStatusCheck::answered, [&](HttpStatusCheck::Answer a) { answer = a; });
        check.check(url);
        waitFor([&] { return answer.has_value(); }, HttpStatusCheck::TimeoutMs + 10000);
        return answer;
    };
    EXPECT_EQ(ask(QStringLiteral("http://127.0.0.1:%1/vimora/a.wmv").arg(closed)),
              HttpStatusCheck::Answer::Unreachable);
    EXPECT_EQ(ask(QStringLiteral("http://127.0.0.1:%1/vimora/a.wmv").arg(silent.serverPort())),
              HttpStatusCheck::Answer::NoAnswer);
    EXPECT_FALSE(taken.isEmpty());
}

TEST(PlayerStatusLine, LiveStreamsAndUnknownLengthsShowOnlyTheTimePlayed)
{
    struct Case {
        qint64 time, length;
        bool seekable, live;
        qint64 shownLength;
        bool shownSeekable;
    };
    const qint64 hour = 3600 * 1000;
    const Case cases[] = {
        {4000, 600000, true, false, 600000, true},  // a recorded clip
        {4000, 600000, false, false, 600000, false},
        // A station reports a length of thousands of years, and may call itself seekable.
        {4000, 23722664 * hour + 2530000, true, true, 0, false},
        {4000, 600000, true, true, 0, false},
        {4000, 0, true, false, 0, false},  // no length known
        {4000, -1, false, false, 0, false},
        {4000, 25 * hour, true, false, 0, false},  // beyond any recording
        {4000, 24 * hour, true, false, 24 * hour, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << (c.live ? " live" : ""));
        const VlcSession::Progress shown = VlcSession::shownProgress(c.time, c.length, c.seekable, c.live);
        EXPECT_EQ(shown.timeMs, c.time);
        EXPECT_EQ(shown.lengthMs, c.shownLength);
        EXPECT_EQ(shown.seekable, c.shownSeekable);
    }
    EXPECT_EQ(VlcSession::shownProgress(-5, 1000, true, false).timeMs, 0);

    // The bar shows the time alone, and no seek, where no length is shown.
    PlayerControlBar bar;
    const VlcSession::Progress station = VlcSession::shownProgress(4000, 23722664 * hour, true, true);
    bar.setProgress(station.timeMs, station.lengthMs, station.seekable);
    EXPECT_EQ(bar.findChild<QLabel*>("time")->text(), "0:04");
    EXPECT_FALSE(bar.findChild<QSlider*>("seek")->isEnabled());
}

TEST(PlayerStatusLine, OnlyStreamsAndStationsAreLive)
{
    for (const char* live : {"mms://radio1.streaming.example/dzrh", "MMSH://host.example/a", "rtsp://host.example/a",
                             "http://live.daxmoor.example/live1.asx", "http://live.example/a.WAX?x=1"})
        EXPECT_TRUE(VlcSession::isLiveAddress(QLatin1String(live))) << live;
    for (const char* recorded :
         {"http://media.elmstead.example/vimora/q/q12/q12-64.wmv", "http://weather.university.example/QL/00Latest.jpg",
          "/tmp/clip.wmv", "http://host.example/mms://x"})
        EXPECT_FALSE(VlcSession::isLiveAddress(QLatin1String(recorded))) << recorded;
}

// A player whose engine is never made: the engine's events are injected, and
// the reconnect pauses run on a clock the test moves on.
class Reconnect : public ::testing::Test {
protected:
    void SetUp() override
    {
        player = std::make_unique<VlcMediaPlayer>(QStringList{QStringLiteral("--vout=dummy")});
        session().setClock(clock);
        QObject::connect(&player->model(), &PlayerModel::stateChanged, [this](int state) { states << state; });
    }

    VlcSession& session() const { return *player->session(); }
    QString line() const { return session().status().text(); }
    int state() const { return player->playState(); }

    void engine(Event event, float value = 0)
    {
        session().postEngineEvent(player->model().generation(), event, value);
        QCoreApplication::sendPostedEvents(&session());
    }
    // The stream plays, then drops.
    void playThenDrop()
    {
        engine(Event::Playing);
        ASSERT_EQ(line(), "Playing");
        engine(Event::EndReached);
        engine(Event::ListEnded);
    }
    // Both transports of the station fail (MMS over HTTP, then the engine's own).
    void failAttempt()
    {
        engine(Event::Error);
        engine(Event::Error);
    }

    FakeEngineClock clock;
    QList<int> states;
    std::unique_ptr<VlcMediaPlayer> player;
    const QString station = QStringLiteral("mms://radio1.streaming.example/dzrh");
};

TEST_F(Reconnect, ADroppedStationIsReopenedFiveTimesWithDoublingPausesThenNamed)
{
    player->setURL(station);
    player->setTitle(QStringLiteral("DZRH"));
    EXPECT_EQ(line(), "Connecting…");
    engine(Event::Buffering, 45);
    EXPECT_EQ(line(), "Buffering 45 %");
    const quint64 generation = player->model().generation();
    states.clear();
    playThenDrop();
    // The drop is reported as every end is.
    EXPECT_EQ(states, QList<int>({MediaPlayer::Playing, MediaPlayer::Transitioning, MediaPlayer::Stopped}));

    struct Step {
        qint64 pause;  // until the attempt starts
        QString waiting;
    };
    const Step steps[] = {
        {1000, "Reconnecting (1 of 5)…"}, {2000, "Reconnecting (2 of 5)…"},  {4000, "Reconnecting (3 of 5)…"},
        {8000, "Reconnecting (4 of 5)…"}, {16000, "Reconnecting (5 of 5)…"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.waiting.toStdString());
        EXPECT_EQ(state(), MediaPlayer::Stopped);
        EXPECT_EQ(line(), step.waiting);
        ASSERT_EQ(clock.nextDue(), step.pause);
        clock.advance(step.pause - 1);
        EXPECT_EQ(state(), MediaPlayer::Stopped) << "not before the pause is over";
        clock.advance(1);
        EXPECT_EQ(state(), MediaPlayer::Transitioning);
        EXPECT_EQ(line(), step.waiting);
        EXPECT_EQ(session().engineAddress(), QString()) << "no engine here: the attempt waits for it";
        failAttempt();
    }
    EXPECT_EQ(state(), MediaPlayer::Stopped);
    EXPECT_EQ(clock.nextDue(), -1) << "five attempts, no more";
    EXPECT_EQ(line(), "Stream not available: DZRH");
    EXPECT_EQ(player->model().generation(), generation) << "the attempts are no new addresses";
    EXPECT_EQ(player->URL(), station);
}

TEST_F(Reconnect, AnAttemptThatPlaysShowsPlayingAndASteadyStreamCountsAfresh)
{
    player->setURL(station);
    playThenDrop();
    clock.advance(1000);
    failAttempt();
    ASSERT_EQ(line(), "Reconnecting (2 of 5)…");
    clock.advance(2000);
    engine(Event::Playing);
    EXPECT_EQ(line(), "Playing");
    // A drop soon after counts on; one after steady play starts from 1.
    engine(Event::ListEnded);
    EXPECT_EQ(line(), "Reconnecting (3 of 5)…");
    clock.advance(4000);
    engine(Event::Playing);
    clock.advance(ReconnectPolicy::SteadyPlayMs);
    engine(Event::ListEnded);
    EXPECT_EQ(line(), "Reconnecting (1 of 5)…");
    EXPECT_EQ(clock.nextDue(), 1000);
}

TEST_F(Reconnect, ANewAddressStopOrCloseEndsTheReconnecting)
{
    const std::function<void()> interruptions[] = {
        [&] { player->setURL(QStringLiteral("http://live.daxmoor.example/live2.asx")); },
        [&] { session().stop(); },
        [&] { player->close(); },
    };
    for (const auto& interrupt : interruptions) {
        player->setURL(station);
        playThenDrop();
        ASSERT_EQ(clock.nextDue(), 1000);
        interrupt();
        EXPECT_EQ(clock.nextDue(), -1);
        EXPECT_EQ(session().reconnectAttempt(), 0);
        EXPECT_FALSE(line().startsWith("Reconnecting"));
        const int before = state();
        clock.advance(60000);
        EXPECT_EQ(state(), before);
    }
}

TEST_F(Reconnect, ARecordedClipThatEndsAndALiveStreamThatNeverOpenedAreNotReopened)
{
    player->setURL(QStringLiteral("/nonexistent/clip.wmv"));
    playThenDrop();
    EXPECT_EQ(state(), MediaPlayer::Stopped);
    EXPECT_EQ(line(), "Stopped");
    EXPECT_EQ(clock.nextDue(), -1);

    player->setURL(station);
    player->setTitle(QStringLiteral("DZRH"));
    failAttempt();
    EXPECT_EQ(state(), MediaPlayer::Stopped);
    EXPECT_EQ(clock.nextDue(), -1);
    EXPECT_EQ(line(), "Stream not available: DZRH");
    // Until the next address is set.
    player->setURL(QStringLiteral("/nonexistent/clip.wmv"));
    EXPECT_EQ(line(), "Connecting…");
}

// A notice from outside the player (no web browser, say) on the same player
// without an engine, held as the window holds it: the control bar out of view.
class Notice : public Reconnect {
protected:
    void SetUp() override
    {
        Reconnect::SetUp();
        box.resize(496, 412);
        player->view()->setParent(&box);
        player->view()->setGeometry(0, 0, 496, 457);
        box.show();
    }
    QWidget* overlay() const { return player->playerView()->statusOverlay(); }
    QString bar() const { return player->playerView()->controlBar()->status(); }

    QWidget box;
};

// Beside the status line the bar names what plays, as its caller calls it;
// nothing once the player is closed.
TEST_F(Notice, TheBarNamesWhatPlays)
{
    PlayerControlBar* bar = player->playerView()->controlBar();
    EXPECT_EQ(bar->title(), "");
    player->setURL(QStringLiteral("http://live.daxmoor.example/live2.asx"));
    player->setTitle(QStringLiteral("Daxmoor Live 2"));
    EXPECT_EQ(bar->title(), "Daxmoor Live 2");
    engine(Event::Playing);
    player->setURL(QStringLiteral("http://media.elmstead.example/vimora/q/q123/q123-64.wmv"));
    player->setTitle(QStringLiteral("Question 123"));
    EXPECT_EQ(bar->title(), "Question 123");
    player->stop();
    EXPECT_EQ(bar->title(), "Question 123") << "stopped, the address is still the player's";
    player->close();
    EXPECT_EQ(bar->title(), "");
}

TEST_F(Notice, IsSeenOverThePictureForItsTimeThenThePlayersLineReturns)
{
    const QString notice = QStringLiteral("No web browser could be opened for www.daxmoor.example");
    player->setURL(QStringLiteral("http://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv"));
    engine(Event::Playing);
    ASSERT_FALSE(overlay()->isVisible()) << "nothing lies over a playing picture";

    player->showNotice(notice);
    EXPECT_EQ(line(), notice);
    EXPECT_EQ(bar(), notice);
    EXPECT_TRUE(overlay()->isVisible()) << "a notice is seen over the picture";
    EXPECT_EQ(overlay()->property("text").toString(), notice);
    engine(Event::Buffering, 40);
    EXPECT_EQ(line(), notice) << "what the player does waits until the notice is gone";
    EXPECT_EQ(state(), MediaPlayer::Playing) << "a notice changes nothing that plays";

    clock.advance(VlcSession::NoticeMs - 1);
    EXPECT_EQ(line(), notice);
    clock.advance(1);
    EXPECT_EQ(line(), "Buffering 40 %");
    engine(Event::Playing);
    EXPECT_EQ(line(), "Playing");
    EXPECT_FALSE(overlay()->isVisible());

    // A second notice starts its own time; a new address ends it at once.
    player->showNotice(notice);
    clock.advance(VlcSession::NoticeMs / 2);
    player->showNotice(notice);
    clock.advance(VlcSession::NoticeMs / 2);
    EXPECT_EQ(line(), notice);
    player->setURL(QStringLiteral("http://media.elmstead.example/vimora/vu/vu3/vu3-64.wmv"));
    EXPECT_EQ(line(), "Connecting…");
}

// The real engine against the sample server: a missing file and a clip that plays.
TEST(PlayerStatusWithEngine, AMissingFileSaysSoAndAGoodClipSaysPlaying)
{
    SampleServer server;
    if (!server.start({QStringLiteral("--clip-seconds"), QStringLiteral("5")}))
        GTEST_SKIP() << server.error().toStdString();
    qputenv("http_proxy", server.proxyUrl().toUtf8());
    VlcMediaPlayer player({QStringLiteral("--vout=dummy"), QStringLiteral("--aout=dummy")});
    // As the window holds it: the bar below the box's edge, out of view.
    QWidget box;
    box.resize(496, 412);
    player.view()->setParent(&box);
    player.view()->setGeometry(0, 0, 496, 457);
    box.show();
    PlayerControlBar* bar = player.playerView()->controlBar();
    QWidget* overlay = player.playerView()->statusOverlay();

    const QString missing = QStringLiteral("http://media.elmstead.example/_404/vimora/vu/vu2/vu2-64.wmv");
    player.setURL(missing);
    player.setTitle(QStringLiteral("A debate"));
    EXPECT_TRUE(waitFor([&] { return bar->status() == "File not found on the server"; }, 20000))
        << bar->status().toStdString() << "\n"
        << server.log().toStdString();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_TRUE(overlay->isVisible()) << "seen with the control bar out of view";
    player.view()->resize(496, 412);
    EXPECT_FALSE(overlay->isVisible()) << "the bar in view says it";
    player.view()->resize(496, 457);
    EXPECT_TRUE(overlay->isVisible());

    // The server has the file, but it holds no clip.
    player.setURL(QStringLiteral("http://media.elmstead.example/vimora/vu/_junk/vu1/vu1-64.wmv"));
    player.setTitle(QStringLiteral("A debate"));
    EXPECT_TRUE(waitFor([&] { return bar->status() == "Cannot play: A debate (format cannot be played)"; }, 20000))
        << bar->status().toStdString();

    const QString live = QStringLiteral("http://live.daxmoor.example/_404/live1.asx");
    player.setURL(live);
    player.setTitle(QStringLiteral("Daxmoor Live 1"));
    EXPECT_TRUE(waitFor([&] { return bar->status() == "Stream not available: Daxmoor Live 1"; }, 20000))
        << bar->status().toStdString();

    player.setURL(QStringLiteral("http://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv"));
    EXPECT_TRUE(waitFor([&] { return bar->status() == "Playing"; }, 20000)) << bar->status().toStdString();
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    EXPECT_FALSE(overlay->isVisible()) << "nothing lies over a playing picture";
    EXPECT_TRUE(waitFor([&] { return player.model().showsVideo(); }, 5000));
    player.close();
    EXPECT_FALSE(player.model().showsVideo());
    qunsetenv("http_proxy");
}

// A server that takes the request and answers long after the player has given
// up is one that does not answer, not one out of reach.
TEST(PlayerStatusWithEngine, AServerThatDoesNotAnswerInTimeIsSaid)
{
    SampleServer server;
    ASSERT_TRUE(server.start({QStringLiteral("--slow-seconds"), QStringLiteral("30")})) << server.error().toStdString();
    qputenv("http_proxy", server.proxyUrl().toUtf8());
    VlcMediaPlayer player({QStringLiteral("--vout=dummy"), QStringLiteral("--aout=dummy")});
    player.session()->setOpeningTimeout(3000);
    player.view()->resize(496, 412);
    player.view()->show();
    player.setURL(QStringLiteral("http://media.elmstead.example/vimora/vu/_slow/vu3/vu3-64.wmv"));
    player.setTitle(QStringLiteral("A debate"));
    PlayerControlBar* bar = player.playerView()->controlBar();
    EXPECT_TRUE(waitFor([&] { return bar->status() == "Cannot play: A debate (no answer from the server)"; }, 30000))
        << bar->status().toStdString();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    qunsetenv("http_proxy");
}

// The engine and the check both reach the servers through a proxy on a port
// where nothing listens.
TEST(PlayerStatusWithEngine, AServerOutOfReachIsSaid)
{
    const quint16 closed = TestSupport::closedPort();
    ASSERT_NE(closed, 0);
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(closed).toUtf8());
    VlcMediaPlayer player({QStringLiteral("--vout=dummy"), QStringLiteral("--aout=dummy")});
    player.view()->resize(496, 412);
    player.view()->show();
    player.setURL(QStringLiteral("http://media.elmstead.example/vimora/vu/vu3/vu3-64.wmv"));
    player.setTitle(QStringLiteral("A debate"));
    PlayerControlBar* bar = player.playerView()->controlBar();
    EXPECT_TRUE(waitFor([&] { return bar->status() == "Cannot play: A debate (server not reached)"; }, 30000))
        << bar->status().toStdString();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    qunsetenv("http_proxy");
}

}  // namespace
