// The viewer as a media player on the session bus (MPRIS): a QtDBus client on
// the test program's private bus reads the properties and calls the methods
// against the window on fakes, as the desktop's media controls and media keys do.

#include "app/MprisService.h"
#include "assets/Endpoints.h"
#include "catalogue/ClipPanel.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "playback/LiveChannels.h"
#include "playback/QuestionSeries.h"
#include "support/MprisClient.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"
#include "widgets/ButtonEx.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using TestSupport::waitFor;

namespace {

// The bus name the service registers under and the client addresses.
const QString kService = QLatin1String(MprisService::ServiceName);

// The viewer on fakes, served on the private bus under the MPRIS name, and a
// client of it on a connection of its own.
class Mpris : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString address = PrivateBus::address();
        // With no private bus the whole test is skipped; serviceOnBus has then already given the
        // window no service.
        if (address.isEmpty())
            GTEST_SKIP() << PrivateBus::error().toStdString();
        ASSERT_NE(w.viewer->mediaControls(), nullptr) << "not on the private bus";
        // m_run makes this client's connection name differ from earlier tests'.
        client = std::make_unique<MprisClient>(address, kService, QStringLiteral("mpris-client-%1").arg(m_run));
        ASSERT_TRUE(client->isConnected());
        // What the attach itself sent has come.
        ASSERT_TRUE(client->waitForChange("Metadata"));
        client->changes.clear();
    }

    void TearDown() override
    {
        // The client and then the viewer, which was given the service, go first, so the name and
        // connection are released with nothing left using them and the next test can register the
        // same name.
        client.reset();
        w.viewer.reset();
        // The name is empty only when no bus address was found, and then nothing was opened.
        if (!m_connectionName.isEmpty()) {
            QDBusConnection(m_connectionName).unregisterService(kService);
            QDBusConnection::disconnectFromBus(m_connectionName);
        }
    }

    void click(const char* name) { emit w.control<ButtonEx>(name)->Click(); }
    // Lets queued work and the bus's messages run.
    static void settle() { QTest::qWait(200); }

    // The service on the bus under the name, before the viewer is built, as
    // the program has it; none without the bus.
    std::unique_ptr<MprisService> serviceOnBus()
    {
        // Runs as `w`'s initialiser, before SetUp, so a missing bus gives the window no service
        // and SetUp then skips.
        const QString address = PrivateBus::address();
        if (address.isEmpty())
            return nullptr;
        // The static counter gives each test its own connection name, since a named connection
        // stays open until disconnectFromBus.
        static int run = 0;
        m_run = ++run;
        m_connectionName = QStringLiteral("mpris-player-%1").arg(m_run);
        QDBusConnection bus = QDBusConnection::connectToBus(address, m_connectionName);
        auto service = std::make_unique<MprisService>();
        // Null when the object cannot be exported or the name is taken; the viewer is then built
        // without a service.
        if (!service->registerOn(bus) || !bus.registerService(kService))
            return nullptr;
        return service;
    }

    // m_run and m_connectionName are declared before `w`, so they already exist when `w`'s
    // initialiser calls serviceOnBus; placed after it, their own initialisers would overwrite what
    // it set.
    int m_run = 0;
    QString m_connectionName;
    FakeWindow w{serviceOnBus()};
    // A reference into `w`'s fakes, so it must be declared after `w`.
    FakeMediaPlayer& player = *w.fakes.player;
    std::unique_ptr<MprisClient> client;
};

}  // namespace

TEST_F(Mpris, TheRootNamesTheViewerAndItsDesktopEntry)
{
    const QString root = QLatin1String(MprisClient::Root);
    EXPECT_EQ(client->property(root, "Identity").toString(), "Vimora");
    EXPECT_EQ(client->property(root, "DesktopEntry").toString(), "org.example.Vimora");
    EXPECT_EQ(client->property(root, "CanRaise"), QVariant(true));
    EXPECT_EQ(client->property(root, "CanQuit"), QVariant(true));
    EXPECT_EQ(client->property(root, "HasTrackList"), QVariant(false));
    // No URI scheme is offered, matching the refusal of OpenUri below.
    EXPECT_TRUE(client->property(root, "SupportedUriSchemes").toStringList().isEmpty());
    EXPECT_TRUE(client->property(root, "SupportedMimeTypes").isValid());
}

