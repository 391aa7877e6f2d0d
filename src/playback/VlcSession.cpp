#include "playback/VlcSession.h"

#include "playback/AsxPlaylist.h"
#include "playback/EngineClock.h"
#include "playback/HttpStatusCheck.h"
#include "playback/MediaPlayer.h"
#include "playback/PlaylistResolver.h"
#include "playback/VlcHandles.h"
#include "playback/VlcInstanceMaker.h"
#include "playback/VlcLiveMedia.h"
#include "playback/VlcVideoSurface.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>
#include <optional>

#ifndef VIMORA_VERSION
#define VIMORA_VERSION "0"
#endif

namespace {

// Engine options for an embedded player that never talks to the user by itself:
// no dialogs, no title or on-screen text over the video, no console output, no
// scripts, and no subtitle files looked up next to the media.
const char* const kEngineArguments[] = {
    "--quiet",
    "--no-interact",
    "--no-video-title-show",
    "--no-osd",
    "--no-snapshot-preview",
    "--no-sub-autodetect-file",
    "--no-media-library",
    "--no-lua",
    // The program holds the desktop's screen saver itself while it plays; the
    // engine's own hold, made anew for every video window, opened a session bus
    // connection each time and kept about a kilobyte of it.
    "--no-disable-screensaver",
    // Video through the plain X11 outputs (XVideo where the server has it, else
    // shared-memory X11), not through OpenGL: the GL output loads a GL driver
    // (under a software renderer some 70 MB, and a tenth of a core to draw a
    // small stream) for pictures that these streams never need.
    "--gl=none",
    "--gles2=none",
};

const libvlc_event_e kPlayerEvents[] = {
    libvlc_MediaPlayerOpening, libvlc_MediaPlayerBuffering,  libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,  libvlc_MediaPlayerEndReached, libvlc_MediaPlayerEncounteredError,
    libvlc_MediaPlayerVout,
};

// An address that shows no sign of opening within this time gives way to the
// next alternative.
constexpr int kOpeningTimeoutMs = 15000;

// An address with a scheme ("http://", "mms://", "file://") goes to the engine as
// it is; anything else is a local path.
bool hasScheme(const QString& url)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(url).hasMatch();
}

}  // namespace

struct VlcSession::Engine {
    explicit Engine(VlcSession* session)
        : maker(session, [session](Vlc::Instance made) {
            session->m_engine->instance = std::move(made);
            session->engineMade();
        })
    {
    }
    Vlc::Instance instance;
    bool failed = false;
    // The live streams the session fetches itself; it outlives the player, which
    // may open their media until it is released.
    VlcLiveMedia live{"Vimora/" VIMORA_VERSION};
    // The one player of the session and its video output: a new address changes
    // what it plays, so the picture of the last one stays until the next one's
    // first frame. The subscription comes after the player, so it is detached
    // before the player is released and no callback runs while it stops.
    Vlc::Player player;
    std::optional<Vlc::Subscription> events;
    VlcInstanceMaker maker;  // last: waited for before the instance goes
};

