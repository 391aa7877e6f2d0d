#include "playback/PlayerModel.h"

#include <QThread>

void PlayerModel::startLoad(const QString& address, int state)
{
    Q_ASSERT(QThread::currentThread() == thread());
    m_address = address;
    ++m_generation;
    const bool stateChanges = state != m_state;
    m_state = state;
    emit changed();
    if (stateChanges)
        emit stateChanged(state);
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
