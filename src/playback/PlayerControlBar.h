#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

// The player's own control bar: play/pause, stop, seek, elapsed time, the
// title of what plays, the player's status line, mute and volume. It knows nothing of the engine: the player feeds it
// state and acts on its signals.
class PlayerControlBar : public QWidget {
    Q_OBJECT
public:
    // The bar's fixed height; the player lays it along its bottom edge.
    static constexpr int BarHeight = 45;

    explicit PlayerControlBar(QWidget* parent = nullptr);

    void setPlaying(bool playing);
    // Position in milliseconds; a length of 0 or less means unknown (a live stream).
    void setProgress(qint64 timeMs, qint64 lengthMs, bool seekable);
    // The player's status line ("Playing", "Buffering 45 %", what failed).
    void setStatus(const QString& text);
    QString status() const;
    // What plays: the channel, the clip's title, the station; empty for nothing.
    void setTitle(const QString& title);
    QString title() const;
    void setVolume(int volume);
    void setMuted(bool muted);

    int volume() const;
    bool isMuted() const;

    // "m:ss", or "h:mm:ss" from one hour on.
    static QString formatTime(qint64 ms);

signals:
    void playPauseClicked();
    void stopClicked();
    // A position between 0 and 1 that the user chose on the seek slider.
    void seekRequested(double position);
    void volumeChanged(int volume);
    void muteToggled(bool muted);

private:
    void updateMuteIcon();

    QToolButton* m_playPause;
    QToolButton* m_stop;
    QToolButton* m_mute;
    QSlider* m_seek;
    QSlider* m_volume;
    QLabel* m_time;
    QLabel* m_title;
    QLabel* m_status;
    bool m_playing = false;
};
