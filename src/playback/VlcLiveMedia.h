#pragma once

#include "playback/LiveStream.h"
#include "playback/VlcHandles.h"

#include <QUrl>
#include <memory>
#include <mutex>

// Media for the engine that reads a live stream the viewer fetches itself
// (LiveStream), with its preroll cut, rather than one the engine fetches: over
// a stream that comes at the pace it plays, the engine would first read ahead
// the whole preroll the stream names.
//
// One stream is current at a time: make() starts the next and the engine reads
// it once its media opens. The engine's reading thread waits in the stream's
// read, so cancel() must come before the player is stopped or handed other
// media, which waits for that thread. The engine sees a stream that it cannot
// seek in, but can pause (it stops reading, and the fetch stops taking from the
// connection once its buffer is full).
class VlcLiveMedia {
public:
    explicit VlcLiveMedia(const QByteArray& userAgent);
    // Cancels the current stream.
    ~VlcLiveMedia();
    VlcLiveMedia(const VlcLiveMedia&) = delete;
    VlcLiveMedia& operator=(const VlcLiveMedia&) = delete;

    // A media that plays the live stream at `url`, whose fetch starts now; the
    // stream current before is cancelled.
    Vlc::Media make(libvlc_instance_t* instance, const QUrl& url);
    // Ends the current stream: a read under way returns at once.
    void cancel();

private:
    struct Reading;
    static int open(void* opaque, void** reading, uint64_t* size);
    static ssize_t read(void* reading, unsigned char* into, size_t max);
    static int seek(void* reading, uint64_t offset);
    static void close(void* reading);

    LiveStreamNetwork m_network;
    std::mutex m_mutex;
    std::shared_ptr<LiveStream> m_current;  // under m_mutex: the engine's thread opens it
};
