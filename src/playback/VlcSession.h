#pragma once

#include "playback/LiveCutGuard.h"
#include "playback/LiveStream.h"
#include "playback/MediaPlayer.h"
#include "playback/PlayerStatus.h"
#include "playback/VlcEventQueue.h"

#include <QObject>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <memory>
#include <mutex>

class EngineClock;
class HttpStatusCheck;
class PlayerModel;
class PlaylistResolver;
class SystemEngineClock;
class VlcVideoSurface;
struct libvlc_event_t;
struct libvlc_media_player_t;
struct libvlc_media_t;

// The player's engine side: the libVLC instance and one media player for the
// session, each held by an owning handle. A new address changes what the player
// plays rather than making a new one, so its video output lives on and the last
// picture of the previous address stays on show until the first of the next (a
// stop, a close or a failure clears it). It writes the player's model (state,
// address, generation) and nothing else of the GUI.
//
// The instance is made on a thread of its own once startEngine() is called; an
// address set before it exists starts as soon as it does. Every set-URL, stop
// and close starts a new generation of the model. The player's events carry the
// tag (generation and load) of the address in play, which changes only while
// the player plays nothing: handing it a new address stops the old one and waits
// for its thread. What the player played before goes on until then, its events
// no longer taken. Engine events are copied on the engine's threads, queued (a
// burst of buffering reports merged into its latest) and handled on the GUI
// thread, where events of an older generation are dropped: a late "ended" of the
// previous address never ends the next one.
//
// A playlist address (.asx) is read by the session itself (PlaylistResolver):
// the engine is handed its entries' concrete addresses one after the other, and
// the alternatives of an entry in order until one plays: a failure, or no sign
// of opening within the opening timeout, moves to the next alternative, then to
// the next entry. Switching entries keeps the model's generation; engine events
// also carry the load they came from, so the previous load's late events are
// dropped. A playlist with nothing to play ends in Stopped. The http entries
// of a playlist (live channels) are fetched by the session and read by the
// engine from it, with the stream's preroll cut (VlcLiveMedia), where the first
// bytes show a stream the cut is for; any other is handed to the engine by its
// address. Either way they show no length and no seek, as other live streams.
// A cut stream that shows no pictures (or drops them as late) in its first
// seconds of play (LiveCutGuard) is opened again by its address, in the same
// load, and that address is not cut again for the session's life.
//
// Play states: Undefined before any address; Transitioning from set-URL until the
// engine opens, and between the entries of a playlist; Buffering while the engine
// buffers before it plays; Playing; Paused; Stopped when stopped or closed, at the
// end of the last entry, and when the engine fails (a missing file, say).
//
// A live stream or station that stops after it has played (it dropped: a live
// stream has no end) is reported Stopped as any end is, then reopened, up to
// ReconnectTries times, after pauses that double (reconnectPauseMs); an attempt
// runs in the same generation, Transitioning to Playing as a set-URL does. Once
// it has played steadily again the count starts afresh. A recorded clip that ends
// stays stopped. A set-URL, stop or close ends the reconnecting. The pauses run on
// the engine clock.
//
// Beside the play state the session keeps the player's status line (status()):
// what it is doing, the reconnect under way, or why the address failed; for an
// http address that failed to open (or held nothing playable) the server is asked
// whether it answers and has the file. A notice from the window (showNotice)
// stands in for that line for a while.
class VlcSession : public QObject {
    Q_OBJECT
public:
    // What the engine reports, as the session handles it. Video: the number of
    // pictures on show changed (the value).
    enum class EngineEvent { Opening, Buffering, Playing, Paused, EndReached, Error, ListEnded, Video };

    static constexpr int ReconnectTries = 5;
    // The pause before reconnect attempt n (1 on): 1 s, doubling.
    static int reconnectPauseMs(int attempt) { return 1000 << qBound(0, attempt - 1, 10); }
    // How long a stream plays before a later drop counts its reconnects from 1 again.
    static constexpr int SteadyPlayMs = 30000;
    // MediaPlayer::isLiveAddress.
    static bool isLiveAddress(const QString& url);

    using Progress = MediaPlayer::Progress;
    // What the player shows of the engine's position: a live stream or station
    // (an mms or rtsp address handed to the engine) has no length and no seek,
    // whatever the engine reports for it (a station may report a length of
    // thousands of years), and neither has an address whose length is unknown
    // or beyond any recording's.
    static Progress shownProgress(qint64 timeMs, qint64 lengthMs, bool seekable, bool live);
    static constexpr qint64 LongestRecordingMs = 24 * 3600 * 1000;
    // How long a notice stays in the status line.
    static constexpr int NoticeMs = 8000;

    // extraArguments go to the engine after the built-in ones, such as
    // "--vout=dummy", "--aout=dummy" in tests.
    VlcSession(PlayerModel& model, const QStringList& extraArguments, QObject* parent = nullptr);
    ~VlcSession() override;

    // Starts making the engine's instance, off the GUI thread; later calls do nothing.
    void startEngine();
    bool hasEngine() const;

    // The native window each new address draws into.
    void setVideoSurface(VlcVideoSurface* surface);

    void setURL(const QString& url);
    void close();
    // The user's stop: the address stays, and play starts it again from its start.
    void stop();
    void togglePause();
    void seek(double position);
    // To a time in milliseconds, where the address can be sought.
    void seekTo(qint64 timeMs);

    void setVolume(int volume);
    int volume() const;
    void setMuted(bool muted);
    bool isMuted() const { return m_muted; }
    void setStretchToFit(bool on);
    bool stretchToFit() const { return m_stretchToFit; }

