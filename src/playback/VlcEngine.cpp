#include "playback/VlcEngine.h"

#include "playback/VlcHandles.h"
#include "playback/VlcInstanceMaker.h"
#include "playback/VlcLiveMedia.h"
#include "playback/VlcVideoSurface.h"

#include <QDir>
#include <QObject>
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

// An address with a scheme ("http://", "mms://", "file://") goes to the engine as
// it is; anything else is a local path.
bool hasScheme(const QString& url)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(url).hasMatch();
}

}  // namespace

struct VlcEngine::Handles {
    Handles(QObject& receiver, VlcEngine* engine)
        : maker(&receiver, [engine](Vlc::Instance made) {
            engine->m_handles->instance = std::move(made);
            engine->instanceMade();
        })
    {
    }
    Vlc::Instance instance;
    bool failed = false;
    // The live streams fetched for the engine; it outlives the player, which
    // may open their media until it is released.
    VlcLiveMedia live{"Vimora/" VIMORA_VERSION};
    // The one player of the session and its video output. The subscription
    // comes after the player, so it is detached before the player is released
    // and no callback runs while it stops.
    Vlc::Player player;
    std::optional<Vlc::Subscription> events;
    VlcInstanceMaker maker;  // last: waited for before the instance goes
};

VlcEngine::VlcEngine(QObject& receiver, const QStringList& extraArguments, Made made, Happened happened)
    : m_receiver(receiver)
    , m_extraArguments(extraArguments)
    , m_made(std::move(made))
    , m_happened(std::move(happened))
    , m_handles(std::make_unique<Handles>(receiver, this))
{
}

VlcEngine::~VlcEngine()
{
    m_handles->events.reset();
    m_handles->live.cancel();
    m_handles->player.reset();
}

void VlcEngine::start()
{
    if (m_handles->maker.started())
        return;
    VlcVideoSurface::quietAudioErrors();
    std::vector<QByteArray> arguments(std::begin(kEngineArguments), std::end(kEngineArguments));
    for (const QString& argument : m_extraArguments)
        arguments.push_back(argument.toUtf8());
    m_handles->maker.start(std::move(arguments));
}

void VlcEngine::instanceMade()
{
    if (m_handles->instance)
        m_handles->player.reset(libvlc_media_player_new(m_handles->instance.get()));
    m_handles->failed = !m_handles->player;
    if (m_handles->player) {
        m_handles->events.emplace(libvlc_media_player_event_manager(m_handles->player.get()), kPlayerEvents,
                                  &VlcEngine::onEngineEvent, this);
    }
    m_made();
}

bool VlcEngine::hasPlayer() const
{
    return m_handles->player != nullptr;
}

bool VlcEngine::failed() const
{
    return m_handles->failed;
}

bool VlcEngine::load(const QString& address, quint64 generation, VlcVideoSurface* surface)
{
    if (!hasPlayer() || address.isEmpty())
        return false;
    libvlc_instance_t* instance = m_handles->instance.get();
    const Vlc::Media media(
        hasScheme(address) ? libvlc_media_new_location(instance, address.toUtf8().constData())
                           : libvlc_media_new_path(instance, QDir::toNativeSeparators(address).toUtf8().constData()));
    return handOver(media.get(), generation, surface);
}

bool VlcEngine::loadLiveStream(quint64 generation, VlcVideoSurface* surface)
{
    if (!hasPlayer())
        return false;
    const Vlc::Media media = m_handles->live.media(m_handles->instance.get());
    return handOver(media.get(), generation, surface);
}

bool VlcEngine::handOver(libvlc_media_t* media, quint64 generation, VlcVideoSurface* surface)
{
    if (!media)
        return false;
    libvlc_media_player_t* player = m_handles->player.get();
    // Stops what the player played (its thread is joined here, so no event of it
    // comes later) and keeps its video output for this address.
    libvlc_media_player_set_media(player, media);
    {
        const std::lock_guard lock(m_tagMutex);
        m_tag = {generation, ++m_attempt};
    }
    if (surface)
        surface->attach(player);
    return true;
}

void VlcEngine::play()
{
    libvlc_media_player_play(m_handles->player.get());
}

void VlcEngine::forgetLoad()
{
    ++m_attempt;
}

void VlcEngine::openLive(const QString& address, std::function<void(LiveStream::Handling)> sorted)
{
    m_handles->live.open(QUrl(address), [this, sorted = std::move(sorted)](LiveStream::Handling handling) {
        QMetaObject::invokeMethod(
            &m_receiver, [sorted, handling] { sorted(handling); }, Qt::QueuedConnection);
    });
}

void VlcEngine::cancelLive()
{
    m_handles->live.cancel();
}

void VlcEngine::stop()
{
    m_handles->live.cancel();
    if (hasPlayer())
        libvlc_media_player_stop(m_handles->player.get());
}

void VlcEngine::setPaused(bool paused)
{
    libvlc_media_player_set_pause(m_handles->player.get(), paused ? 1 : 0);
}

