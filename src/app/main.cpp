#include "app/ApplicationSetup.h"
#include "app/BuiltInData.h"
#include "app/CommandLine.h"
#include "app/DesktopScreenSaver.h"
#include "app/MainWindow.h"
#include "app/MprisService.h"
#include "app/QtTrayIcon.h"
#include "app/QtWindowSystem.h"
#include "app/ReadAhead.h"
#include "app/SingleInstance.h"
#include "app/ViewerAssembly.h"
#include "playback/VlcMediaPlayer.h"
#include "web/BrowserPane.h"
#include "web/BrowserUrlCache.h"
#include "web/DesktopShell.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // --help, --version and a wrong argument end the program here, before
    // anything that needs a display; Qt's options pass on to the application.
    if (const std::optional<int> exitCode = CommandLine::handle(argc, argv))
        return *exitCode;
    ApplicationSetup::beforeApplication();
    ReadAhead readAhead;
    QApplication app(argc, argv);
    ApplicationSetup::afterApplication();
    readAhead.applicationReady();
    // The desktop's media controls (MPRIS) go on the session bus before the
    // viewer claims its name there, so that whoever sees the name finds them.
    std::unique_ptr<MprisService> mediaControls = ViewerAssembly::mediaControls();
    // One viewer at a time: a second start brings the running viewer's window
    // forward and ends here, before it builds a window of its own.
    SingleInstance instance;
    if (!instance.claim()) {
        readAhead.finish();  // its threads use the application
        return instance.exitCode();
    }
    // Without the name nobody finds them.
    if (!instance.onBus())
        mediaControls.reset();
    // Broken built-in data ends the program here, before any window exists. The
    // layout's check loads its pictures, so the decoded ones must be there first.
    const QStringList pictureFaults = readAhead.finishPictures();
    BuiltInData::requireNone(BuiltInData::dataFaults() + pictureFaults);

    DesktopShell shell;
    BrowserUrlCache urlCache;
    QtTrayIcon tray;
    QtWindowSystem windows;
    DesktopScreenSaver screenSaver;
    Platform platform;
    platform.player = new VlcMediaPlayer;
    platform.webBrowser1 = new BrowserPane;
    platform.webBrowser2 = new BrowserPane;
    platform.shell = &shell;
    platform.urlCache = &urlCache;
    platform.tray = &tray;
    platform.windows = &windows;
    platform.screenSaver = &screenSaver;

    readAhead.finish();
    const std::unique_ptr<Viewer> viewer = ViewerAssembly::build(platform, {}, std::move(mediaControls));
    // Later starts reach this viewer through the local socket too.
    Viewer* const served = viewer.get();
    instance.serve([served] { served->bringBack(); });
    MainWindow& window = viewer->window();
    window.show();
    // The new window takes the keyboard, as a program the user has just started
    // does: a window manager gives it that, and on a display without one this
    // request does.
    window.activateWindow();
    // Puts the window on screen now, before the event loop's first round of
    // deferred work (the notification-area icon, the media engine) begins.
    QGuiApplication::sync();
    // The viewer's destruction, when the system closed the window, deletes the icon.
    return app.exec();
}
