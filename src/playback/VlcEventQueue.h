#pragma once

#include <QtGlobal>
#include <mutex>
#include <utility>
#include <vector>

// Engine events on their way from the engine's threads to the GUI thread. A
// progress event (buffering) that follows another of its kind and generation,
// with no other event between them, replaces it: a burst of buffering reports
// reaches the GUI as its latest value, while every state event keeps its place.
class VlcEventQueue {
public:
    struct Event {
        quint64 generation = 0;
        quint64 attempt = 0;  // which engine load of the generation sent it
        int type = 0;
        float value = 0;  // the buffering percentage, for a progress event
        bool progress = false;
    };

    // Any thread. True when the queue was empty, so that the caller must have it
    // taken; otherwise a take is due already.
    bool push(const Event& event);
    // GUI thread: everything queued so far, in order.
    std::vector<Event> take();

private:
    std::mutex m_mutex;
    std::vector<Event> m_events;
};
