// Contract tests of the libVLC player on small local clips, with the engine's
// dummy video and audio outputs; the stalled download against the sample server.

#include "playback/PlayerControlBar.h"
#include "playback/VlcHandles.h"
#include "playback/LiveCutGuard.h"
#include "playback/VlcLiveMedia.h"
#include "playback/VlcMediaPlayer.h"
#include "playback/VlcSession.h"
#include "playback/VlcVideoSurface.h"
#include "support/SampleServer.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>
#include <QTcpSocket>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

using TestSupport::waitFor;
using Event = VlcSession::EngineEvent;

namespace {

QString mediaPath(const QString& name)
{
    return TestSupport::tempDir() + QLatin1Char('/') + name;
}

// A WMV2/WMA2 clip in ASF of the given length, made once per test run.
QString makeClip(const QString& name, int seconds)
{
    const QString path = mediaPath(name);
    if (QFile::exists(path))
        return path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-hide_banner",
                                            "-loglevel",
                                            "error",
                                            "-y",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "testsrc=size=160x120:rate=15",
                                            "-f",
                                            "lavfi",
                                            "-i",
                                            "sine=frequency=440:sample_rate=22050",
                                            "-t",
                                            QString::number(seconds),
                                            "-c:v",
                                            "wmv2",
                                            "-b:v",
                                            "150k",
                                            "-c:a",
                                            "wmav2",
                                            "-b:a",
                                            "32k",
                                            "-f",
                                            "asf",
                                            path});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

QString writeFile(const QString& name, const QByteArray& contents)
{
    const QString path = mediaPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(contents);
    return path;
}

// The threads of this process: the engine's come and go with it.
qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Whether a connection to 127.0.0.1:port is open on this machine, as the engine
// holds one while it waits for a server's answer.
bool connectedTo(quint16 port)
{
    QFile tcp(QStringLiteral("/proc/net/tcp"));
    if (!tcp.open(QIODevice::ReadOnly))
        return false;
    const QByteArray remote = QByteArray("0100007F:") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : tcp.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields[2] == remote && fields[3] == "01")  // 01: established
            return true;
    }
    return false;
}

struct Injected {
    quint64 generation;
    Event event;
    float value = 0;
};

// Hands events to the session from a thread of its own, as the engine does;
// returns once all of them are queued, before the GUI thread has seen any.
void injectFromEngineThread(VlcSession& session, const QList<Injected>& events)
{
    std::thread([&] {
        for (const Injected& e : events)
            session.postEngineEvent(e.generation, e.event, e.value);
    }).join();
}

class VlcPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        shortClip = makeClip(QStringLiteral("short.wmv"), 2);
        longClip = makeClip(QStringLiteral("long.wmv"), 8);
        ASSERT_FALSE(shortClip.isEmpty());
        ASSERT_FALSE(longClip.isEmpty());
        player = std::make_unique<VlcMediaPlayer>(
            QStringList{QStringLiteral("--vout=dummy"), QStringLiteral("--aout=dummy")});
        QObject::connect(&player->model(), &PlayerModel::stateChanged, [this](int state) { states << state; });
    }

    // The engine is made once the player's view is on screen.
    void showView()
    {
        player->view()->resize(496, 457);
        player->view()->show();
    }

    bool waitForState(int state, int timeoutMs = 10000)
    {
        return waitFor([&] { return player->playState() == state; }, timeoutMs);
    }

    VlcSession& session() const { return *player->session(); }
    quint64 generation() const { return player->model().generation(); }

    QString shortClip;
    QString longClip;
    QList<int> states;
    std::unique_ptr<VlcMediaPlayer> player;
};

TEST_F(VlcPlayerTest, TheEngineComesOffTheGuiThreadOnceTheViewIsShownAndPlaysThePendingAddress)
{
    player->setURL(shortClip);
    EXPECT_EQ(player->URL(), shortClip);
    EXPECT_EQ(player->playState(), MediaPlayer::Transitioning);
    // Not before the view is on screen.
    waitFor([] { return false; }, 200);
    EXPECT_FALSE(session().hasEngine());
    EXPECT_FALSE(session().isLoaded());

    showView();
    ASSERT_TRUE(waitFor([&] { return session().hasEngine(); }));
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    ASSERT_TRUE(waitForState(MediaPlayer::Stopped));
    EXPECT_EQ(states.count(MediaPlayer::Stopped), 1);
    EXPECT_EQ(player->URL(), shortClip);

    // Made on a thread of its own: a second player's engine is not there when
    // the call that starts it returns, and comes through the event loop.
    VlcMediaPlayer other({QStringLiteral("--vout=dummy"), QStringLiteral("--aout=dummy")});
    other.session()->startEngine();
    EXPECT_FALSE(other.session()->hasEngine());
    EXPECT_TRUE(waitFor([&] { return other.session()->hasEngine(); }));
}

