#pragma once

#include "playback/VlcEventQueue.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class PlayerModel;
class VlcVideoSurface;
struct libvlc_event_t;

// The player's engine side: the libVLC instance and, for the address in play, a
// media-list player (so a playlist such as .asx goes on into its entries), each
// held by an owning handle. It writes the player's model (state, address,
// generation) and nothing else of the GUI.
//
// The instance is made on a thread of its own once startEngine() is called; an
// address set before it exists starts as soon as it does. Every set-URL, stop
// and close starts a new generation of the model, and the engine objects of an
// address carry the generation they were made for. Engine events are copied on
// the engine's threads, queued (a burst of buffering reports merged into its
// latest) and handled on the GUI thread, where events of an older generation are
// dropped: a late "ended" of the previous address never ends the next one.
//
// Play states: Undefined before any address; Transitioning from set-URL until the
// engine opens, and between the entries of a playlist; Buffering while the engine
// buffers before it plays; Playing; Paused; Stopped when stopped or closed, at the
// end of the last entry, and when the engine fails (a missing file, say).
class VlcSession : public QObject {
    Q_OBJECT
public:
    // What the engine reports, as the session handles it.
    enum class EngineEvent { Opening, Buffering, Playing, Paused, EndReached, Error, ListEnded };

    struct Progress {
        qint64 timeMs = 0;
        qint64 lengthMs = 0;  // 0 when unknown or live
        bool seekable = false;
    };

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

    void setVolume(int volume);
    int volume() const { return m_volume; }
    void setMuted(bool muted);
    bool isMuted() const { return m_muted; }
    void setStretchToFit(bool on);
    bool stretchToFit() const { return m_stretchToFit; }

    // Whether an address is loaded in the engine.
    bool isLoaded() const { return m_load != nullptr; }
    Progress progress() const;

    // Where the engine's callbacks hand over their events, on the engine's own
    // threads; any thread may call it (tests inject events through it). The event
    // is handled later on the GUI thread.
    void postEngineEvent(quint64 generation, EngineEvent event, float value = 0);

signals:
    // The engine's buffer filling, in percent, as reported while it buffers.
    void buffering(int percent);

private:
    struct Load;

    static void onEngineEvent(const libvlc_event_t* event, void* data);
    void takeEngineEvents();
    void handle(EngineEvent event, float value);
    void playPendingAddress();
    void play();
    void applyAudio();

    PlayerModel& m_model;
    QStringList m_extraArguments;
    QPointer<VlcVideoSurface> m_surface;
    bool m_stretchToFit = true;
    int m_volume = 50;
    bool m_muted = false;

    VlcEventQueue m_queue;
    // The instance and its maker; destroyed after the address's engine objects.
    struct Engine;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<Load> m_load;
};
