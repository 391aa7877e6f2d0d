/*
 * Implements MediaPlayer by passing calls on to a VlcSession, and for volume and mute to the
 * view's control bar as well. The session is built first, on the writable model, and the view
 * reads it and the model; the engine starts only when the view emits mapped. Each call that
 * touches the view checks it first, as its window may have deleted it.
 */
#include "playback/VlcMediaPlayer.h"

#include "playback/PlayerControlBar.h"
#include "playback/VlcPlayerView.h"
#include "playback/VlcSession.h"

VlcMediaPlayer::VlcMediaPlayer(const QStringList& extraArguments, QObject* parent)
    : MediaPlayer(parent)
    , m_session(std::make_unique<VlcSession>(writableModel(), extraArguments))
    , m_view(new VlcPlayerView(*m_session, model()))
{
    // The view emits mapped queued, after its window's first expose, so the window shows before
    // the engine loads.
    connect(m_view, &VlcPlayerView::mapped, m_session.get(), &VlcSession::startEngine);
}

VlcMediaPlayer::~VlcMediaPlayer()
{
    // The session ends the engine while the video window still exists; a view already deleted
    // leaves a null pointer, and deleting it does nothing.
    m_session.reset();
    delete m_view;
}

QWidget* VlcMediaPlayer::view() const
{
    return m_view;
}

void VlcMediaPlayer::setURL(const QString& url)
{
    m_session->setURL(url);
}

void VlcMediaPlayer::close()
{
    m_session->close();
}

void VlcMediaPlayer::stop()
{
    m_session->stop();
}

MediaPlayer::Progress VlcMediaPlayer::progress() const
{
    return m_session->progress();
}

void VlcMediaPlayer::seekTo(qint64 timeMs)
{
    m_session->seekTo(timeMs);
}

bool VlcMediaPlayer::setFullScreen(bool on)
{
    return m_view && m_view->setFullScreen(on);
}

bool VlcMediaPlayer::fullScreen() const
{
    return m_view && m_view->fullScreen();
}

void VlcMediaPlayer::setStretchToFit(bool on)
{
    m_session->setStretchToFit(on);
}

bool VlcMediaPlayer::stretchToFit() const
{
    return m_session->stretchToFit();
}

void VlcMediaPlayer::setEnableContextMenu(bool on)
{
    if (m_view)
        m_view->setEnableContextMenu(on);
}

bool VlcMediaPlayer::enableContextMenu() const
{
    return m_view && m_view->enableContextMenu();
}

void VlcMediaPlayer::togglePause()
{
    m_session->togglePause();
}

// The bar passes what it is set to on to the session; without a view the
// session is set directly.
void VlcMediaPlayer::setMute(bool on)
{
    if (m_view)
        m_view->controlBar()->setMuted(on);
    m_session->setMuted(on);
}

bool VlcMediaPlayer::mute() const
{
    return m_session->isMuted();
}

void VlcMediaPlayer::setVolume(int volume)
{
    // Out of range values are clamped before bar and session see them: 150 sets 100, -5 sets 0.
    const int bounded = qBound(0, volume, 100);
    if (m_view)
        m_view->controlBar()->setVolume(bounded);
    m_session->setVolume(bounded);
}

int VlcMediaPlayer::volume() const
{
    return m_session->volume();
}

void VlcMediaPlayer::showNotice(const QString& text)
{
    m_session->showNotice(text);
}
