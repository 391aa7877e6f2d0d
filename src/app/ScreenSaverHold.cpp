/*
 * Watches both of the player model's signals and keeps one hold on the screen saver while the
 * state is Playing and video is shown, releasing it when either stops or when destroyed.
 */
#include "app/ScreenSaverHold.h"

#include "app/ScreenSaver.h"
#include "playback/MediaPlayer.h"
#include "playback/PlayerModel.h"

ScreenSaverHold::ScreenSaverHold(const PlayerModel& model, ScreenSaver& screenSaver, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_screenSaver(screenSaver)
{
    connect(&model, &PlayerModel::changed, this, &ScreenSaverHold::update);
    connect(&model, &PlayerModel::presentationChanged, this, &ScreenSaverHold::update);
    update();
}

ScreenSaverHold::~ScreenSaverHold()
{
    if (m_holding)
        m_screenSaver.release();
}

void ScreenSaverHold::update()
{
    const bool hold = m_model.state() == MediaPlayer::Playing && m_model.showsVideo();
    // Only a change calls the screen saver, so hold and release strictly alternate.
    if (hold == m_holding)
        return;
    m_holding = hold;
    hold ? m_screenSaver.hold() : m_screenSaver.release();
}
