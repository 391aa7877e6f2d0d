// The real window with the real player and browser panes, on a virtual X display,
// against the sample content server as the proxy for every server it uses.
#include "catalogue/Catalogue.h"
#include "catalogue/ClipActivation.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "model/ViewerState.h"
#include "playback/PlayerControlBar.h"
#include "playback/VlcMediaPlayer.h"
#include "playback/VlcPlayerView.h"
#include "playback/VlcSession.h"
#include "app/SearchOpening.h"
#include "search/SearchBox.h"
#include "support/RealPointer.h"
#include "support/SampleServer.h"
#include "support/ScreenPixels.h"
#include "support/TestSupport.h"
#include "web/BrowserPane.h"
#include "web/BrowserUrlCache.h"
#include "widgets/ButtonEx.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QNetworkProxy>
#include <QScreen>
#include <QProcess>
#include <QStandardPaths>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A stalled request is answered this long after it.
constexpr int kStallSeconds = 6;

// One server for the whole program: the web engine takes its proxy once, when it
// first starts. Each test asks for addresses of its own.
class RealViewer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_server = new SampleServer;
        // Clips cut off are 2 s long, so that what arrives of them plays out soon.
        if (!s_server->start({QStringLiteral("--clip-seconds"),  QStringLiteral("30"),
                              QStringLiteral("--cache-seconds"), QStringLiteral("3600"),
                              QStringLiteral("--not-found"),     QStringLiteral("*vu2-*"),
                              QStringLiteral("--not-found"),     QStringLiteral("*missing*"),
                              QStringLiteral("--not-found"),     QStringLiteral("*/dzrb"),
                              QStringLiteral("--slow-seconds"),  QString::number(kStallSeconds),
                              QStringLiteral("--tiny"),          QStringLiteral("*/_cut/*"),
                              QStringLiteral("--tiny-seconds"),  QStringLiteral("2"),
                              QStringLiteral("--alternate"),     QStringLiteral("*/live2.wmv"),
                              QStringLiteral("--paced"),         QStringLiteral("*/live3.wmv"),
                              QStringLiteral("--forward"),       QStringLiteral("http://127.0.0.1:*")}))
            return;
        // libVLC reads the proxy from the environment when its instance starts;
        // the web engine from the application proxy.
        qputenv("http_proxy", s_server->proxyUrl().toUtf8());
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), s_server->port()));
    }

    static void TearDownTestSuite()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        qunsetenv("http_proxy");
        delete s_server;
        s_server = nullptr;
    }

    void start()
    {
        ASSERT_NE(s_server->port(), 0) << s_server->error().toStdString();
        player = new VlcMediaPlayer({QStringLiteral("--aout=dummy")});
        pane1 = new BrowserPane;
        pane2 = new BrowserPane;
        // The shell, the icon and the window system stay fakes: no browser is
        // opened, and the exit buttons do not end the test program.
        Platform platform{player, pane1, pane2, &m_shell, &m_cache, &m_tray, &m_windows};
        viewer = ViewerAssembly::build(platform);
        window = &viewer->window();
        window->show();
    }

    void TearDown() override { viewer.reset(); }

    void click(const char* button) const { emit window->findChild<ButtonEx*>(QLatin1String(button))->Click(); }
    bool requested(const QString& url) const { return m_server.log().contains(QStringLiteral("GET ") + url + u' '); }
    bool waitForState(int state, int ms = 30000)
    {
        return TestSupport::waitFor([&] { return player->playState() == state; }, ms);
    }
    int visibleTopLevels() const
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() && !w->inherits("QMenu") ? 1 : 0;
        return n;
    }

    QImage screenPixels(const QRect& inWindow) const
    {
        QTest::qWait(100);
        return ScreenPixels::of(window, inWindow);
    }
    static double shareOf(const QImage& image, QRgb colour) { return ScreenPixels::shareOf(image, colour); }
    static double agreement(const QImage& a, const QImage& b) { return ScreenPixels::agreement(a, b); }

    static bool webEngineLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
    }

    static inline SampleServer* s_server = nullptr;
    SampleServer& m_server = *s_server;
    FakeShell m_shell;
    BrowserUrlCache m_cache;
    FakeTrayIcon m_tray;
    FakeWindowSystem m_windows;
    VlcMediaPlayer* player = nullptr;
    BrowserPane* pane1 = nullptr;
    BrowserPane* pane2 = nullptr;
    std::unique_ptr<Viewer> viewer;
    MainWindow* window = nullptr;
};

}  // namespace

TEST_F(RealViewer, StartsTheLiveStreamThenPlaysAClipFromTheMediaServer)
{
    start();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing)) << m_server.log().toStdString();
    EXPECT_TRUE(requested(QStringLiteral("http://live.daxmoor.example/live1.asx")));
    // The first test of the program: no pane has navigated yet.
    EXPECT_FALSE(webEngineLoaded()) << "the web engine loads only when a pane first navigates";

    ClipPanel* panel = window->clipPanel();
    QTest::mouseClick(panel->button(1), Qt::LeftButton);
    EXPECT_FALSE(panel->tanong()->isHidden());
    EXPECT_TRUE(panel->tanong()->text().startsWith(QStringLiteral("EXCERPT: ")));
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return requested(QStringLiteral("http://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv")); }));
    EXPECT_TRUE(waitForState(MediaPlayer::Playing));
    EXPECT_EQ(visibleTopLevels(), 1);
}

