#pragma once

#include <memory>

#include <vlc/vlc.h>

// Owning handles for the engine's objects: each releases its object with the
// engine's own release function. The engine counts references itself (a player
// holds its instance and its media), so the handles may go in any order; an
// object's last holder frees it.
namespace Vlc {

template <class T, void (*Release)(T*)>
struct Releaser {
    void operator()(T* object) const { Release(object); }
};

using Instance = std::unique_ptr<libvlc_instance_t, Releaser<libvlc_instance_t, libvlc_release>>;
using Media = std::unique_ptr<libvlc_media_t, Releaser<libvlc_media_t, libvlc_media_release>>;
using Player = std::unique_ptr<libvlc_media_player_t, Releaser<libvlc_media_player_t, libvlc_media_player_release>>;

// Listens to some events of one event manager for its lifetime. Detaching waits
// for a callback that runs on an engine thread to return, so once the
// subscription is gone no callback of it runs or will run.
class Subscription {
public:
    template <std::size_t N>
    Subscription(libvlc_event_manager_t* events, const libvlc_event_e (&types)[N], libvlc_callback_t callback,
                 void* data)
        : m_events(events)
        , m_types(types)
        , m_count(N)
        , m_callback(callback)
        , m_data(data)
    {
        for (std::size_t i = 0; i < m_count; ++i)
            libvlc_event_attach(m_events, m_types[i], m_callback, m_data);
    }
    ~Subscription()
    {
        for (std::size_t i = 0; i < m_count; ++i)
            libvlc_event_detach(m_events, m_types[i], m_callback, m_data);
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    libvlc_event_manager_t* m_events;
    const libvlc_event_e* m_types;
    std::size_t m_count;
    libvlc_callback_t m_callback;
    void* m_data;
};

}  // namespace Vlc
