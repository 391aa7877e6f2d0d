#pragma once

#include <QString>
#include <QWidget>

// The embedded media player as the window uses it. Every call is fire-and-forget:
// the window never waits for the player and never reports its failures.
class MediaPlayer : public QWidget {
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

    using QWidget::QWidget;

    // Drops whatever plays and starts the new address at once.
    virtual void setURL(const QString& url) = 0;
    virtual QString URL() const = 0;
    // Stops playback and releases the media. Hides QWidget::close() on purpose:
    // callers hold a MediaPlayer and mean the player's own close.
    virtual void close() = 0;
    virtual int playState() const = 0;

    // Returns false where the player refuses full screen (nothing loaded, say).
    virtual bool setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void setStretchToFit(bool on) = 0;
    virtual bool stretchToFit() const = 0;
    virtual void setEnableContextMenu(bool on) = 0;
    virtual bool enableContextMenu() const = 0;

signals:
    // Emitted (queued, on the GUI thread) whenever playState() changes.
    void playStateChanged(int state);
};
