#include "playback/LiveChannels.h"

#include "assets/Endpoints.h"
#include "playback/MediaPlayer.h"
#include "widgets/ButtonEx.h"

#include <QWidget>

namespace {

// The Harrowgate streams are numbered the other way from the buttons.
const LiveChannels::Channel kChannels[LiveChannels::ChannelCount] = {
    {"VimoraLive1", "Vimora1", Endpoints::HarrowgateLive1},
    {"VimoraLive2", "Vimora2", Endpoints::HarrowgateLive2},
    {"VimoraLive3", "Vimora3", Endpoints::HarrowgateLive3},
    {"VimoraLive4", "Vimora4", Endpoints::KelvaneLive},
    {"DaxmoorLive1", "daxmoor1", Endpoints::DaxmoorLive1},
    {"DaxmoorLive2", "daxmoor2", Endpoints::DaxmoorLive2},
    {"DaxmoorLive3", "daxmoor3", Endpoints::DaxmoorLive3},
};

}  // namespace

const LiveChannels::Channel& LiveChannels::channel(int i)
{
    return kChannels[i];
}

LiveChannels::LiveChannels(QWidget* window, MediaPlayer& player, QWidget& webBrowser1)
    : QObject(window)
    , m_player(player)
    , m_webBrowser1(webBrowser1)
{
    for (const Channel& c : kChannels) {
        const QString stream = QString::fromLatin1(c.stream);
        for (const char* name : {c.button, c.mini}) {
            if (auto* b = window->findChild<ButtonEx*>(QLatin1String(name)))
                connect(b, &ButtonEx::Click, this, [this, stream] { play(stream); });
        }
    }
}

void LiveChannels::play(const QString& stream)
{
    m_webBrowser1.setVisible(false);
    m_player.setURL(stream);
}

int LiveChannels::current() const
{
    const QString url = m_player.URL();
    for (int i = 0; i < ChannelCount; ++i) {
        if (url == QLatin1String(kChannels[i].stream))
            return i;
    }
    return -1;
}

void LiveChannels::step(int by)
{
    const int at = current();
    const int next = at < 0 ? (by > 0 ? 0 : ChannelCount - 1) : ((at + by) % ChannelCount + ChannelCount) % ChannelCount;
    play(QString::fromLatin1(kChannels[next].stream));
}
