// The question series on the real window and the real libVLC player, against the
// sample content server (reached through http_proxy; bench/series.py starts it).
//
//   bench_series wait [runs]   CPU per second of playback while one question plays:
//                              the series' own wait, a busy poll of the player's
//                              state, and the clip with no waiter (the decoding
//                              alone), interleaved run by run
//   bench_series whole [from]  a whole series from QAContPlay (or, given a number,
//                              typed into QANum): wall time, memory before,
//                              during and after, the deepest nesting
//
// Needs an X display (the video draws into a native window).
#include "app/ApplicationSetup.h"
#include "app/DesktopScreenSaver.h"
#include "app/MainWindow.h"
#include "app/QtTrayIcon.h"
#include "app/QtWindowSystem.h"
#include "app/ViewerAssembly.h"
#include "playback/QuestionSeries.h"
#include "playback/VlcMediaPlayer.h"
#include "playback/VlcSession.h"
#include "web/BrowserPane.h"
#include "web/BrowserUrlCache.h"
#include "web/DesktopShell.h"
#include "widgets/ButtonEx.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>

namespace {

double clockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Resident memory (VmRSS, and its anonymous and file-backed parts), peak
// resident memory (VmHWM), the heap in use and the heap held by the allocator,
// in MB; and the process's threads.
struct Memory {
    double resident = 0, anonymous = 0, files = 0, peak = 0, heapInUse = 0, heapHeld = 0;
    int threads = 0;
};

Memory memoryNow()
{
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    const std::map<std::string, double Memory::*> fields{{"VmRSS:", &Memory::resident},
                                                         {"RssAnon:", &Memory::anonymous},
                                                         {"RssFile:", &Memory::files},
                                                         {"VmHWM:", &Memory::peak}};
    while (status >> key) {
        if (const auto f = fields.find(key); f != fields.end() && status >> value)
            m.*(f->second) = value / 1024.0;
        else if (key == "Threads:" && status >> value)
            m.threads = int(value);
    }
    const struct mallinfo2 heap = mallinfo2();  // every arena
    m.heapInUse = (heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    m.heapHeld = (heap.arena + heap.hblkhd) / (1024.0 * 1024.0);
    return m;
}

// The program as main.cpp builds it, playing through libVLC with a silent audio
// output (the display has no sound device).
struct RealViewer {
    DesktopShell shell;
    BrowserUrlCache urlCache;
    QtTrayIcon tray;
    QtWindowSystem windows;
    DesktopScreenSaver screenSaver;
    VlcMediaPlayer* player = new VlcMediaPlayer({QStringLiteral("--aout=dummy")});
    std::unique_ptr<Viewer> viewer;
    MainWindow* window = nullptr;

    RealViewer()
    {
        Platform platform;
        platform.player = player;
        platform.webBrowser1 = new BrowserPane;
        platform.webBrowser2 = new BrowserPane;
        platform.shell = &shell;
        platform.urlCache = &urlCache;
        platform.tray = &tray;
        platform.windows = &windows;
        platform.screenSaver = &screenSaver;
        viewer = ViewerAssembly::build(platform);
        window = &viewer->window();
        window->show();
    }
    QuestionSeries& series() const { return viewer->questionSeries(); }
    QLineEdit& box() const { return *window->findChild<QLineEdit*>(QStringLiteral("QANum")); }

    // Until the engine exists and the start-up stream has ended (or failed).
    bool settle()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (player->session()->hasEngine() && player->playState() == MediaPlayer::Stopped)
                return true;
            QThread::msleep(20);
        }
        return false;
    }
};

// CPU and wall time from the player's first Playing of an address to its Stopped.
struct PlaybackMeter : QObject {
    explicit PlaybackMeter(const PlayerModel& model)
    {
        connect(&model, &PlayerModel::stateChanged, this, [this](int state) {
            if (state == MediaPlayer::Playing && !started) {
                started = true;
                wall0 = clockSeconds(CLOCK_MONOTONIC);
                process0 = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
                thread0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
            } else if (state == MediaPlayer::Stopped && started && !ended) {
                ended = true;
                wall = clockSeconds(CLOCK_MONOTONIC) - wall0;
                process = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
                thread = clockSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
            }
        });
    }
    bool started = false, ended = false;
    double wall0 = 0, process0 = 0, thread0 = 0;
    double wall = 0, process = 0, thread = 0;
};