TEST_F(RealViewer, PicturesComeFreshFromTheServerEveryTimeTheyAreShown)
{
    start();
    const QString a = QStringLiteral("http://weather.university.example/QL/00Latest.jpg");
    const QString b = QStringLiteral("http://weather.university.example/SE/00Latest.jpg");
    ClipPanel* panel = window->clipPanel();
    viewer->state().setClipMode(ClipMode::Photo);
    panel->slot(1).Path = a;
    panel->slot(2).Path = b;

    ClipActivation* activation = &viewer->clipActivation();
    activation->click(1);
    EXPECT_FALSE(pane2->isHidden());
    EXPECT_TRUE(waitForState(MediaPlayer::Stopped)) << "the player is closed before a picture shows";
    ASSERT_TRUE(TestSupport::waitFor([&] { return m_server.served(a) == 1; }));
    activation->click(2);
    ASSERT_TRUE(TestSupport::waitFor([&] { return m_server.served(b) == 1; }));
    // Back to the first picture: its cached copy was cleared, so the server sees it again.
    activation->click(1);
    EXPECT_TRUE(TestSupport::waitFor([&] { return m_server.served(a) == 2; })) << m_server.log().toStdString();
}

// The video box as the user sees it: the playing video until a page is shown in
// the page pane, then the page above the video, then the video again.
TEST_F(RealViewer, AShownPageCoversThePlayingVideo)
{
    start();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    const QRect videoArea(260 + 40, 64 + 40, 496 - 80, 412 - 140);
    const QRgb white = qRgb(255, 255, 255);
    ASSERT_TRUE(TestSupport::waitFor([&] { return shareOf(screenPixels(videoArea), qRgb(0, 0, 0)) < 0.5; }, 10000))
        << "the video draws in the player";
    EXPECT_LT(shareOf(screenPixels(videoArea), white), 0.3);

    const QString page = QStringLiteral("http://videos.example/playlist/cover.htm");
    ClipPanel* panel = window->clipPanel();
    viewer->state().setClipMode(ClipMode::Bible);
    panel->slot(4).Path = page;
    viewer->clipActivation().click(4);
    EXPECT_TRUE(webEngineLoaded());
    ASSERT_TRUE(TestSupport::waitFor([&] { return m_server.served(page) == 1; }));
    EXPECT_TRUE(TestSupport::waitFor([&] { return shareOf(screenPixels(videoArea), white) > 0.8; }, 15000))
        << "the page, not the video, is seen over the video area";

    // A played clip hides the pane and the video shows again.
    viewer->state().setClipMode(ClipMode::Paksa);
    viewer->clipActivation().click(1);
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    EXPECT_TRUE(TestSupport::waitFor([&] { return shareOf(screenPixels(videoArea), white) < 0.3; }, 10000));
}

// The question box, laid over the video as the small viewers place it, is seen
// above the playing video, before and after the web engine has started.
TEST_F(RealViewer, TheQuestionBoxLiesAboveTheVideo)
{
    start();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    QuestionBox* tanong = window->clipPanel()->tanong();
    const QRect over(260 + 140, 64 + 110, 210, 184);
    tanong->setGeometry(over);
    viewer->state().setQuestionShown(true);
    QTest::qWait(1000);
    EXPECT_GT(agreement(screenPixels(over), tanong->grab().toImage().convertToFormat(QImage::Format_RGB32)), 0.9);

    viewer->state().setClipMode(ClipMode::Bible);
    window->clipPanel()->slot(4).Path = QStringLiteral("http://videos.example/playlist/under.htm");
    viewer->clipActivation().click(4);
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return m_server.served(QStringLiteral("http://videos.example/playlist/under.htm")) == 1; }));
    QTest::qWait(1000);
    EXPECT_GT(agreement(screenPixels(over), tanong->grab().toImage().convertToFormat(QImage::Format_RGB32)), 0.9);
}

// A Bible clip, chosen as a user does: its collection, then its clip. The page is
// requested from its playlist address and is what the user sees over the video.
TEST_F(RealViewer, ABibleClipShowsItsPlaylistPageOverTheVideo)
{
    start();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    const QRect videoArea(260 + 40, 64 + 40, 496 - 80, 412 - 140);
    const QRgb white = qRgb(255, 255, 255);
    ASSERT_TRUE(TestSupport::waitFor([&] { return shareOf(screenPixels(videoArea), qRgb(0, 0, 0)) < 0.5; }, 10000));

    click("BibleBox06German");
    EXPECT_EQ(player->playState(), MediaPlayer::Playing) << "loading a collection leaves the player alone";
    ClipPanel* panel = window->clipPanel();
    QTest::mouseClick(panel->button(19), Qt::LeftButton);
    const QString page = Catalogue::instance().collection(6)->clips.at(18).address;
    ASSERT_TRUE(page.startsWith(QStringLiteral("http://www.videoshare.example/cp/")));
    ASSERT_TRUE(TestSupport::waitFor([&] { return m_server.served(page) == 1; })) << m_server.log().toStdString();
    EXPECT_TRUE(waitForState(MediaPlayer::Stopped));
    // What the screen shows over the video area is what the pane draws: the page,
    // its heading in black on white. (The player's native window, made once the
    // engine started, must not lie above the pane.)
    const QRect inPane = videoArea.translated(-260 + 12, -64 + 10);
    const auto pageShown = [&] {
        const QImage drawn = pane1->grab(inPane).toImage().convertToFormat(QImage::Format_RGB32);
        return shareOf(drawn, white) < 0.97 && shareOf(drawn, white) > 0.5
               && agreement(screenPixels(videoArea), drawn) > 0.97;
    };
    EXPECT_TRUE(TestSupport::waitFor(pageShown, 15000)) << "the page, not the video, is seen over the video area";
    EXPECT_EQ(visibleTopLevels(), 1);
}

