#pragma once

#include <QList>
#include <QObject>

class LitEdge;
class LiveChannels;
class MediaPlayer;
class WindowControls;

// Marks the live button of the channel the player has been given, and its
// mini twin, with a lit edge over its skin; none is marked while anything
// else plays or nothing does.
class PlayingChannelMarks : public QObject {
    Q_OBJECT
public:
    PlayingChannelMarks(QObject* parent, const WindowControls& controls, MediaPlayer& player, const LiveChannels& live);

private:
    void update();

    const LiveChannels& m_live;
    // Two a channel, in the channels' order: its button, then its twin.
    QList<LitEdge*> m_marks;
};
