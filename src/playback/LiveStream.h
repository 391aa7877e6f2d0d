#pragma once

#include <QByteArray>
#include <QThread>
#include <QUrl>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QNetworkAccessManager;

// A live stream fetched over HTTP by the viewer itself, for the engine to read:
// the bytes arrive on the network thread (LiveStreamNetwork) and pass through
// an AsfPrerollCut, and the engine's own thread reads them, waiting while none
// are there. At most BufferBytes wait unread; beyond that the fetch stops taking
// from the connection until the engine reads on (as when it is paused).
//
// The fetch keeps the stream only where the cut applies to it: the answer's
// content type and first bytes decide (Handling). Anything else (a playlist,
// another container, MMS framing, a page, an error, a stream that ends before
// its first packet) is left to the engine to fetch by its address, as it would
// without the viewer's fetch: the fetch ends there, and so does the stream.
//
// cancel() ends it from any thread: a read waiting returns at once, and the
// fetch stops within a tenth of a second. The engine's thread must not be left
// waiting in read() when the engine is told to stop or to play something else,
// for it waits for that thread: cancel first.
class LiveStream {
public:
    static constexpr qsizetype BufferBytes = 4 << 20;
    // The preroll the stream keeps, in milliseconds: what the engine reads ahead
    // before it starts, besides its own buffer. Enough to ride out a late piece
    // of a stream; the rest of the stream's preroll is cut.
    static constexpr quint32 KeptPrerollMs = 500;

    // Who plays the stream: the engine from this fetch, its preroll cut, or the
    // engine from the stream's address.
    enum class Handling { Cut, ByAddress };
    // Told once, on the network thread, as soon as the fetch knows.
    using Decided = std::function<void(Handling)>;

    ~LiveStream();
    LiveStream(const LiveStream&) = delete;
    LiveStream& operator=(const LiveStream&) = delete;

    // Whether an answer of this content type may be a plain ASF stream.
    static bool mayBeAsf(const QByteArray& contentType);

    // Up to `max` bytes into `into`, waiting for them: the count, 0 at the
    // stream's end, -1 when the fetch failed or the stream was cancelled.
    qint64 read(char* into, qint64 max);
    void cancel();
    bool cancelled() const;

private:
    friend class LiveStreamNetwork;
    friend class LiveFetch;
    LiveStream() = default;

    // The network thread's side.
    void append(const QByteArray& bytes);
    void end(bool failed);
    bool full() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    QByteArray m_bytes;
    qsizetype m_readAt = 0;
    bool m_ended = false;
    bool m_failed = false;
    bool m_cancelled = false;
};

// The thread that live streams are fetched on, with its network access manager
// (following the environment's proxies, as the engine does). Made idle; its
// thread starts with the first stream.
class LiveStreamNetwork {
public:
    // userAgent names the program to the servers.
    explicit LiveStreamNetwork(const QByteArray& userAgent);
    // Cancels nothing: the streams must be cancelled (or finished) by then.
    ~LiveStreamNetwork();
    LiveStreamNetwork(const LiveStreamNetwork&) = delete;
    LiveStreamNetwork& operator=(const LiveStreamNetwork&) = delete;

    // Starts fetching the address; `decided` is told how it is handled.
    std::shared_ptr<LiveStream> open(const QUrl& url, LiveStream::Decided decided);

private:
    QByteArray m_userAgent;
    QThread m_thread;
    QNetworkAccessManager* m_network = nullptr;  // lives on m_thread
};
