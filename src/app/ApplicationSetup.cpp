#include "app/ApplicationSetup.h"

#include "assets/PhotoStore.h"
#include "assets/PictureDecoder.h"
#include "widgets/FontSubstitutes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QThread>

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
}

void afterApplication()
{
    QApplication::setApplicationName(QStringLiteral("Vimora"));
    QApplication::setApplicationVersion(QStringLiteral(VIMORA_VERSION));
    installFontSubstitutes();
}

void decodePictures()
{
    QStringList pictures = PictureDecoder::picturesIn(QStringLiteral(":/skins"));
    pictures << PhotoStore().path(29);  // the large viewer's background
    PictureDecoder::decodeAhead(pictures);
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
