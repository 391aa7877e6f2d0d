#include "playback/VlcSession.h"

#include "playback/MediaPlayer.h"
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
};
const libvlc_event_e kListPlayerEvents[] = {
    libvlc_MediaListPlayerPlayed,
    libvlc_MediaListPlayerStopped,
};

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
    Load(VlcSession* session, quint64 generation)
        : session(session), generation(generation)
    {
    }
    VlcSession* session;
    quint64 generation;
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
{
}

// The address's engine objects go first (see the members' order): once they are
// released no engine thread can reach this object; events already queued for it
// are dropped with it.
VlcSession::~VlcSession() = default;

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
    m_load.reset();
    m_model.startLoad(url, url.isEmpty() ? MediaPlayer::Stopped : MediaPlayer::Transitioning);
    play();
}

void VlcSession::close()
{
    m_load.reset();
    m_model.startLoad(QString(), MediaPlayer::Stopped);
}

void VlcSession::stop()
{
    m_load.reset();
    m_model.startLoad(m_model.address(), MediaPlayer::Stopped);
}

void VlcSession::togglePause()
{
    if (!m_load || m_model.state() == MediaPlayer::Stopped) {
        // After a stop or the end the address plays again from its start.
        if (!m_model.address().isEmpty())
            setURL(m_model.address());
        return;
    }
    libvlc_media_list_player_set_pause(m_load->listPlayer.get(), m_model.state() == MediaPlayer::Paused ? 0 : 1);
}

void VlcSession::seek(double position)
{
    if (m_load && libvlc_media_player_is_seekable(m_load->player.get()))
        libvlc_media_player_set_position(m_load->player.get(), float(position));
}

void VlcSession::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
    applyAudio();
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
    return {qMax<qint64>(0, libvlc_media_player_get_time(player)), qMax<qint64>(0, libvlc_media_player_get_length(player)),
            libvlc_media_player_is_seekable(player) != 0};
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
    const QString url = m_model.address();
    if (url.isEmpty() || (!hasEngine() && !m_engine->failed))
        return;
    libvlc_instance_t* instance = m_engine->instance.get();
    Vlc::Media media;
    if (instance) {
        media.reset(hasScheme(url)
                        ? libvlc_media_new_location(instance, url.toUtf8().constData())
                        : libvlc_media_new_path(instance, QDir::toNativeSeparators(url).toUtf8().constData()));
    }
    auto load = std::make_unique<Load>(this, m_model.generation());
    if (media) {
        load->list.reset(libvlc_media_list_new(instance));
        load->player.reset(libvlc_media_player_new(instance));
        load->listPlayer.reset(libvlc_media_list_player_new(instance));
    }
    if (!load->list || !load->player || !load->listPlayer || libvlc_media_list_add_media(load->list.get(), media.get()) != 0) {
        m_model.setState(MediaPlayer::Stopped);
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
    libvlc_media_list_player_play(m_load->listPlayer.get());
}

void VlcSession::applyAudio()
{
    if (!m_load)
        return;
    libvlc_audio_set_volume(m_load->player.get(), m_volume);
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
    default: return;
    }
    load->session->postEngineEvent(load->generation, kind, value);
}

void VlcSession::postEngineEvent(quint64 generation, EngineEvent event, float value)
{
    const bool progress = event == EngineEvent::Buffering;
    if (m_queue.push({generation, int(event), value, progress}))
        QMetaObject::invokeMethod(this, [this] { takeEngineEvents(); }, Qt::QueuedConnection);
}

void VlcSession::takeEngineEvents()
{
    for (const VlcEventQueue::Event& event : m_queue.take()) {
        // Read for each event: a slot watching the model may set a new address
        // while an event is handled.
        if (event.generation == m_model.generation())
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
        emit buffering(percent);
        if (percent < 100 && m_model.state() == MediaPlayer::Transitioning)
            m_model.setState(MediaPlayer::Buffering);
        break;
    }
    case EngineEvent::Playing:
        applyAudio();  // the audio output may be new with this entry
        m_model.setState(MediaPlayer::Playing);
        break;
    case EngineEvent::Paused:
        m_model.setState(MediaPlayer::Paused);
        break;
    case EngineEvent::EndReached:
        // The list player decides next: the following entry of a playlist, or
        // the end (reported by ListEnded, which may come first).
        if (m_model.state() != MediaPlayer::Stopped)
            m_model.setState(MediaPlayer::Transitioning);
        break;
    case EngineEvent::Error:
        // The list player does not go on after a failed entry.
    case EngineEvent::ListEnded:
        m_model.setState(MediaPlayer::Stopped);
        break;
    }
}
