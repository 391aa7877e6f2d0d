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
// One stream is current at a time: open() starts the next, which tells soon
// whether the viewer keeps it (LiveStream::Handling); media() is what the engine
// reads it through. The engine's reading thread waits in the stream's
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

    // Starts fetching the live stream at `url`, which is current from now on;
    // the stream current before is cancelled. `decided` is told, on the network
    // thread, whether the stream is cut or left to the engine's own fetch.
    void open(const QUrl& url, LiveStream::Decided decided = {});
    // A media that plays the current stream, cut.
    Vlc::Media media(libvlc_instance_t* instance);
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
