#pragma once

#include "playback/MediaPlayer.h"

#include <QStringList>
#include <memory>

class PlayerControlBar;
class QAction;
class QMenu;
class QTimer;
class VlcVideoSurface;
struct libvlc_event_t;
struct libvlc_instance_t;

// The media player on libVLC. Each address plays through a media-list player, so a
// playlist (.asx) goes on into its entries. The engine is started on first need,
// after the event loop has shown the window.
//
// Every set-URL builds a fresh engine player tagged with a new generation; the old
// one is detached from its events, stopped and released first. Engine events are
// copied on the engine's thread and handled on the GUI thread, where events of an
// older generation are dropped.
//
// Play states: Undefined before any address; Transitioning from set-URL until the
// engine opens, and between the entries of a playlist; Buffering while the engine
// buffers before it plays; Playing; Paused; Stopped when stopped or closed, at the
// end of the last entry, and when the engine fails (a missing file, say).
class VlcMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    explicit VlcMediaPlayer(QWidget* parent = nullptr);
    // extraArguments go to the engine after the built-in ones, such as
    // "--vout=dummy", "--aout=dummy" in tests.
    explicit VlcMediaPlayer(const QStringList& extraArguments, QWidget* parent = nullptr);
    ~VlcMediaPlayer() override;

    void setURL(const QString& url) override;
    QString URL() const override;
    void close() override;
    int playState() const override;

    bool setFullScreen(bool on) override;
    bool fullScreen() const override;
    void setStretchToFit(bool on) override;
    bool stretchToFit() const override;
    void setEnableContextMenu(bool on) override;
    bool enableContextMenu() const override;

    int volume() const;
    bool isMuted() const;
    // Length of the entry now playing in milliseconds; 0 when unknown or live.
    qint64 mediaLength() const;
    // Whether an address is loaded in the engine (the condition for full screen).
    bool isLoaded() const;

    PlayerControlBar* controlBar() const { return m_bar; }
    QMenu* contextMenu() const { return m_menu; }
    QWidget* videoSurface() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Session;

    static void onEngineEvent(const libvlc_event_t* event, void* data);
    void handleEngineEvent(quint64 generation, int type, float cache);

    bool ensureEngine();
    void startSession();
    void endSession();
    void setState(int state);
    void layoutChildren();
    void updateProgress();
    void applyAudio();

    void togglePlayPause();
    void stopByUser();
    void setVolume(int volume);
    void setMuted(bool muted);

    QStringList m_extraArguments;
    libvlc_instance_t* m_engine = nullptr;
    bool m_engineFailed = false;
    bool m_startPending = false;
    std::unique_ptr<Session> m_session;
    quint64 m_generation = 0;

    QString m_url;
    int m_state = Undefined;
    bool m_fullScreen = false;
    bool m_stretchToFit = true;
    bool m_contextMenuEnabled = false;
    int m_volume = 50;
    bool m_muted = false;

    VlcVideoSurface* m_surface;
    PlayerControlBar* m_bar;
    QMenu* m_menu;
    QAction* m_playPauseAction;
    QAction* m_muteAction;
    QAction* m_fullScreenAction;
    QTimer* m_progressTimer;
};
