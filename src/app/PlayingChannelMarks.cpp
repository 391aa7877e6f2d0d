/*
 * Puts a lit-edge mark on each live channel's button and on its mini twin, then, on every change
 * of the player's model, shows only the pair for the channel that LiveChannels reports as current.
 */
#include "app/PlayingChannelMarks.h"

#include "app/LiveButtons.h"
#include "app/WindowControls.h"
#include "playback/LiveChannels.h"
#include "playback/MediaPlayer.h"
#include "widgets/ButtonEx.h"
#include "widgets/LitEdge.h"

PlayingChannelMarks::PlayingChannelMarks(QObject* parent, const WindowControls& controls, MediaPlayer& player,
                                         const LiveChannels& live)
    : QObject(parent)
    , m_live(live)
{
    for (int i = 0; i < LiveChannels::ChannelCount; ++i) {
        for (const char* name : {LiveButtons::Of[i].button, LiveButtons::Of[i].mini}) {
            auto* mark = new LitEdge(controls.button(name));
            mark->setObjectName(QStringLiteral("playingMark"));
            m_marks << mark;
        }
    }
    connect(&player.model(), &PlayerModel::changed, this, &PlayingChannelMarks::update);
    update();
}

void PlayingChannelMarks::update()
{
    const int playing = m_live.current();
    // The marks were added button then twin for each channel, so k / 2 is the channel: k 4 and 5
    // both give 2. A current value outside 0 to ChannelCount − 1 hides every mark.
    for (int k = 0; k < int(m_marks.size()); ++k)
        m_marks[k]->setVisible(k / 2 == playing);
}
