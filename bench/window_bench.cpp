// How long the window takes to build and start up, and how long a topic load, a
// Bible collection load and a viewer layout change take, on the fakes (the real
// player and panes defer their engines past start-up).
//
//   cmake -S . -B build-bench -G Ninja -DVIMORA_BENCH=ON -DVIMORA_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target bench_window && QT_QPA_PLATFORM=offscreen build-bench/bench/bench_window
#include "bible/BibleLibrary.h"
#include "catalogue/Catalogue.h"
#include "widgets/ButtonEx.h"
#include "fakes/FakePlatform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void WindowStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        FakeWindow w;
        benchmark::DoNotOptimize(w.window);
    }
}
BENCHMARK(WindowStartUp)->Unit(benchmark::kMillisecond);

static void TopicLoad(benchmark::State& state)
{
    FakeWindow w;
    int n = 1;
    for (auto _ : state) {
        w.viewer->loadTopic(n);
        n = n % Catalogue::TopicCount + 1;
    }
}
BENCHMARK(TopicLoad)->Unit(benchmark::kMicrosecond);

static void CollectionLoad(benchmark::State& state)
{
    FakeWindow w;
    int n = 1;
    for (auto _ : state) {
        w.viewer->bible().load(n);
        n = n % 9 + 1;
    }
}
BENCHMARK(CollectionLoad)->Unit(benchmark::kMicrosecond);

// One viewer layout after another, as their buttons give them, on a shown window.
static void LayoutChange(benchmark::State& state)
{
    FakeWindow w;
    w.window->show();
    const char* const buttons[] = {"SmallViewer", "MiniViewer", "LargeViewer"};
    int i = 0;
    for (auto _ : state) {
        emit w.control<ButtonEx>(buttons[i])->Click();
        QCoreApplication::processEvents();
        i = (i + 1) % 3;
    }
}
BENCHMARK(LayoutChange)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
