#pragma once

#include "playback/VlcHandles.h"

#include <QByteArray>
#include <functional>
#include <thread>
#include <vector>

class QObject;

// Makes the engine's instance on a thread of its own: loading the engine and its
// plug-in list takes a tenth of a second or more, which the GUI thread must not
// wait for. The instance comes back on the receiver's thread, through its event
// queue. The maker must die no later than its receiver (a member of it, say):
// its destructor waits for the thread, and the receiver's own destruction then
// drops the delivery that the thread may have queued.
class VlcInstanceMaker {
public:
    // onReady gets the instance, or null when the engine cannot start.
    VlcInstanceMaker(QObject* receiver, std::function<void(Vlc::Instance)> onReady);
    ~VlcInstanceMaker();
    VlcInstanceMaker(const VlcInstanceMaker&) = delete;
    VlcInstanceMaker& operator=(const VlcInstanceMaker&) = delete;

    // Starts making the instance with these engine arguments; once only.
    void start(std::vector<QByteArray> arguments);
    bool started() const { return m_started; }

private:
    void deliver();

    QObject* m_receiver;
    std::function<void(Vlc::Instance)> m_onReady;
    bool m_started = false;
    std::thread m_thread;
    // Written by the thread before it queues the delivery; read after joining it.
    Vlc::Instance m_made;
};