TEST_F(VlcPlayerTest, PlaysThePlaylistEntryOfAnAsxFile)
{
    showView();
    const QString entry = QUrl::fromLocalFile(shortClip).toString();
    const QString asx =
        writeFile(QStringLiteral("live.asx"), QStringLiteral("<asx version=\"3.0\"><title>Live</title>"
                                                             "<entry><ref href=\"%1\"/></entry></asx>\n")
                                                  .arg(entry)
                                                  .toUtf8());
    player->setURL(QUrl::fromLocalFile(asx).toString());

    // The playlist itself has no length; the clip it names has.
    ASSERT_TRUE(
        waitFor([&] { return player->playState() == MediaPlayer::Playing && session().progress().lengthMs >= 1500; }));
    // Going from the playlist to its entry is no stop.
    EXPECT_FALSE(states.contains(MediaPlayer::Stopped));
    ASSERT_TRUE(waitForState(MediaPlayer::Stopped));
    EXPECT_EQ(states.count(MediaPlayer::Stopped), 1);
}

// A playlist of a kind the engine reads itself (m3u) plays on into its items;
// one that names itself ends once, without going round.
TEST_F(VlcPlayerTest, PlaysTheItemsOfAPlaylistTheEngineReads)
{
    showView();
    const QString item = QUrl::fromLocalFile(shortClip).toString();
    player->setURL(writeFile(QStringLiteral("clips.m3u"), "#EXTM3U\n" + item.toUtf8() + "\n"));
    ASSERT_TRUE(waitFor([&] {
        return player->playState() == MediaPlayer::Playing && session().engineAddress() == item;
    })) << session().engineAddress().toStdString();
    ASSERT_TRUE(waitForState(MediaPlayer::Stopped));
    EXPECT_EQ(states.count(MediaPlayer::Stopped), 1);

    const QString self = mediaPath(QStringLiteral("self.m3u"));
    writeFile(QStringLiteral("self.m3u"), "#EXTM3U\n" + QUrl::fromLocalFile(self).toString().toUtf8() + "\n");
    states.clear();
    player->setURL(self);
    ASSERT_TRUE(waitForState(MediaPlayer::Stopped));
    EXPECT_FALSE(waitFor([&] { return player->playState() != MediaPlayer::Stopped; }, 1000));
    EXPECT_EQ(states.count(MediaPlayer::Stopped), 1);
}

TEST_F(VlcPlayerTest, AnAddressThatCannotBeOpenedEndsStoppedWithoutADialog)
{
    // The engine follows http_proxy; a proxy that answers any host would serve these.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    showView();
    const QString addresses[] = {
        mediaPath(QStringLiteral("missing.wmv")),
        QStringLiteral("http://127.0.0.1:9/vimora/none.wmv"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        states.clear();
        player->setURL(address);
        ASSERT_TRUE(waitForState(MediaPlayer::Stopped));
        EXPECT_FALSE(states.contains(MediaPlayer::Playing));
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible() && window != player->view()) << window->metaObject()->className();
    }
}

TEST_F(VlcPlayerTest, CloseStopsAndReleasesTheMedia)
{
    // Closed before the engine exists: nothing plays once it does.
    player->setURL(longClip);
    player->close();
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
    showView();
    ASSERT_TRUE(waitFor([&] { return session().hasEngine(); }));
    EXPECT_FALSE(waitFor([&] { return player->playState() != MediaPlayer::Stopped; }, 300));

    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    const quint64 playing = generation();
    player->close();
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
    EXPECT_TRUE(player->URL().isEmpty());
    EXPECT_EQ(generation(), playing + 1);
    EXPECT_FALSE(session().isLoaded());
    // Nothing of the closed clip comes back.
    EXPECT_FALSE(waitFor([&] { return player->playState() != MediaPlayer::Stopped; }, 700));
}