struct Sample {
    double process = 0, thread = 0, seconds = 0;  // CPU seconds per second of playback; playback seconds
};

enum class Waiter { None, Series, BusyPoll };

Sample playOnce(RealViewer& viewer, Waiter waiter)
{
    MediaPlayer& player = *viewer.player;
    QuestionSeries& series = viewer.series();
    const QString question = series.address(QuestionSeries::LastQuestion);
    PlaybackMeter meter(player.model());
    switch (waiter) {
    case Waiter::None: {
        // The clip alone: the program's own event loop, nobody waiting.
        QEventLoop loop;
        QObject::connect(&player.model(), &PlayerModel::stateChanged, &loop, [&loop](int state) {
            if (state == MediaPlayer::Stopped)
                loop.quit();
        });
        player.setURL(question);
        loop.exec();
        break;
    }
    case Waiter::Series: {
        // The user types the last question's number: the series plays it, waits,
        // and ends.
        {
            const QSignalBlocker quiet(viewer.box());
            viewer.box().clear();
        }
        viewer.box().setText(QString::number(QuestionSeries::LastQuestion));
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (meter.ended && series.depth() == 0)
                loop.quit();
        });
        check.start(100);
        loop.exec();
        break;
    }
    case Waiter::BusyPoll:
        // What a wait without sleeping does: process pending events, read the
        // state, again at once.
        player.setURL(question);
        while (player.playState() != MediaPlayer::Stopped)
            QCoreApplication::processEvents();
        break;
    }
    if (!meter.ended || meter.wall <= 0)
        return {};
    return {meter.process / meter.wall, meter.thread / meter.wall, meter.wall};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string spread(const std::vector<double>& v, double scale, const char* format)
{
    if (v.empty())
        return "-";
    char buffer[96];
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    const std::string f = std::string(format) + " (" + format + " to " + format + ")";
    std::snprintf(buffer, sizeof buffer, f.c_str(), median(v) * scale, *lo * scale, *hi * scale);
    return buffer;
}

int benchWait(RealViewer& viewer, int runs)
{
    const std::vector<std::pair<Waiter, const char*>> cases{
        {Waiter::None, "the clip alone (decoding, no waiter)"},
        {Waiter::Series, "the series' wait"},
        {Waiter::BusyPoll, "a busy poll of the player's state"},
    };
    playOnce(viewer, Waiter::None);  // unmeasured: decoders and caches warm
    std::map<Waiter, std::vector<Sample>> samples;
    for (int run = 0; run < runs; ++run) {
        // Each run takes the cases in another order, so none always follows the same one.
        for (size_t k = 0; k < cases.size(); ++k) {
            const Waiter waiter = cases[(k + run) % cases.size()].first;
            const Sample s = playOnce(viewer, waiter);
            if (s.seconds > 0)
                samples[waiter].push_back(s);
        }
        std::fprintf(stderr, "run %d of %d done\n", run + 1, runs);
    }

    auto column = [&](Waiter w, double Sample::*field) {
        std::vector<double> v;
        for (const Sample& s : samples[w])
            v.push_back(s.*field);
        return v;
    };
    const double decoding = median(column(Waiter::None, &Sample::process));
    std::printf("\n| while one question plays | process CPU, %% of a core | beyond the decoding, %% of a core "
                "| GUI thread CPU, %% of a core | seconds played | runs |\n|---|---|---|---|---|---|\n");
    for (const auto& [waiter, name] : cases) {
        std::vector<double> beyond;
        for (double p : column(waiter, &Sample::process))
            beyond.push_back(p - decoding);
        std::printf("| %s | %s | %s | %s | %s | %zu |\n", name,
                    spread(column(waiter, &Sample::process), 100, "%.1f").c_str(),
                    waiter == Waiter::None ? "-" : spread(beyond, 100, "%.1f").c_str(),
                    spread(column(waiter, &Sample::thread), 100, "%.1f").c_str(),
                    spread(column(waiter, &Sample::seconds), 1, "%.1f").c_str(), samples[waiter].size());
    }
    std::printf("\nThe series' wait beyond the decoding: %.2f %% of a core (target under 2 %%); "
                "beyond: each run against the median of the clip alone.\n",
                100 * (median(column(Waiter::Series, &Sample::process)) - decoding));
    return samples[Waiter::Series].size() == size_t(runs) ? 0 : 1;
}

