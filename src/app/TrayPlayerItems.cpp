/*
 * Keeps the tray menu's Play/Pause and Mute items and the icon's tip in step with the media
 * player. The constructor wires both actions to the player and rewords them each time the menu is
 * about to show. It also recomputes the tip whenever the player's model changes; Items::setTip is
 * called only when the new text differs from the last one sent.
 */
#include "app/TrayPlayerItems.h"

#include "playback/MediaPlayer.h"

#include <QAction>
#include <QMenu>

TrayPlayerItems::TrayPlayerItems(QObject* parent, MediaPlayer& player, const Items& items, const QString& baseTip)
    : QObject(parent)
    , m_player(player)
    , m_items(items)
    , m_baseTip(baseTip)
    , m_tip(baseTip)
{
    connect(m_items.playPause, &QAction::triggered, this, [this] { m_player.togglePause(); });
    connect(m_items.mute, &QAction::triggered, this, [this](bool on) { m_player.setMute(on); });
    connect(m_items.menu, &QMenu::aboutToShow, this, [this] {
        const MediaPlayer::PlayState state = m_player.playState();
        const bool running = state == MediaPlayer::Playing || state == MediaPlayer::Buffering;
        m_items.playPause->setText(running ? tr("&Pause") : tr("&Play"));
        m_items.playPause->setEnabled(!m_player.URL().isEmpty());
        m_items.mute->setChecked(m_player.mute());
    });
    const PlayerModel& model = m_player.model();
    connect(&model, &PlayerModel::changed, this, &TrayPlayerItems::updateTip);
    connect(&model, &PlayerModel::presentationChanged, this, &TrayPlayerItems::updateTip);
}

// Paused counts as playing here, so a paused clip keeps its title in the tip: base "B", state
// Paused, title "T" gives "B: T"; any other state, or an empty title, gives just "B".
QString TrayPlayerItems::tipFor(const QString& baseTip, MediaPlayer::PlayState playState, const QString& title)
{
    const bool plays =
        playState == MediaPlayer::Playing || playState == MediaPlayer::Paused || playState == MediaPlayer::Buffering;
    return plays && !title.isEmpty() ? tr("%1: %2").arg(baseTip, title) : baseTip;
}

void TrayPlayerItems::updateTip()
{
    const QString tip = tipFor(m_baseTip, m_player.playState(), m_player.model().title());
    if (tip == m_tip)
        return;
    m_tip = tip;
    m_items.setTip(tip);
}