// A weather picture is fetched from its server on every click, shown in the
// picture pane over the video.
TEST_F(RealViewer, AWeatherPictureClickedTwiceIsFetchedTwice)
{
    start();
    click("SatPic");
    const QString picture = QStringLiteral("http://weather.university.example/FE/00Latest.jpg");
    ClipPanel* panel = window->clipPanel();
    ASSERT_EQ(panel->slot(3).Path, picture);
    QTest::mouseClick(panel->button(3), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitFor([&] { return m_server.served(picture) == 1; })) << m_server.log().toStdString();
    EXPECT_FALSE(pane2->isHidden());
    // The server's picture is a solid colour with its request number in white: the
    // pane shows it over the video.
    const QRect middle(260 + 100, 64 + 150, 80, 40);
    EXPECT_TRUE(TestSupport::waitFor([&] { return shareOf(screenPixels(middle), qRgb(40, 160, 60)) > 0.5; }, 15000));
    QTest::mouseClick(panel->button(3), Qt::LeftButton);
    EXPECT_TRUE(TestSupport::waitFor([&] { return m_server.served(picture) == 2; })) << m_server.log().toStdString();
    EXPECT_TRUE(TestSupport::waitFor([&] { return shareOf(screenPixels(middle), qRgb(40, 70, 200)) > 0.5; }, 15000))
        << "the second copy, not the cached first, is shown";
}

// The traffic camera's live photo is shown by the player itself, and stays on
// screen while nothing else is asked for.
TEST_F(RealViewer, TheLivePhotoInThePlayerStaysOnScreen)
{
    start();
    click("SatPic");
    ClipPanel* panel = window->clipPanel();
    const QString photo = panel->slot(6).Path;
    ASSERT_TRUE(photo.endsWith(QStringLiteral(".jpg"))) << photo.toStdString();
    QTest::mouseClick(panel->button(6), Qt::LeftButton);
    // The engine asks for the picture by ranges.
    ASSERT_TRUE(TestSupport::waitFor([&] { return m_server.answered(photo) >= 1; })) << m_server.log().toStdString();
    const QRect middle(260 + 100, 64 + 150, 80, 40);
    ASSERT_TRUE(TestSupport::waitFor([&] { return shareOf(screenPixels(middle), qRgb(40, 160, 60)) > 0.5; }, 15000))
        << "the picture is shown";
    // Longer than a picture lasts as a clip by the engine's own default (10 s).
    QTest::qWait(12000);
    EXPECT_GT(shareOf(screenPixels(middle), qRgb(40, 160, 60)), 0.5) << "still shown";
}

// A zap changes what the one player plays: the picture of the channel before
// stays on screen until the next channel's first picture (the two streams look
// different: a test pattern and colour bars), never black in between; a channel
// that fails takes the picture away once the status line says it failed.
TEST_F(RealViewer, AZapKeepsThePictureUntilTheNextChannelShowsOrFails)
{
    start();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    const QWidget* surface = window->findChild<QWidget*>(QStringLiteral("videoSurface"));
    ASSERT_NE(surface, nullptr);
    const QRect video = QRect(surface->mapTo(window, QPoint(0, 0)), surface->size()).adjusted(8, 8, -8, -8);
    const auto picture = [&] { return ScreenPixels::of(window, video); };
    // Plays the channel and takes its picture once the screen shows it: playing,
    // not black, and no longer the picture `before` (the engine reports playing
    // a little before the new channel's first picture, longer so on a slow build).
    const auto playAndTake = [&](const char* button, const QImage& before) {
        click(button);
        EXPECT_TRUE(TestSupport::waitFor(
            [&] {
                const QImage now = picture();
                return player->playState() == MediaPlayer::Playing && shareOf(now, qRgb(0, 0, 0)) < 0.5
                       && (before.isNull() || agreement(now, before) < 0.5);
            },
            20000))
            << button;
        QTest::qWait(500);
        return picture();
    };
    const QImage first = playAndTake("DaxmoorLive1", QImage());
    const QImage second = playAndTake("DaxmoorLive2", first);
    ASSERT_LT(agreement(first, second), 0.5) << "the two channels look alike";

    enum Seen { Black, First, Second };
    const auto seen = [&](const QImage& image) {
        if (shareOf(image, qRgb(0, 0, 0)) > 0.9)
            return Black;
        return agreement(image, first) > agreement(image, second) ? First : Second;
    };
    // What the screen shows from the input on, read as often as it can be,
    // until `done` holds or 20 s have gone.
    const auto watch = [&](const std::function<void()>& input, const std::function<bool(Seen)>& done) {
        QList<Seen> shown;
        input();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            shown << seen(picture());
            if (done(shown.last()))
                break;
        }
        return shown;
    };

    struct Zap {
        const char* button;
        Seen to;
    };
    for (const Zap& zap : {Zap{"DaxmoorLive1", First}, Zap{"DaxmoorLive2", Second}, Zap{"DaxmoorLive1", First}}) {
        SCOPED_TRACE(zap.button);
        const QList<Seen> shown = watch([&] { click(zap.button); }, [&](Seen s) { return s == zap.to; });
        EXPECT_EQ(shown.last(), zap.to);
        EXPECT_FALSE(shown.contains(Black)) << "black between the channels";
        ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    }

    // A channel that is not there: the picture before stays while the player
    // tries, and goes once the failure is told.
    bool toldBeforeBlack = true;
    const QList<Seen> shown = watch([&] { player->setURL(QStringLiteral("http://live.daxmoor.example/missing.asx")); },
                                    [&](Seen s) {
                                        if (s == Black)
                                            toldBeforeBlack =
                                                player->session()->status().failure() != PlayerStatus::Failure::None;
                                        return s == Black;
                                    });
    EXPECT_EQ(shown.last(), Black) << "the failed channel's picture is taken away";
    EXPECT_TRUE(toldBeforeBlack) << "black before the status line told the failure";
    EXPECT_EQ(player->session()->status().failure(), PlayerStatus::Failure::Unavailable);
}

