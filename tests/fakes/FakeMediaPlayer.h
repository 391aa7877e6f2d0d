/*
 * Stands in for the playback engine and records what the window asks of it in public fields. Calls
 * that change playback go through writableModel().startLoad or setState, so the model the window
 * watches moves as the engine's would. The test drives the rest of the state with setState,
 * setShowsVideo and shownProgress. Steps that matter for ordering across fakes are also written to
 * the shared log when one is set.
 */
#pragma once

#include "fakes/FakeEventLog.h"
#include "playback/MediaPlayer.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

// Records what the window asks of the player; the test drives its state.
class FakeMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;
    // QPointer turns null once the window deletes the view it took, so this delete only frees a
    // view that was never placed.
    ~FakeMediaPlayer() override { delete m_view; }

    QWidget* view() const override { return m_view; }
    void setURL(const QString& url) override
    {
        urls << url;
        logTo(log, QStringLiteral("player setURL ") + url);
        // An empty address loads as Stopped rather than Transitioning, so setURL("") leaves the
        // model stopped with no address.
        writableModel().startLoad(url, url.isEmpty() ? Stopped : Transitioning);
    }
    void close() override
    {
        ++closeCount;
        logTo(log, QStringLiteral("player close"));
        writableModel().startLoad(QString(), Stopped);
    }
    void stop() override
    {
        ++stopCount;
        logTo(log, QStringLiteral("player stop"));
        // Unlike close, stop keeps the address and title, which lets togglePause start the same
        // stream again.
        writableModel().startLoad(URL(), Stopped, model().title());
    }
    Progress progress() const override { return shownProgress; }
    void seekTo(qint64 timeMs) override
    {
        seeks << timeMs;
        // The seek is always recorded, but the shown time moves only when seekable and is clamped
        // to the length: with lengthMs 5000, seekTo(9000) shows 5000.
        if (shownProgress.seekable)
            shownProgress.timeMs = qBound<qint64>(0, timeMs, shownProgress.lengthMs);
    }
    bool setFullScreen(bool on) override
    {
        // With refuseFullScreen set the call fails and the full-screen flag keeps its old value.
        if (refuseFullScreen)
            return false;
        m_fullScreen = on;
        return true;
    }
    bool fullScreen() const override { return m_fullScreen; }
    void setStretchToFit(bool on) override { m_stretch = on; }
    bool stretchToFit() const override { return m_stretch; }
    void setEnableContextMenu(bool on) override { m_contextMenu = on; }
    bool enableContextMenu() const override { return m_contextMenu; }
    void togglePause() override
    {
        ++pauseToggles;
        // Buffering pauses like Playing; Stopped with an address restarts; any other state only
        // counts the toggle.
        const int state = playState();
        if (state == Playing || state == Buffering)
            setState(Paused);
        else if (state == Paused)
            setState(Playing);
        else if (state == Stopped && !URL().isEmpty())  // plays again from the start
            writableModel().startLoad(URL(), Transitioning, model().title());
    }
    void setMute(bool on) override { m_mute = on; }
    bool mute() const override { return m_mute; }
    // Volume lives in the model, so the window sees it change there.
    void setVolume(int volume) override { writableModel().setVolume(volume); }
    int volume() const override { return model().volume(); }
    void showNotice(const QString& text) override
    {
        notices << text;
        logTo(log, QStringLiteral("player notice ") + text);
    }

    // Test side: move the player to a state, as the engine would.
    void setState(int state) { writableModel().setState(state); }
    void setShowsVideo(bool on) { writableModel().setShowsVideo(on); }

    QStringList urls;
    QStringList notices;
    int closeCount = 0;
    int stopCount = 0;
    // What progress() reports; the test sets it as the engine would.
    Progress shownProgress;
    QList<qint64> seeks;
    int pauseToggles = 0;
    bool refuseFullScreen = false;
    FakeEventLog* log = nullptr;

private:
    // The window owns the view once it has placed it.
    QPointer<QWidget> m_view = new QWidget;
    bool m_fullScreen = false;
    bool m_stretch = false;
    bool m_contextMenu = true;
    bool m_mute = false;
};
