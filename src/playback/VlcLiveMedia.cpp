#include "playback/VlcLiveMedia.h"

#include <limits>

// What one opening of the media reads, and how far.
struct VlcLiveMedia::Reading {
    std::shared_ptr<LiveStream> stream;
    uint64_t position = 0;
};

VlcLiveMedia::VlcLiveMedia(const QByteArray& userAgent)
    : m_network(userAgent)
{
}

VlcLiveMedia::~VlcLiveMedia()
{
    cancel();
}

void VlcLiveMedia::open(const QUrl& url, LiveStream::Decided decided)
{
    cancel();
    std::shared_ptr<LiveStream> stream = m_network.open(url, std::move(decided));
    const std::lock_guard lock(m_mutex);
    m_current = stream;
}

Vlc::Media VlcLiveMedia::media(libvlc_instance_t* instance)
{
    Vlc::Media media(libvlc_media_new_callbacks(instance, &VlcLiveMedia::open, &VlcLiveMedia::read, &VlcLiveMedia::seek,
                                                &VlcLiveMedia::close, this));
    // The engine reads a stream it cannot seek through a read-ahead ring of its
    // own, as large as its read size (16 MB unless told otherwise), and touches
    // the ring's pages as the stream passes: a channel watched for long grew by
    // its bit rate until the ring was full. The live stream holds the
    // read-ahead already; the ring only smooths the engine's reads.
    if (media) {
        libvlc_media_add_option(media.get(), ":prefetch-buffer-size=256");  // KB
        libvlc_media_add_option(media.get(), ":prefetch-read-size=65536");
    }
    return media;
}

void VlcLiveMedia::cancel()
{
    const std::lock_guard lock(m_mutex);
    if (m_current)
        m_current->cancel();
}

// The engine's thread, as the media opens: it reads the stream current now (a
// media opened after the next one was made reads nothing, as that is cancelled).
int VlcLiveMedia::open(void* opaque, void** reading, uint64_t* size)
{
    auto* media = static_cast<VlcLiveMedia*>(opaque);
    const std::lock_guard lock(media->m_mutex);
    if (!media->m_current)
        return -1;
    *reading = new Reading{media->m_current};
    *size = std::numeric_limits<uint64_t>::max();  // unknown
    return 0;
}

ssize_t VlcLiveMedia::read(void* reading, unsigned char* into, size_t max)
{
    auto* state = static_cast<Reading*>(reading);
    const qint64 count = state->stream->read(reinterpret_cast<char*>(into),
                                             qint64(qMin<size_t>(max, std::numeric_limits<qint64>::max())));
    if (count > 0)
        state->position += uint64_t(count);
    return ssize_t(count);
}

// Only where it already is: a live stream goes on from where it is.
int VlcLiveMedia::seek(void* reading, uint64_t offset)
{
    return offset == static_cast<Reading*>(reading)->position ? 0 : -1;
}

void VlcLiveMedia::close(void* reading)
{
    delete static_cast<Reading*>(reading);
}
