// One viewer at a time. This test program holds the place as the first viewer
// does, with a window on fakes hidden to the notification area: on the program's
// private bus, and without a bus in a runtime directory of its own. The real
// program is started as the second viewer (on Qt's offscreen platform): it
// brings the window back and ends with exit code 0. A place left by a viewer
// that was killed never blocks a start.

#include "app/MprisService.h"
#include "app/SingleInstance.h"
#include "fakes/FakePlatform.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"
#include "widgets/ButtonEx.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using TestSupport::waitFor;

namespace {

const QString kService = QLatin1String(MprisService::ServiceName);

// The real program's environment: this bus, or none, and this runtime directory.
QProcessEnvironment programEnvironment(const QString& busAddress, const QString& runtimeDirectory)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("http_proxy"));
    if (busAddress.isEmpty())
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    else
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory);
    return env;
}

struct ProgramRun {
    int exitCode = -1;  // -1: did not end
    qint64 ms = 0;
    QString errors;
};

// Runs the real program to its end, the event loop running meanwhile (the
// first viewer answers from it).
ProgramRun runProgram(const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(VIMORA_PROGRAM), {});
    const bool ended = waitFor([&] { return process.state() == QProcess::NotRunning; }, 30000);
    ProgramRun run;
    run.ms = timer.elapsed();
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The real program as a first viewer, killed once it holds its place.
bool startAndKill(const QProcessEnvironment& env, const std::function<bool()>& holdsThePlace)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VIMORA_PROGRAM), {});
    const bool held = waitFor(holdsThePlace, 20000);
    process.kill();
    process.waitForFinished(5000);
    return held;
}

// A viewer on fakes, with the media controls where given, its window shown
// and then hidden to the notification area.
struct HiddenWindow {
    FakeWindow w;
    explicit HiddenWindow(std::unique_ptr<MprisService>&& mediaControls = nullptr)
        : w(std::move(mediaControls))
    {
        w.window->show();
        (void)QTest::qWaitForWindowExposed(w.window);
        emit w.control<ButtonEx>("MinimizeButton")->Click();
    }
};

}  // namespace

TEST(SingleInstance, OnTheBusASecondStartBringsTheFirstForwardAndEndsWithZero)
{
    const QString address = PrivateBus::address();
    if (address.isEmpty())
        GTEST_SKIP() << PrivateBus::error().toStdString();
    QTemporaryDir runtime;
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("single-first"));
    {
        // As the program starts: the media controls on the bus, the name
        // claimed, then the viewer built with them.
        auto mediaControls = std::make_unique<MprisService>();
        ASSERT_TRUE(mediaControls->registerOn(bus));
        SingleInstance first;
        ASSERT_TRUE(first.claimOn(bus));
        EXPECT_TRUE(first.onBus());
        HiddenWindow hidden(std::move(mediaControls));
        ASSERT_TRUE(hidden.w.window->isHidden());
        first.serve([&] { hidden.w.viewer->bringBack(); });

        const ProgramRun second = runProgram(programEnvironment(address, runtime.path()));
        EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
        EXPECT_TRUE(hidden.w.window->isVisible());
        std::printf("the second viewer ended after %lld ms\n", second.ms);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("single-first"));
}

// A viewer on the bus holds the runtime directory's place as well: a start
// without the bus finds it there. And a start on the bus while a viewer without
// one runs finds that one by its socket, and leaves the bus name free.
TEST(SingleInstance, AStartWithOrWithoutTheBusFindsTheViewerOfTheOtherKind)
{
    const QString address = PrivateBus::address();
    if (address.isEmpty())
        GTEST_SKIP() << PrivateBus::error().toStdString();
    QTemporaryDir runtime;
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("single-both"));
    {
        auto mediaControls = std::make_unique<MprisService>();
        ASSERT_TRUE(mediaControls->registerOn(bus));
        SingleInstance first;
        ASSERT_TRUE(first.claimOn(bus, runtime.path()));
        EXPECT_TRUE(first.onBus());
        HiddenWindow hidden(std::move(mediaControls));
        first.serve([&] { hidden.w.viewer->bringBack(); });
        ASSERT_TRUE(hidden.w.window->isHidden());

        const ProgramRun second = runProgram(programEnvironment(QString(), runtime.path()));
        EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
        EXPECT_TRUE(hidden.w.window->isVisible()) << "the viewer without a bus started a second viewer";
    }
    // That viewer has ended: its name goes with it, as with its connection.
    bus.unregisterService(kService);
    {
        HiddenWindow hidden;
        SingleInstance first;
        ASSERT_TRUE(first.claimLocally(runtime.path()));
        first.serve([&] { hidden.w.viewer->bringBack(); });
        ASSERT_TRUE(hidden.w.window->isHidden());

        const ProgramRun second = runProgram(programEnvironment(address, runtime.path()));
        EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
        EXPECT_TRUE(hidden.w.window->isVisible()) << "the viewer on the bus started a second viewer";
        EXPECT_FALSE(bus.interface()->isServiceRegistered(kService).value());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("single-both"));
}

TEST(SingleInstance, AViewerKilledOnTheBusLeavesTheNameFree)
{
    const QString address = PrivateBus::address();
    if (address.isEmpty())
        GTEST_SKIP() << PrivateBus::error().toStdString();
    QTemporaryDir runtime;
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("single-after-kill"));
    ASSERT_TRUE(startAndKill(programEnvironment(address, runtime.path()),
                             [&] { return bus.interface()->isServiceRegistered(kService).value(); }));
    ASSERT_TRUE(waitFor([&] { return !bus.interface()->isServiceRegistered(kService).value(); }));
    {
        SingleInstance next;
        EXPECT_TRUE(next.claimOn(bus));
        EXPECT_TRUE(next.onBus());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("single-after-kill"));
}

TEST(SingleInstance, WithoutABusALocalSocketDoesTheSame)
{
    QTemporaryDir runtime;
    HiddenWindow hidden;
    ASSERT_TRUE(hidden.w.window->isHidden());
    SingleInstance first;
    ASSERT_TRUE(first.claimLocally(runtime.path()));
    EXPECT_FALSE(first.onBus());
    first.serve([&] { hidden.w.viewer->bringBack(); });

    const ProgramRun second = runProgram(programEnvironment(QString(), runtime.path()));
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
    EXPECT_TRUE(hidden.w.window->isVisible());
    std::printf("the second viewer ended after %lld ms\n", second.ms);
}

TEST(SingleInstance, ALockAndSocketLeftByAKilledViewerNeverBlockAStart)
{
    QTemporaryDir runtime;
    const QString lock = SingleInstance::lockPath(runtime.path());
    const QString socket = SingleInstance::socketPath(runtime.path());
    ASSERT_TRUE(startAndKill(programEnvironment(QString(), runtime.path()),
                             [&] { return QFile::exists(lock) && QFile::exists(socket); }));
    ASSERT_TRUE(QFile::exists(lock)) << "the killed viewer's lock file is left";
    ASSERT_TRUE(QFile::exists(socket)) << "the killed viewer's socket is left";

    HiddenWindow hidden;
    SingleInstance next;
    // (A lock it took for held would have it ask the socket until it gave up.)
    ASSERT_TRUE(next.claimLocally(runtime.path()));
    next.serve([&] { hidden.w.viewer->bringBack(); });
    // And it is the viewer that a later start finds.
    const ProgramRun later = runProgram(programEnvironment(QString(), runtime.path()));
    EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
    EXPECT_TRUE(hidden.w.window->isVisible());
}
