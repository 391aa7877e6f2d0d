#include "app/ApplicationSetup.h"
#include "app/BuiltInData.h"
#include "app/MainWindow.h"
#include "app/QtTrayIcon.h"
#include "app/QtWindowSystem.h"
#include "catalogue/Catalogue.h"
#include "playback/VlcMediaPlayer.h"
#include "web/BrowserPane.h"
#include "web/BrowserUrlCache.h"
#include "web/DesktopShell.h"

#include <QApplication>
#include <thread>

int main(int argc, char** argv)
{
    ApplicationSetup::beforeApplication();
    QApplication app(argc, argv);
    ApplicationSetup::afterApplication();
    // The catalogue and the font database take a while to load; they load on
    // the other core while the rest of the built-in data is checked.
    std::thread preload([] {
        Catalogue::instance();
        ApplicationSetup::loadFonts();
    });
    // Broken built-in data ends the program here, before any window exists.
    BuiltInData::requireSound();

    DesktopShell shell;
    BrowserUrlCache urlCache;
    QtTrayIcon tray;
    QtWindowSystem windows;
    Platform platform;
    platform.player = new VlcMediaPlayer;
    platform.webBrowser1 = new BrowserPane;
    platform.webBrowser2 = new BrowserPane;
    platform.shell = &shell;
    platform.urlCache = &urlCache;
    platform.tray = &tray;
    platform.windows = &windows;

    preload.join();
    MainWindow window(platform);
    window.show();
    // The window's destruction, when the system closed it, deletes the icon.
    return app.exec();
}