TEST_F(Mpris, AtStartTheDaxmoorStreamIsTheTrack)
{
    // The start-up stream is connecting: it is about to play.
    EXPECT_EQ(client->player("PlaybackStatus").toString(), "Playing");
    const QVariantMap metadata = client->metadata();
    EXPECT_EQ(metadata.value("xesam:title").toString(), "Daxmoor Live 1");
    EXPECT_EQ(metadata.value("xesam:url").toString(), QString::fromLatin1(Endpoints::DaxmoorLive1));
    EXPECT_TRUE(metadata.value("mpris:trackid").toString().startsWith(MprisService::TrackPathPrefix))
        << metadata.value("mpris:trackid").toString().toStdString();
    EXPECT_FALSE(metadata.contains("mpris:length")) << "a live stream has no length";
    // Volume is the player's 0 to 100 volume over 100, so 0.5 is half.
    EXPECT_EQ(client->player("Volume").toDouble(), 0.5);
    for (const char* yes : {"CanGoNext", "CanGoPrevious", "CanPlay", "CanPause", "CanControl"})
        EXPECT_EQ(client->player(yes), QVariant(true)) << yes;
    // A live stream cannot seek, reports position 0, and its rate is fixed at 1.
    EXPECT_EQ(client->player("CanSeek"), QVariant(false));
    EXPECT_EQ(client->player("Position").toLongLong(), 0);
    EXPECT_EQ(client->player("Rate").toDouble(), 1.0);
    EXPECT_EQ(client->player("MinimumRate").toDouble(), 1.0);
    EXPECT_EQ(client->player("MaximumRate").toDouble(), 1.0);
}

TEST_F(Mpris, PlayPauseStopAndPlayAsThePlayersOwnButtons)
{
    player.setState(MediaPlayer::Playing);
    settle();
    // Connecting and playing map to the same status, so the move sends no change.
    EXPECT_TRUE(client->changes.isEmpty()) << "connecting and playing are both Playing";

    client->play("PlayPause");
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
    EXPECT_TRUE(client->waitForValue("PlaybackStatus", QVariant(QStringLiteral("Paused"))));
    EXPECT_EQ(client->player("PlaybackStatus").toString(), "Paused");

    client->play("Pause");  // paused already
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
    client->play("PlayPause");
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    client->play("Play");  // playing already
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    client->play("Pause");
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
    client->play("Play");
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    // Only the four calls that changed the state reached the player; Pause while paused and Play
    // while playing did nothing.
    EXPECT_EQ(player.pauseToggles, 4);

    // Stop keeps the address; Play starts it again under its name.
    client->changes.clear();
    client->play("Stop");
    EXPECT_EQ(player.stopCount, 1);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_TRUE(client->waitForValue("PlaybackStatus", QVariant(QStringLiteral("Stopped"))));
    EXPECT_EQ(client->player("CanPlay"), QVariant(true));
    EXPECT_EQ(client->title(), "Daxmoor Live 1");
    client->play("Stop");
    EXPECT_EQ(player.stopCount, 1) << "stopped already";
    client->play("Play");
    // Play after Stop sets the same address again, so the player is connecting to it.
    EXPECT_EQ(player.playState(), MediaPlayer::Transitioning);
    EXPECT_EQ(player.URL(), QString::fromLatin1(Endpoints::DaxmoorLive1));
    EXPECT_EQ(client->title(), "Daxmoor Live 1");

    // Closed (a page shown over the video): nothing to play or pause.
    client->changes.clear();
    // Closing clears the address, so CanPlay and CanPause fall to false and the metadata shows
    // NoTrack without a title.
    player.close();
    ASSERT_TRUE(client->waitForValue("CanPlay", QVariant(false)));
    EXPECT_EQ(client->lastChange("CanPause"), QVariant(false));
    EXPECT_EQ(client->metadata().value("mpris:trackid").toString(), MprisService::NoTrack);
    EXPECT_FALSE(client->metadata().contains("xesam:title"));
    client->play("Play");
    client->play("PlayPause");
    // With no address, Play and PlayPause leave the player stopped.
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_TRUE(player.URL().isEmpty());
}

