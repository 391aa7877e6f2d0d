#pragma once

#include "playback/MediaPlayer.h"
#include "playback/VlcPlayerView.h"

#include <QPointer>
#include <QStringList>
#include <memory>

class VlcSession;

// The media player on libVLC: an engine session and the view that shows it. The
// engine is made once the view's window is on screen, so the window shows first;
// an address set before then plays as soon as the engine exists.
class VlcMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    // extraArguments go to the engine after the built-in ones, such as
    // "--vout=dummy", "--aout=dummy" in tests.
    explicit VlcMediaPlayer(const QStringList& extraArguments = {}, QObject* parent = nullptr);
    // The engine goes first, while the window it draws into still exists; then
    // the view. Nothing is signalled on the way.
    ~VlcMediaPlayer() override;

    QWidget* view() const override;
    void setURL(const QString& url) override;
    void close() override;
    void stop() override;
    Progress progress() const override;
    void seekTo(qint64 timeMs) override;

    bool setFullScreen(bool on) override;
    bool fullScreen() const override;
    void setStretchToFit(bool on) override;
    bool stretchToFit() const override;
    void setEnableContextMenu(bool on) override;
    bool enableContextMenu() const override;
    void togglePause() override;
    void setMute(bool on) override;
    bool mute() const override;
    void setVolume(int volume) override;
    int volume() const override;
    void showNotice(const QString& text) override;

    VlcSession* session() const { return m_session.get(); }
    VlcPlayerView* playerView() const { return m_view; }

private:
    std::unique_ptr<VlcSession> m_session;
    // The window owns the view once it has placed it; either may end first.
    QPointer<VlcPlayerView> m_view;
};