// A radio station's mms:// address reaches the player, which plays it from the
// station's server; a station that cannot be reached ends as stopped, silently.
TEST_F(RealViewer, ARadioStationPlaysInThePlayer)
{
    start();
    click("iRadio");
    ClipPanel* panel = window->clipPanel();
    QTest::mouseClick(panel->button(2), Qt::LeftButton);
    EXPECT_EQ(player->URL(), QStringLiteral("mms://radio1.streaming.example/dzrh"));
    // Two requests: the stream's description, then the stream.
    ASSERT_TRUE(TestSupport::waitFor([&] {
        return m_server.served(QStringLiteral("http://radio1.streaming.example/dzrh")) >= 2;
    })) << m_server.log().toStdString();
    EXPECT_TRUE(waitForState(MediaPlayer::Playing));
    // A station has no length: the bar shows the time played, and no seek.
    auto* time = window->findChild<QLabel*>(QStringLiteral("time"));
    EXPECT_TRUE(TestSupport::waitFor([&] { return time->text() != QStringLiteral("0:00"); }, 10000));
    EXPECT_FALSE(time->text().contains(u'/')) << time->text().toStdString();
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("seek"))->isEnabled());

    QTest::mouseClick(panel->button(6), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return m_server.served(QStringLiteral("http://radio1.streaming.example/dzrb"), 404) >= 1; }));
    EXPECT_TRUE(waitForState(MediaPlayer::Stopped));
    EXPECT_EQ(visibleTopLevels(), 1);
    // The next station plays.
    QTest::mouseClick(panel->button(1), Qt::LeftButton);
    EXPECT_TRUE(TestSupport::waitFor(
        [&] { return m_server.served(QStringLiteral("http://radio1.streaming.example/rmnnews")) >= 1; }));
    EXPECT_TRUE(waitForState(MediaPlayer::Playing));
}

