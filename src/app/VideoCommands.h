#pragma once

#include <QObject>

class MediaPlayer;
class ViewerState;
class WindowControls;

// The buttons over the video area: full screen, the picture stretched to the
// player or at its own size, the player's control bar brought into view or
// pushed below its box, the question box shown and hidden, and the player's
// context menu switched on. Their state lives in the controls themselves, but
// for the question box's, which the viewer's state keeps.
class VideoCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands' buttons among the window's controls.
    VideoCommands(QObject* parent, const WindowControls& controls, MediaPlayer& player, ViewerState& state);

    // VideoFull's click: the player full screen, where it accepts.
    void fullScreen();
    // Back from full screen, as Esc in the full-screen player is.
    void leaveFullScreen();

private:
    void setPlayerHeight(int height);

    MediaPlayer& m_player;
};