int benchWhole(RealViewer& viewer, int first)
{
    QuestionSeries& series = viewer.series();
    MediaPlayer& player = *viewer.player;
    const QString seriesPath = QStringLiteral("/vimora/q/");

    // Every question handed to the player, counted; memory noted at chosen ones.
    int questions = 0;
    std::vector<std::pair<std::string, Memory>> points;
    const std::vector<int> noted{10, 100, 300, 500};
    quint64 counted = player.model().generation();
    QObject::connect(&player.model(), &PlayerModel::changed, &series, [&] {
        if (player.model().generation() == counted || !player.URL().contains(seriesPath))
            return;
        counted = player.model().generation();
        ++questions;
        if (std::find(noted.begin(), noted.end(), questions) != noted.end())
            points.emplace_back("as question " + std::to_string(questions) + " starts", memoryNow());
    });
    int mostWaiting = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &series, [&] { mostWaiting = std::max(mostWaiting, series.waiting()); });
    watch.start(200);

    // A first question, unmeasured, so that the engine's decoders are loaded.
    playOnce(viewer, Waiter::None);
    questions = 0;
    malloc_trim(0);
    points.emplace_back("before the series", memoryNow());
    const double wall0 = clockSeconds(CLOCK_MONOTONIC);
    const double cpu0 = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    if (first > 0) {
        // The user types a number: the series runs from it to the last question.
        viewer.box().setText(QString::number(first));
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (series.depth() == 0 && series.QuestionNumber > QuestionSeries::LastQuestion)
                loop.quit();
        });
        check.start(100);
        loop.exec();
    } else {
        // The click returns once the series has ended.
        QTest::mouseClick(viewer.window->findChild<ButtonEx*>(QStringLiteral("QAContPlay")), Qt::LeftButton);
    }
    const double wall = clockSeconds(CLOCK_MONOTONIC) - wall0;
    const double cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    points.emplace_back("at the end", memoryNow());
    QCoreApplication::processEvents();
    malloc_trim(0);
    points.emplace_back("at the end, free heap returned", memoryNow());

    std::printf(first > 0 ? "\n| the series from question %d | |\n|---|---|\n"
                          : "\n| a whole series from QAContPlay | |\n|---|---|\n",
                first);
    std::printf("| questions played | %d |\n", questions);
    std::printf("| wall time | %.0f s (%.2f s a question) |\n", wall, questions ? wall / questions : 0.0);
    std::printf("| process CPU | %.1f s (%.1f %% of a core) |\n", cpu, 100 * cpu / wall);
    std::printf("| deepest nesting of runs | %d |\n", series.deepestNesting());
    std::printf("| most waits at once (sampled) | %d |\n", mostWaiting);
    std::printf("\n| memory, MB | resident | anonymous | files | peak resident | heap in use | heap held | threads |\n"
                "|---|---|---|---|---|---|---|---|\n");
    for (const auto& [name, m] : points)
        std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %d |\n", name.c_str(), m.resident, m.anonymous,
                    m.files, m.peak, m.heapInUse, m.heapHeld, m.threads);
    const Memory& start = points.front().second;
    const Memory& end = points.back().second;
    std::printf("\nGrowth over the series: resident %+.1f MB, peak %+.1f MB, heap in use %+.1f MB "
                "(target: a few MB at most)\n",
                end.resident - start.resident, end.peak - start.peak, end.heapInUse - start.heapInUse);
    return questions > QuestionSeries::LastQuestion - std::max(first, 1) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    ApplicationSetup::beforeApplication();
    QApplication app(argc, argv);
    ApplicationSetup::afterApplication();
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode != QLatin1String("wait") && mode != QLatin1String("whole")) {
        std::fprintf(stderr, "usage: bench_series wait [runs] | whole [from]\n");
        return 2;
    }
    RealViewer viewer;
    if (!viewer.settle()) {
        std::fprintf(stderr, "the player's engine did not start\n");
        return 1;
    }
    if (mode == QLatin1String("wait"))
        return benchWait(viewer, std::max(1, args.value(2, QStringLiteral("9")).toInt()));
    return benchWhole(viewer, args.value(2).toInt());
}
