#include "playback/MediaPlayer.h"

#include "playback/AsxPlaylist.h"

#include <QRegularExpression>

bool MediaPlayer::isLiveAddress(const QString& url)
{
    static const QRegularExpression streaming(QStringLiteral("^(mms[htu]?|rtsp)://"),
                                              QRegularExpression::CaseInsensitiveOption);
    return streaming.match(url).hasMatch() || AsxPlaylist::isPlaylistAddress(url);
}
