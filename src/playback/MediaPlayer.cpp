/*
 * Sorts addresses into live and recorded ones, and reports progress only for a recorded clip with
 * a known length.
 */
#include "playback/MediaPlayer.h"

#include "playback/AsxPlaylist.h"

#include <QRegularExpression>

bool MediaPlayer::isLiveAddress(const QString& url)
{
    // Matches mms, mmsh, mmst, mmsu and rtsp at the start of the address, in any case; the
    // expression is built once.
    static const QRegularExpression streaming(QStringLiteral("^(mms[htu]?|rtsp)://"),
                                              QRegularExpression::CaseInsensitiveOption);
    return streaming.match(url).hasMatch() || AsxPlaylist::isPlaylistAddress(url);
}

MediaPlayer::Progress MediaPlayer::clipProgress() const
{
    if (URL().isEmpty() || isLiveAddress(URL()))
        return {};
    const Progress shown = progress();
    if (shown.lengthMs <= 0)
        return {};
    return shown;
}
