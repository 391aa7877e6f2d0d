#pragma once

#include <QObject>

class MediaPlayer;
class QWidget;

// The buttons over the video area: full screen, the picture stretched to the
// player or at its own size, the player's control bar brought into view or
// pushed below its box, the question box shown and hidden, and the player's
// context menu switched on. Their state lives in the controls themselves.
class VideoCommands : public QObject {
    Q_OBJECT
public:
    // Finds the commands' controls among the window's children and wires them.
    VideoCommands(QWidget& window, MediaPlayer& player);

    // VideoFull's click: the player full screen, where it accepts.
    void fullScreen();
    // Back from full screen, as Esc in the full-screen player is.
    void leaveFullScreen();

private:
    QWidget* control(const char* name) const;
    void setPlayerHeight(int height);

    QWidget& m_window;
    MediaPlayer& m_player;
};