void VlcEngine::seek(double position)
{
    if (libvlc_media_player_is_seekable(m_handles->player.get()))
        libvlc_media_player_set_position(m_handles->player.get(), float(position));
}

void VlcEngine::seekTo(qint64 timeMs)
{
    libvlc_media_player_set_time(m_handles->player.get(), timeMs);
}

void VlcEngine::setStretchToFit(bool on)
{
    if (hasPlayer())
        libvlc_video_set_scale(m_handles->player.get(), on ? 0.0f : 1.0f);
}

void VlcEngine::setAudio(int volume, bool muted)
{
    libvlc_audio_set_volume(m_handles->player.get(), volume);
    libvlc_audio_set_mute(m_handles->player.get(), muted ? 1 : 0);
}

MediaPlayer::Progress VlcEngine::position() const
{
    libvlc_media_player_t* player = m_handles->player.get();
    return {libvlc_media_player_get_time(player), libvlc_media_player_get_length(player),
            libvlc_media_player_is_seekable(player) != 0};
}

LiveCutGuard::Counts VlcEngine::counts() const
{
    libvlc_media_player_t* player = m_handles->player.get();
    LiveCutGuard::Counts counts;
    const Vlc::Media media(libvlc_media_player_get_media(player));
    libvlc_media_stats_t stats{};
    if (media && libvlc_media_get_stats(media.get(), &stats)) {
        counts.shownPictures = stats.i_displayed_pictures;
        counts.latePictures = stats.i_lost_pictures;
        counts.playedSound = stats.i_played_abuffers;
        counts.lateSound = stats.i_lost_abuffers;
        counts.hasVideo = stats.i_decoded_video > 0;
    }
    counts.hasVideo = counts.hasVideo || libvlc_video_get_track_count(player) > 0;
    return counts;
}

QStringList VlcEngine::itemsFound() const
{
    const Vlc::Media media(libvlc_media_player_get_media(m_handles->player.get()));
    libvlc_media_list_t* items = media ? libvlc_media_subitems(media.get()) : nullptr;
    if (!items)
        return {};
    QStringList found;
    libvlc_media_list_lock(items);
    for (int i = 0; i < libvlc_media_list_count(items); ++i) {
        const Vlc::Media item(libvlc_media_list_item_at_index(items, i));
        char* mrl = item ? libvlc_media_get_mrl(item.get()) : nullptr;
        found << QString::fromUtf8(mrl);
        libvlc_free(mrl);
    }
    libvlc_media_list_unlock(items);
    libvlc_media_list_release(items);
    return found;
}

bool VlcEngine::foundTracks() const
{
    const Vlc::Media media(libvlc_media_player_get_media(m_handles->player.get()));
    // Without the engine's media nothing tells otherwise.
    if (!media)
        return true;
    libvlc_media_track_t** tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media.get(), &tracks);
    if (tracks)
        libvlc_media_tracks_release(tracks, count);
    return count > 0;
}

// Engine thread: copy what is needed and pass it on, under the tag of the load
// in play. The engine outlives every call of this function (the subscription
// is detached before it dies).
void VlcEngine::onEngineEvent(const libvlc_event_t* event, void* data)
{
    auto* engine = static_cast<VlcEngine*>(data);
    Event kind;
    float value = 0;
    switch (event->type) {
    case libvlc_MediaPlayerOpening: kind = Event::Opening; break;
    case libvlc_MediaPlayerBuffering:
        kind = Event::Buffering;
        value = event->u.media_player_buffering.new_cache;
        break;
    case libvlc_MediaPlayerPlaying: kind = Event::Playing; break;
    case libvlc_MediaPlayerPaused: kind = Event::Paused; break;
    case libvlc_MediaPlayerEndReached: kind = Event::EndReached; break;
    case libvlc_MediaPlayerEncounteredError: kind = Event::Error; break;
    case libvlc_MediaPlayerVout:
        kind = Event::Video;
        value = float(event->u.media_player_vout.new_count);
        break;
    default: return;
    }
    Tag tag;
    {
        const std::lock_guard lock(engine->m_tagMutex);
        tag = engine->m_tag;
    }
    engine->post(tag, kind, value);
    // The player holds one address: its end is the end of the list.
    if (kind == Event::EndReached)
        engine->post(tag, Event::ListEnded, 0);
}

void VlcEngine::post(quint64 generation, Event event, float value)
{
    post(Tag{generation, m_attempt.load()}, event, value);
}

void VlcEngine::post(const Tag& tag, Event event, float value)
{
    const bool progress = event == Event::Buffering;
    if (m_queue.push({tag.generation, tag.attempt, int(event), value, progress}))
        QMetaObject::invokeMethod(
            &m_receiver, [this] { takeEvents(); }, Qt::QueuedConnection);
}

void VlcEngine::takeEvents()
{
    for (const VlcEventQueue::Event& event : m_queue.take()) {
        // Read for each event: handling one may drop the load.
        if (event.attempt == m_attempt.load())
            m_happened(event.generation, Event(event.type), event.value);
    }
}
