#include "playback/VlcMediaPlayer.h"

#include "playback/PlayerControlBar.h"
#include "playback/VlcVideoSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <vector>

#include <vlc/vlc.h>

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

// One address in the engine: the player, the list player driving it and the list.
// Its generation goes with every event it raises.
struct VlcMediaPlayer::Session {
    VlcMediaPlayer* owner = nullptr;
    quint64 generation = 0;
    libvlc_media_player_t* player = nullptr;
    libvlc_media_list_player_t* listPlayer = nullptr;
    libvlc_media_list_t* list = nullptr;
};

VlcMediaPlayer::VlcMediaPlayer(QWidget* parent)
    : VlcMediaPlayer(QStringList(), parent)
{
}

VlcMediaPlayer::VlcMediaPlayer(const QStringList& extraArguments, QWidget* parent)
    : MediaPlayer(parent)
    , m_extraArguments(extraArguments)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    m_surface = new VlcVideoSurface(this);
    m_surface->installEventFilter(this);

    m_bar = new PlayerControlBar(this);
    m_bar->setVolume(m_volume);
    m_bar->setMuted(m_muted);
    connect(m_bar, &PlayerControlBar::playPauseClicked, this, &VlcMediaPlayer::togglePlayPause);
    connect(m_bar, &PlayerControlBar::stopClicked, this, &VlcMediaPlayer::stopByUser);
    connect(m_bar, &PlayerControlBar::volumeChanged, this, &VlcMediaPlayer::setVolume);
    connect(m_bar, &PlayerControlBar::muteToggled, this, &VlcMediaPlayer::setMuted);
    connect(m_bar, &PlayerControlBar::seekRequested, this, [this](double position) {
        if (m_session && libvlc_media_player_is_seekable(m_session->player))
            libvlc_media_player_set_position(m_session->player, float(position));
    });

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("playerMenu"));
    m_playPauseAction = m_menu->addAction(tr("Play"), this, &VlcMediaPlayer::togglePlayPause);
    m_menu->addAction(tr("Stop"), this, &VlcMediaPlayer::stopByUser);
    m_muteAction = m_menu->addAction(tr("Mute"));
    m_muteAction->setCheckable(true);
    connect(m_muteAction, &QAction::toggled, this, &VlcMediaPlayer::setMuted);
    m_menu->addSeparator();
    m_fullScreenAction = m_menu->addAction(tr("Full Screen"));
    m_fullScreenAction->setCheckable(true);
    connect(m_fullScreenAction, &QAction::triggered, this,
            [this](bool on) { setFullScreen(on); });
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        const bool running = m_state == Playing || m_state == Buffering;
        m_playPauseAction->setText(running ? tr("Pause") : tr("Play"));
        m_fullScreenAction->setEnabled(isLoaded());
        m_fullScreenAction->setChecked(m_fullScreen);
        const QSignalBlocker block(m_muteAction);
        m_muteAction->setChecked(m_muted);
    });

    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(250);
    connect(m_progressTimer, &QTimer::timeout, this, &VlcMediaPlayer::updateProgress);

    layoutChildren();
}

VlcMediaPlayer::~VlcMediaPlayer()
{
    // The engine goes first, while this object and its video window still exist:
    // once endSession() returns no engine thread can reach this object any more.
    // Ending the session also brings a full-screen video window back among our
    // children, so it is deleted with them.
    endSession();
    if (m_engine)
        libvlc_release(m_engine);
}

void VlcMediaPlayer::setURL(const QString& url)
{
    m_url = url;
    endSession();
    if (url.isEmpty()) {
        setState(Stopped);
        return;
    }
    setState(Transitioning);
    if (m_engine) {
        startSession();
        return;
    }
    // The first address waits for the event loop, so the window shows before the
    // engine loads; a later address set meanwhile simply replaces it.
    if (!m_startPending) {
        m_startPending = true;
        QTimer::singleShot(0, this, [this] {
            m_startPending = false;
            if (!m_url.isEmpty() && !m_session)
                startSession();
        });
    }
}

QString VlcMediaPlayer::URL() const
{
    return m_url;
}

void VlcMediaPlayer::close()
{
    m_url.clear();
    endSession();
    setState(Stopped);
}

int VlcMediaPlayer::playState() const
{
    return m_state;
}

bool VlcMediaPlayer::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return true;
    if (on) {
        if (!isLoaded())
            return false;
        // The video window itself becomes the full-screen window, so the engine
        // keeps drawing into the same native window.
        m_surface->setParent(nullptr, Qt::Window | Qt::FramelessWindowHint);
        m_surface->setWindowTitle(window()->windowTitle());
        m_surface->setFocusPolicy(Qt::StrongFocus);
        // The screen's size up front, for window managers that ignore the request.
        m_surface->setGeometry(screen()->geometry());
        m_surface->showFullScreen();
        m_surface->activateWindow();
        m_surface->setFocus();
    } else {
        m_surface->setParent(this);
        m_surface->setFocusPolicy(Qt::ClickFocus);
        m_surface->show();
        m_bar->raise();
    }
    m_fullScreen = on;
    layoutChildren();
    return true;
}

