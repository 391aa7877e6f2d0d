/*
 * Keeps the seven channels in a fixed table; the static lookups match a stream address exactly
 * against it, and play, current and step work on the player through setURL, setTitle and URL.
 */
#include "playback/LiveChannels.h"

#include "assets/Endpoints.h"
#include "playback/MediaPlayer.h"

#include <QWidget>

namespace {

// The Harrowgate streams are numbered the other way from the buttons.
const LiveChannels::Channel kChannels[LiveChannels::ChannelCount] = {
    {Endpoints::HarrowgateLive1, "Harrowgate TV Live 1"}, {Endpoints::HarrowgateLive2, "Harrowgate TV Live 2"},
    {Endpoints::HarrowgateLive3, "Harrowgate TV Live 3"}, {Endpoints::KelvaneLive, "Kelvane"},
    {Endpoints::DaxmoorLive1, "Daxmoor Live 1"},          {Endpoints::DaxmoorLive2, "Daxmoor Live 2"},
    {Endpoints::DaxmoorLive3, "Daxmoor Live 3"},
};

}  // namespace

// No range check: i must lie from 0 to ChannelCount - 1.
const LiveChannels::Channel& LiveChannels::channel(int i)
{
    return kChannels[i];
}

QString LiveChannels::titleOf(const QString& stream)
{
    for (const Channel& c : kChannels) {
        // Exact, case-sensitive comparison; the first matching stream gives its title.
        if (stream == QLatin1String(c.stream))
            return QString::fromLatin1(c.title);
    }
    return {};
}

LiveChannels::LiveChannels(QObject* parent, MediaPlayer& player, QWidget& webBrowser1)
    : QObject(parent)
    , m_player(player)
    , m_webBrowser1(webBrowser1)
{
}

void LiveChannels::play(const Channel& channel)
{
    m_webBrowser1.setVisible(false);
    m_player.setURL(QString::fromLatin1(channel.stream));
    m_player.setTitle(QString::fromLatin1(channel.title));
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
    // The double modulo keeps backward steps in range: at 0 with by -1, (0 - 1) % 7 is -1, plus 7
    // is 6, and 6 % 7 gives 6, the last channel.
    const int next =
        at < 0 ? (by > 0 ? 0 : ChannelCount - 1) : ((at + by) % ChannelCount + ChannelCount) % ChannelCount;
    play(kChannels[next]);
}
