#include "app/PlayerKeys.h"

#include "app/VideoCommands.h"
#include "playback/LiveChannels.h"
#include "playback/MediaPlayer.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

const QList<PlayerKeys::Binding>& PlayerKeys::bindings()
{
    static const QList<Binding> table = {
        {QKeySequence(Qt::Key_Space), "playerPause"},
        {QKeySequence(Qt::Key_F), "playerFullScreen"},
        {QKeySequence(Qt::Key_Escape), "playerLeaveFullScreen"},
        {QKeySequence(Qt::Key_M), "playerMute"},
        {QKeySequence(Qt::Key_Up), "playerVolumeUp"},
        {QKeySequence(Qt::Key_Down), "playerVolumeDown"},
        {QKeySequence(Qt::Key_PageDown), "playerNextChannel"},
        {QKeySequence(Qt::Key_PageUp), "playerPreviousChannel"},
        {QKeySequence(Qt::Key_Left), "playerSeekBack"},
        {QKeySequence(Qt::Key_Right), "playerSeekForward"},
    };
    return table;
}

PlayerKeys::PlayerKeys(QObject* parent, QWidget& window, MediaPlayer& player, VideoCommands& video, LiveChannels& live,
                       const QList<QWidget*>& keyKeepers)
    : QObject(parent)
    , m_window(window)
{
    // Holding a key down repeats only the volume and the seeking; a held Space
    // or Page Down would flicker between states or race through the channels.
    addAction("playerPause", false, [&player] { player.togglePause(); });
    addAction("playerFullScreen", false, [&player, &video] {
        if (player.fullScreen())
            video.leaveFullScreen();
        else
            video.fullScreen();
    });
    addAction("playerLeaveFullScreen", false, [&player, &video] {
        if (player.fullScreen())
            video.leaveFullScreen();
    });
    addAction("playerMute", false, [&player] { player.setMute(!player.mute()); });
    addAction("playerVolumeUp", true, [&player] { player.setVolume(player.volume() + VolumeStep); });
    addAction("playerVolumeDown", true, [&player] { player.setVolume(player.volume() - VolumeStep); });
    addAction("playerNextChannel", false, [&live] { live.step(1); });
    addAction("playerPreviousChannel", false, [&live] { live.step(-1); });
    // Seeking moves only in a recorded clip; a live stream or station has no length.
    const auto seekBy = [&player](qint64 byMs) {
        const MediaPlayer::Progress clip = player.clipProgress();
        if (clip.seekable)
            player.seekTo(qBound<qint64>(0, clip.timeMs + byMs, clip.lengthMs));
    };
    addAction("playerSeekBack", true, [seekBy] { seekBy(-SeekStepMs); });
    addAction("playerSeekForward", true, [seekBy] { seekBy(SeekStepMs); });
    for (QWidget* keeper : keyKeepers)
        keeper->installEventFilter(this);
}

void PlayerKeys::addAction(const char* name, bool autoRepeat, std::function<void()> run)
{
    // An action of the window, which goes with it.
    auto* action = new QAction(&m_window);
    action->setObjectName(QLatin1String(name));
    for (const Binding& b : bindings()) {
        if (qstrcmp(b.action, name) == 0)
            action->setShortcut(b.key);
    }
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(autoRepeat);
    connect(action, &QAction::triggered, this, std::move(run));
    m_window.addAction(action);
}

bool PlayerKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Before a shortcut is taken, the focused control and then its containers
    // are asked whether they want the key: a key keeper wants every player key.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        for (const Binding& b : bindings()) {
            if (b.key == pressed) {
                key->accept();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
