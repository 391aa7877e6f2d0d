#pragma once

#include "playback/EntryCursor.h"
#include "playback/FailureReport.h"
#include "playback/MediaPlayer.h"
#include "playback/PlayerStatus.h"
#include "playback/ReconnectPolicy.h"
#include "playback/VlcEngine.h"
#include "playback/VlcLiveFeed.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>

class EngineClock;
class PlayerModel;
class PlaylistResolver;
class SystemEngineClock;
class VlcVideoSurface;

// The player's engine side: it plays the model's address on the session's
// engine (VlcEngine) and writes the player's model (state, address, generation)
// and nothing else of the GUI. The last picture of the previous address stays on
// show until the first of the next; a stop, a close or a failure clears it.
//
// The engine is made once startEngine() is called; an address set before it
// exists starts as soon as it does. Every set-URL, stop and close starts a new
// generation of the model. Engine events reach the session on the GUI thread;
// those of an older generation, or of a load dropped since, are not taken: a late
// "ended" of the previous address never ends the next one.
//
// A playlist address (.asx) is read by the session itself (PlaylistResolver):
// the engine is handed its entries' concrete addresses one after the other, and
// the alternatives of an entry in order until one plays (EntryCursor): a failure,
// or no sign of opening within the opening timeout, moves to the next
// alternative, then to the next entry. Switching entries keeps the model's
// generation. A playlist with nothing to play ends in Stopped. The http entries
// of a playlist (live channels) are fetched by the viewer itself and may be read
// by the engine with the stream's preroll cut (VlcLiveFeed); either way they show
// no length and no seek, as other live streams.
//
// Play states: Undefined before any address; Transitioning from set-URL until the
// engine opens, and between the entries of a playlist; Buffering while the engine
// buffers before it plays; Playing; Paused; Stopped when stopped or closed, at the
// end of the last entry, and when the engine fails (a missing file, say).
//
// A live stream or station that stops after it has played (it dropped: a live
// stream has no end) is reported Stopped as any end is, then reopened as the
// ReconnectPolicy has it; an attempt runs in the same generation, Transitioning
// to Playing as a set-URL does. A set-URL, stop or close ends the reconnecting.
// The pauses run on the engine clock.
//
// Beside the play state the session keeps the player's status line (status()):
// what it is doing, the reconnect under way, or why the address failed
// (FailureReport). A notice from the window (showNotice) stands in for that line
// for a while.
class VlcSession : public QObject {
    Q_OBJECT
public:
    using EngineEvent = VlcEngine::Event;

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

    // Hands the session an engine event as the engine's callbacks would (they
    // post to the engine directly); any thread may call it, and tests inject
    // events through it. The event is handled later on the GUI thread.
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
    int reconnectAttempt() const { return m_reconnect.attempt(); }

signals:
    // The engine's buffer filling, in percent, as reported while it buffers.
    void buffering(int percent);

private:
    void handle(EngineEvent event, float value);
    void playPendingAddress();
    // A new address under the given title: setURL's work.
    void load(const QString& url, const QString& title);
    // Hands the model's address to the engine, reading it first where it is a playlist.
    void startAddress();
    void play();
    // The live feed's fetch has told how it is played.
    void sorted(bool cut);
    // The engine has the entry's media: it plays from here.
    void startPlaying();
    void cutFailed();
    void entriesResolved(const QList<QStringList>& entries);
    // Moves to the next alternative (or the next entry when `nextEntry`, or when
    // the entry has none left) and plays it; false when the list is done.
    bool advance(bool nextEntry);
    void dropAddress();
    void dropLoad();
    // The engine is done with the address: Stopped, then a reconnect or the failure.
    void finish();
    void reconnect();
    // The address ended without playing: the picture goes and the status line says why.
    void failed();
    // Plays on into the items the engine found in the address it played (a
    // playlist of a kind the engine reads itself), placed as the next entries;
    // false when it found none that are not entries already.
    bool playItemsFound();
    void applyAudio();

    PlayerModel& m_model;
    QPointer<VlcVideoSurface> m_surface;
    bool m_stretchToFit = true;
    bool m_muted = false;

    bool m_loaded = false;  // the player has the address (an alternative of it) to play
    // The concrete addresses of the model's address; empty while a playlist is read.
    EntryCursor m_entries;
    std::unique_ptr<PlaylistResolver> m_resolver;
    QString m_engineAddress;
    QTimer m_openingTimer;
    int m_buffered = 0;  // the highest buffer fill reported for the load, in percent

    PlayerStatus m_status;
    FailureReport m_failure{m_status};
    std::unique_ptr<SystemEngineClock> m_ownClock;
    EngineClock* m_clock;
    ReconnectPolicy m_reconnect;
    int m_reconnectCall = 0;  // the clock's call of the next attempt, 0 when none
    int m_noticeCall = 0;     // the clock's call that withdraws the notice, 0 when none
    bool m_played = false;    // the address (or this attempt of it) has reached Playing
    qint64 m_playingSince = 0;
    VlcLiveFeed m_feed;  // the engine address, where it is a live channel's feed
    // Last, so that it goes first: its player and its live fetch stop before
    // anything they may still call on goes.
    VlcEngine m_engine;
};
