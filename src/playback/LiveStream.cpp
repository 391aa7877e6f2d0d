#include "playback/LiveStream.h"

#include "playback/AsfPrerollCut.h"
#include "playback/EnvironmentProxies.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

// One fetch of a live stream, on the network thread, a child of the network
// access manager. It deletes itself once the reply is done; the stream it fills
// outlives it (shared).
class LiveFetch : public QObject {
public:
    LiveFetch(std::shared_ptr<LiveStream> stream, QNetworkReply* reply, QObject* parent)
        : QObject(parent)
        , m_stream(std::move(stream))
        , m_reply(reply)
        , m_cut(LiveStream::KeptPrerollMs)
    {
        m_reply->setParent(this);
        // Beyond this the reply stops taking from the connection.
        m_reply->setReadBufferSize(256 * 1024);
        connect(m_reply, &QNetworkReply::readyRead, this, &LiveFetch::pass);
        connect(m_reply, &QNetworkReply::finished, this, &LiveFetch::finish);
        // A cancel, and room made by the engine's reads, are looked for this often.
        m_poll.setInterval(100);
        connect(&m_poll, &QTimer::timeout, this, &LiveFetch::pass);
        m_poll.start();
    }

private:
    void pass()
    {
        if (m_stream->cancelled()) {
            m_reply->abort();  // finished follows at once
            return;
        }
        // An error's page is no part of the stream.
        if (!succeeded())
            return;
        while (!m_stream->full() && m_reply->bytesAvailable() > 0) {
            const QByteArray bytes = m_cut.take(m_reply->read(64 * 1024));
            if (!bytes.isEmpty())
                m_stream->append(bytes);
        }
    }

    void finish()
    {
        m_poll.stop();
        const bool failed = m_reply->error() != QNetworkReply::NoError || !succeeded();
        // The last bytes, even where the engine has not read its fill.
        if (!failed) {
            QByteArray last = m_cut.take(m_reply->readAll());
            last += m_cut.rest();
            m_stream->append(last);
        }
        m_stream->end(failed);
        deleteLater();
    }

    bool succeeded() const
    {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return !status.isValid() || status.toInt() / 100 == 2;
    }

    std::shared_ptr<LiveStream> m_stream;
    QNetworkReply* m_reply;
    AsfPrerollCut m_cut;
    QTimer m_poll;
};

LiveStream::~LiveStream() = default;

qint64 LiveStream::read(char* into, qint64 max)
{
    std::unique_lock lock(m_mutex);
    m_ready.wait(lock, [this] { return m_cancelled || m_readAt < m_bytes.size() || m_ended; });
    if (m_cancelled || (m_failed && m_readAt == m_bytes.size()))
        return -1;
    const qint64 count = qMin<qint64>(max, m_bytes.size() - m_readAt);
    std::copy_n(m_bytes.constData() + m_readAt, count, into);
    m_readAt += count;
    // Read bytes are dropped once they are most of what is held.
    if (m_readAt > m_bytes.size() / 2) {
        m_bytes.remove(0, m_readAt);
        m_readAt = 0;
    }
    return count;
}

void LiveStream::cancel()
{
    {
        const std::lock_guard lock(m_mutex);
        m_cancelled = true;
    }
    m_ready.notify_all();
}

bool LiveStream::cancelled() const
{
    const std::lock_guard lock(m_mutex);
    return m_cancelled;
}

void LiveStream::append(const QByteArray& bytes)
{
    {
        const std::lock_guard lock(m_mutex);
        m_bytes.append(bytes);
    }
    m_ready.notify_all();
}

void LiveStream::end(bool failed)
{
    {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        m_failed = failed;
    }
    m_ready.notify_all();
}

bool LiveStream::full() const
{
    const std::lock_guard lock(m_mutex);
    return m_bytes.size() - m_readAt >= BufferBytes;
}

LiveStreamNetwork::LiveStreamNetwork(const QByteArray& userAgent)
    : m_userAgent(userAgent)
{
    m_thread.setObjectName(QStringLiteral("live-streams"));
}

LiveStreamNetwork::~LiveStreamNetwork()
{
    if (m_thread.isRunning()) {
        // Fetches still under way go with it (its children); the thread's end
        // deletes what was left to delete later.
        m_network->deleteLater();
        m_thread.quit();
        m_thread.wait();
    }
}

std::shared_ptr<LiveStream> LiveStreamNetwork::open(const QUrl& url)
{
    if (!m_thread.isRunning()) {
        m_network = new QNetworkAccessManager;
        m_network->setProxyFactory(new EnvironmentProxies);
        m_network->moveToThread(&m_thread);
        m_thread.start();
    }
    std::shared_ptr<LiveStream> stream(new LiveStream);
    QMetaObject::invokeMethod(m_network, [network = m_network, url, stream, agent = m_userAgent] {
        if (stream->cancelled())
            return stream->end(true);
        QNetworkRequest request(url);
        // A live stream is never taken from a cache.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setHeader(QNetworkRequest::UserAgentHeader, agent);
        new LiveFetch(stream, network->get(request), network);
    });
    return stream;
}