namespace {

// How a fault ends for the player, before the next clip is clicked.
enum class End {
    Stopped,  // the player gives up, or is closed for a pane
    Playing,  // the player found something to play past the fault
    Stalled,  // nothing yet: the next clip is clicked while the server still holds the request
};

struct Fault {
    const char* what;
    const char* mode;  // the clip panel's mode, which decides what a click on a clip does
    int button;
    const char* path;     // the clip slot's path: a clip's key in "Paksa", an address otherwise
    const char* failing;  // the address the server answers, or empty when the server is down
    int status;           // its answer; 0 for a clip's whole or part (200 or 206)
    End end;
};

const Fault kFaults[] = {
    {"404: a clip the server lacks", "Paksa", 2, "vu/vu2/vu2-",
     "http://media.elmstead.example/vimora/vu/vu2/vu2-64.wmv", 404, End::Stopped},
    {"404: a playlist", "Radyo", 1, "http://live.daxmoor.example/_404/live1.asx",
     "http://live.daxmoor.example/_404/live1.asx", 404, End::Stopped},
    {"404: a page", "Bible", 4, "http://videos.example/playlist/missing.htm",
     "http://videos.example/playlist/missing.htm", 404, End::Stopped},
    {"404: a picture", "Photo", 1, "http://weather.university.example/_404/QL/00Latest.jpg",
     "http://weather.university.example/_404/QL/00Latest.jpg", 404, End::Stopped},

    {"stall: a clip", "Paksa", 1, "vu/_slow/vu1/vu1-", "http://media.elmstead.example/vimora/vu/_slow/vu1/vu1-64.wmv",
     0, End::Stalled},
    {"stall: a playlist", "Radyo", 1, "http://live.daxmoor.example/_slow/live1.asx",
     "http://live.daxmoor.example/_slow/live1.asx", 200, End::Stalled},
    {"stall: a page", "Bible", 1, "http://www.videoshare.example/_slow/cp/stalled",
     "http://www.videoshare.example/_slow/cp/stalled", 200, End::Stalled},

    {"truncated: a clip", "Paksa", 1, "vu/_cut/vu1/vu1-", "http://media.elmstead.example/vimora/vu/_cut/vu1/vu1-64.wmv",
     0, End::Stopped},
    {"truncated: a radio stream", "Radyo", 1, "mms://radio1.streaming.example/_cut/dzrh",
     "http://radio1.streaming.example/_cut/dzrh", 200, End::Stopped},

    {"malformed playlist: cut inside a tag", "Radyo", 1, "http://live.daxmoor.example/live1.asx?style=truncated",
     "http://live.daxmoor.example/live1.asx?style=truncated", 200, End::Stopped},
    {"malformed playlist: noise after its first tag", "Radyo", 1, "http://live.daxmoor.example/_junk/live1.asx",
     "http://live.daxmoor.example/_junk/live1.asx", 200, End::Stopped},
    {"malformed playlist: broken markup around the clip", "Radyo", 1,
     "http://live.daxmoor.example/live1.asx?style=malformed", "http://live.daxmoor.example/live1.wmv", 0, End::Playing},

    {"a playlist whose entry is itself", "Radyo", 1, "http://live.daxmoor.example/live1.asx?style=self",
     "http://live.daxmoor.example/live1.asx?style=self", 200, End::Stopped},
    {"a playlist that refers to itself, then the clip", "Radyo", 1, "http://live.daxmoor.example/live1.asx?style=loop",
     "http://live.daxmoor.example/live1.wmv", 0, End::Playing},

    {"huge: a page", "Bible", 1, "http://www.videoshare.example/_huge/cp/endless",
     "http://www.videoshare.example/_huge/cp/endless", 200, End::Stopped},
    {"huge: a picture", "Photo", 1, "http://weather.university.example/_huge/QL/00Latest.jpg",
     "http://weather.university.example/_huge/QL/00Latest.jpg", 200, End::Stopped},
    {"huge: a playlist", "Radyo", 1, "http://live.daxmoor.example/_huge/live1.asx",
     "http://live.daxmoor.example/_huge/live1.asx", 200, End::Stopped},

    {"redirect loop: a clip", "Paksa", 1, "vu/_loop/vu1/vu1-",
     "http://media.elmstead.example/vimora/vu/_loop/vu1/vu1-64.wmv", 302, End::Stopped},
    {"redirect loop: a playlist", "Radyo", 1, "http://live.daxmoor.example/_loop/live1.asx",
     "http://live.daxmoor.example/_loop/live1.asx", 302, End::Stopped},
    {"redirect loop: a page", "Bible", 1, "http://www.videoshare.example/_loop/cp/round",
     "http://www.videoshare.example/_loop/cp/round", 302, End::Stopped},
    {"redirect loop: a picture", "Photo", 1, "http://weather.university.example/_loop/QL/00Latest.jpg",
     "http://weather.university.example/_loop/QL/00Latest.jpg", 302, End::Stopped},

    {"not a picture: in the picture pane", "Photo", 1, "http://weather.university.example/_junk/QL/00Latest.jpg",
     "http://weather.university.example/_junk/QL/00Latest.jpg", 200, End::Stopped},
    {"not a picture: the live photo in the player", "Photo", 6, "http://camera.traffic.example/_junk/video1.jpg",
     "http://camera.traffic.example/_junk/video1.jpg", 0, End::Stopped},
    {"not a clip", "Paksa", 1, "vu/_junk/vu1/vu1-", "http://media.elmstead.example/vimora/vu/_junk/vu1/vu1-64.wmv", 0,
     End::Stopped},

    // The player and its playlist reader reach the servers through a proxy on a
    // port where nothing listens. (The web engine takes a new proxy only some
    // time after it changes, so pages are not in this part of the table.)
    {"server down: a clip", "Paksa", 3, "vu/vu3/vu3-", "", 0, End::Stopped},
    {"server down: a live stream", "Radyo", 1, "http://live.daxmoor.example/live2.asx", "", 0, End::Stopped},
};

}  // namespace

// Servers failing in the ways servers fail, one after the other in one window.
// For each fault: no crash, no dialog, the window answers the real pointer's
// click on the next clip at once, and that clip is asked for and plays.
TEST_F(RealViewer, NoFaultOfAServerCrashesOrBlocksTheWindowAndTheNextClipPlays)
{
    if (!RealPointer::available())
        GTEST_SKIP() << "xdotool is missing";
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QString next = QStringLiteral("http://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv");
    ClipPanel* panel = window->clipPanel();
    const auto noDialog = [&] { return visibleTopLevels() == 1 && QApplication::activeModalWidget() == nullptr; };
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        const QString failing = QString::fromLatin1(fault.failing);
        const auto failed = [&] {
            return fault.status ? m_server.served(failing, fault.status) : m_server.answered(failing);
        };
        const int failedBefore = failed();
        const QString logBefore = m_server.log();
        if (failing.isEmpty())
            qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(TestSupport::closedPort()).toUtf8());

        viewer->state().setClipMode(clipModeNamed(QLatin1String(fault.mode)));
        panel->slot(fault.button).Path = QLatin1String(fault.path);
        ASSERT_TRUE(RealPointer::click(panel->button(fault.button)));
        if (failing.isEmpty()) {
            EXPECT_TRUE(TestSupport::waitFor([&] { return player->playState() == MediaPlayer::Stopped; }, 20000));
            EXPECT_EQ(m_server.log(), logBefore) << "the server is down";
            qputenv("http_proxy", m_server.proxyUrl().toUtf8());
        } else if (fault.end == End::Stalled) {
            QTest::qWait(1000);
            ASSERT_EQ(failed(), failedBefore) << "the server holds the request";
        } else {
            EXPECT_TRUE(TestSupport::waitFor([&] { return failed() > failedBefore; }, 15000))
                << m_server.log().toStdString();
            const int state = fault.end == End::Playing ? MediaPlayer::Playing : MediaPlayer::Stopped;
            EXPECT_TRUE(waitForState(state)) << "the player ends in " << state << ", not " << player->playState();
            QTest::qWait(300);
        }
        EXPECT_TRUE(noDialog());

        // The next clip, clicked with the real pointer: the window takes the click
        // at once, and the clip is asked for and plays.
        const int playedBefore = m_server.answered(next);
        viewer->state().setClipMode(ClipMode::Paksa);
        panel->slot(1).Path = QStringLiteral("vu/vu1/vu1-");
        QElapsedTimer answered;
        answered.start();
        ASSERT_TRUE(RealPointer::click(panel->button(1)));
        EXPECT_TRUE(TestSupport::waitFor([&] { return player->URL() == next; }, 3000) && answered.elapsed() < 3000)
            << "the click was answered after " << answered.elapsed() << " ms";
        EXPECT_TRUE(TestSupport::waitFor([&] { return m_server.answered(next) > playedBefore; }, 15000));
        EXPECT_TRUE(waitForState(MediaPlayer::Playing));
        EXPECT_TRUE(noDialog());

        if (fault.end == End::Stalled) {
            // The stalled answer comes late and changes nothing.
            EXPECT_TRUE(TestSupport::waitFor([&] { return failed() > failedBefore; }, (kStallSeconds + 5) * 1000));
            QTest::qWait(1000);
            EXPECT_EQ(player->URL(), next);
            EXPECT_EQ(player->playState(), MediaPlayer::Playing);
        }
    }
}

