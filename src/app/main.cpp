#include "app/BuiltInData.h"
#include "app/MainWindow.h"
#include "app/QtTrayIcon.h"
#include "app/QtWindowSystem.h"
#include "playback/VlcMediaPlayer.h"
#include "web/DesktopShell.h"
#include "web/WebEnginePane.h"
#include "web/WebEngineUrlCache.h"
#include "widgets/FontSubstitutes.h"

#include <QApplication>

int main(int argc, char** argv)
{
#ifdef Q_OS_LINUX
    // The player embeds its video in an X window; under a Wayland session run
    // through XWayland so that the video stays inside the window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
    // The browser panes share GL contexts with the window, which the web engine
    // needs set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The video needs a native window; its siblings (the see-through picture
    // buttons among them) stay plain widgets.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vimora"));
    installFontSubstitutes();
    // Broken built-in data ends the program here, before any window exists.
    BuiltInData::requireSound();

    DesktopShell shell;
    WebEngineUrlCache urlCache;
    QtTrayIcon tray;
    QtWindowSystem windows;
    Platform platform;
    platform.player = new VlcMediaPlayer;
    platform.webBrowser1 = new WebEnginePane;
    platform.webBrowser2 = new WebEnginePane;
    platform.shell = &shell;
    platform.urlCache = &urlCache;
    platform.tray = &tray;
    platform.windows = &windows;

    MainWindow window(platform);
    window.show();
    const int code = app.exec();
    // The system's destruction of the window deletes the icon.
    tray.remove();
    return code;
}
