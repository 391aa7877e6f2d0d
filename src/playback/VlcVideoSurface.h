#pragma once

#include <QWidget>

struct libvlc_media_player_t;

// The black area the engine draws its picture into. Everything that depends on the
// windowing system (handing the engine a native window, quieting the sound system)
// lives with it, in this file pair.
class VlcVideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VlcVideoSurface(QWidget* parent = nullptr);

    // Gives the engine this widget's native window to draw into, where the windowing
    // system allows embedding (X11, Windows). Elsewhere (Qt's offscreen platform, say)
    // it sets nothing and the engine draws wherever its video output decides.
    void attach(libvlc_media_player_t* player);

    // Silences the error lines the sound library prints on machines without a sound
    // device; playback goes on without sound there either way.
    static void quietAudioErrors();
};
