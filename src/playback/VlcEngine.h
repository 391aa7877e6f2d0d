#pragma once

#include "playback/LiveCutGuard.h"
#include "playback/LiveStream.h"
#include "playback/MediaPlayer.h"
#include "playback/VlcEventQueue.h"

#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QObject;
class VlcVideoSurface;
struct libvlc_event_t;
struct libvlc_media_t;

// A player session's engine: the libVLC instance, made on a thread of its own
// once start() is called, the one media player of the session, and the live
// streams that the viewer fetches itself for it (VlcLiveMedia). A new address
// changes what the player plays rather than making a new one, so its video
// output lives on and the last picture of the previous address stays on show
// until the first of the next (stop() clears it).
//
// The engine's events carry the tag of the load in play: the generation it was
// loaded under and a load number, which every load() and every forgetLoad()
// moves on. The tag changes only while the player plays nothing: handing it new
// media stops the old one and waits for its thread, so no event of the old load
// comes after. Events are copied on the engine's threads, queued (a burst of
// buffering reports merged into its latest) and handed on on the receiver's
// thread, those of any other load than the latest dropped; the generation goes
// with them, for the receiver to check against its own.
//
// Everything the engine hands back goes through the receiver's event queue, so
// the engine must die no later than its receiver (a member of it, say).
class VlcEngine {
public:
    // What the engine reports. Video: the number of pictures on show changed (the value).
    enum class Event { Opening, Buffering, Playing, Paused, EndReached, Error, ListEnded, Video };
    using Made = std::function<void()>;
    using Happened = std::function<void(quint64 generation, Event event, float value)>;

    // `made` is called once the instance is made or has failed; `happened` with
    // each event of the latest load. extraArguments go to the engine after the
    // built-in ones, such as "--vout=dummy", "--aout=dummy" in tests.
    VlcEngine(QObject& receiver, const QStringList& extraArguments, Made made, Happened happened);
    // The player goes first: once it is released no engine thread can reach the
    // engine; events already queued are dropped with it.
    ~VlcEngine();
    VlcEngine(const VlcEngine&) = delete;
    VlcEngine& operator=(const VlcEngine&) = delete;

    // Starts making the instance, off the receiver's thread; later calls do nothing.
    void start();
    bool hasPlayer() const;
    // The engine could not start: no address will ever play.
    bool failed() const;

    // Hands the player the address (a local path where it has no scheme) under
    // this generation, drawing into the surface; false, changing nothing, where
    // no media can be made of it.
    bool load(const QString& address, quint64 generation, VlcVideoSurface* surface);
    // The same for the live stream that openLive() fetches, read through the cut.
    bool loadLiveStream(quint64 generation, VlcVideoSurface* surface);
    void play();
    // The events of the load in play, queued or still to come, are dropped.
    void forgetLoad();
    // Starts fetching a live stream; `sorted` is told on the receiver's thread
    // whether it is to be read through the cut or by its address.
    void openLive(const QString& address, std::function<void(LiveStream::Handling)> sorted);
    // Ends the live fetch under way: it must come before the player is stopped
    // or handed other media, while its reading thread may wait in the fetch.
    void cancelLive();
    // Ends the live fetch and stops the player, ending its video output: the
    // surface shows black.
    void stop();

    void setPaused(bool paused);
    // To a fraction of the length, where the media can be sought.
    void seek(double position);
    void seekTo(qint64 timeMs);
    void setStretchToFit(bool on);
    void setAudio(int volume, bool muted);

    // What the engine reports of the load in play: its time and length (as the
    // engine has them, however unlikely) and whether it can be sought.
    MediaPlayer::Progress position() const;
    LiveCutGuard::Counts counts() const;
    // The items the engine found in what it played (a playlist of a kind it
    // reads itself), by address.
    QStringList itemsFound() const;
    // Whether it found a sound or picture track in it; true where it cannot tell.
    bool foundTracks() const;

    // Any thread: an event of the load in play under this generation, as the
    // engine's callbacks post theirs (tests inject events through it).
    void post(quint64 generation, Event event, float value = 0);

private:
    // Which load of which generation the engine's events belong to.
    struct Tag {
        quint64 generation = 0;
        quint64 attempt = 0;
    };
    struct Handles;

    void instanceMade();
    static void onEngineEvent(const libvlc_event_t* event, void* data);
    void post(const Tag& tag, Event event, float value);
    void takeEvents();
    bool handOver(libvlc_media_t* media, quint64 generation, VlcVideoSurface* surface);

    QObject& m_receiver;
    QStringList m_extraArguments;
    Made m_made;
    Happened m_happened;
    VlcEventQueue m_queue;
    std::unique_ptr<Handles> m_handles;
    std::mutex m_tagMutex;
    Tag m_tag;  // read by the engine's threads under m_tagMutex
    std::atomic<quint64> m_attempt{0};
};
