#include "playback/VlcSession.h"

#include "playback/AsxPlaylist.h"
#include "playback/EngineClock.h"
#include "playback/HttpStatusCheck.h"
#include "playback/MediaPlayer.h"
#include "playback/PlaylistResolver.h"
#include "playback/VlcHandles.h"
#include "playback/VlcInstanceMaker.h"
#include "playback/VlcVideoSurface.h"

#include <QDir>
#include <QRegularExpression>
#include <optional>

namespace {

// Engine options for an embedded player that never talks to the user by itself:
// no dialogs, no title or on-screen text over the video, no console output, no
// scripts, and no subtitle files looked up next to the media.
const char* const kEngineArguments[] = {
    "--quiet",
    "--no-interact",
    "--no-video-title-show",
    "--no-osd",
    "--no-stats",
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
    libvlc_MediaPlayerOpening, libvlc_MediaPlayerBuffering, libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,  libvlc_MediaPlayerEndReached, libvlc_MediaPlayerEncounteredError,
    libvlc_MediaPlayerVout,
};
const libvlc_event_e kListPlayerEvents[] = {
    libvlc_MediaListPlayerPlayed,
    libvlc_MediaListPlayerStopped,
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
            session->m_engine->failed = !session->m_engine->instance;
            session->playPendingAddress();
        })
    {
    }
    Vlc::Instance instance;
    bool failed = false;
    VlcInstanceMaker maker;  // last: waited for before the instance goes
};

// One address in the engine. The first two members are what the engine's
// callbacks are given; the subscriptions come last, so they are detached before
// the players are released and no callback runs while they stop.
struct VlcSession::Load {
    Load(VlcSession* session, quint64 generation, quint64 attempt)
        : session(session), generation(generation), attempt(attempt)
    {
    }
    VlcSession* session;
    quint64 generation;
    quint64 attempt;
    Vlc::MediaList list;
    Vlc::Player player;
    Vlc::ListPlayer listPlayer;
    std::optional<Vlc::Subscription> playerEvents;
    std::optional<Vlc::Subscription> listEvents;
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
    connect(&m_model, &PlayerModel::presentationChanged, &m_status,
            [this] { m_status.setTitle(m_model.title()); });
    m_openingTimer.setSingleShot(true);
    m_openingTimer.setInterval(kOpeningTimeoutMs);
    connect(&m_openingTimer, &QTimer::timeout, this, [this] {
        const int state = m_model.state();
        if (m_load && (state == MediaPlayer::Transitioning || state == MediaPlayer::Buffering))
            handle(EngineEvent::Error, 0);
    });
}

// The address's engine objects go first (see the members' order): once they are
// released no engine thread can reach this object; events already queued for it
// are dropped with it.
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
    return m_engine->instance != nullptr;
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
        m_resolver = std::make_unique<PlaylistResolver>();
        const quint64 generation = m_model.generation();
        connect(m_resolver.get(), &PlaylistResolver::resolved, this,
                [this, generation](const QList<QStringList>& entries) { entriesResolved(generation, entries); });
        m_resolver->resolve(url);
        return;
    }
    m_entries = {AsxPlaylist::addressesFor(url)};
    play();
}

void VlcSession::close()
{
    dropAddress();
    m_status.startAddress(QString(), false);
    m_model.startLoad(QString(), MediaPlayer::Stopped);
}

