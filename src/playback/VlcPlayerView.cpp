#include "playback/VlcPlayerView.h"

#include "playback/ElidedLabel.h"
#include "playback/FullScreenFrame.h"
#include "playback/FullScreenSign.h"
#include "playback/MediaPlayer.h"
#include "playback/PlayerControlBar.h"
#include "playback/VlcSession.h"
#include "playback/VlcVideoSurface.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>

VlcPlayerView::VlcPlayerView(VlcSession& session, const PlayerModel& model, QWidget* parent)
    : QWidget(parent)
    , m_session(&session)
    , m_model(model)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    m_surface = new VlcVideoSurface(this);
    m_surface->installEventFilter(this);
    m_session->setVideoSurface(m_surface);

    m_bar = new PlayerControlBar(this);
    m_bar->setVolume(m_session->volume());
    m_bar->setMuted(m_session->isMuted());
    connect(m_bar, &PlayerControlBar::playPauseClicked, this, [this] { m_session->togglePause(); });
    connect(m_bar, &PlayerControlBar::stopClicked, this, [this] { m_session->stop(); });
    connect(m_bar, &PlayerControlBar::seekRequested, this, [this](double position) { m_session->seek(position); });
    connect(m_bar, &PlayerControlBar::volumeChanged, this, [this](int volume) {
        m_session->setVolume(volume);
        tellInFullScreen(tr("Volume %1 %").arg(volume));
    });
    connect(m_bar, &PlayerControlBar::muteToggled, this, [this](bool muted) {
        m_session->setMuted(muted);
        tellInFullScreen(muted ? tr("Muted") : tr("Sound on"));
    });
    m_sign = new FullScreenSign(this);
    m_statusOverlay = new ElidedLabel(this);
    m_statusOverlay->setObjectName(QStringLiteral("statusOverlay"));
    m_statusOverlay->setAutoFillBackground(true);
    m_statusOverlay->setStyleSheet(
        QStringLiteral("QLabel { background: #202226; color: #e8e8e8; padding: 3px 8px; border: 1px solid #3a3c42; }"));
    m_statusOverlay->hide();
    connect(&session.status(), &PlayerStatus::textChanged, this, &VlcPlayerView::showStatus);
    buildMenu();

    // The bar's time and seek position follow the engine only while there is a
    // position to show.
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(250);
    connect(m_progressTimer, &QTimer::timeout, this, &VlcPlayerView::updateProgress);
    connect(&m_model, &PlayerModel::stateChanged, this, &VlcPlayerView::stateChanged);
    // What plays, by the name its caller gave it, beside the status line.
    const auto showTitle = [this] { m_bar->setTitle(m_model.address().isEmpty() ? QString() : m_model.title()); };
    connect(&m_model, &PlayerModel::presentationChanged, this, showTitle);
    connect(&m_model, &PlayerModel::changed, this, showTitle);
    showTitle();

    layoutChildren();
    showStatus();
}

QWidget* VlcPlayerView::statusOverlay() const
{
    return m_statusOverlay;
}

QWidget* VlcPlayerView::fullScreenSign() const
{
    return m_sign;
}

// The engine must stop drawing before the video window goes: a view that goes
// before its player closes the player. (When the player goes, its session has
// already ended the engine.) In full screen the video window is a child of the
// full-screen frame, and goes with it here.
VlcPlayerView::~VlcPlayerView()
{
    disconnect(&m_model, nullptr, this, nullptr);
    if (m_session)
        m_session->close();
    // The status line and the sign are the view's own, in full screen too.
    if (m_frame) {
        m_statusOverlay->setParent(this);
        m_sign->setParent(this);
    }
    delete m_frame;
}

void VlcPlayerView::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("playerMenu"));
    m_playPauseAction = m_menu->addAction(tr("Play"), this, [this] { m_session->togglePause(); });
    m_menu->addAction(tr("Stop"), this, [this] { m_session->stop(); });
    m_muteAction = m_menu->addAction(tr("Mute"));
    m_muteAction->setCheckable(true);
    connect(m_muteAction, &QAction::toggled, m_bar, &PlayerControlBar::setMuted);
    m_menu->addSeparator();
    m_fullScreenAction = m_menu->addAction(tr("Full Screen"));
    m_fullScreenAction->setCheckable(true);
    connect(m_fullScreenAction, &QAction::triggered, this, [this](bool on) { setFullScreen(on); });
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        const int state = m_model.state();
        const bool running = state == MediaPlayer::Playing || state == MediaPlayer::Buffering;
        m_playPauseAction->setText(running ? tr("Pause") : tr("Play"));
        m_fullScreenAction->setEnabled(m_session->isLoaded());
        m_fullScreenAction->setChecked(m_fullScreen);
        const QSignalBlocker block(m_muteAction);
        m_muteAction->setChecked(m_session->isMuted());
    });
}

bool VlcPlayerView::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return true;
    if (on) {
        if (!m_session->isLoaded())
            return false;
        // The video window moves, as a child, into a full-screen window of its
        // own, so the engine keeps drawing into the same native window.
        m_surface->setFocusPolicy(Qt::StrongFocus);
        m_frame = new FullScreenFrame(*this, *m_surface);
        connect(m_frame, &FullScreenFrame::leaveRequested, this, [this] { setFullScreen(false); });
        m_surface->setFocus();
        // The status line and the sign go with the video, over it.
        m_statusOverlay->setParent(m_frame);
        m_sign->setParent(m_frame);
        m_frame->installEventFilter(this);
    } else {
        m_surface->setFocusPolicy(Qt::ClickFocus);
        m_statusOverlay->setParent(this);
        m_sign->setParent(this);
        m_sign->hide();
        if (m_frame)
            m_frame->release(*this);
        m_frame = nullptr;
        m_bar->raise();
    }
    m_fullScreen = on;
    layoutChildren();
    showStatus();
    return true;
}

