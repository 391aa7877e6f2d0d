/*
 * Holds the facts about the current address and words them as one status line. Each setter stores
 * its fact and calls update(), which builds the line through lineFor unless a notice takes its
 * place, and emits textChanged only when the text differs. startAddress resets every per-address
 * fact, the notice included, so a failure or a notice lasts until the next address.
 */
#include "playback/PlayerStatus.h"

#include "playback/MediaPlayer.h"

#include <QUrl>

// Falls through title, file name, host, then the raw address: an address whose path ends in
// /a/clip.wmv gives clip.wmv, and one ending in a slash gives its host.
QString PlayerStatus::nameFor(const QString& title, const QString& address)
{
    if (!title.isEmpty())
        return title;
    const QUrl url(address);
    const QString file = url.fileName();
    if (!file.isEmpty())
        return file;
    if (!url.host().isEmpty())
        return url.host();
    return address;
}

void PlayerStatus::startAddress(const QString& address, bool live, const QString& title)
{
    m_address = address;
    m_live = live;
    m_title = title;
    m_buffering = -1;
    m_reconnect = m_reconnectOf = 0;
    m_failure = Failure::None;
    m_notice.clear();
    update();
}

void PlayerStatus::setNotice(const QString& notice)
{
    m_notice = notice;
    update();
}

void PlayerStatus::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void PlayerStatus::setState(int playState)
{
    m_state = playState;
    // Leaving Buffering or Playing drops the fill, so no stale percentage shows after a pause or a
    // stop.
    if (playState != MediaPlayer::Buffering && playState != MediaPlayer::Playing)
        m_buffering = -1;
    update();
}

void PlayerStatus::setBuffering(int percent)
{
    m_buffering = percent;
    update();
}

void PlayerStatus::setReconnect(int attempt, int of)
{
    m_reconnect = attempt;
    m_reconnectOf = of;
    update();
}

void PlayerStatus::setFailure(Failure failure)
{
    m_failure = failure;
    update();
}

QString PlayerStatus::lineFor(int playState, int buffering, int reconnect, int reconnectOf, Failure failure,
                              const QString& title, const QString& address, bool live)
{
    const QString name = nameFor(title, address);
    // A failure outranks the reconnect count and the play state: once one is set, the line says
    // what failed, whatever the state.
    switch (failure) {
    case Failure::NotFound: return tr("File not found on the server");
    case Failure::Unreachable:
    case Failure::NoAnswer:
    case Failure::HostNotFound:
    case Failure::Unplayable:
    case Failure::Unavailable: {
        QString line;
        if (name.isEmpty())
            line = live ? tr("Stream not available") : tr("Cannot play this address");
        else
            line = (live ? tr("Stream not available: %1") : tr("Cannot play: %1")).arg(name);
        const QString why = failure == Failure::Unreachable    ? tr("server not reached")
                            : failure == Failure::NoAnswer     ? tr("no answer from the server")
                            : failure == Failure::HostNotFound ? tr("address not found")
                            : failure == Failure::Unplayable   ? tr("format cannot be played")
                                                               : QString();
        // Unavailable has no reason, so its line stands alone; Unreachable for a live stream
        // titled Radio gives "Stream not available: Radio (server not reached)".
        return why.isEmpty() ? line : tr("%1 (%2)").arg(line, why);
    }
    case Failure::Checking: return tr("Connecting…");
    case Failure::None: break;
    }
    // The reconnect line shows only while the player is neither playing nor paused, so a stream
    // that recovered reports its state even if the attempt count was not cleared.
    if (reconnect > 0 && playState != MediaPlayer::Playing && playState != MediaPlayer::Paused)
        return tr("Reconnecting (%1 of %2)…").arg(reconnect).arg(reconnectOf);
    // A fill of -1, or of 100 and above, counts as full: 45 while Playing gives "Buffering 45 %",
    // and 100 gives "Playing".
    const bool filling = buffering >= 0 && buffering < 100;
    switch (playState) {
    case MediaPlayer::Transitioning: return tr("Connecting…");
    case MediaPlayer::Buffering: return filling ? tr("Buffering %1 %").arg(buffering) : tr("Connecting…");
    case MediaPlayer::Playing: return filling ? tr("Buffering %1 %").arg(buffering) : tr("Playing");
    case MediaPlayer::Paused: return tr("Paused");
    // Empty after a close, which leaves no address; "Stopped" appears only while an address
    // remains.
    case MediaPlayer::Stopped: return address.isEmpty() ? QString() : tr("Stopped");
    default: return {};
    }
}

void PlayerStatus::update()
{
    const QString text = !m_notice.isEmpty() ? m_notice
                                             : lineFor(m_state, m_buffering, m_reconnect, m_reconnectOf, m_failure,
                                                       m_title, m_address, m_live);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(text);
}