void VlcSession::stop()
{
    dropAddress();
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

void VlcSession::dropLoad()
{
    m_load.reset();
    // Events of the dropped load still queued are not taken for the next.
    ++m_attempt;
    m_played = false;
    m_openingTimer.stop();
    m_entries.clear();
    m_entry = m_alternative = 0;
    // It may be the one signalling now.
    if (m_resolver) {
        m_resolver->disconnect(this);
        m_resolver.release()->deleteLater();
    }
}

void VlcSession::entriesResolved(quint64 generation, const QList<QStringList>& entries)
{
    if (generation != m_model.generation() || m_model.state() != MediaPlayer::Transitioning)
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
    m_load.reset();
    m_openingTimer.stop();
    m_model.setState(MediaPlayer::Transitioning);
    play();
    return true;
}

void VlcSession::togglePause()
{
    if (!m_load || m_model.state() == MediaPlayer::Stopped) {
        // After a stop or the end the address plays again from its start, under
        // the same name.
        if (!m_model.address().isEmpty())
            load(m_model.address(), m_model.title());
        return;
    }
    libvlc_media_list_player_set_pause(m_load->listPlayer.get(), m_model.state() == MediaPlayer::Paused ? 0 : 1);
}

void VlcSession::seek(double position)
{
    if (m_load && libvlc_media_player_is_seekable(m_load->player.get()))
        libvlc_media_player_set_position(m_load->player.get(), float(position));
}

void VlcSession::seekTo(qint64 timeMs)
{
    if (m_load && progress().seekable)
        libvlc_media_player_set_time(m_load->player.get(), qMax<qint64>(0, timeMs));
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
    if (m_load)
        libvlc_video_set_scale(m_load->player.get(), on ? 0.0f : 1.0f);
}

VlcSession::Progress VlcSession::progress() const
{
    if (!m_load)
        return {};
    libvlc_media_player_t* player = m_load->player.get();
    return shownProgress(libvlc_media_player_get_time(player), libvlc_media_player_get_length(player),
                         libvlc_media_player_is_seekable(player) != 0,
                         // A stream, not a playlist: what a playlist names may be a recording.
                         isLiveAddress(m_engineAddress));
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
    if (!m_load && m_model.state() == MediaPlayer::Transitioning)
        play();
}

// Hands the model's address to the engine, if it exists; else the address waits
// for it. A failure of the engine ends in Stopped.
void VlcSession::play()
{
    if (m_load || m_entries.isEmpty() || (!hasEngine() && !m_engine->failed))
        return;
    const QString url = m_entries[m_entry].value(m_alternative);
    libvlc_instance_t* instance = m_engine->instance.get();
    Vlc::Media media;
    if (instance) {
        media.reset(hasScheme(url)
                        ? libvlc_media_new_location(instance, url.toUtf8().constData())
                        : libvlc_media_new_path(instance, QDir::toNativeSeparators(url).toUtf8().constData()));
    }
    m_engineAddress = url;
    auto load = std::make_unique<Load>(this, m_model.generation(), ++m_attempt);
    if (media) {
        load->list.reset(libvlc_media_list_new(instance));
        load->player.reset(libvlc_media_player_new(instance));
        load->listPlayer.reset(libvlc_media_list_player_new(instance));
    }
    if (url.isEmpty() || !load->list || !load->player || !load->listPlayer
        || libvlc_media_list_add_media(load->list.get(), media.get()) != 0) {
        if (!advance(false))
            finish();
        return;
    }
    libvlc_media_list_player_set_media_player(load->listPlayer.get(), load->player.get());
    libvlc_media_list_player_set_media_list(load->listPlayer.get(), load->list.get());
    if (m_surface)
        m_surface->attach(load->player.get());
    libvlc_video_set_scale(load->player.get(), m_stretchToFit ? 0.0f : 1.0f);
    load->playerEvents.emplace(libvlc_media_player_event_manager(load->player.get()), kPlayerEvents,
                               &VlcSession::onEngineEvent, load.get());
    load->listEvents.emplace(libvlc_media_list_player_event_manager(load->listPlayer.get()), kListPlayerEvents,
                             &VlcSession::onEngineEvent, load.get());
    m_load = std::move(load);
    applyAudio();
    m_buffered = 0;
    m_openingTimer.start();
    libvlc_media_list_player_play(m_load->listPlayer.get());
}

void VlcSession::applyAudio()
{
    if (!m_load)
        return;
    libvlc_audio_set_volume(m_load->player.get(), m_model.volume());
    libvlc_audio_set_mute(m_load->player.get(), m_muted ? 1 : 0);
}

// Engine thread: copy what is needed and pass it on. The load outlives every call
// of this function (its subscriptions are detached before it dies).
void VlcSession::onEngineEvent(const libvlc_event_t* event, void* data)
{
    const auto* load = static_cast<const Load*>(data);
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
    case libvlc_MediaListPlayerPlayed:
    case libvlc_MediaListPlayerStopped: kind = EngineEvent::ListEnded; break;
    case libvlc_MediaPlayerVout:
        kind = EngineEvent::Video;
        value = float(event->u.media_player_vout.new_count);
        break;
    default: return;
    }
    load->session->post(load->generation, load->attempt, kind, value);
}

void VlcSession::postEngineEvent(quint64 generation, EngineEvent event, float value)
{
    post(generation, m_attempt.load(), event, value);
}

void VlcSession::post(quint64 generation, quint64 attempt, EngineEvent event, float value)
{
    const bool progress = event == EngineEvent::Buffering;
    if (m_queue.push({generation, attempt, int(event), value, progress}))
        QMetaObject::invokeMethod(this, [this] { takeEngineEvents(); }, Qt::QueuedConnection);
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
    case EngineEvent::Opening:
        m_model.setState(MediaPlayer::Transitioning);
        break;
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
        if (!m_played)
            m_playingSince = m_clock->now();
        m_played = true;
        m_model.setState(MediaPlayer::Playing);
        m_status.setBuffering(-1);
        m_status.setReconnect(0, 0);
        break;
    case EngineEvent::Paused:
        m_model.setState(MediaPlayer::Paused);
        break;
    case EngineEvent::EndReached:
        // The next entry of a playlist; else the end, reported by ListEnded
        // (which may come first).
        if (m_model.state() != MediaPlayer::Stopped && advance(true))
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
    case EngineEvent::Video:
        m_model.setShowsVideo(value > 0);
        break;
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
        return;
    }
    // A file that is no clip opens, "plays" and ends at once, without a track.
    if (!m_played || !foundTracks())
        failed();
}

bool VlcSession::foundTracks() const
{
    // Without the engine's media nothing tells otherwise.
    if (!m_load)
        return true;
    const Vlc::Media media(libvlc_media_player_get_media(m_load->player.get()));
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
            case HttpStatusCheck::Answer::NoSuchHost: m_status.setFailure(Failure::HostNotFound); break;
            case HttpStatusCheck::Answer::Other: m_status.setFailure(Failure::Unavailable); break;
            }
        });
    }
    m_status.setFailure(PlayerStatus::Failure::Checking);
    m_check->check(url);
}