bool VlcMediaPlayer::fullScreen() const
{
    return m_fullScreen;
}

void VlcMediaPlayer::setStretchToFit(bool on)
{
    m_stretchToFit = on;
    if (m_session)
        libvlc_video_set_scale(m_session->player, on ? 0.0f : 1.0f);
}

bool VlcMediaPlayer::stretchToFit() const
{
    return m_stretchToFit;
}

void VlcMediaPlayer::setEnableContextMenu(bool on)
{
    m_contextMenuEnabled = on;
}

bool VlcMediaPlayer::enableContextMenu() const
{
    return m_contextMenuEnabled;
}

int VlcMediaPlayer::volume() const
{
    return m_volume;
}

bool VlcMediaPlayer::isMuted() const
{
    return m_muted;
}

qint64 VlcMediaPlayer::mediaLength() const
{
    if (!m_session)
        return 0;
    return qMax<qint64>(0, libvlc_media_player_get_length(m_session->player));
}

bool VlcMediaPlayer::isLoaded() const
{
    return m_session != nullptr;
}

QWidget* VlcMediaPlayer::videoSurface() const
{
    return m_surface;
}

void VlcMediaPlayer::resizeEvent(QResizeEvent* event)
{
    MediaPlayer::resizeEvent(event);
    layoutChildren();
}

bool VlcMediaPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_surface)
        return MediaPlayer::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ContextMenu:
        if (m_contextMenuEnabled)
            m_menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            setFullScreen(!m_fullScreen);
        return true;
    case QEvent::KeyPress:
        if (m_fullScreen && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            setFullScreen(false);
            return true;
        }
        break;
    case QEvent::Close:
        // The window manager closing the full-screen window means "leave full screen".
        if (m_fullScreen) {
            event->ignore();
            setFullScreen(false);
            return true;
        }
        break;
    default:
        break;
    }
    return MediaPlayer::eventFilter(watched, event);
}

// Engine thread: copy what is needed and queue it for the GUI thread. The session
// outlives every call of this function (its events are detached before it dies).
void VlcMediaPlayer::onEngineEvent(const libvlc_event_t* event, void* data)
{
    const auto* session = static_cast<const Session*>(data);
    VlcMediaPlayer* owner = session->owner;
    const quint64 generation = session->generation;
    const int type = event->type;
    const float cache =
        type == libvlc_MediaPlayerBuffering ? event->u.media_player_buffering.new_cache : 0.0f;
    QMetaObject::invokeMethod(
        owner, [owner, generation, type, cache] { owner->handleEngineEvent(generation, type, cache); },
        Qt::QueuedConnection);
}

void VlcMediaPlayer::handleEngineEvent(quint64 generation, int type, float cache)
{
    if (!m_session || m_session->generation != generation)
        return;  // an address that has been replaced or closed since
    switch (type) {
    case libvlc_MediaPlayerOpening:
        setState(Transitioning);
        break;
    case libvlc_MediaPlayerBuffering: {
        const int percent = int(cache);
        m_bar->setBuffering(percent);
        if (percent < 100 && m_state == Transitioning)
            setState(Buffering);
        break;
    }
    case libvlc_MediaPlayerPlaying:
        m_bar->setBuffering(-1);
        applyAudio();  // the audio output may be new with this entry
        setState(Playing);
        break;
    case libvlc_MediaPlayerPaused:
        setState(Paused);
        break;
    case libvlc_MediaPlayerEndReached:
        // The list player decides next: the following entry of a playlist, or
        // the end (reported by MediaListPlayerPlayed, which may come first).
        if (m_state != Stopped)
            setState(Transitioning);
        break;
    case libvlc_MediaPlayerEncounteredError:
        // The list player does not go on after a failed entry.
        setState(Stopped);
        break;
    case libvlc_MediaListPlayerPlayed:
    case libvlc_MediaListPlayerStopped:
        setState(Stopped);
        break;
    default:
        break;
    }
}

bool VlcMediaPlayer::ensureEngine()
{
    if (m_engine || m_engineFailed)
        return m_engine != nullptr;
    VlcVideoSurface::quietAudioErrors();
    std::vector<QByteArray> storage;
    for (const char* argument : kEngineArguments)
        storage.emplace_back(argument);
    for (const QString& argument : m_extraArguments)
        storage.push_back(argument.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& argument : storage)
        argv.push_back(argument.constData());
    m_engine = libvlc_new(int(argv.size()), argv.data());
    if (!m_engine) {
        // No engine (broken installation): the player stays silent and stopped.
        m_engineFailed = true;
        return false;
    }
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    const QByteArray agent = name + '/' + QCoreApplication::applicationVersion().toUtf8();
    libvlc_set_user_agent(m_engine, name.constData(), agent.constData());
    return true;
}

