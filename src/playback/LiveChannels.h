#pragma once

#include <QObject>
#include <QString>

class MediaPlayer;
class QWidget;

// The seven live channels, played by the live buttons of LiveBcastBox and
// their seven small twins in MiniViewerButtons (the window knows which button
// is which channel's). Playing one hides the page pane and hands the player the
// channel's stream; nothing else changes.
class LiveChannels : public QObject {
    Q_OBJECT
public:
    struct Channel {
        const char* stream;
        const char* title;  // the buttons' tooltip, which names the channel
    };
    static constexpr int ChannelCount = 7;
    static const Channel& channel(int i);
    // The channel's name for a stream address; empty for any other address.
    static QString titleOf(const QString& stream);

    // `webBrowser1` is the page pane a channel's click hides.
    LiveChannels(QObject* parent, MediaPlayer& player, QWidget& webBrowser1);

    void play(const Channel& channel);
    // The channel whose stream the player has been given, or -1.
    int current() const;
    // Plays the next channel (`by` 1) or the one before (-1), round the seven,
    // as its button would; from anything but a live channel the first forward,
    // the last backward.
    void step(int by);

private:
    MediaPlayer& m_player;
    QWidget& m_webBrowser1;
};