TEST_F(VlcPlayerTest, EventsOfAnOlderGenerationAreDropped)
{
    showView();
    player->setURL(shortClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    const quint64 old = generation();
    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    ASSERT_GT(generation(), old);
    states.clear();

    // The old clip's end, arriving late from the engine's thread.
    injectFromEngineThread(session(), {{old, Event::EndReached}, {old, Event::ListEnded}});
    waitFor([] { return false; }, 200);
    EXPECT_TRUE(states.isEmpty()) << "stale stop reported";
    EXPECT_EQ(player->playState(), MediaPlayer::Playing);
    EXPECT_EQ(player->URL(), longClip);

    // The same events of the address in play do end it.
    injectFromEngineThread(session(), {{generation(), Event::EndReached}, {generation(), Event::ListEnded}});
    EXPECT_TRUE(waitForState(MediaPlayer::Stopped, 1000));
}

// The playlist reader serves the session: a new address ends the read under
// way (its connection is closed), and an answer that came late plays nothing.
TEST_F(VlcPlayerTest, AReadOfAPlaylistEndsWithTheNextAddress)
{
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    showView();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QPointer<QTcpSocket> held;
    QObject::connect(&server, &QTcpServer::newConnection, [&] { held = server.nextPendingConnection(); });
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    player->setURL(base + QStringLiteral("held.asx"));
    ASSERT_TRUE(waitFor([&] { return held && held->bytesAvailable() > 0; }));

    player->setURL(shortClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    const QByteArray playlist =
        "<asx version=\"3.0\"><entry><ref href=\"" + (base + "late.wmv").toUtf8() + "\"/></entry></asx>";
    if (held && held->state() == QAbstractSocket::ConnectedState) {
        held->write("HTTP/1.1 200 OK\r\nContent-Type: video/x-ms-asf\r\nContent-Length: "
                    + QByteArray::number(playlist.size()) + "\r\n\r\n" + playlist);
        held->flush();
    }
    EXPECT_TRUE(waitFor([&] { return !held || held->state() == QAbstractSocket::UnconnectedState; }, 3000))
        << "the read was left open";
    waitFor([] { return false; }, 300);
    EXPECT_EQ(player->URL(), shortClip);
    EXPECT_EQ(session().engineAddress(), shortClip);
}

TEST_F(VlcPlayerTest, BufferingReportsMergeIntoTheLatestBetweenStateEvents)
{
    // No engine needed: the events go in where the engine's callbacks put them.
    player->setURL(longClip);
    QList<int> buffering;
    QObject::connect(&session(), &VlcSession::buffering, [&](int percent) { buffering << percent; });
    const quint64 g = generation();
    QList<Injected> events = {{g - 1, Event::Buffering, 5}};
    for (int percent = 10; percent <= 90; percent += 10)
        events.append({g, Event::Buffering, float(percent)});
    events.append({g, Event::Playing});
    events.append({g, Event::Buffering, 20});
    events.append({g, Event::Buffering, 40});
    events.append({g, Event::Paused});
    states.clear();
    injectFromEngineThread(session(), events);
    ASSERT_TRUE(waitForState(MediaPlayer::Paused, 1000));
    EXPECT_EQ(buffering, QList<int>({90, 40}));
    EXPECT_EQ(states, QList<int>({MediaPlayer::Buffering, MediaPlayer::Playing, MediaPlayer::Paused}));
}

TEST_F(VlcPlayerTest, DestroyingWhilePlayingEndsTheEngineAndDeliversNothingAfter)
{
    const qsizetype before = threadCount();
    showView();
    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    ASSERT_GT(threadCount(), before);
    QPointer<QWidget> view = player->view();
    // An engine event still queued for the player when it goes.
    injectFromEngineThread(session(), {{generation(), Event::Paused}});
    QList<int> after;
    QObject watcher;
    QObject::connect(&player->model(), &PlayerModel::stateChanged, &watcher, [&](int state) { after << state; });
    player.reset();
    QCoreApplication::sendPostedEvents();
    waitFor([] { return false; }, 300);
    EXPECT_TRUE(after.isEmpty());
    EXPECT_TRUE(view.isNull()) << "the view goes with the player";
    EXPECT_EQ(threadCount(), before) << "every engine thread has ended";
}

TEST_F(VlcPlayerTest, DestroyingWhileTheEngineIsBeingMadeIsSafe)
{
    const qsizetype before = threadCount();
    player->setURL(longClip);
    session().startEngine();
    // The instance is being made; its delivery waits in the event queue.
    player.reset();
    QCoreApplication::sendPostedEvents();
    waitFor([] { return false; }, 200);
    EXPECT_EQ(threadCount(), before);
}

TEST_F(VlcPlayerTest, FullScreenNeedsMediaAndEscReturns)
{
    showView();
    EXPECT_FALSE(player->setFullScreen(true));
    EXPECT_FALSE(player->fullScreen());

    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    QWidget* video = player->playerView()->videoSurface();
    ASSERT_TRUE(player->setFullScreen(true));
    EXPECT_TRUE(player->fullScreen());
    // The video window is a child of a full-screen frame, never a top-level
    // window of its own: a window manager would then hold it.
    EXPECT_FALSE(video->isWindow());
    EXPECT_TRUE(video->window()->isFullScreen());
    EXPECT_NE(video->window(), player->view()->window());
    const QPointer<QWidget> frame = video->window();

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(video, &esc);
    EXPECT_FALSE(player->fullScreen());
    EXPECT_EQ(video->parentWidget(), player->view());
    EXPECT_TRUE(video->isVisibleTo(player->view()));
    EXPECT_EQ(video->geometry(),
              QRect(0, 0, player->view()->width(), player->view()->height() - PlayerControlBar::BarHeight));
    // The frame is hidden and goes on the next turn of the event loop.
    EXPECT_TRUE(frame && frame->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());

    // Closing the media also leaves full screen.
    ASSERT_TRUE(player->setFullScreen(true));
    player->close();
    EXPECT_FALSE(player->fullScreen());
    EXPECT_FALSE(video->isWindow());
}

TEST_F(VlcPlayerTest, ContextMenuOnlyOnceEnabled)
{
    QWidget* video = player->playerView()->videoSurface();
    QMenu* menu = player->playerView()->contextMenu();
    const auto rightClick = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
        QCoreApplication::sendEvent(video, &event);
    };
    player->setEnableContextMenu(false);
    rightClick();
    EXPECT_FALSE(menu->isVisible());

    player->setEnableContextMenu(true);
    rightClick();
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

TEST_F(VlcPlayerTest, ControlBarAlongTheBottomEdgeDrivesPlaybackAndTracksOnlyWhatPlays)
{
    VlcPlayerView* view = player->playerView();
    showView();
    PlayerControlBar* bar = view->controlBar();
    EXPECT_EQ(bar->geometry(), QRect(0, 412, 496, 45));
    EXPECT_EQ(view->videoSurface()->geometry(), QRect(0, 0, 496, 412));
    view->resize(496, 412);
    EXPECT_EQ(bar->geometry(), QRect(0, 367, 496, 45));
    EXPECT_EQ(bar->volume(), 50);
    EXPECT_FALSE(bar->isMuted());

    auto* playPause = bar->findChild<QToolButton*>(QStringLiteral("playPause"));
    auto* stop = bar->findChild<QToolButton*>(QStringLiteral("stop"));
    ASSERT_TRUE(playPause && stop);

    EXPECT_FALSE(view->tracksProgress());
    player->setURL(longClip);
    EXPECT_FALSE(view->tracksProgress()) << "nothing plays yet";
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    EXPECT_TRUE(view->tracksProgress());
    playPause->click();
    ASSERT_TRUE(waitForState(MediaPlayer::Paused));
    EXPECT_TRUE(view->tracksProgress());
    playPause->click();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    stop->click();
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
    EXPECT_FALSE(view->tracksProgress());
    // Play after a stop starts the address again.
    playPause->click();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    EXPECT_EQ(player->URL(), longClip);
}

TEST_F(VlcPlayerTest, TheEngineNamesTheProgramToServers)
{
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&request, socket] { request += socket->readAll(); });
    });
    showView();
    player->setURL(QStringLiteral("http://127.0.0.1:%1/clip.wmv").arg(server.serverPort()));
    ASSERT_TRUE(waitFor([&] { return request.contains("\r\n\r\n"); }));
    // The engine adds its own name after ours.
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Vimora/" VIMORA_VERSION " ")) << request.toStdString();
}