// The status line over the video (while the stream connects, or where a clip
// failed), and the control bar brought into view over the same spot: the bar
// is seen whole there, with no black box where the line was.
TEST_F(RealViewer, ShowingTheControlBarLeavesNoBoxWhereTheStatusLineWas)
{
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "after a failure" : "while playing");
        start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QWidget* overlay = player->playerView()->statusOverlay();
        ASSERT_TRUE(TestSupport::waitFor([&] { return overlay->isVisible(); })) << "the line while it connects";
        const QRect where(overlay->mapTo(window, QPoint(0, 0)), overlay->size());
        ASSERT_TRUE(waitForState(MediaPlayer::Playing));
        if (failed) {
            ClipPanel* panel = window->clipPanel();
            viewer->state().setClipMode(ClipMode::Paksa);
            panel->slot(2).Path = QStringLiteral("vu/vu2/vu2-");  // the server lacks it
            viewer->clipActivation().click(2);
            ASSERT_TRUE(TestSupport::waitFor(
                [&] {
                    return overlay->isVisible()
                           && player->playerView()->controlBar()->status() == "File not found on the server";
                },
                20000));
        }
        QTest::qWait(1000);

        click("ControlsShow");
        ASSERT_EQ(player->view()->height(), 412);
        EXPECT_FALSE(overlay->isVisible());
        // What the screen shows there is what the bar draws.
        QWidget* bar = player->playerView()->controlBar();
        const QRect inBar(bar->mapFrom(window, where.topLeft()), where.size());
        const QRect overlap = inBar.intersected(bar->rect());
        ASSERT_FALSE(overlap.isEmpty()) << "the bar comes where the line was";
        const QRect onScreen(bar->mapTo(window, overlap.topLeft()), overlap.size());
        const auto barSeen = [&] {
            const QImage drawn = bar->grab(overlap).toImage().convertToFormat(QImage::Format_RGB32);
            return agreement(screenPixels(onScreen), drawn) > 0.95;
        };
        EXPECT_TRUE(TestSupport::waitFor(barSeen, 5000));
        if (const QByteArray shot = qgetenv("VIMORA_E2E_SHOT"); !shot.isEmpty())
            window->screen()->grabWindow(0).save(QString::fromLocal8Bit(shot)
                                                 + (failed ? "-failed.png" : "-playing.png"));
        viewer.reset();
    }
}

// A notice over a paused picture: once it is gone the picture is seen whole
// again, with no black box where the notice was.
TEST_F(RealViewer, ANoticeOverAPausedPictureLeavesNoBoxWhenItGoes)
{
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));
    QTest::qWait(1500);
    player->togglePause();
    ASSERT_TRUE(waitForState(MediaPlayer::Paused));
    QTest::qWait(500);
    QWidget* overlay = player->playerView()->statusOverlay();
    player->showNotice(QStringLiteral("No web browser could be opened for www.daxmoor.example"));
    ASSERT_TRUE(overlay->isVisible()) << "a notice is seen over the picture";
    const QRect where(overlay->mapTo(window, QPoint(0, 0)), overlay->size());
    player->showNotice(QString());
    QTest::qWait(500);
    const QImage picture = screenPixels(where);

    player->showNotice(QStringLiteral("No web browser could be opened for www.daxmoor.example"));
    EXPECT_TRUE(TestSupport::waitFor([&] { return shareOf(screenPixels(where), qRgb(0x20, 0x22, 0x26)) > 0.5; }, 5000))
        << "the notice is seen";
    player->showNotice(QString());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(TestSupport::waitFor([&] { return agreement(screenPixels(where), picture) > 0.95; }, 5000))
        << "the paused picture again";
}

