#include "playback/VlcVideoSurface.h"

#include <QGuiApplication>

#include <vlc/vlc.h>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#endif

VlcVideoSurface::VlcVideoSurface(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("videoSurface"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFocusPolicy(Qt::ClickFocus);
}

void VlcVideoSurface::attach(libvlc_media_player_t* player)
{
    const QString platform = QGuiApplication::platformName();
#if defined(Q_OS_WIN)
    if (platform == QLatin1String("windows"))
        libvlc_media_player_set_hwnd(player, reinterpret_cast<void*>(winId()));
#elif defined(Q_OS_MACOS)
    if (platform == QLatin1String("cocoa"))
        libvlc_media_player_set_nsobject(player, reinterpret_cast<void*>(winId()));
#else
    if (platform == QLatin1String("xcb"))
        libvlc_media_player_set_xwindow(player, static_cast<uint32_t>(winId()));
#endif
    // The widget, not the engine, takes the mouse and the keyboard: right click,
    // double click and Esc are ours.
    libvlc_video_set_mouse_input(player, 0);
    libvlc_video_set_key_input(player, 0);
}

#if defined(Q_OS_LINUX)
namespace {
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...)
{
}
}  // namespace
#endif

void VlcVideoSurface::quietAudioErrors()
{
#if defined(Q_OS_LINUX)
    static bool done = false;
    if (done)
        return;
    done = true;
    // The engine's ALSA output loads the same library later on and so inherits the
    // handler; the library stays loaded for that reason.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
#endif
}