// A download that stalls: the sample server waits before it answers.
class StalledDownload : public VlcPlayerTest {
protected:
    void SetUp() override
    {
        VlcPlayerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!server.start({QStringLiteral("--slow"), QStringLiteral("*/stall/*"), QStringLiteral("--slow-seconds"),
                           QStringLiteral("60")}))
            GTEST_SKIP() << server.error().toStdString();
        qputenv("http_proxy", server.proxyUrl().toUtf8());
        showView();
        player->setURL(stalled);
        // The engine has sent its request and waits for the answer.
        ASSERT_TRUE(waitFor([&] { return connectedTo(server.port()); }, 15000));
        const int state = player->playState();
        ASSERT_TRUE(state == MediaPlayer::Transitioning || state == MediaPlayer::Buffering) << state;
    }
    void TearDown() override
    {
        player.reset();
        qunsetenv("http_proxy");
    }

    SampleServer server;
    const QString stalled = QStringLiteral("http://media.elmstead.example/stall/clip.wmv");
};

TEST_F(StalledDownload, CloseReturnsAtOnceAndEndsStopped)
{
    player->close();
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
    EXPECT_EQ(server.served(stalled), 0) << "close waited for the server";
    EXPECT_FALSE(waitFor([&] { return player->playState() != MediaPlayer::Stopped; }, 500));
}

