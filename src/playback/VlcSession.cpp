#include "playback/VlcSession.h"

#include "playback/AsxPlaylist.h"
#include "playback/EngineClock.h"
#include "playback/PlaylistResolver.h"
#include "playback/VlcVideoSurface.h"

namespace {

// An address that shows no sign of opening within this time gives way to the
// next alternative.
constexpr int kOpeningTimeoutMs = 15000;

}  // namespace

VlcSession::VlcSession(PlayerModel& model, const QStringList& extraArguments, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_ownClock(std::make_unique<SystemEngineClock>())
    , m_clock(m_ownClock.get())
    , m_feed(
          m_engine, [this](bool cut) { sorted(cut); }, [this] { cutFailed(); },
          [this] { return m_loaded && m_model.state() == MediaPlayer::Playing; })
    , m_engine(
          *this, extraArguments, [this] { playPendingAddress(); },
          [this](quint64 generation, EngineEvent event, float value) {
              // Read for each event: a slot watching the model may set a
              // new address while an event is handled.
              if (generation == m_model.generation())
                  handle(event, value);
          })
{
    connect(&m_model, &PlayerModel::stateChanged, &m_status, &PlayerStatus::setState);
    connect(&m_model, &PlayerModel::presentationChanged, &m_status, [this] { m_status.setTitle(m_model.title()); });
    m_openingTimer.setSingleShot(true);
    m_openingTimer.setInterval(kOpeningTimeoutMs);
    connect(&m_openingTimer, &QTimer::timeout, this, [this] {
        const int state = m_model.state();
        if ((m_loaded || m_feed.sorting()) && (state == MediaPlayer::Transitioning || state == MediaPlayer::Buffering))
            handle(EngineEvent::Error, 0);
    });
}

VlcSession::~VlcSession()
{
    m_clock->cancel(m_reconnectCall);
    m_clock->cancel(m_noticeCall);
}

bool VlcSession::isLiveAddress(const QString& url)
{
    return MediaPlayer::isLiveAddress(url);
}

void VlcSession::setClock(EngineClock& clock)
{
    m_clock->cancel(m_reconnectCall);
    m_clock->cancel(m_noticeCall);
    m_reconnectCall = m_noticeCall = 0;
    m_clock = &clock;
}

void VlcSession::showNotice(const QString& text)
{
    m_clock->cancel(m_noticeCall);
    m_noticeCall = 0;
    m_status.setNotice(text);
    if (!text.isEmpty()) {
        m_noticeCall = m_clock->callAfter(NoticeMs, [this] {
            m_noticeCall = 0;
            m_status.setNotice(QString());
        });
    }
}

void VlcSession::startEngine()
{
    m_engine.start();
}

void VlcSession::setVideoSurface(VlcVideoSurface* surface)
{
    m_surface = surface;
}

bool VlcSession::hasEngine() const
{
    return m_engine.hasPlayer();
}

void VlcSession::setURL(const QString& url)
{
    load(url, QString());
}

void VlcSession::load(const QString& url, const QString& title)
{
    dropAddress();
    m_status.startAddress(url, isLiveAddress(url), title);
    m_model.startLoad(url, url.isEmpty() ? MediaPlayer::Stopped : MediaPlayer::Transitioning, title);
    if (!url.isEmpty())
        startAddress();
}

void VlcSession::startAddress()
{
    const QString url = m_model.address();
    if (AsxPlaylist::isPlaylistAddress(url)) {
        if (!m_resolver) {
            m_resolver = std::make_unique<PlaylistResolver>();
            connect(m_resolver.get(), &PlaylistResolver::resolved, this, &VlcSession::entriesResolved);
        }
        m_resolver->resolve(url);
        return;
    }
    m_entries.reset({AsxPlaylist::addressesFor(url)});
    play();
}

void VlcSession::close()
{
    dropAddress();
    m_engine.stop();
    m_status.startAddress(QString(), false);
    m_model.startLoad(QString(), MediaPlayer::Stopped);
}

void VlcSession::stop()
{
    dropAddress();
    m_engine.stop();
    const QString url = m_model.address();
    m_status.startAddress(url, isLiveAddress(url), m_model.title());
    m_model.startLoad(url, MediaPlayer::Stopped, m_model.title());
}

void VlcSession::dropAddress()
{
    dropLoad();
    m_clock->cancel(m_reconnectCall);
    m_reconnectCall = 0;
    m_reconnect.reset();
    m_failure.cancel();
}

void VlcSession::dropLoad()
{
    // What the player plays goes on until the next address is handed to it
    // (which stops it), so that nothing stands between a new address and its
    // first request; its events are no longer taken.
    m_loaded = false;
    m_feed.drop();
    // Events of the dropped load still queued are not taken for the next.
    m_engine.forgetLoad();
    m_played = false;
    m_openingTimer.stop();
    m_entries.reset();
    // The read of the dropped address gives nothing more.
    if (m_resolver)
        m_resolver->cancel();
}

void VlcSession::entriesResolved(const QList<QStringList>& entries)
{
    if (m_model.state() != MediaPlayer::Transitioning)
        return;
    m_entries.reset(entries);
    if (m_entries.isEmpty())
        finish();
    else
        play();
}

bool VlcSession::advance(bool nextEntry)
{
    if (!m_entries.advance(nextEntry))
        return false;
    m_loaded = false;
    m_openingTimer.stop();
    m_feed.stopWatch();
    m_model.setState(MediaPlayer::Transitioning);
    play();
    return true;
}

void VlcSession::togglePause()
{
    // Nothing to pause yet while a live feed's first bytes are awaited.
    if (m_feed.sorting())
        return;
    if (!m_loaded || m_model.state() == MediaPlayer::Stopped) {
        // After a stop or the end the address plays again from its start, under
        // the same name.
        if (!m_model.address().isEmpty())
            load(m_model.address(), m_model.title());
        return;
    }
    m_engine.setPaused(m_model.state() != MediaPlayer::Paused);
}

void VlcSession::seek(double position)
{
    if (m_loaded)
        m_engine.seek(position);
}

void VlcSession::seekTo(qint64 timeMs)
{
    if (m_loaded && progress().seekable)
        m_engine.seekTo(qMax<qint64>(0, timeMs));
}

void VlcSession::setVolume(int volume)
{
    m_model.setVolume(volume);
    applyAudio();
}

int VlcSession::volume() const
{
    return m_model.volume();
}

void VlcSession::setMuted(bool muted)
{
    m_muted = muted;
    applyAudio();
}

void VlcSession::setStretchToFit(bool on)
{
    m_stretchToFit = on;
    m_engine.setStretchToFit(on);
}

VlcSession::Progress VlcSession::progress() const
{
    if (!m_loaded)
        return {};
    const Progress engine = m_engine.position();
    return shownProgress(engine.timeMs, engine.lengthMs, engine.seekable,
                         // A stream, not a playlist: what a playlist names may be a recording.
                         m_feed.isFeed() || isLiveAddress(m_engineAddress));
}

VlcSession::Progress VlcSession::shownProgress(qint64 timeMs, qint64 lengthMs, bool seekable, bool live)
{
    const qint64 time = qMax<qint64>(0, timeMs);
    if (live || lengthMs <= 0 || lengthMs > LongestRecordingMs)
        return {time, 0, false};
    return {time, lengthMs, seekable};
}

void VlcSession::playPendingAddress()
{
    // An address set before the engine existed, and neither stopped nor closed since.
    if (!m_loaded && m_model.state() == MediaPlayer::Transitioning)
        play();
}

// Hands the entry at the cursor to the engine, if it exists; else the address
// waits for it. A failure of the engine ends in Stopped.
void VlcSession::play()
{
    if (m_loaded || m_entries.isEmpty() || (!hasEngine() && !m_engine.failed()))
        return;
    const QString url = m_entries.current();
    // What the player plays may wait in a live stream's read: it must return
    // before the player can let go of it.
    m_engine.cancelLive();
    m_engineAddress = url;
    if (m_feed.sort(url, AsxPlaylist::isPlaylistAddress(m_model.address()))) {
        m_buffered = 0;
        m_openingTimer.start();
        return;
    }
    if (m_engine.load(url, m_model.generation(), m_surface))
        startPlaying();
    else if (!advance(false))
        finish();
}

void VlcSession::sorted(bool cut)
{
    const bool handed = cut ? m_engine.loadLiveStream(m_model.generation(), m_surface)
                            : m_engine.load(m_engineAddress, m_model.generation(), m_surface);
    if (handed)
        startPlaying();
    else if (!advance(false))
        finish();
}

void VlcSession::startPlaying()
{
    m_engine.setStretchToFit(m_stretchToFit);
    m_loaded = true;
    m_feed.handedOver();
    applyAudio();
    m_buffered = 0;
    m_openingTimer.start();
    m_engine.play();
}

// The cut live feed in play failed its watch: it is played again by its address.
void VlcSession::cutFailed()
{
    m_loaded = false;
    m_openingTimer.stop();
    m_model.setState(MediaPlayer::Transitioning);
    play();
}

void VlcSession::applyAudio()
{
    if (m_loaded)
        m_engine.setAudio(m_model.volume(), m_muted);
}

void VlcSession::postEngineEvent(quint64 generation, EngineEvent event, float value)
{
    m_engine.post(generation, event, value);
}

void VlcSession::handle(EngineEvent event, float value)
{
    switch (event) {
    case EngineEvent::Opening: m_model.setState(MediaPlayer::Transitioning); break;
    case EngineEvent::Buffering: {
        const int percent = int(value);
        // Data arriving gives the address more time; a stalled server sends none.
        if (percent > m_buffered && m_openingTimer.isActive())
            m_openingTimer.start();
        m_buffered = qMax(m_buffered, percent);
        m_status.setBuffering(percent);
        emit buffering(percent);
        if (percent < 100 && m_model.state() == MediaPlayer::Transitioning)
            m_model.setState(MediaPlayer::Buffering);
        break;
    }
    case EngineEvent::Playing:
        m_openingTimer.stop();
        applyAudio();  // the audio output may be new with this entry
        m_feed.playing();
        if (!m_played)
            m_playingSince = m_clock->now();
        m_played = true;
        m_model.setState(MediaPlayer::Playing);
        m_status.setBuffering(-1);
        m_status.setReconnect(0, 0);
        break;
    case EngineEvent::Paused: m_model.setState(MediaPlayer::Paused); break;
    case EngineEvent::EndReached:
        // The items of what the engine read as a playlist of its own (an m3u,
        // say), or the next entry of a playlist; else the end, reported by
        // ListEnded (which may come first).
        if (m_model.state() != MediaPlayer::Stopped && (playItemsFound() || advance(true)))
            break;
        if (m_model.state() != MediaPlayer::Stopped)
            m_model.setState(MediaPlayer::Transitioning);
        break;
    case EngineEvent::Error:
        // The next alternative, or the next entry; else the end.
        m_openingTimer.stop();
        if (advance(false))
            break;
        finish();
        break;
    case EngineEvent::ListEnded:
        if (m_model.state() != MediaPlayer::Stopped && advance(true))
            break;
        finish();
        break;
    case EngineEvent::Video: m_model.setShowsVideo(value > 0); break;
    }
}

void VlcSession::finish()
{
    // A live feed whose fetch has not told yet (the opening wait ran out) has
    // nothing more to hand over: a late answer would start it behind a
    // failure or a reconnect's pause.
    if (m_feed.sorting()) {
        m_feed.drop();
        m_engine.cancelLive();
    }
    const bool already = m_model.state() == MediaPlayer::Stopped;
    m_model.setState(MediaPlayer::Stopped);
    m_model.setShowsVideo(false);
    if (already)
        return;
    const qint64 playedMs = m_played ? m_clock->now() - m_playingSince : -1;
    switch (m_reconnect.stopped(isLiveAddress(m_model.address()), playedMs)) {
    case ReconnectPolicy::Next::Reopen: {
        const int attempt = m_reconnect.attempt();
        m_status.setReconnect(attempt, ReconnectPolicy::Tries);
        m_reconnectCall = m_clock->callAfter(ReconnectPolicy::pauseMs(attempt), [this] { reconnect(); });
        return;
    }
    case ReconnectPolicy::Next::GiveUp:
        m_status.setReconnect(0, 0);
        m_status.setFailure(PlayerStatus::Failure::Unavailable);
        m_engine.stop();
        return;
    case ReconnectPolicy::Next::Nothing: break;
    }
    // A file that is no clip opens, "plays" and ends at once, without a track.
    if (!m_played || (m_loaded && !m_engine.foundTracks()))
        failed();
}

bool VlcSession::playItemsFound()
{
    if (!m_loaded || m_entries.isEmpty())
        return false;
    return m_entries.insertNext(m_engine.itemsFound()) && advance(true);
}

// The address of the model again, in the same generation.
void VlcSession::reconnect()
{
    m_reconnectCall = 0;
    dropLoad();
    m_model.setState(MediaPlayer::Transitioning);
    startAddress();
}

void VlcSession::failed()
{
    m_engine.stop();
    m_failure.failed(m_model.address());
}