TEST_F(Mpris, NextAndPreviousStepThroughTheLiveChannelsAsPageDownAndUp)
{
    // Page Down and Page Up from the start-up channel, on a second window.
    FakeWindow keys;
    QStringList byKeys;
    for (const char* action :
         {"playerNextChannel", "playerNextChannel", "playerNextChannel", "playerPreviousChannel"}) {
        keys.window->findChild<QAction*>(QLatin1String(action))->trigger();
        byKeys << keys.fakes.player->URL();
    }
    QStringList byBus;
    QStringList titles;
    for (const char* method : {"Next", "Next", "Next", "Previous"}) {
        client->play(method);
        byBus << player.URL();
        titles << client->title();
    }
    EXPECT_EQ(byBus, byKeys);
    // From the start-up channel, Next reaches the next two channels of its broadcaster and then
    // moves to another broadcaster's first; Previous goes back.
    EXPECT_EQ(titles, QStringList({"Daxmoor Live 2", "Daxmoor Live 3", "Harrowgate TV Live 1", "Daxmoor Live 3"}));
    EXPECT_EQ(player.URL(), QString::fromLatin1(Endpoints::DaxmoorLive3));

    // From a clip: the first channel forward, the last backward.
    click("SegBut01");
    emit w.window->clipPanel()->clipClicked(1);
    // The clip's address names no channel, so the steps below start from outside the channel list.
    ASSERT_TRUE(LiveChannels::titleOf(player.URL()).isEmpty());
    client->play("Next");
    EXPECT_EQ(client->title(), "Harrowgate TV Live 1");
    emit w.window->clipPanel()->clipClicked(1);
    client->play("Previous");
    EXPECT_EQ(client->title(), "Daxmoor Live 3");
}

TEST_F(Mpris, TheTitleIsTheOneTheStatusLineShows)
{
    // A channel's button: one change, with the channel's name (not first its
    // playlist's file name).
    click("VimoraLive2");
    ASSERT_TRUE(client->waitForChange("Metadata"));
    settle();
    int metadataChanges = 0;
    for (const QVariantMap& change : client->changes)
        metadataChanges += change.contains("Metadata") ? 1 : 0;
    // Changes are counted after settle, so a late second Metadata change would be caught.
    EXPECT_EQ(metadataChanges, 1);
    EXPECT_EQ(client->lastChange("Metadata").toMap().value("xesam:title").toString(), "Harrowgate TV Live 2");
    const QString liveTrack = client->metadata().value("mpris:trackid").toString();

    // A clip: its button's title.
    client->changes.clear();
    auto* clip = w.window->clipPanel()->button(1);
    emit w.window->clipPanel()->clipClicked(1);
    ASSERT_TRUE(client->waitForChange("Metadata"));
    EXPECT_EQ(client->title(), clip->toolTip());
    EXPECT_FALSE(clip->toolTip().isEmpty());
    // A clip gets a track id different from the live stream's.
    EXPECT_NE(client->metadata().value("mpris:trackid").toString(), liveTrack);

    // A question: its number.
    w.viewer->loadTopic(39);
    ASSERT_EQ(clipModeName(w.viewer->state().clipMode()), "Ask");
    emit w.window->clipPanel()->clipClicked(1);
    EXPECT_EQ(client->title(), QuestionSeries::titleOf(QStringLiteral("1")));
    // QuestionSeries::titleOf turns the number into "Question 1".
    EXPECT_EQ(client->title(), "Question 1");

    // An address without a name: its file, as the status line says it.
    player.setURL(QStringLiteral("http://media.elmstead.example/vimora/x/y/clip-64.wmv"));
    // For an address that no name matches, the title is its last path part.
    EXPECT_EQ(client->title(), "clip-64.wmv");
}

