// Contract tests of the libVLC player on small local clips, with the engine's
// dummy video and audio outputs.

#include "playback/PlayerControlBar.h"
#include "playback/VlcMediaPlayer.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using TestSupport::waitFor;

namespace {

// Every clip and playlist lives in the test support's temp directory, so a clip made by an earlier
// test of the run is found there.
QString mediaPath(const QString& name)
{
    return TestSupport::tempDir() + QLatin1Char('/') + name;
}

// A WMV2/WMA2 clip in ASF of the given length, made once per test run.
QString makeClip(const QString& name, int seconds)
{
    const QString path = mediaPath(name);
    // A clip already there is reused, so ffmpeg encodes each clip only for the first test that
    // asks for it.
    if (QFile::exists(path))
        return path;
    QProcess ffmpeg;
    // Picture and sound come from ffmpeg's lavfi test pattern and sine tone, so no input file is
    // needed; -t cuts the clip to the given seconds and -y overwrites.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-y",
                  "-f", "lavfi", "-i", "testsrc=size=160x120:rate=15",
                  "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050",
                  "-t", QString::number(seconds),
                  "-c:v", "wmv2", "-b:v", "150k", "-c:a", "wmav2", "-b:a", "32k",
                  "-f", "asf", path});
    // A run longer than 60 s or a nonzero exit gives an empty path, which SetUp's ASSERT_FALSE
    // turns into a failure.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return path;
}

QString writeFile(const QString& name, const QByteArray& contents)
{
    const QString path = mediaPath(name);
    QFile file(path);
    // An empty path on a failed open, the same way makeClip reports failure.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(contents);
    return path;
}

class VlcMediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test needs the clips, so a missing ffmpeg skips the test rather than failing it.
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed";
        shortClip = makeClip(QStringLiteral("short.wmv"), 2);
        longClip = makeClip(QStringLiteral("long.wmv"), 8);
        ASSERT_FALSE(shortClip.isEmpty());
        ASSERT_FALSE(longClip.isEmpty());
        // The dummy outputs let the engine decode without a display or sound device.
        player = std::make_unique<VlcMediaPlayer>(
            QStringList{QStringLiteral("--vout=dummy"), QStringLiteral("--aout=dummy")});
        // Records every reported state in order, so a test can count Stopped reports or check that
        // one never came; tests clear it to look only at what follows.
        QObject::connect(player.get(), &MediaPlayer::playStateChanged,
                         [this](int state) { states << state; });
    }

    // True once the player reaches the state, false if it has not done so within timeoutMs, 10 s
    // by default.
    bool waitForState(int state, int timeoutMs = 10000)
    {
        return waitFor([&] { return player->playState() == state; }, timeoutMs);
    }

    QString shortClip;
    QString longClip;
    std::unique_ptr<VlcMediaPlayer> player;
    QList<int> states;
};

TEST_F(VlcMediaPlayerTest, PlaysAClipAndReportsStoppedAtItsEnd)
{
    player->setURL(shortClip);
    EXPECT_EQ(player->URL(), shortClip);
    // Not stopped from the call on, though the engine starts only with the event loop.
    EXPECT_EQ(player->playState(), MediaPlayer::Transitioning);
    EXPECT_FALSE(player->isLoaded());

    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    ASSERT_TRUE(waitForState(MediaPlayer::Stopped));
    // The clip's end is reported as exactly one Stopped.
    EXPECT_EQ(states.count(MediaPlayer::Stopped), 1);
    EXPECT_EQ(player->URL(), shortClip);
}

TEST_F(VlcMediaPlayerTest, PlaysThePlaylistEntryOfAnAsxFile)
{
    const QString entry = QUrl::fromLocalFile(shortClip).toString();
    const QString asx = writeFile(
        QStringLiteral("live.asx"),
        QStringLiteral("<asx version=\"3.0\"><title>Live</title>"
                       "<entry><ref href=\"%1\"/></entry></asx>\n")
            .arg(entry)
            .toUtf8());
    // The player is given the playlist's address, not the clip's.
    player->setURL(QUrl::fromLocalFile(asx).toString());

    // The playlist itself has no length; the clip it names has.
    ASSERT_TRUE(waitFor([&] {
        // A length of at least 1500 ms shows the 2-second clip is playing, not the playlist, which
        // has no length.
        return player->playState() == MediaPlayer::Playing && player->mediaLength() >= 1500;
    }));
    // Going from the playlist to its entry is no stop.
    EXPECT_FALSE(states.contains(MediaPlayer::Stopped));
    ASSERT_TRUE(waitForState(MediaPlayer::Stopped));
    EXPECT_EQ(states.count(MediaPlayer::Stopped), 1);
}