TEST_F(StalledDownload, ANewAddressReturnsAtOnceAndPlays)
{
    const QString next = QStringLiteral("http://media.elmstead.example/vimora/next.wmv");
    player->setURL(next);
    EXPECT_EQ(player->playState(), MediaPlayer::Transitioning);
    EXPECT_EQ(server.served(stalled), 0) << "set-URL waited for the server";
    EXPECT_TRUE(waitForState(MediaPlayer::Playing, 15000)) << server.log().toStdString();
    EXPECT_EQ(player->URL(), next);
}

}  // namespace

namespace {

// Playlists as broadcasters write them, read by the player itself, against the
// sample server as the proxy for every host.
class Playlists : public VlcPlayerTest {
protected:
    void SetUp() override
    {
        VlcPlayerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!server.start(serverOptions()))
            GTEST_SKIP() << server.error().toStdString();
        qputenv("http_proxy", server.proxyUrl().toUtf8());
        showView();
    }
    void TearDown() override
    {
        player.reset();
        qunsetenv("http_proxy");
    }

    virtual QStringList serverOptions() const
    {
        return {QStringLiteral("--clip-seconds"), QStringLiteral("2"), QStringLiteral("--slow-seconds"),
                QStringLiteral("60")};
    }

    SampleServer server;
    const QString live = QStringLiteral("http://live.daxmoor.example/live1.asx");
    const QString clip = QStringLiteral("http://live.daxmoor.example/live1.wmv");
};

