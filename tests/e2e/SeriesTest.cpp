// The question series in the real window with the real player, against the
// sample server: short questions follow one another through the real wait.
#include "catalogue/ClipPanel.h"
#include "fakes/FakePlatform.h"
#include "playback/QuestionSeries.h"
#include "playback/VlcMediaPlayer.h"
#include "support/SampleServer.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <utility>

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double wallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

class Series : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_server = new SampleServer;
        // Questions of 2 seconds, clips of 3; question 31 is missing, 32 cut off.
        if (s_server->start({QStringLiteral("--clip-seconds"), QStringLiteral("3"), QStringLiteral("--tiny"),
                             QStringLiteral("*/vimora/q/*"), QStringLiteral("--tiny-seconds"), QStringLiteral("2"),
                             QStringLiteral("--not-found"), QStringLiteral("*/q31/*"), QStringLiteral("--cut-off"),
                             QStringLiteral("*/q32/*")}))
            qputenv("http_proxy", s_server->proxyUrl().toUtf8());
    }
    static void TearDownTestSuite()
    {
        qunsetenv("http_proxy");
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(s_server->port(), 0) << s_server->error().toStdString();
        player = new VlcMediaPlayer({QStringLiteral("--aout=dummy")});
        // The real player takes the fake one's place; the window owns only what it is given.
        delete std::exchange(fakes.player, nullptr);
        Platform platform{player,          fakes.webBrowser1, fakes.webBrowser2, &fakes.shell,
                          &fakes.urlCache, &fakes.tray,       &fakes.windows};
        viewer = ViewerAssembly::build(platform);
        window = &viewer->window();
        window->show();
        box = window->findChild<QLineEdit*>(QStringLiteral("QANum"));
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override { viewer.reset(); }

    static QString question(int n)
    {
        return QStringLiteral("http://media.elmstead.example/vimora/q/q%1/q%1-64.wmv").arg(n);
    }
    qsizetype logged(const QString& url) const { return s_server->log().indexOf(QStringLiteral("GET ") + url + u' '); }
    bool served(const QString& url) const { return logged(url) >= 0; }

    // The user types a number over the box's text; each keystroke takes the
    // series over in turn.
    void typeNumber(const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Runs `step` every 50 ms (inside the series' waits too) until it returns true.
    void every50ms(std::function<bool()> step)
    {
        auto* timer = new QTimer(window);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
            if (step()) {
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start(50);
    }

    static inline SampleServer* s_server = nullptr;
    FakePlatform fakes;
    VlcMediaPlayer* player = nullptr;
    std::unique_ptr<Viewer> viewer;
    MainWindow* window = nullptr;
    QLineEdit* box = nullptr;
};

}  // namespace

TEST_F(Series, TwoQuestionsPlayOneAfterTheOtherWhileTheThreadSleeps)
{
    QuestionSeries& series = viewer->questionSeries();
    double wall0 = 0, process0 = 0, thread0 = 0;
    double wall = 0, process = 0, thread = 0;
    bool measuring = false;
    // While q7 plays: measure; once q8 is asked for, type a number past the last
    // question, so the series ends when q8 does.
    every50ms([&] {
        if (!measuring && player->playState() == MediaPlayer::Playing && player->URL() == question(7)) {
            measuring = true;
            wall0 = wallSeconds(), process0 = processCpuSeconds(), thread0 = threadCpuSeconds();
        }
        if (!served(question(8)))
            return false;
        wall = wallSeconds() - wall0, process = processCpuSeconds() - process0, thread = threadCpuSeconds() - thread0;
        typeNumber(QStringLiteral("646"));
        return true;
    });
    typeNumber(QStringLiteral("7"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return served(question(8)) && series.depth() == 0; }, 60000))
        << s_server->log().toStdString();
    EXPECT_LT(logged(question(7)), logged(question(8)));
    EXPECT_FALSE(served(question(9)));
    EXPECT_EQ(player->playState(), MediaPlayer::Stopped);
    EXPECT_GE(series.QuestionNumber, 646);

    // The wait sleeps between events: a wait that polled would keep the window's
    // thread, and so the process, busy the whole time a question played. (What
    // the wait costs is measured by bench_series; here the bounds leave room for
    // a sanitized build on a busy machine.)
    ASSERT_TRUE(measuring);
    RecordProperty("wall", std::to_string(wall));
    RecordProperty("thread", std::to_string(thread));
    RecordProperty("process", std::to_string(process));
    ASSERT_GT(wall, 0.5);
    EXPECT_LT(thread, 0.5 * wall) << thread << " s of " << wall << " s";
    EXPECT_LT(process, 0.9 * wall) << process << " s of " << wall << " s";
}

TEST_F(Series, AClipClickedDuringTheWaitPlaysAndTheSeriesGoesOnAfterIt)
{
    QuestionSeries& series = viewer->questionSeries();
    const QString clip = QStringLiteral("http://media.elmstead.example/vimora/vu/vu1/vu1-64.wmv");
    bool clicked = false, clipPlayed = false;
    every50ms([&] {
        if (!clicked && player->playState() == MediaPlayer::Playing && player->URL() == question(20)) {
            QTest::mouseClick(window->clipPanel()->button(1), Qt::LeftButton);
            clicked = true;
        }
        clipPlayed = clipPlayed || (player->URL() == clip && player->playState() == MediaPlayer::Playing);
        if (!served(question(21)))
            return false;
        typeNumber(QStringLiteral("646"));
        return true;
    });
    typeNumber(QStringLiteral("20"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return served(question(21)) && series.depth() == 0; }, 60000))
        << s_server->log().toStdString();
    EXPECT_TRUE(clipPlayed);
    EXPECT_LT(logged(question(20)), logged(clip));
    EXPECT_LT(logged(clip), logged(question(21)));
    EXPECT_FALSE(served(question(22)));
}

TEST_F(Series, AMissingOrCutOffQuestionEndsItsWaitAndTheSeriesGoesOn)
{
    QuestionSeries& series = viewer->questionSeries();
    every50ms([&] {
        if (!served(question(33)))
            return false;
        typeNumber(QStringLiteral("646"));
        return true;
    });
    typeNumber(QStringLiteral("31"));
    ASSERT_TRUE(TestSupport::waitFor([&] { return served(question(33)) && series.depth() == 0; }, 60000))
        << s_server->log().toStdString();
    EXPECT_GE(s_server->log().indexOf(QStringLiteral("GET ") + question(31) + QStringLiteral(" 404")), 0);
    EXPECT_LT(s_server->log().indexOf(QStringLiteral("GET ") + question(31)), logged(question(32)));
    EXPECT_LT(logged(question(32)), logged(question(33)));
    EXPECT_FALSE(served(question(34)));
}