// A Bible page whose server holds the request: the pane over the video says it
// loads, seen above the page on the screen, until the page comes.
TEST_F(RealViewer, AStalledPageSaysItLoadsOverThePane)
{
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QString page = QStringLiteral("http://www.videoshare.example/_slow/cp/held");
    ClipPanel* panel = window->clipPanel();
    viewer->state().setClipMode(ClipMode::Bible);
    panel->slot(4).Path = page;
    viewer->clipActivation().click(4);
    auto* status = qobject_cast<QLabel*>(pane1->pageStatus());
    ASSERT_TRUE(status->isVisible());
    QTest::qWait(1500);
    ASSERT_EQ(m_server.served(page), 0) << "the server holds the request";
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Loading page"))) << status->text().toStdString();
    const QRect where(status->mapTo(window, QPoint(0, 0)), status->size());
    EXPECT_TRUE(QRect(260, 64, 496, 412).contains(where)) << "within the video box";
    EXPECT_TRUE(TestSupport::waitFor(
        [&] {
            const QImage drawn = status->grab().toImage().convertToFormat(QImage::Format_RGB32);
            return agreement(screenPixels(where), drawn) > 0.9;
        },
        5000))
        << "seen above the pane";
    if (const QByteArray shot = qgetenv("VIMORA_E2E_SHOT"); !shot.isEmpty())
        window->screen()->grabWindow(0).save(QString::fromLocal8Bit(shot) + "-loading.png");
    EXPECT_TRUE(TestSupport::waitFor([&] { return m_server.served(page) == 1 && status->isHidden(); },
                                     (kStallSeconds + 10) * 1000));
}

namespace {

// A server of another kind for one row of a test: a process of its own, ended
// with the row.
class OtherServer {
public:
    ~OtherServer()
    {
        for (QProcess* process : m_processes) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
            delete process;
        }
    }
    // Starts the program; false when it could not start or ended at once.
    bool start(const QString& program, const QStringList& arguments)
    {
        auto* process = new QProcess;
        m_processes << process;
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        TestSupport::endWithThisProcess(*process);
        process->start(program, arguments);
        return process->waitForStarted(5000) && !process->waitForFinished(500);
    }
    // A port on 127.0.0.1 that no one listens on now.
    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    // Whether a server answers on the port yet.
    static bool listening(quint16 port)
    {
        return TestSupport::waitFor(
            [&] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, port);
                return socket.waitForConnected(200);
            },
            15000);
    }

private:
    QList<QProcess*> m_processes;
};

bool ffmpeg(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("ffmpeg"),
                             QStringList{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                                         QStringLiteral("error"), QStringLiteral("-y")}
                                 + arguments)
           == 0;
}

}  // namespace