TEST_F(Playlists, EveryStyleReachesItsClipOrEndsStopped)
{
    session().setOpeningTimeout(2000);
    struct Case {
        const char* style;
        QString engineAddress;  // empty: ends Stopped without playing
    };
    const QList<Case> cases = {
        {"plain", clip},
        {"declared", clip},
        {"unquoted", clip},
        {"relative", clip},
        {"entryref", clip},
        {"loop", clip},
        {"alternatives", clip},
        {"mms", QStringLiteral("mmsh://live.daxmoor.example/live1.wmv")},  // asked over http first
        {"stalled", clip},    // the first alternative gives way after the opening timeout
        {"malformed", clip},  // past the references that are no addresses, to the second entry
        {"empty", {}},
        {"truncated", {}},
        {"self", {}},             // its one entry is the playlist itself
        {"nested", clip},         // its one entry is another playlist
        {"nestedmissing", clip},  // past a playlist that is not there, to the clip
        {"ping", {}},             // its entry is a playlist whose entry is this one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const QString address = live + QStringLiteral("?style=") + QLatin1String(c.style);
        player->setURL(address);
        EXPECT_EQ(player->URL(), address);
        if (c.engineAddress.isEmpty()) {
            EXPECT_TRUE(waitForState(MediaPlayer::Stopped, 10000));
            continue;
        }
        EXPECT_TRUE(waitForState(MediaPlayer::Playing, 20000)) << server.log().toStdString();
        EXPECT_EQ(session().engineAddress(), c.engineAddress);
    }
    EXPECT_GE(server.served(QStringLiteral("http://live.daxmoor.example/_404/live1.wmv"), 404), 1);
    EXPECT_EQ(server.served(live + QStringLiteral("?style=empty")), 1)
        << "an empty playlist is not handed to the engine";
    EXPECT_EQ(server.served(live + QStringLiteral("?style=loop")), 1)
        << "the playlist that refers to itself is read once";
    EXPECT_EQ(server.served(live + QStringLiteral("?style=self")), 1)
        << "the playlist whose entry is itself is read once";
    EXPECT_EQ(server.served(live + QStringLiteral("?style=ping")), 1)
        << "two playlists naming each other are read once";
    EXPECT_EQ(server.served(live + QStringLiteral("?style=pong")), 1);

    // A playlist that is not there ends stopped too.
    player->setURL(QStringLiteral("http://live.daxmoor.example/_404/gone.asx"));
    EXPECT_TRUE(waitForState(MediaPlayer::Stopped, 10000));
    // A body far larger than a playlist is not read to its end here: the
    // engine is handed the address itself.
    const QString huge = QStringLiteral("http://live.daxmoor.example/_huge/big.asx");
    player->setURL(huge);
    EXPECT_TRUE(waitFor([&] { return session().engineAddress() == huge; }, 10000));
}

TEST_F(Playlists, EntriesPlayOneAfterTheOtherWithoutEndingTheWait)
{
    player->setURL(live + QStringLiteral("?style=two"));
    ASSERT_TRUE(waitForState(MediaPlayer::Playing, 20000));
    EXPECT_EQ(session().engineAddress(), clip);
    const quint64 generation = player->model().generation();
    states.clear();
    ASSERT_TRUE(waitFor([&] { return session().engineAddress().endsWith("live1-2.wmv"); }, 20000));
    EXPECT_FALSE(states.contains(MediaPlayer::Stopped)) << "between two entries the player is not stopped";
    EXPECT_TRUE(waitForState(MediaPlayer::Stopped, 20000));
    EXPECT_EQ(player->model().generation(), generation);
}

// A live channel's stream, paced as a live source sends it, which the player
// fetches itself to cut its preroll.
class LiveFeed : public Playlists {
protected:
    QStringList serverOptions() const override
    {
        return {QStringLiteral("--clip-seconds"), QStringLiteral("30"),
                QStringLiteral("--paced"),        QStringLiteral("*.wmv"),
                QStringLiteral("--slow-seconds"), QStringLiteral("60"),
                QStringLiteral("--no-pictures"),  QStringLiteral("*/blank.wmv")};
    }
};

TEST_F(LiveFeed, PlaysPausesShowsNoLengthAndLetsGoOfAStalledServerAtOnce)
{
    player->setURL(live);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing, 20000)) << server.log().toStdString();
    EXPECT_EQ(session().engineAddress(), clip);
    // The clip names its length; a live channel's stream has none, and no seek.
    ASSERT_TRUE(waitFor([&] { return session().progress().timeMs > 0; }));
    // The time played counts from the stream's first picture, the cut preroll aside.
    EXPECT_LT(session().progress().timeMs, 2000);
    EXPECT_EQ(session().progress().lengthMs, 0);
    EXPECT_FALSE(session().progress().seekable);
    player->togglePause();
    EXPECT_TRUE(waitForState(MediaPlayer::Paused));
    player->togglePause();
    EXPECT_TRUE(waitForState(MediaPlayer::Playing));

    // The first alternative stalls: neither a close nor the next address waits
    // for the server while the engine reads from the player's own fetch.
    const QString slow = QStringLiteral("http://live.daxmoor.example/_slow/live1.wmv");
    for (const bool closing : {true, false}) {
        SCOPED_TRACE(closing ? "close" : "next address");
        player->setURL(live + QStringLiteral("?style=stalled"));
        ASSERT_TRUE(waitFor([&] { return session().engineAddress() == slow; }));
        // The engine waits in a read of the stalled stream: still opening, or
        // buffering, as soon as the engine has started its decoders' wait.
        ASSERT_TRUE(waitFor([&] {
            return player->playState() == MediaPlayer::Transitioning || player->playState() == MediaPlayer::Buffering;
        })) << "state "
            << player->playState();
        QTest::qWait(1000);
        if (closing) {
            player->close();
            EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
        } else {
            player->setURL(live);
            EXPECT_TRUE(waitForState(MediaPlayer::Playing, 20000));
        }
        EXPECT_EQ(server.answered(slow), 0) << "the player waited for the stalled server";
    }
}