TEST_F(Mpris, TheVolumeIsTheWindowsBothWays)
{
    client->setProperty(QLatin1String(MprisClient::Player), QStringLiteral("Volume"), 0.8);
    // 0.8 on the bus becomes 80 on the player.
    EXPECT_EQ(player.volume(), 80);
    EXPECT_TRUE(client->waitForValue("Volume", QVariant(0.8)));

    // The Up key, then the bar or anything else that sets the player's volume.
    client->changes.clear();
    w.window->findChild<QAction*>(QStringLiteral("playerVolumeUp"))->trigger();
    // The volume-up action raises 80 by 5, read back as 0.85.
    EXPECT_TRUE(client->waitForValue("Volume", QVariant(0.85)));
    player.setVolume(10);
    // A volume set on the player side is read back over the bus as 0.1.
    EXPECT_DOUBLE_EQ(client->player("Volume").toDouble(), 0.1);

    client->setProperty(QLatin1String(MprisClient::Player), QStringLiteral("Volume"), 1.7);
    // Values outside 0 to 1 are clamped: 1.7 gives 100 and -0.5 gives 0.
    EXPECT_EQ(player.volume(), 100);
    client->setProperty(QLatin1String(MprisClient::Player), QStringLiteral("Volume"), -0.5);
    EXPECT_EQ(player.volume(), 0);
}

