// The real window with the real player and browser panes, on a virtual X display,
// against the sample content server as the proxy for every server it uses.
#include "catalogue/ClipActivation.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/QuestionBox.h"
#include "fakes/FakePlatform.h"
#include "playback/VlcMediaPlayer.h"
#include "support/SampleServer.h"
#include "support/TestSupport.h"
#include "web/WebEnginePane.h"
#include "web/WebEngineUrlCache.h"

#include <QApplication>
#include <QNetworkProxy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One server for the whole program: the web engine takes its proxy once, when it
// first starts. Each test asks for addresses of its own.
class Viewer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_server = new SampleServer;
        if (!s_server->start({QStringLiteral("--clip-seconds"), QStringLiteral("30"), QStringLiteral("--cache-seconds"),
                              QStringLiteral("3600"), QStringLiteral("--not-found"), QStringLiteral("*vu2-*"),
                              QStringLiteral("--not-found"), QStringLiteral("*missing*")}))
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
        if (s_server->port() == 0)
            GTEST_SKIP() << s_server->error().toStdString();
        player = new VlcMediaPlayer({QStringLiteral("--aout=dummy")});
        pane1 = new WebEnginePane;
        pane2 = new WebEnginePane;
        // The shell, the icon and the window system stay fakes: no browser is
        // opened, and the exit buttons do not end the test program.
        Platform platform{player, pane1, pane2, &m_shell, &m_cache, &m_tray, &m_windows};
        window = std::make_unique<MainWindow>(platform);
        window->show();
    }

    void TearDown() override { window.reset(); }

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

    static inline SampleServer* s_server = nullptr;
    SampleServer& m_server = *s_server;
    FakeShell m_shell;
    WebEngineUrlCache m_cache;
    FakeTrayIcon m_tray;
    FakeWindowSystem m_windows;
    VlcMediaPlayer* player = nullptr;
    WebEnginePane* pane1 = nullptr;
    WebEnginePane* pane2 = nullptr;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

TEST_F(Viewer, StartsTheLiveStreamThenPlaysAClipFromTheMediaServer)
{
    start();
    ASSERT_TRUE(waitForState(MediaPlayer::Playing)) << m_server.log().toStdString();
    EXPECT_TRUE(requested(QStringLiteral("http://live.daxmoor.example/live1.asx")));

    ClipPanel* panel = window->clipPanel();
    QTest::mouseClick(panel->button(1), Qt::LeftButton);
    EXPECT_FALSE(panel->tanong()->isHidden());
    EXPECT_TRUE(panel->tanong()->text().startsWith(QStringLiteral("EXCERPT: ")));
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return requested(QStringLiteral("http://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv")); }));
    EXPECT_TRUE(waitForState(MediaPlayer::Playing));
    EXPECT_EQ(visibleTopLevels(), 1);
}

TEST_F(Viewer, AClipTheServerLacksEndsStoppedWithoutAMessage)
{
    start();
    QTest::mouseClick(window->clipPanel()->button(2), Qt::LeftButton);
    ASSERT_TRUE(TestSupport::waitFor(
        [&] { return requested(QStringLiteral("http://media.elmstead.example/vimora/vu/vu2/vu2-64.wmv")); }));
    EXPECT_TRUE(waitForState(MediaPlayer::Stopped));
    EXPECT_EQ(visibleTopLevels(), 1);
    EXPECT_EQ(window->clipPanel()->CurrentPath, QStringLiteral("vu/vu2/vu2-")) << "changes before the failure remain";
}

TEST_F(Viewer, PicturesComeFreshFromTheServerEveryTimeTheyAreShown)
{
    start();
    const QString a = QStringLiteral("http://weather.university.example/QL/00Latest.jpg");
    const QString b = QStringLiteral("http://weather.university.example/SE/00Latest.jpg");
    ClipPanel* panel = window->clipPanel();
    panel->ClipMode = QStringLiteral("Photo");
    panel->slot(1).Path = a;
    panel->slot(2).Path = b;

    ClipActivation* activation = window->clipActivation();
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

TEST_F(Viewer, APageThatFailsShowsInItsPaneWithoutAMessage)
{
    start();
    const QString page = QStringLiteral("http://videos.example/playlist/missing.htm");
    ClipPanel* panel = window->clipPanel();
    panel->ClipMode = QStringLiteral("Bible");
    panel->slot(4).Path = page;
    window->clipActivation()->click(4);
    EXPECT_FALSE(pane1->isHidden());
    EXPECT_TRUE(waitForState(MediaPlayer::Stopped));
    ASSERT_TRUE(TestSupport::waitFor([&] { return m_server.served(page, 404) == 1; }));
    QTest::qWait(300);
    EXPECT_EQ(visibleTopLevels(), 1);
    EXPECT_EQ(panel->ClipMode, QStringLiteral("Bible"));
}