// A live channel's playlist entry served by servers and streams of other kinds
// than the sample server's: the engine's own streaming server (ASF at three
// packet sizes, MPEG-TS, MP3), and HLS segments that ffmpeg writes. Each plays
// in the window as it would in a desktop player: a moving picture (or, for
// sound alone, a time that goes on).
TEST_F(RealViewer, LiveChannelsPlayFromServersAndStreamsOfEveryKind)
{
    QTemporaryDir media;
    ASSERT_TRUE(media.isValid());
    const QString wmv = media.filePath(QStringLiteral("clock.wmv"));
    const QString ts = media.filePath(QStringLiteral("clock.ts"));
    const QString mp3 = media.filePath(QStringLiteral("tone.mp3"));
    const QStringList clock = {QStringLiteral("-f"), QStringLiteral("lavfi"),
                               QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=25"),
                               QStringLiteral("-f"), QStringLiteral("lavfi"),
                               QStringLiteral("-i"), QStringLiteral("sine=frequency=440"),
                               QStringLiteral("-t"), QStringLiteral("10")};
    ASSERT_TRUE(ffmpeg(clock + QStringList{"-c:v", "wmv2", "-b:v", "300k", "-c:a", "wmav2", "-b:a", "64k", wmv}));
    ASSERT_TRUE(ffmpeg(clock + QStringList{"-c:v", "mpeg2video", "-b:v", "500k", "-c:a", "mp2", "-b:a", "64k", ts}));
    ASSERT_TRUE(
        ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440", "-t", "10", "-c:a", "libmp3lame", "-b:a", "64k", mp3}));

    const QString streamOut = QStringLiteral(VIMORA_STREAM_OUT);
    // The engine's streaming server, streaming the file over HTTP in the mux given.
    const auto engineServer = [&](OtherServer& server, const QString& file, const QString& mux, const QString& path,
                                  const QStringList& options = {}) {
        const quint16 port = OtherServer::freePort();
        const QString chain =
            QStringLiteral("#std{access=http,mux=%1,dst=127.0.0.1:%2/%3}").arg(mux).arg(port).arg(path);
        EXPECT_TRUE(server.start(streamOut, QStringList{file, chain} + options));
        EXPECT_TRUE(OtherServer::listening(port));
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(path);
    };
    struct Row {
        const char* name;
        std::function<QString(OtherServer&)> start;  // the entry's address
        bool video;
    };
    const QList<Row> rows = {
        {"the sample server's paced ASF",
         [](OtherServer&) { return QStringLiteral("http://live.daxmoor.example/live3.wmv"); }, true},
        {"the engine's ASF over HTTP",
         [&](OtherServer& s) { return engineServer(s, wmv, QStringLiteral("asf"), QStringLiteral("live.asf")); }, true},
        {"the engine's ASF in packets of 1500 bytes",
         [&](OtherServer& s) {
             return engineServer(s, wmv, QStringLiteral("asf"), QStringLiteral("live.asf"),
                                 {QStringLiteral("--sout-asf-packet-size=1500")});
         },
         true},
        {"the engine's ASF in packets of 16000 bytes",
         [&](OtherServer& s) {
             return engineServer(s, wmv, QStringLiteral("asf"), QStringLiteral("live.asf"),
                                 {QStringLiteral("--sout-asf-packet-size=16000")});
         },
         true},
        {"HLS from ffmpeg's segmenter",
         [&](OtherServer& s) {
             const QString folder = media.filePath(QStringLiteral("hls"));
             QDir().mkpath(folder);
             EXPECT_TRUE(s.start(QStringLiteral("ffmpeg"),
                                 {"-nostdin", "-loglevel", "error", "-re", "-stream_loop", "-1", "-i", ts, "-c", "copy",
                                  "-f", "hls", "-hls_time", "1", "-hls_list_size", "5", "-hls_flags", "delete_segments",
                                  folder + QStringLiteral("/live.m3u8")}));
             EXPECT_TRUE(
                 TestSupport::waitFor([&] { return QFile::exists(folder + QStringLiteral("/live.m3u8")); }, 15000));
             const quint16 port = OtherServer::freePort();
             EXPECT_TRUE(s.start(QStringLiteral("python3"), {"-m", "http.server", QString::number(port), "--bind",
                                                             "127.0.0.1", "--directory", folder}));
             EXPECT_TRUE(OtherServer::listening(port));
             return QStringLiteral("http://127.0.0.1:%1/live.m3u8").arg(port);
         },
         true},
        {"the engine's MPEG-TS over HTTP",
         [&](OtherServer& s) { return engineServer(s, ts, QStringLiteral("ts"), QStringLiteral("live.ts")); }, true},
        {"the engine's MP3 over HTTP",
         [&](OtherServer& s) { return engineServer(s, mp3, QStringLiteral("raw"), QStringLiteral("live.mp3")); },
         false},
    };

    start();
    const QWidget* surface = window->findChild<QWidget*>(QStringLiteral("videoSurface"));
    ASSERT_NE(surface, nullptr);
    const QRect video = QRect(surface->mapTo(window, QPoint(0, 0)), surface->size()).adjusted(8, 8, -8, -8);
    // A picture: neither black nor all of one colour (a grey first frame, say).
    const auto isPicture = [](const QImage& image) {
        return shareOf(image, qRgb(0, 0, 0)) < 0.5
               && shareOf(image, image.pixel(image.width() / 2, image.height() / 2)) < 0.9;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OtherServer server;
        const QString entry = row.start(server);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("entry"), entry);
        player->setURL(QStringLiteral("http://live.daxmoor.example/live3.asx?") + query.toString(QUrl::FullyEncoded));
        if (!row.video) {
            ASSERT_TRUE(waitForState(MediaPlayer::Playing, 25000)) << m_server.log().toStdString();
            const qint64 first = player->session()->progress().timeMs;
            QTest::qWait(3000);
            EXPECT_GT(player->session()->progress().timeMs, first + 1000) << "the time played stands still";
            EXPECT_EQ(player->playState(), MediaPlayer::Playing);
            continue;
        }
        // Playing, and a picture on screen.
        EXPECT_TRUE(TestSupport::waitFor(
            [&] { return player->playState() == MediaPlayer::Playing && isPicture(screenPixels(video)); }, 25000))
            << "state " << player->playState();
        const QImage before = screenPixels(video);
        QTest::qWait(3000);
        const QImage after = screenPixels(video);
        EXPECT_TRUE(isPicture(after));
        EXPECT_LT(agreement(before, after), 0.995) << "the picture stands still";
        EXPECT_EQ(player->playState(), MediaPlayer::Playing);
    }
    player->close();
}

// The search in the real window: Ctrl+F, a clip's title, Enter plays it from the
// media server and shows its topic; in the mini viewer the box is seen over the
// playing video; Esc gives Space back to the player.
TEST_F(RealViewer, SearchFindsAClipAndPlaysItAndEscGivesTheKeysBack)
{
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(waitForState(MediaPlayer::Playing)) << m_server.log().toStdString();
    SearchBox* box = &viewer->searchOpening().box();
    ASSERT_TRUE(TestSupport::waitFor([&] { return box->hasIndex(); }));

    const CatalogueTopic* topic = Catalogue::instance().topic(12);
    const CatalogueClip& clip = topic->clips[1];
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(box->isVisible());
    QTest::keyClicks(QApplication::focusWidget(), clip.title);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    const QString address = viewer->state().mediaBase() + clip.key + QStringLiteral("64.wmv");
    ASSERT_TRUE(TestSupport::waitFor([&] { return requested(address); })) << m_server.log().toStdString();
    EXPECT_EQ(window->clipPanel()->title()->text(), topic->title);
    EXPECT_EQ(QApplication::focusWidget(), window->clipPanel()->button(2));
    ASSERT_TRUE(waitForState(MediaPlayer::Playing));

    // The mini viewer: the box over the playing video, as the screen shows it.
    emit window->findChild<ButtonEx*>(QLatin1String(ControlName::MiniViewer))->Click();
    window->setFocus();
    QTest::keyClick(window, Qt::Key_Slash);
    ASSERT_TRUE(box->isVisible());
    const QRect video = window->findChild<QWidget*>(QLatin1String(ControlName::WMPnBrowserBox))->geometry();
    EXPECT_EQ(box->geometry(), video);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("mga"));
    QTest::qWait(1000);
    EXPECT_GT(agreement(screenPixels(video), box->grab().toImage().convertToFormat(QImage::Format_RGB32)), 0.9);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(waitForState(MediaPlayer::Paused));
}
