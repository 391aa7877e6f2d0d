#include "app/ApplicationSetup.h"

#include "assets/PhotoStore.h"
#include "assets/PictureDecoder.h"
#include "widgets/AccessibleWidgets.h"
#include "widgets/FontSubstitutes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QThread>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef VIMORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ApplicationSetup {

void beforeApplication()
{
    // Qt takes the first thread that uses it as the main thread. The read-ahead
    // threads start before the application exists and use Qt at once, so this
    // thread claims the role first; otherwise the application may be built on
    // what Qt thinks is a secondary thread.
    QThread::currentThread();
#ifdef Q_OS_LINUX
    // The player embeds its video in an X window; under a Wayland session run
    // through XWayland so that the video stays inside the window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
    // The video, the browser panes and what must lie above them are native
    // windows; making one native leaves its siblings (the see-through picture
    // buttons among them) plain widgets.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
#ifdef __GLIBC__
    // The media engine starts new threads for every address it plays, and the
    // allocator would give them arenas of their own, up to eight per core, each
    // keeping the memory freed into it: over a long question series the process
    // grew by some 20 MB that it no longer used (two arenas still grew by a few
    // MB). One stream at a time needs no more than one arena; its CPU stays the
    // same. The environment's MALLOC_ARENA_MAX, when set, holds.
    if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 1);
    // Blocks of 128 KB and more (a picture of the video or of a window) are
    // mapped on their own and given back when freed. The allocator raises that
    // bound each time it gives one back, and then places the next in its heap,
    // where pictures of changing sizes leave holes it keeps: every change to
    // and from full screen kept some 50 KB for good. A fixed bound keeps none;
    // the environment's MALLOC_MMAP_THRESHOLD_, when set, holds.
    if (qEnvironmentVariableIsEmpty("MALLOC_MMAP_THRESHOLD_"))
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void afterApplication()
{
    QApplication::setApplicationName(QStringLiteral("Vimora"));
    QApplication::setApplicationVersion(QStringLiteral(VIMORA_VERSION));
    // The window's identity for docks and task switchers: the menu entry's name
    // (Wayland's app_id, and what desktop services name the program by). On X11
    // the window's WM_CLASS class is the application's name, "Vimora", which the
    // entry names as its StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Vimora"));
    installFontSubstitutes();
    // Buttons that are buttons to a screen reader, and no parked controls.
    AccessibleWidgets::install();
}

void decodePictures()
{
    QStringList pictures = PictureDecoder::picturesIn(QStringLiteral(":/skins"));
    pictures << PhotoStore().path(29);  // the large viewer's background
    PictureDecoder::decodeAhead(pictures);
}

void loadFontConfiguration()
{
#ifdef VIMORA_HAVE_FONTCONFIG
    // The font database uses the library's default configuration, read here once.
    FcInit();
#endif
}

void loadFonts()
{
    // The families the window draws its texts in.
    for (const char* family : {"Arial", "Tahoma", "MS Sans Serif"}) {
        QFont font{QString::fromLatin1(family)};
        QFontMetrics(font).height();
    }
}

}  // namespace ApplicationSetup