VlcSession::VlcSession(PlayerModel& model, const QStringList& extraArguments, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_extraArguments(extraArguments)
    , m_engine(std::make_unique<Engine>(this))
    , m_ownClock(std::make_unique<SystemEngineClock>())
    , m_clock(m_ownClock.get())
{
    connect(&m_model, &PlayerModel::stateChanged, &m_status, &PlayerStatus::setState);
    connect(&m_model, &PlayerModel::presentationChanged, &m_status, [this] { m_status.setTitle(m_model.title()); });
    m_openingTimer.setSingleShot(true);
    m_openingTimer.setInterval(kOpeningTimeoutMs);
    connect(&m_openingTimer, &QTimer::timeout, this, [this] {
        const int state = m_model.state();
        if ((m_loaded || m_sorting) && (state == MediaPlayer::Transitioning || state == MediaPlayer::Buffering))
            handle(EngineEvent::Error, 0);
    });
    m_guardTimer.setInterval(250);
    connect(&m_guardTimer, &QTimer::timeout, this, &VlcSession::watchCut);
}

// The engine's player goes first: once it is released no engine thread can reach
// this object; events already queued for it are dropped with it.
VlcSession::~VlcSession()
{
    m_clock->cancel(m_reconnectCall);
    m_clock->cancel(m_noticeCall);
    m_engine->events.reset();
    m_engine->live.cancel();
    m_engine->player.reset();
}

void VlcSession::engineMade()
{
    if (m_engine->instance)
        m_engine->player.reset(libvlc_media_player_new(m_engine->instance.get()));
    m_engine->failed = !m_engine->player;
    if (m_engine->player) {
        m_engine->events.emplace(libvlc_media_player_event_manager(m_engine->player.get()), kPlayerEvents,
                                 &VlcSession::onEngineEvent, this);
    }
    playPendingAddress();
}

bool VlcSession::isLiveAddress(const QString& url)
{
    return MediaPlayer::isLiveAddress(url);
}

bool VlcSession::isLiveFeed(const QString& entry) const
{
    static const QRegularExpression http(QStringLiteral("^https?://"), QRegularExpression::CaseInsensitiveOption);
    return AsxPlaylist::isPlaylistAddress(m_model.address()) && http.match(entry).hasMatch();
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
    if (m_engine->maker.started())
        return;
    VlcVideoSurface::quietAudioErrors();
    std::vector<QByteArray> arguments(std::begin(kEngineArguments), std::end(kEngineArguments));
    for (const QString& argument : m_extraArguments)
        arguments.push_back(argument.toUtf8());
    m_engine->maker.start(std::move(arguments));
}

void VlcSession::setVideoSurface(VlcVideoSurface* surface)
{
    m_surface = surface;
}

bool VlcSession::hasEngine() const
{
    return m_engine->player != nullptr;
}

libvlc_media_player_t* VlcSession::player() const
{
    return m_engine->player.get();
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
    m_entries = {AsxPlaylist::addressesFor(url)};
    play();
}

void VlcSession::close()
{
    dropAddress();
    clearPicture();
    m_status.startAddress(QString(), false);
    m_model.startLoad(QString(), MediaPlayer::Stopped);
}

void VlcSession::stop()
{
    dropAddress();
    clearPicture();
    const QString url = m_model.address();
    m_status.startAddress(url, isLiveAddress(url), m_model.title());
    m_model.startLoad(url, MediaPlayer::Stopped, m_model.title());
}

void VlcSession::dropAddress()
{
    dropLoad();
    m_clock->cancel(m_reconnectCall);
    m_reconnectCall = 0;
    m_reconnects = 0;
    if (m_check)
        m_check->cancel();
}

void VlcSession::clearPicture()
{
    m_engine->live.cancel();
    if (hasEngine())
        libvlc_media_player_stop(player());
}

void VlcSession::dropLoad()
{
    // What the player plays goes on until the next address is handed to it
    // (which stops it), so that nothing stands between a new address and its
    // first request; its events are no longer taken.
    m_loaded = false;
    m_sorting = false;
    m_cutFeed = false;
    m_guardTimer.stop();
    // Events of the dropped load still queued are not taken for the next.
    ++m_attempt;
    m_played = false;
    m_openingTimer.stop();
    m_entries.clear();
    m_entry = m_alternative = 0;
    // The read of the dropped address gives nothing more.
    if (m_resolver)
        m_resolver->cancel();
}

void VlcSession::entriesResolved(const QList<QStringList>& entries)
{
    if (m_model.state() != MediaPlayer::Transitioning)
        return;
    m_entries = entries;
    m_entry = m_alternative = 0;
    if (m_entries.isEmpty())
        finish();
    else
        play();
}

bool VlcSession::advance(bool nextEntry)
{
    if (m_entries.isEmpty())
        return false;
    if (!nextEntry && m_alternative + 1 < m_entries[m_entry].size()) {
        ++m_alternative;
    } else if (m_entry + 1 < m_entries.size()) {
        ++m_entry;
        m_alternative = 0;
    } else {
        return false;
    }
    m_loaded = false;
    m_openingTimer.stop();
    m_guardTimer.stop();
    m_model.setState(MediaPlayer::Transitioning);
    play();
    return true;
}

void VlcSession::togglePause()
{
    // Nothing to pause yet while a live feed's first bytes are awaited.
    if (m_sorting)
        return;
    if (!m_loaded || m_model.state() == MediaPlayer::Stopped) {
        // After a stop or the end the address plays again from its start, under
        // the same name.
        if (!m_model.address().isEmpty())
            load(m_model.address(), m_model.title());
        return;
    }
    libvlc_media_player_set_pause(player(), m_model.state() == MediaPlayer::Paused ? 0 : 1);
}

void VlcSession::seek(double position)
{
    if (m_loaded && libvlc_media_player_is_seekable(player()))
        libvlc_media_player_set_position(player(), float(position));
}

void VlcSession::seekTo(qint64 timeMs)
{
    if (m_loaded && progress().seekable)
        libvlc_media_player_set_time(player(), qMax<qint64>(0, timeMs));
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
    if (hasEngine())
        libvlc_video_set_scale(player(), on ? 0.0f : 1.0f);
}

VlcSession::Progress VlcSession::progress() const
{
    if (!m_loaded)
        return {};
    libvlc_media_player_t* engine = player();
    return shownProgress(libvlc_media_player_get_time(engine), libvlc_media_player_get_length(engine),
                         libvlc_media_player_is_seekable(engine) != 0,
                         // A stream, not a playlist: what a playlist names may be a recording.
                         m_liveFeed || isLiveAddress(m_engineAddress));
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

// Hands the model's address to the engine, if it exists; else the address waits
// for it. A failure of the engine ends in Stopped.
void VlcSession::play()
{
    if (m_loaded || m_entries.isEmpty() || (!hasEngine() && !m_engine->failed))
        return;
    const QString url = m_entries[m_entry].value(m_alternative);
    libvlc_instance_t* instance = m_engine->instance.get();
    // What the player plays may wait in a live stream's read: it must return
    // before the player can let go of it.
    m_engine->live.cancel();
    m_sorting = false;
    m_cutFeed = false;
    m_liveFeed = isLiveFeed(url);
    m_engineAddress = url;
    if (hasEngine() && m_liveFeed && !m_uncut.contains(url)) {
        // The fetch's first bytes tell whether the engine reads them or the
        // address. Events of what the player played before are no longer taken.
        ++m_attempt;
        m_sorting = true;
        const quint64 ticket = ++m_sortTicket;
        m_engine->live.open(QUrl(url), [this, ticket](LiveStream::Handling handling) {
            QMetaObject::invokeMethod(
                this, [this, ticket, handling] { sorted(ticket, handling); }, Qt::QueuedConnection);
        });
        m_buffered = 0;
        m_openingTimer.start();
        return;
    }
    Vlc::Media media;
    if (hasEngine() && !url.isEmpty()) {
        media.reset(hasScheme(url)
                        ? libvlc_media_new_location(instance, url.toUtf8().constData())
                        : libvlc_media_new_path(instance, QDir::toNativeSeparators(url).toUtf8().constData()));
    }
    if (!media) {
        if (!advance(false))
            finish();
        return;
    }
    handOver(media.get());
}

void VlcSession::sorted(quint64 ticket, LiveStream::Handling handling)
{
    if (!m_sorting || ticket != m_sortTicket)
        return;
    m_sorting = false;
    m_cutFeed = handling == LiveStream::Handling::Cut;
    libvlc_instance_t* instance = m_engine->instance.get();
    const Vlc::Media media =
        m_cutFeed ? m_engine->live.media(instance)
                  : Vlc::Media(libvlc_media_new_location(instance, m_engineAddress.toUtf8().constData()));
    if (!media) {
        if (!advance(false))
            finish();
        return;
    }
    handOver(media.get());
}

void VlcSession::handOver(libvlc_media_t* media)
{
    libvlc_media_player_t* engine = player();
    // Stops what the player played (its thread is joined here, so no event of it
    // comes later) and keeps its video output for this address.
    libvlc_media_player_set_media(engine, media);
    {
        const std::lock_guard lock(m_tagMutex);
        m_tag = {m_model.generation(), ++m_attempt};
    }
    if (m_surface)
        m_surface->attach(engine);
    libvlc_video_set_scale(engine, m_stretchToFit ? 0.0f : 1.0f);
    m_loaded = true;
    m_guarded = false;
    applyAudio();
    m_buffered = 0;
    m_openingTimer.start();
    libvlc_media_player_play(engine);
}

LiveCutGuard::Counts VlcSession::engineCounts() const
{
    LiveCutGuard::Counts counts;
    const Vlc::Media media(libvlc_media_player_get_media(player()));
    libvlc_media_stats_t stats{};
    if (media && libvlc_media_get_stats(media.get(), &stats)) {
        counts.shownPictures = stats.i_displayed_pictures;
        counts.latePictures = stats.i_lost_pictures;
        counts.playedSound = stats.i_played_abuffers;
        counts.lateSound = stats.i_lost_abuffers;
        counts.hasVideo = stats.i_decoded_video > 0;
    }
    counts.hasVideo = counts.hasVideo || libvlc_video_get_track_count(player()) > 0;
    return counts;
}

// While the engine plays a cut live feed for its first seconds: a feed whose
// pictures the cut made late is played again by its address, as the engine
// fetches it itself.
void VlcSession::watchCut()
{
    if (!m_loaded || !m_cutFeed || m_model.state() != MediaPlayer::Playing) {
        m_guardTimer.stop();
        return;
    }
    switch (m_guard.sample(m_guardSince.elapsed(), engineCounts())) {
    case LiveCutGuard::Verdict::Watching: return;
    case LiveCutGuard::Verdict::Passed: m_guardTimer.stop(); return;
    case LiveCutGuard::Verdict::Failed: break;
    }
    m_guardTimer.stop();
    m_uncut.insert(m_engineAddress);
    m_engine->live.cancel();
    m_loaded = false;
    m_cutFeed = false;
    m_openingTimer.stop();
    m_model.setState(MediaPlayer::Transitioning);
    play();
}

void VlcSession::applyAudio()
{
    if (!m_loaded)
        return;
    libvlc_audio_set_volume(player(), m_model.volume());
    libvlc_audio_set_mute(player(), m_muted ? 1 : 0);
}

// Engine thread: copy what is needed and pass it on, under the tag of the load
// in play. The session outlives every call of this function (the subscription is
// detached before it dies).
void VlcSession::onEngineEvent(const libvlc_event_t* event, void* data)
{
    auto* session = static_cast<VlcSession*>(data);
    EngineEvent kind;
    float value = 0;
    switch (event->type) {
    case libvlc_MediaPlayerOpening: kind = EngineEvent::Opening; break;
    case libvlc_MediaPlayerBuffering:
        kind = EngineEvent::Buffering;
        value = event->u.media_player_buffering.new_cache;
        break;
    case libvlc_MediaPlayerPlaying: kind = EngineEvent::Playing; break;
    case libvlc_MediaPlayerPaused: kind = EngineEvent::Paused; break;
    case libvlc_MediaPlayerEndReached: kind = EngineEvent::EndReached; break;
    case libvlc_MediaPlayerEncounteredError: kind = EngineEvent::Error; break;
    case libvlc_MediaPlayerVout:
        kind = EngineEvent::Video;
        value = float(event->u.media_player_vout.new_count);
        break;
    default: return;
    }
    Tag tag;
    {
        const std::lock_guard lock(session->m_tagMutex);
        tag = session->m_tag;
    }
    session->post(tag.generation, tag.attempt, kind, value);
    // The player holds one address: its end is the end of the list.
    if (kind == EngineEvent::EndReached)
        session->post(tag.generation, tag.attempt, EngineEvent::ListEnded, 0);
}

void VlcSession::postEngineEvent(quint64 generation, EngineEvent event, float value)
{
    post(generation, m_attempt.load(), event, value);
}

void VlcSession::post(quint64 generation, quint64 attempt, EngineEvent event, float value)
{
    const bool progress = event == EngineEvent::Buffering;
    if (m_queue.push({generation, attempt, int(event), value, progress}))
        QMetaObject::invokeMethod(
            this, [this] { takeEngineEvents(); }, Qt::QueuedConnection);
}

void VlcSession::takeEngineEvents()
{
    for (const VlcEventQueue::Event& event : m_queue.take()) {
        // Read for each event: a slot watching the model may set a new address
        // while an event is handled.
        if (event.generation == m_model.generation() && event.attempt == m_attempt.load())
            handle(EngineEvent(event.type), event.value);
    }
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
        if (m_cutFeed && !m_guarded) {
            m_guarded = true;
            m_guard.start(engineCounts());
            m_guardSince.start();
            m_guardTimer.start();
        }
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
    const bool already = m_model.state() == MediaPlayer::Stopped;
    m_model.setState(MediaPlayer::Stopped);
    m_model.setShowsVideo(false);
    if (already)
        return;
    const bool live = isLiveAddress(m_model.address());
    if (live && (m_played || m_reconnects > 0)) {
        // Dropped, or an attempt to reopen it failed.
        if (m_played && m_clock->now() - m_playingSince >= SteadyPlayMs)
            m_reconnects = 0;
        if (m_reconnects < ReconnectTries) {
            ++m_reconnects;
            m_status.setReconnect(m_reconnects, ReconnectTries);
            m_reconnectCall = m_clock->callAfter(reconnectPauseMs(m_reconnects), [this] { reconnect(); });
            return;
        }
        m_status.setReconnect(0, 0);
        m_status.setFailure(PlayerStatus::Failure::Unavailable);
        clearPicture();
        return;
    }
    // A file that is no clip opens, "plays" and ends at once, without a track.
    if (!m_played || !foundTracks())
        failed();
}

bool VlcSession::playItemsFound()
{
    if (!m_loaded || m_entries.isEmpty())
        return false;
    const Vlc::Media media(libvlc_media_player_get_media(player()));
    libvlc_media_list_t* items = media ? libvlc_media_subitems(media.get()) : nullptr;
    if (!items)
        return false;
    QStringList known;
    for (const QStringList& entry : std::as_const(m_entries))
        known << entry;
    QList<QStringList> found;
    libvlc_media_list_lock(items);
    for (int i = 0; i < libvlc_media_list_count(items); ++i) {
        const Vlc::Media item(libvlc_media_list_item_at_index(items, i));
        char* mrl = item ? libvlc_media_get_mrl(item.get()) : nullptr;
        const QString address = QString::fromUtf8(mrl);
        libvlc_free(mrl);
        // An item already among the entries (the playlist itself, say) would
        // go round for ever.
        if (!address.isEmpty() && !known.contains(address)) {
            known << address;
            found << QStringList{address};
        }
    }
    libvlc_media_list_unlock(items);
    libvlc_media_list_release(items);
    if (found.isEmpty())
        return false;
    for (qsizetype i = 0; i < found.size(); ++i)
        m_entries.insert(m_entry + 1 + i, found[i]);
    return advance(true);
}

bool VlcSession::foundTracks() const
{
    // Without the engine's media nothing tells otherwise.
    if (!m_loaded)
        return true;
    const Vlc::Media media(libvlc_media_player_get_media(player()));
    if (!media)
        return true;
    libvlc_media_track_t** tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media.get(), &tracks);
    if (tracks)
        libvlc_media_tracks_release(tracks, count);
    return count > 0;
}

// The address of the model again, in the same generation.
void VlcSession::reconnect()
{
    m_reconnectCall = 0;
    dropLoad();
    m_model.setState(MediaPlayer::Transitioning);
    startAddress();
}

// The address ended without playing: the status line says why, for an http
// address once the server has been asked for it (whether it answers, and whether
// it has the file).
void VlcSession::failed()
{
    clearPicture();
    const QString url = m_model.address();
    if (isLiveAddress(url) || !url.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        m_status.setFailure(PlayerStatus::Failure::Unavailable);
        return;
    }
    if (!m_check) {
        m_check = new HttpStatusCheck(this);
        connect(m_check, &HttpStatusCheck::answered, this, [this](HttpStatusCheck::Answer answer) {
            if (m_status.failure() != PlayerStatus::Failure::Checking)
                return;
            using Failure = PlayerStatus::Failure;
            switch (answer) {
            case HttpStatusCheck::Answer::Missing: m_status.setFailure(Failure::NotFound); break;
            // The server gives the file, so the engine could not make sense of it.
            case HttpStatusCheck::Answer::Present: m_status.setFailure(Failure::Unplayable); break;
            case HttpStatusCheck::Answer::Unreachable: m_status.setFailure(Failure::Unreachable); break;
            case HttpStatusCheck::Answer::NoAnswer: m_status.setFailure(Failure::NoAnswer); break;
            case HttpStatusCheck::Answer::NoSuchHost: m_status.setFailure(Failure::HostNotFound); break;
            case HttpStatusCheck::Answer::Other: m_status.setFailure(Failure::Unavailable); break;
            }
        });
    }
    m_status.setFailure(PlayerStatus::Failure::Checking);
    m_check->check(url);
}