void VlcMediaPlayer::startSession()
{
    endSession();
    if (!ensureEngine()) {
        setState(Stopped);
        return;
    }
    const QByteArray address = m_url.toUtf8();
    libvlc_media_t* media = hasScheme(m_url)
        ? libvlc_media_new_location(m_engine, address.constData())
        : libvlc_media_new_path(m_engine, QDir::toNativeSeparators(m_url).toUtf8().constData());
    if (!media) {
        setState(Stopped);
        return;
    }
    auto session = std::make_unique<Session>();
    session->owner = this;
    session->generation = ++m_generation;
    session->list = libvlc_media_list_new(m_engine);
    libvlc_media_list_add_media(session->list, media);
    libvlc_media_release(media);
    session->player = libvlc_media_player_new(m_engine);
    session->listPlayer = libvlc_media_list_player_new(m_engine);
    if (!session->list || !session->player || !session->listPlayer) {
        if (session->listPlayer)
            libvlc_media_list_player_release(session->listPlayer);
        if (session->player)
            libvlc_media_player_release(session->player);
        if (session->list)
            libvlc_media_list_release(session->list);
        setState(Stopped);
        return;
    }
    libvlc_media_list_player_set_media_player(session->listPlayer, session->player);
    libvlc_media_list_player_set_media_list(session->listPlayer, session->list);

    m_surface->attach(session->player);
    libvlc_video_set_scale(session->player, m_stretchToFit ? 0.0f : 1.0f);

    libvlc_event_manager_t* events = libvlc_media_player_event_manager(session->player);
    for (libvlc_event_e type : kPlayerEvents)
        libvlc_event_attach(events, type, &VlcMediaPlayer::onEngineEvent, session.get());
    events = libvlc_media_list_player_event_manager(session->listPlayer);
    for (libvlc_event_e type : kListPlayerEvents)
        libvlc_event_attach(events, type, &VlcMediaPlayer::onEngineEvent, session.get());

    m_session = std::move(session);
    applyAudio();
    setState(Transitioning);
    libvlc_media_list_player_play(m_session->listPlayer);
    m_progressTimer->start();
}

void VlcMediaPlayer::endSession()
{
    if (!m_session)
        return;
    const std::unique_ptr<Session> session = std::move(m_session);
    m_progressTimer->stop();
    // Detaching waits for a callback running on an engine thread to return, so
    // after this no event of the session can be raised; events already queued
    // carry its generation and are dropped.
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(session->player);
    for (libvlc_event_e type : kPlayerEvents)
        libvlc_event_detach(events, type, &VlcMediaPlayer::onEngineEvent, session.get());
    events = libvlc_media_list_player_event_manager(session->listPlayer);
    for (libvlc_event_e type : kListPlayerEvents)
        libvlc_event_detach(events, type, &VlcMediaPlayer::onEngineEvent, session.get());

    libvlc_media_list_player_stop(session->listPlayer);
    libvlc_media_list_player_release(session->listPlayer);
    libvlc_media_player_stop(session->player);
    libvlc_media_player_release(session->player);
    libvlc_media_list_release(session->list);

    if (m_fullScreen)
        setFullScreen(false);
    m_bar->setBuffering(-1);
    m_bar->setProgress(0, 0, false);
}

void VlcMediaPlayer::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_bar->setPlaying(state == Playing || state == Buffering);
    if (state == Stopped)
        m_bar->setBuffering(-1);
    emit playStateChanged(state);
}

void VlcMediaPlayer::layoutChildren()
{
    const int barTop = qMax(0, height() - PlayerControlBar::BarHeight);
    m_bar->setGeometry(0, barTop, width(), PlayerControlBar::BarHeight);
    if (!m_fullScreen)
        m_surface->setGeometry(0, 0, width(), barTop);
}

void VlcMediaPlayer::updateProgress()
{
    if (!m_session)
        return;
    libvlc_media_player_t* player = m_session->player;
    m_bar->setProgress(libvlc_media_player_get_time(player), libvlc_media_player_get_length(player),
                       libvlc_media_player_is_seekable(player));
}

void VlcMediaPlayer::applyAudio()
{
    if (!m_session)
        return;
    libvlc_audio_set_volume(m_session->player, m_volume);
    libvlc_audio_set_mute(m_session->player, m_muted ? 1 : 0);
}

void VlcMediaPlayer::togglePlayPause()
{
    if (!m_session || m_state == Stopped) {
        // After a stop or the end the address plays again from its start.
        if (!m_url.isEmpty() && !m_startPending)
            startSession();
        return;
    }
    if (m_state == Paused)
        libvlc_media_list_player_set_pause(m_session->listPlayer, 0);
    else
        libvlc_media_list_player_set_pause(m_session->listPlayer, 1);
}

void VlcMediaPlayer::stopByUser()
{
    endSession();
    setState(Stopped);
}

void VlcMediaPlayer::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
    m_bar->setVolume(m_volume);
    applyAudio();
}

void VlcMediaPlayer::setMuted(bool muted)
{
    m_muted = muted;
    m_bar->setMuted(muted);
    applyAudio();
}