TEST_F(Mpris, SeekAndPositionOnlyWhereARecordedClipPlays)
{
    // A live stream: no position, no seek.
    player.setState(MediaPlayer::Playing);
    // shownProgress holds a position and a length in milliseconds and a flag, as the clip case
    // below uses them; a live stream has no length.
    player.shownProgress = {42000, 0, false};
    client->play("Seek", {qlonglong(5000000)});
    client->play("SetPosition",
                 {QVariant::fromValue(QDBusObjectPath(client->metadata().value("mpris:trackid").toString())),
                  qlonglong(5000000)});
    settle();
    // Neither the player nor the client's seeks list got a seek, so both calls were ignored.
    EXPECT_TRUE(player.seeks.isEmpty());
    EXPECT_TRUE(client->seeks.isEmpty());
    EXPECT_EQ(client->player("Position").toLongLong(), 0);
    EXPECT_EQ(client->player("CanSeek"), QVariant(false));

    // A clip of a minute, ten seconds in.
    emit w.window->clipPanel()->clipClicked(1);
    player.shownProgress = {10000, 60000, true};
    client->changes.clear();
    player.setState(MediaPlayer::Playing);
    ASSERT_TRUE(client->waitForValue("CanSeek", QVariant(true)));
    // MPRIS times are in microseconds: a 60000 ms clip reads 60000000.
    EXPECT_EQ(client->lastChange("Metadata").toMap().value("mpris:length").toLongLong(), 60000000);
    EXPECT_EQ(client->player("Position").toLongLong(), 10000000);

    client->play("Seek", {qlonglong(5000000)});
    // Seek is relative: 10 s plus 5 s sends 15000 ms to the player, and the client's seeks list
    // receives 15000000 µs.
    EXPECT_EQ(player.seeks, QList<qint64>({15000}));
    ASSERT_TRUE(waitFor([&] { return client->seeks.size() == 1; }));
    EXPECT_EQ(client->seeks.value(0), 15000000);
    client->play("Seek", {qlonglong(-60000000)});  // before the start: the start
    EXPECT_EQ(player.seeks.value(1), 0);

    const QString track = client->metadata().value("mpris:trackid").toString();
    // SetPosition is absolute and must carry the current track id.
    client->play("SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(30000000)});
    EXPECT_EQ(player.seeks.value(2), 30000);
    EXPECT_EQ(client->player("Position").toLongLong(), 30000000);
    // Another track's position, or one beyond the end, is passed over.
    client->play("SetPosition", {QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/example/Vimora/Track/999"))),
                                 qlonglong(20000000)});
    client->play("SetPosition", {QVariant::fromValue(QDBusObjectPath(track)), qlonglong(61000000)});
    // Still three seeks: the other track's id and the position past the 60 s end were both
    // ignored.
    EXPECT_EQ(player.seeks.size(), 3);
    ASSERT_TRUE(waitFor([&] { return client->seeks.size() == 3; }));
    settle();
    EXPECT_EQ(client->seeks, QList<qlonglong>({15000000, 0, 30000000}));

    // Past the end: on to the next, as Next.
    client->play("Seek", {qlonglong(40000000)});
    // 30 s plus 40 s lands past the 60 s end, which acts as Next and moves to a live channel.
    EXPECT_EQ(client->title(), "Harrowgate TV Live 1");
}

TEST_F(Mpris, RaiseBringsTheWindowBackFromTheNotificationArea)
{
    w.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    // The minimize button hides the window rather than only minimizing it.
    click("MinimizeButton");
    ASSERT_TRUE(w.window->isHidden());
    const QDBusMessage answer = client->call(QLatin1String(MprisClient::Root), QStringLiteral("Raise"));
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(w.window->isVisible());
    // Raise shows the window and clears its minimized state.
    EXPECT_FALSE(w.window->windowState() & Qt::WindowMinimized);
}

TEST_F(Mpris, QuitIsSaradosExitAfterTheAnswer)
{
    const QDBusMessage answer = client->call(QLatin1String(MprisClient::Root), QStringLiteral("Quit"));
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    // The exit is requested after the reply is sent, so the test waits for the fake windows to
    // record exit code 1.
    EXPECT_TRUE(waitFor([&] { return w.fakes.windows.exitCodes == QList<int>{1}; }));
}

TEST_F(Mpris, OpenUriIsRefused)
{
    const QDBusMessage answer = client->play("OpenUri", {QStringLiteral("http://example.org/a.wmv")});
    EXPECT_EQ(answer.type(), QDBusMessage::ErrorMessage);
    // The standard NotSupported error, and the player keeps its stream.
    EXPECT_EQ(answer.errorName(), "org.freedesktop.DBus.Error.NotSupported");
    EXPECT_EQ(player.URL(), QString::fromLatin1(Endpoints::DaxmoorLive1));
}

TEST_F(Mpris, StopEndsARunningQuestionSeries)
{
    auto* box = w.control<QLineEdit>("QANum");
    // A typed number runs the series, which waits for the player inside the
    // event loop: Stop comes from there.
    bool asked = false;
    // The timer fires while the series waits inside the event loop begun by setText; it checks
    // that question 12 is playing and then sends Stop.
    QTimer::singleShot(300, w.window, [&] {
        EXPECT_GT(w.viewer->questionSeries().depth(), 0);
        EXPECT_TRUE(player.URL().endsWith("q12-64.wmv")) << player.URL().toStdString();
        asked = true;
        client->play("Stop");
    });
    box->setText(QStringLiteral("12"));
    // Stop ends the series, which sets the box back to "0", closes the player once and leaves it
    // stopped.
    ASSERT_TRUE(waitFor([&] { return asked && box->text() == "0"; }));
    EXPECT_EQ(w.viewer->questionSeries().depth(), 0);
    EXPECT_EQ(player.closeCount, 1);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
}

TEST(MprisUnattached, ARaiseBeforeTheWindowIsDoneOnceItComes)
{
    const QString address = PrivateBus::address();
    if (address.isEmpty())
        GTEST_SKIP() << PrivateBus::error().toStdString();
    // A service with no viewer reports Stopped, NoTrack and CanPlay false.
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("mpris-unattached"));
    {
        auto service = std::make_unique<MprisService>();
        ASSERT_TRUE(service->registerOn(bus));
        ASSERT_TRUE(bus.registerService(kService));
        MprisClient client(address, kService, QStringLiteral("mpris-unattached-client"));
        EXPECT_EQ(client.player("PlaybackStatus").toString(), "Stopped");
        EXPECT_EQ(client.metadata().value("mpris:trackid").toString(), MprisService::NoTrack);
        EXPECT_EQ(client.player("CanPlay"), QVariant(false));
        // Raise is answered at once and carried out when a window arrives; Next is not kept.
        EXPECT_EQ(client.call(QLatin1String(MprisClient::Root), QStringLiteral("Raise")).type(),
                  QDBusMessage::ReplyMessage);
        client.play("Next");

        // The viewer is built with its window hidden; the Raise shows it.
        FakeWindow w(std::move(service));
        EXPECT_TRUE(w.window->isVisible());
        EXPECT_EQ(w.fakes.player->URL(), QString::fromLatin1(Endpoints::DaxmoorLive1)) << "Next went unheard";
        ASSERT_TRUE(client.waitForChange("Metadata"));
        EXPECT_EQ(client.title(), "Daxmoor Live 1");
        // The name is released while the connection is open; the service is destroyed at the end
        // of this block, before disconnectFromBus.
        bus.unregisterService(kService);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("mpris-unattached"));
}