TEST_F(VlcMediaPlayerTest, AnAddressThatCannotBeOpenedEndsStoppedWithoutADialog)
{
    // The engine follows http_proxy; a proxy that answers any host would serve these.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    const QString addresses[] = {
        mediaPath(QStringLiteral("missing.wmv")),
        QStringLiteral("http://127.0.0.1:9/vimora/none.wmv"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        // Cleared per address, so reports of the previous address do not count against this one.
        states.clear();
        player->setURL(address);
        ASSERT_TRUE(waitForState(MediaPlayer::Stopped));
        EXPECT_FALSE(states.contains(MediaPlayer::Playing));
        // Any visible top-level window here would be a dialog raised for the failed open.
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
}

TEST_F(VlcMediaPlayerTest, CloseStopsAndReleasesTheMedia)
{
    // Closed before the engine has started: nothing plays later either.
    player->setURL(longClip);
    // Closed in the same turn as setURL, before the event loop has run.
    player->close();
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
    // The wait is expected to time out: for 300 ms the state never leaves Stopped.
    EXPECT_FALSE(waitFor([&] { return player->playState() != MediaPlayer::Stopped; }, 300));

    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    player->close();
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
    // Besides stopping, close clears the address and unloads the media.
    EXPECT_TRUE(player->URL().isEmpty());
    EXPECT_FALSE(player->isLoaded());
    // Nothing of the closed clip comes back.
    EXPECT_FALSE(waitFor([&] { return player->playState() != MediaPlayer::Stopped; }, 700));
}

TEST_F(VlcMediaPlayerTest, NewAddressIgnoresTheLateEndOfTheOldOne)
{
    player->setURL(shortClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    // The clip ends inside the engine while the GUI thread is busy, so its end is
    // still waiting in the event queue when the next address is set.
    QThread::msleep(3000);
    // Cleared after the sleep, so only reports made after the new address count.
    states.clear();
    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    // The short clip's queued end would show up here as a Stopped before Playing.
    EXPECT_FALSE(states.contains(MediaPlayer::Stopped)) << "stale stop reported";
    EXPECT_EQ(player->URL(), longClip);
}

TEST_F(VlcMediaPlayerTest, DestroyingWhilePlayingIsSafe)
{
    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    player.reset();
    // Events raised during the teardown must not reach the dead player.
    waitFor([] { return false; }, 300);
}

TEST_F(VlcMediaPlayerTest, FullScreenNeedsMediaAndEscReturns)
{
    // Without media, full screen is refused and stays off.
    EXPECT_FALSE(player->setFullScreen(true));
    EXPECT_FALSE(player->fullScreen());

    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    QWidget* video = player->videoSurface();
    ASSERT_TRUE(player->setFullScreen(true));
    EXPECT_TRUE(player->fullScreen());
    // In full screen the video surface is taken out of the player as a full-screen window of its
    // own.
    EXPECT_TRUE(video->isWindow());
    EXPECT_TRUE(video->isFullScreen());

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc is sent straight to the surface, as a key press on the full-screen window would be.
    QCoreApplication::sendEvent(video, &esc);
    EXPECT_FALSE(player->fullScreen());
    // Leaving full screen puts the surface back inside the player.
    EXPECT_EQ(video->parentWidget(), player.get());

    // Closing the media also leaves full screen.
    ASSERT_TRUE(player->setFullScreen(true));
    player->close();
    EXPECT_FALSE(player->fullScreen());
    EXPECT_FALSE(video->isWindow());
}

TEST_F(VlcMediaPlayerTest, ContextMenuOnlyOnceEnabled)
{
    QWidget* video = player->videoSurface();
    const auto rightClick = [&] {
        // A right-click at 10,10 inside the surface, sent directly so no real mouse is needed.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
        QCoreApplication::sendEvent(video, &event);
    };
    player->setEnableContextMenu(false);
    rightClick();
    // While the menu is disabled, the right-click shows no menu.
    EXPECT_FALSE(player->contextMenu()->isVisible());

    player->setEnableContextMenu(true);
    rightClick();
    EXPECT_TRUE(player->contextMenu()->isVisible());
    // Hidden so the open menu does not outlast the test.
    player->contextMenu()->hide();
}

TEST_F(VlcMediaPlayerTest, ControlBarAlongTheBottomEdgeDrivesPlayback)
{
    // At 457 high, the 45-high bar takes the bottom (412 to 457) and the surface the 412 above it.
    // After the resize to 412, the bar moves up to 412 - 45 = 367.
    player->setGeometry(0, 0, 496, 457);
    player->show();
    PlayerControlBar* bar = player->controlBar();
    EXPECT_EQ(bar->geometry(), QRect(0, 412, 496, 45));
    EXPECT_EQ(player->videoSurface()->geometry(), QRect(0, 0, 496, 412));
    player->resize(496, 412);
    EXPECT_EQ(bar->geometry(), QRect(0, 367, 496, 45));

    EXPECT_EQ(player->volume(), 50);
    EXPECT_EQ(bar->volume(), 50);
    EXPECT_FALSE(player->isMuted());

    auto* playPause = bar->findChild<QToolButton*>(QStringLiteral("playPause"));
    auto* stop = bar->findChild<QToolButton*>(QStringLiteral("stop"));
    ASSERT_TRUE(playPause && stop);

    player->setURL(longClip);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    playPause->click();
    ASSERT_TRUE(waitForState(MediaPlayer::Paused));
    playPause->click();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    stop->click();
    // Stop is reported at once: the state is checked right after the click, with no wait.
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
    // Play after a stop starts the address again.
    playPause->click();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    EXPECT_EQ(player->URL(), longClip);
}

}  // namespace
