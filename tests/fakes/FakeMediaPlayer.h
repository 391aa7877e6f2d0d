#pragma once

#include "playback/MediaPlayer.h"

#include <QStringList>

// Records what the window asks of the player; the test drives its state.
class FakeMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;

    void setURL(const QString& url) override
    {
        m_url = url;
        urls << url;
        setState(Transitioning);
    }
    QString URL() const override { return m_url; }
    void close() override
    {
        ++closeCount;
        m_url.clear();
        setState(Stopped);
    }
    int playState() const override { return m_state; }
    bool setFullScreen(bool on) override
    {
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

    // Test side: move the player to a state, as the engine would.
    void setState(int state)
    {
        if (state == m_state)
            return;
        m_state = state;
        emit playStateChanged(state);
    }

    QStringList urls;
    int closeCount = 0;
    bool refuseFullScreen = false;

private:
    QString m_url;
    int m_state = Undefined;
    bool m_fullScreen = false;
    bool m_stretch = false;
    bool m_contextMenu = true;
};
