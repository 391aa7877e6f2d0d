#pragma once

#include "playback/PlayerModel.h"

#include <QObject>
#include <QString>

class QWidget;

// The embedded media player as the window uses it. Every call is fire-and-forget:
// the window never waits for the player; what fails the player tells in its own
// status line, and the window may tell a failure of its own there (showNotice).
// The player is no widget itself: the window places its view().
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    // Play states, numbered as the window's callers expect them; only Stopped is
    // ever tested by the window.
    enum PlayState {
        Undefined = 0,
        Stopped = 1,
        Paused = 2,
        Playing = 3,
        Buffering = 6,
        Transitioning = 9,
        Ready = 10,
    };

    using QObject::QObject;

    // Addresses of live streams and stations: mms and rtsp streams, and the
    // channels' playlists (.asx); anything else is a recorded clip or a picture.
    static bool isLiveAddress(const QString& url);

    // The video with the player's control bar along its bottom edge.
    virtual QWidget* view() const = 0;

    // Drops whatever plays and starts the new address at once.
    virtual void setURL(const QString& url) = 0;
    QString URL() const { return m_model.address(); }
    // Names the address just set (a channel's or a clip's title) for what the
    // player tells the user; the next address starts without a name.
    void setTitle(const QString& title) { m_model.setTitle(title); }
    // Stops playback and releases the media.
    virtual void close() = 0;
    // The user's stop, as the control bar's: playback stops and the address stays,
    // so that togglePause plays it again from its start.
    virtual void stop() = 0;
    PlayState playState() const { return PlayState(m_model.state()); }

    // Where the player is in what it plays. A recorded clip has a length and can
    // be sought; a live stream or station has neither, only the time played.
    struct Progress {
        qint64 timeMs = 0;
        qint64 lengthMs = 0;  // 0 when unknown or live
        bool seekable = false;
    };
    virtual Progress progress() const = 0;
    // The progress of a recorded clip, which has a length and can be sought in;
    // nothing (no length, not seekable) for a live stream or station, whatever
    // the engine makes of it, or where no length is known.
    Progress clipProgress() const;
    // Moves a recorded clip to this time; where nothing can be sought, nothing happens.
    virtual void seekTo(qint64 timeMs) = 0;

    // Returns false where the player refuses full screen (nothing loaded, say).
    virtual bool setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void setStretchToFit(bool on) = 0;
    virtual bool stretchToFit() const = 0;
    virtual void setEnableContextMenu(bool on) = 0;
    virtual bool enableContextMenu() const = 0;

    // The user's own controls, as the player's control bar offers them: pause
    // and resume (after a stop the address plays again from its start), mute,
    // and the volume from 0 to 100. The bar shows what these set.
    virtual void togglePause() = 0;
    virtual void setMute(bool on) = 0;
    virtual bool mute() const = 0;
    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;

    // Shows a short notice in the player's status line, such as a failure outside
    // the player ("No web browser could be opened for …"), for a few seconds or
    // until the next address; it changes nothing that plays.
    virtual void showNotice(const QString& text) = 0;

    // State, address and generation; watch it for changes.
    const PlayerModel& model() const { return m_model; }

protected:
    // The implementation's side of the model.
    PlayerModel& writableModel() { return m_model; }

private:
    PlayerModel m_model;
};
