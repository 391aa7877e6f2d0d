// The program starts reading ahead on other threads before the application
// exists. Qt takes the first thread that uses it as its main thread, so the
// set-up before the application must claim that role for the thread that then
// builds the application. This program does what main() does, in the order
// that loses the race: the other thread uses Qt before the application is made.

#include "app/ApplicationSetup.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <future>
#include <thread>

namespace {
bool wrongThread = false;

void recordWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (message.contains(QLatin1String("main() thread")))
        wrongThread = true;
}
}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(recordWarning);
    ApplicationSetup::beforeApplication();
    // The other thread uses Qt and is still running when the application is made.
    std::promise<void> used, appMade;
    std::thread early([&] {
        QThread::currentThread();
        used.set_value();
        appMade.get_future().wait();
    });
    used.get_future().wait();
    {
        QCoreApplication app(argc, argv);
        appMade.set_value();
        early.join();
    }
    return wrongThread ? 1 : 0;
}