bool VlcPlayerView::tracksProgress() const
{
    return m_progressTimer->isActive();
}

void VlcPlayerView::tellInFullScreen(const QString& text)
{
    if (m_fullScreen)
        m_sign->tell(text);
}

void VlcPlayerView::stateChanged(int state)
{
    if (state == MediaPlayer::Paused)
        tellInFullScreen(tr("Paused"));
    else if (state == MediaPlayer::Playing && m_lastState == MediaPlayer::Paused)
        tellInFullScreen(tr("Playing"));
    m_lastState = state;
    const bool running = state == MediaPlayer::Playing || state == MediaPlayer::Buffering;
    m_bar->setPlaying(running);
    showStatus();
    if (state == MediaPlayer::Playing || state == MediaPlayer::Paused) {
        if (!m_progressTimer->isActive()) {
            updateProgress();
            m_progressTimer->start();
        }
        return;
    }
    m_progressTimer->stop();
    if (state == MediaPlayer::Stopped) {
        m_bar->setProgress(0, 0, false);
        // Stopped or closed: nothing is left to show in full screen.
        setFullScreen(false);
    }
}

bool VlcPlayerView::barInView() const
{
    if (m_fullScreen)
        return false;
    // Counted as seen while most of it lies inside the view's container: the
    // satellite picture's height leaves two of its pixels below the edge.
    const QWidget* box = parentWidget();
    if (!box)
        return true;
    const QRect bar = m_bar->geometry().translated(pos());
    return box->rect().intersected(bar).height() * 2 > bar.height();
}

void VlcPlayerView::showStatus()
{
    const QString text = m_session ? m_session->status().text() : QString();
    m_bar->setStatus(text);
    const int state = m_model.state();
    const bool picture = state == MediaPlayer::Playing || state == MediaPlayer::Paused;
    // A notice is seen even over a picture.
    const bool notice = m_session && !m_session->status().notice().isEmpty();
    // Told once: in the bar while it is seen, else over the video.
    const bool wanted = !text.isEmpty() && (!picture || notice) && !barInView();
    const bool was = m_statusOverlay->isVisibleTo(m_statusOverlay->parentWidget());
    m_statusOverlay->setText(text);
    if (wanted) {
        placeStatusOverlay();
        m_statusOverlay->setVisible(true);
        m_statusOverlay->raise();
    } else {
        m_statusOverlay->setVisible(false);
    }
    // The line's native window gone from where it was: what lies there (the bar,
    // once it comes into view) is drawn again at once, not left to the window
    // system, which may fill the spot black meanwhile.
    if (was && !wanted)
        m_statusOverlay->parentWidget()->update(m_statusOverlay->geometry());
}

// A strip along the bottom of the video, as wide as the video whatever its
// text: over a picture the engine does not draw again (one that ended, or a
// still), a line that shrank or moved would leave the spot it left unpainted.
// In full screen it lies over the full-screen video.
void VlcPlayerView::placeStatusOverlay()
{
    const int margin = 8;
    const QWidget* area = m_statusOverlay->parentWidget();
    const int videoHeight = area == this ? qMax(0, height() - PlayerControlBar::BarHeight) : area->height();
    const int height = m_statusOverlay->sizeHint().height();
    m_statusOverlay->setGeometry(margin, qMax(0, videoHeight - height - margin), qMax(0, area->width() - 2 * margin),
                                 height);
}

void VlcPlayerView::updateProgress()
{
    const VlcSession::Progress progress = m_session->progress();
    m_bar->setProgress(progress.timeMs, progress.lengthMs, progress.seekable);
}

void VlcPlayerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_mapped)
        return;
    // The window on screen is what the engine waits for: watch its native window
    // until it is exposed.
    if (QWindow* handle = window()->windowHandle()) {
        if (handle->isExposed()) {
            m_mapped = true;
            QMetaObject::invokeMethod(
                this, [this] { emit mapped(); }, Qt::QueuedConnection);
        } else {
            handle->installEventFilter(this);
        }
    }
}

void VlcPlayerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
    showStatus();
}

void VlcPlayerView::layoutChildren()
{
    const int barTop = qMax(0, height() - PlayerControlBar::BarHeight);
    m_bar->setGeometry(0, barTop, width(), PlayerControlBar::BarHeight);
    if (!m_fullScreen)
        m_surface->setGeometry(0, 0, width(), barTop);
    // A hidden overlay is placed when it is shown (measuring its text loads a font).
    if (m_statusOverlay->isVisibleTo(m_statusOverlay->parentWidget()))
        placeStatusOverlay();
}

bool VlcPlayerView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_surface)
        return surfaceEvent(event) || QWidget::eventFilter(watched, event);
    if (watched == m_frame && event->type() == QEvent::Resize) {
        if (m_statusOverlay->parentWidget() == m_frame && m_statusOverlay->isVisibleTo(m_frame))
            placeStatusOverlay();
        if (m_sign->parentWidget() == m_frame)
            m_sign->place();
        return false;
    }
    if (event->type() == QEvent::Expose && !m_mapped) {
        auto* handle = static_cast<QWindow*>(watched);
        if (handle->isExposed()) {
            m_mapped = true;
            handle->removeEventFilter(this);
            // After the expose has been handled, so the first paint comes first.
            QMetaObject::invokeMethod(
                this, [this] { emit mapped(); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool VlcPlayerView::surfaceEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WinIdChange:
        // The engine's window has been made, above its siblings: the status line
        // becomes a native window too, so that it can lie above the video.
        m_statusOverlay->setAttribute(Qt::WA_NativeWindow);
        m_statusOverlay->raise();
        return false;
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
        return false;
    default: return false;
    }
}
