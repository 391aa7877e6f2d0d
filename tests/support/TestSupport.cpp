/*
 * Small helpers for the tests: polling the event loop until a condition holds, finding an unused
 * loopback port, a scratch directory that lasts the whole run, and tying a child process's life to
 * this one's.
 */
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace TestSupport {

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // Checks once more after the deadline, so a condition met during the last sleep still
        // counts.
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

quint16 closedPort()
{
    QTcpServer probe;
    // The probe closes when it leaves scope, so nothing listens on the port it returns.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

QString tempDir()
{
    static QTemporaryDir dir;
    return dir.path();
}

void endWithThisProcess(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

}  // namespace TestSupport