    // Whether an address is loaded in the engine.
    bool isLoaded() const { return m_loaded; }
    Progress progress() const;

    // Where the engine's callbacks hand over their events, on the engine's own
    // threads; any thread may call it (tests inject events through it). The event
    // is handled later on the GUI thread.
    void postEngineEvent(quint64 generation, EngineEvent event, float value = 0);

    // How long a concrete address may go without starting to play, and without
    // its buffer filling further, before the next alternative is tried (or, for
    // the last, the player stops).
    void setOpeningTimeout(int ms) { m_openingTimer.setInterval(ms); }
    // The concrete address handed to the engine last (empty before any).
    QString engineAddress() const { return m_engineAddress; }

    const PlayerStatus& status() const { return m_status; }
    // Shows a notice in the status line for NoticeMs, or until the next address.
    void showNotice(const QString& text);
    // The clock the reconnect pauses run on; the session's own unless a test
    // hands it another, which must outlive the session.
    void setClock(EngineClock& clock);
    // The reconnect attempt under way or waited for (1 on), 0 when none.
    int reconnectAttempt() const { return m_reconnects; }

signals:
    // The engine's buffer filling, in percent, as reported while it buffers.
    void buffering(int percent);

private:
    // Which load of which generation the engine's events belong to.
    struct Tag {
        quint64 generation = 0;
        quint64 attempt = 0;
    };

    // The instance is made (or failed): the player and its subscription follow.
    void engineMade();
    libvlc_media_player_t* player() const;
    // Stops the player and ends its video output: the surface shows black.
    void clearPicture();
    static void onEngineEvent(const libvlc_event_t* event, void* data);
    void takeEngineEvents();
    void handle(EngineEvent event, float value);
    void playPendingAddress();
    // Hands the model's address to the engine, reading it first where it is a playlist.
    // A new address under the given title: setURL's work.
    void load(const QString& url, const QString& title);
    void startAddress();
    void play();
    // The live feed's fetch has told how it is played (for the fetch `ticket`).
    void sorted(quint64 ticket, LiveStream::Handling handling);
    // Hands the media to the engine's player and plays it.
    void handOver(libvlc_media_t* media);
    // The engine's counts for what it plays.
    LiveCutGuard::Counts engineCounts() const;
    void watchCut();
    void entriesResolved(const QList<QStringList>& entries);
    // Moves to the next alternative (or the next entry when `nextEntry`, or when
    // the entry has none left) and plays it; false when the list is done.
    bool advance(bool nextEntry);
    void dropAddress();
    void dropLoad();
    // The engine is done with the address: Stopped, then a reconnect or the failure.
    void finish();
    void reconnect();
    void failed();
    // Plays on into the items the engine found in the address it played (a
    // playlist of a kind the engine reads itself), placed as the next entries;
    // false when it found none that are not entries already.
    bool playItemsFound();
    // Whether the engine found a sound or picture track in what it played.
    bool foundTracks() const;
    // Whether an entry is a live channel's stream over HTTP, which the session
    // fetches itself (VlcLiveMedia) so that it starts without the stream's whole
    // preroll: an http entry of a playlist address, as live channels are.
    bool isLiveFeed(const QString& entry) const;
    void post(quint64 generation, quint64 attempt, EngineEvent event, float value);
    void applyAudio();

    PlayerModel& m_model;
    QStringList m_extraArguments;
    QPointer<VlcVideoSurface> m_surface;
    bool m_stretchToFit = true;
    bool m_muted = false;

    VlcEventQueue m_queue;
    // The instance and its maker; destroyed after the address's engine objects.
    struct Engine;
    std::unique_ptr<Engine> m_engine;
    bool m_loaded = false;  // the player has the address (an alternative of it) to play
    std::mutex m_tagMutex;
    Tag m_tag;  // read by the engine's threads under m_tagMutex

    // The concrete addresses of the model's address: entries, each with its
    // alternatives; empty while a playlist is read.
    QList<QStringList> m_entries;
    qsizetype m_entry = 0;
    qsizetype m_alternative = 0;
    std::unique_ptr<PlaylistResolver> m_resolver;
    QString m_engineAddress;
    bool m_liveFeed = false;  // the engine address is a live feed (isLiveFeed)
    bool m_sorting = false;   // a live feed's fetch is still to tell how it is played
    quint64 m_sortTicket = 0;
    bool m_cutFeed = false;  // the engine plays a live feed through the cut
    QSet<QString> m_uncut;   // live feeds whose cut failed: played by their address
    LiveCutGuard m_guard;
    QTimer m_guardTimer;
    QElapsedTimer m_guardSince;  // since the cut feed first played
    bool m_guarded = false;      // the cut feed in play has been watched
    std::atomic<quint64> m_attempt{0};
    QTimer m_openingTimer;
    int m_buffered = 0;  // the highest buffer fill reported for the load, in percent

    PlayerStatus m_status;
    std::unique_ptr<SystemEngineClock> m_ownClock;
    EngineClock* m_clock;
    int m_reconnects = 0;     // attempts used since the stream last played steadily
    int m_reconnectCall = 0;  // the clock's call of the next attempt, 0 when none
    int m_noticeCall = 0;     // the clock's call that withdraws the notice, 0 when none
    bool m_played = false;    // the address (or this attempt of it) has reached Playing
    qint64 m_playingSince = 0;
    HttpStatusCheck* m_check = nullptr;  // made on the first failure
};