// The stream the player's fetch cuts is watched in its first seconds of play:
// one that shows no pictures (blank here; one whose pictures the cut made late
// looks the same) is opened again by its address, once, and that address is
// not cut again. A stream that shows its pictures is left to play.
TEST_F(LiveFeed, AStreamThatShowsNoPicturesThroughTheCutIsOpenedAgainByItsAddress)
{
    player->setURL(live);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing, 20000)) << server.log().toStdString();
    QTest::qWait(LiveCutGuard::WatchMs + 1000);
    EXPECT_EQ(server.answered(clip), 1) << "a stream that shows its pictures was opened again";

    const QString blank = QStringLiteral("http://live.daxmoor.example/blank.wmv");
    const QString channel = QStringLiteral("http://live.daxmoor.example/blank.asx");
    player->setURL(channel);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing, 20000)) << server.log().toStdString();
    EXPECT_EQ(server.answered(blank), 1);
    ASSERT_TRUE(waitFor([&] { return server.answered(blank) == 2; }, LiveCutGuard::WatchMs + 5000))
        << server.log().toStdString();
    EXPECT_TRUE(waitForState(MediaPlayer::Playing, 20000));
    EXPECT_EQ(session().engineAddress(), blank);
    QTest::qWait(LiveCutGuard::WatchMs + 1000);
    EXPECT_EQ(server.answered(blank), 2) << "opened again more than once";
    EXPECT_EQ(player->playState(), MediaPlayer::Playing);
    EXPECT_EQ(session().status().failure(), PlayerStatus::Failure::None);
    EXPECT_EQ(session().reconnectAttempt(), 0);

    // The channel again: straight to the engine, which asks for it once.
    player->setURL(channel);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing, 20000));
    EXPECT_EQ(server.answered(blank), 3);
}

// Entries that are no stream the cut is for, or no stream at all: each goes to
// the engine by its address, which fails as it would without the player's
// fetch, and the status line says so (noise the engine takes for a stream
// drops, and is reopened as any live stream that drops). Nothing hangs: the
// next channel plays.
TEST_F(LiveFeed, EntriesThatAreNoStreamEndInAFailureTold)
{
    session().setOpeningTimeout(4000);
    const QStringList entries = {
        QStringLiteral("http://live.daxmoor.example/_loop/live1.wmv"),  // redirected for ever
        QStringLiteral("http://live.daxmoor.example/_junk/live1.wmv"),  // noise begun as ASF begins
        QStringLiteral("http://live.daxmoor.example/_404/live1.wmv"),
        QStringLiteral("http://live.daxmoor.example/page.html"),  // a page, answered 200
    };
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("entry"), entry);
        player->setURL(QStringLiteral("http://live.daxmoor.example/bad.asx?") + query.toString(QUrl::FullyEncoded));
        EXPECT_TRUE(waitFor(
            [&] {
                return session().status().failure() == PlayerStatus::Failure::Unavailable
                       || session().reconnectAttempt() > 0;
            },
            30000))
            << "state " << player->playState();
        EXPECT_NE(player->playState(), MediaPlayer::Playing);
        EXPECT_EQ(session().engineAddress(), entry);
    }
    player->setURL(live);
    EXPECT_TRUE(waitForState(MediaPlayer::Playing, 20000));
}

// A channel's server that answers only after the player has given up on it:
// the fetch's late answer starts nothing, and the failure told stands.
class LateLiveFeed : public LiveFeed {
protected:
    QStringList serverOptions() const override
    {
        return {QStringLiteral("--paced"), QStringLiteral("*.wmv"), QStringLiteral("--slow-seconds"),
                QStringLiteral("4")};
    }
};

