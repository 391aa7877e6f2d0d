/*
 * Stores the player model's fields and signals only real changes, except that startLoad always
 * advances the generation and emits changed(). Every setter asserts it runs on the object's own
 * thread.
 */
#include "playback/PlayerModel.h"

#include <QThread>

void PlayerModel::startLoad(const QString& address, int state, const QString& title)
{
    Q_ASSERT(QThread::currentThread() == thread());
    m_address = address;
    ++m_generation;
    // Compared before assignment; the presentation also changes when a picture was on show, since
    // a new load always clears it.
    const bool stateChanges = state != m_state;
    const bool presentationChanges = title != m_title || m_showsVideo;
    m_state = state;
    m_title = title;
    m_showsVideo = false;
    emit changed();
    if (stateChanges)
        emit stateChanged(state);
    if (presentationChanges)
        emit presentationChanged();
}

void PlayerModel::setState(int state)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (state == m_state)
        return;
    m_state = state;
    emit changed();
    emit stateChanged(state);
}

void PlayerModel::setTitle(const QString& title)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (title == m_title)
        return;
    m_title = title;
    emit presentationChanged();
}

void PlayerModel::setShowsVideo(bool on)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (on == m_showsVideo)
        return;
    m_showsVideo = on;
    emit presentationChanged();
}

void PlayerModel::setVolume(int volume)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // Clamped first, so 150 becomes 100, and a clamped value equal to the current one emits
    // nothing.
    volume = qBound(0, volume, 100);
    if (volume == m_volume)
        return;
    m_volume = volume;
    emit volumeChanged(volume);
}
