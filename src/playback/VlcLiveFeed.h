#pragma once

#include "playback/LiveCutGuard.h"
#include "playback/LiveStream.h"

#include <QElapsedTimer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>

class VlcEngine;

// A live channel's stream over HTTP (an http entry of a playlist address) as
// the session plays it. The viewer fetches it itself, so that it starts without
// the stream's whole preroll: the fetch's first bytes tell whether the engine
// reads it through the preroll cut (VlcLiveMedia) or by its address. A cut
// stream that shows no pictures (or drops them as late) in its first seconds of
// play (LiveCutGuard) is opened again by its address, in the same load, and
// that address is not cut again for the session's life.
class VlcLiveFeed {
public:
    // `sorted` is told, on the engine's receiver's thread, whether the entry
    // whose fetch started last is cut; `cutFailed` that the cut entry in play
    // failed the guard; `playing` tells whether the entry still plays.
    VlcLiveFeed(VlcEngine& engine, std::function<void(bool cut)> sorted, std::function<void()> cutFailed,
                std::function<bool()> playing);

    // The session is about to hand the engine `entry`, an entry of a playlist
    // address or not: true when it is a live feed whose fetch starts now (the
    // engine's events of what it played before are no longer taken), to tell
    // how it is played.
    bool sort(const QString& entry, bool ofPlaylist);
    // The entry is a live feed.
    bool isFeed() const { return m_feed; }
    // Its fetch is still to tell how it is played.
    bool sorting() const { return m_sorting; }
    // The engine has the entry's media: a cut one is watched when it first plays.
    void handedOver() { m_watched = false; }
    // The engine plays the entry.
    void playing();
    // Nothing more of the entry's sorting, nor its watch.
    void drop();
    // The entry's watch ends.
    void stopWatch() { m_watch.stop(); }

private:
    void sorted(quint64 ticket, LiveStream::Handling handling);
    void watch();

    VlcEngine& m_engine;
    std::function<void(bool)> m_sorted;
    std::function<void()> m_cutFailed;
    std::function<bool()> m_playing;
    QString m_entry;
    bool m_feed = false;     // the entry is a live feed
    bool m_sorting = false;  // its fetch is still to tell how it is played
    quint64 m_ticket = 0;
    bool m_cut = false;     // the engine plays it through the cut
    QSet<QString> m_uncut;  // live feeds whose cut failed: played by their address
    LiveCutGuard m_guard;
    QTimer m_watch;
    QElapsedTimer m_since;   // since the cut feed first played
    bool m_watched = false;  // the cut feed in play has been watched
};
