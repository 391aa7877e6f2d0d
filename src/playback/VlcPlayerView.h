#pragma once

#include <QPointer>
#include <QWidget>

class ElidedLabel;
class FullScreenFrame;
class FullScreenSign;
class PlayerControlBar;
class PlayerModel;
class QAction;
class QMenu;
class QTimer;
class VlcSession;
class VlcVideoSurface;

// What the player shows: the video in a native child window, with the player's
// control bar along the bottom edge, a context menu (off until enabled), and full
// screen, for which the video window moves into a full-screen frame. It
// reflects the player's model and hands the user's commands to the session.
//
// The player's status line shows in the control bar while the bar is seen; while
// the bar is pushed out of view (most of it below the view's container), and in
// full screen, it shows over the video instead whenever no picture plays there
// (connecting, reconnecting, a failure, stopped) or a notice is shown. Over the
// engine's native window that line is a native window of its own.
class VlcPlayerView : public QWidget {
    Q_OBJECT
public:
    VlcPlayerView(VlcSession& session, const PlayerModel& model, QWidget* parent = nullptr);
    ~VlcPlayerView() override;

    // Returns false when nothing is loaded.
    bool setFullScreen(bool on);
    bool fullScreen() const { return m_fullScreen; }
    void setEnableContextMenu(bool on) { m_contextMenuEnabled = on; }
    bool enableContextMenu() const { return m_contextMenuEnabled; }

    PlayerControlBar* controlBar() const { return m_bar; }
    QMenu* contextMenu() const { return m_menu; }
    // The status line over the video; shown only while the bar is out of view or
    // in full screen, and no picture plays or a notice is shown.
    QWidget* statusOverlay() const;
    VlcVideoSurface* videoSurface() const { return m_surface; }
    // The sign over the full-screen video of a pause, a mute, a volume.
    QWidget* fullScreenSign() const;
    // Whether the bar's time and seek position are being kept up to date.
    bool tracksProgress() const;

signals:
    // The window holding the view has been mapped and shown on screen, for the
    // first time.
    void mapped();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void stateChanged(int state);
    void layoutChildren();
    void updateProgress();
    void showStatus();
    bool barInView() const;
    // In full screen, a short sign of what a key or the desktop's controls did.
    void tellInFullScreen(const QString& text);
    void placeStatusOverlay();
    bool surfaceEvent(QEvent* event);

    // Gone first when the whole player goes (see ~VlcMediaPlayer).
    QPointer<VlcSession> m_session;
    const PlayerModel& m_model;
    bool m_fullScreen = false;
    bool m_contextMenuEnabled = false;
    bool m_mapped = false;

    VlcVideoSurface* m_surface;
    PlayerControlBar* m_bar;
    ElidedLabel* m_statusOverlay;
    FullScreenSign* m_sign;
    int m_lastState = 0;
    // The full-screen window the video is in, while in full screen.
    QPointer<FullScreenFrame> m_frame;
    QMenu* m_menu = nullptr;
    QAction* m_playPauseAction = nullptr;
    QAction* m_muteAction = nullptr;
    QAction* m_fullScreenAction = nullptr;
    QTimer* m_progressTimer;
};
