#include "playback/VlcEventQueue.h"

bool VlcEventQueue::push(const Event& event)
{
    const std::lock_guard lock(m_mutex);
    if (event.progress) {
        // Only the trailing run of progress events may merge, so no progress
        // moves across a state event.
        for (auto it = m_events.rbegin(); it != m_events.rend() && it->progress; ++it) {
            if (it->type == event.type && it->generation == event.generation) {
                *it = event;
                return false;
            }
        }
    }
    m_events.push_back(event);
    return m_events.size() == 1;
}

std::vector<VlcEventQueue::Event> VlcEventQueue::take()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_events, {});
}