TEST_F(LateLiveFeed, AnAnswerAfterThePlayerGaveUpStartsNothing)
{
    session().setOpeningTimeout(1500);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("entry"), QStringLiteral("http://live.daxmoor.example/_slow/live1.wmv"));
    player->setURL(QStringLiteral("http://live.daxmoor.example/late.asx?") + query.toString(QUrl::FullyEncoded));
    ASSERT_TRUE(waitFor([&] { return session().status().failure() == PlayerStatus::Failure::Unavailable; }, 10000))
        << "state " << player->playState();
    states.clear();
    QTest::qWait(5000);  // past the server's answer
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
    EXPECT_FALSE(states.contains(MediaPlayer::Playing));
    EXPECT_EQ(session().status().failure(), PlayerStatus::Failure::Unavailable);
}

// The engine reads a stream it cannot seek through a read-ahead ring of its
// own, as large as its read size (16 MB unless told otherwise), and touches
// the ring's pages as the stream passes: a channel watched for long grew by
// its bit rate until the ring was full. The engine names the ring's size in
// its log.
TEST_F(LiveFeed, TheEnginesOwnReadAheadStaysSmall)
{
    struct Log {
        std::mutex mutex;
        QList<qint64> rings;
    } log;
    const char* const arguments[] = {"--vout=dummy", "--aout=dummy"};
    const Vlc::Instance instance(libvlc_new(2, arguments));
    ASSERT_TRUE(instance);
    libvlc_log_set(
        instance.get(),
        [](void* data, int, const libvlc_log_t*, const char* format, va_list arguments) {
            char line[512];
            std::vsnprintf(line, sizeof line, format, arguments);
            qint64 bytes = 0;
            if (std::sscanf(line, "using %lld bytes buffer", &bytes) == 1) {
                auto* log = static_cast<Log*>(data);
                const std::lock_guard lock(log->mutex);
                log->rings << bytes;
            }
        },
        &log);
    VlcLiveMedia live(QByteArrayLiteral("Vimora/test"));
    live.open(QUrl(clip));
    const Vlc::Media media = live.media(instance.get());
    ASSERT_TRUE(media);
    const Vlc::Player engine(libvlc_media_player_new_from_media(media.get()));
    libvlc_media_player_play(engine.get());
    EXPECT_TRUE(waitFor(
        [&] {
            const std::lock_guard lock(log.mutex);
            return !log.rings.isEmpty();
        },
        20000));
    live.cancel();
    libvlc_media_player_stop(engine.get());
    libvlc_log_unset(instance.get());
    const std::lock_guard lock(log.mutex);
    ASSERT_EQ(log.rings.size(), 1);
    EXPECT_LE(log.rings.first(), 1 << 20);
}

}  // namespace

TEST_F(VlcPlayerTest, TheUsersControlsKeepTheBarInStepAndTheFullScreenWindowTakesTheWindowsKeys)
{
    // The view inside a window with a key of its own, as the viewer's.
    QWidget window;
    auto* key = new QAction(&window);
    key->setShortcut(QKeySequence(Qt::Key_M));
    window.addAction(key);
    player->view()->setParent(&window);
    window.resize(496, 457);
    window.show();
    PlayerControlBar* bar = player->playerView()->controlBar();

    player->setMute(true);
    EXPECT_TRUE(player->mute());
    EXPECT_TRUE(bar->isMuted());
    player->setMute(false);
    EXPECT_FALSE(bar->isMuted());
    player->setVolume(65);
    EXPECT_EQ(player->volume(), 65);
    EXPECT_EQ(bar->volume(), 65);
    player->setVolume(120);
    EXPECT_EQ(player->volume(), 100);
    EXPECT_EQ(bar->volume(), 100);
    // The bar's own volume goes to the player.
    bar->setVolume(30);
    EXPECT_EQ(player->volume(), 30);

    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    player->togglePause();
    ASSERT_TRUE(waitForState(MediaPlayer::Paused));
    player->togglePause();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));

    QWidget* video = player->playerView()->videoSurface();
    ASSERT_TRUE(player->setFullScreen(true));
    QWidget* frame = video->window();
    EXPECT_TRUE(frame->actions().contains(key));
    ASSERT_TRUE(player->setFullScreen(false));
    EXPECT_FALSE(frame->actions().contains(key));
}
