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
    LiveFetch(std::shared_ptr<LiveStream> stream, QNetworkReply* reply, LiveStream::Decided decided, QObject* parent)
        : QObject(parent)
        , m_stream(std::move(stream))
        , m_reply(reply)
        , m_decided(std::move(decided))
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
        if (!m_reply->isRunning())
            return;
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A redirect is followed: the answer at its end decides.
        if (status / 100 == 3)
            return;
        if (!m_told) {
            // An error's page, or a kind of answer the cut is not for.
            if (!succeeded()
                || !LiveStream::mayBeAsf(m_reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()))
                return byAddress();
        } else if (!succeeded()) {
            return;
        }
        while (!m_stream->full() && m_reply->bytesAvailable() > 0) {
            const QByteArray bytes = m_cut.take(m_reply->read(64 * 1024));
            if (!m_told) {
                if (m_cut.decision() == AsfPrerollCut::Decision::Unchanged)
                    return byAddress();
                if (m_cut.decision() == AsfPrerollCut::Decision::Undecided)
                    continue;
                tell(LiveStream::Handling::Cut);
            }
            if (!bytes.isEmpty())
                m_stream->append(bytes);
        }
    }

    void finish()
    {
        m_poll.stop();
        if (!m_told) {
            // Ended before the cut could be judged: the engine tries the address.
            tell(LiveStream::Handling::ByAddress);
            m_stream->end(true);
            deleteLater();
            return;
        }
        const bool failed = m_handedOver || m_reply->error() != QNetworkReply::NoError || !succeeded();
        // The last bytes, even where the engine has not read its fill.
        if (!failed) {
            QByteArray last = m_cut.take(m_reply->readAll());
            last += m_cut.rest();
            m_stream->append(last);
        }
        m_stream->end(failed);
        deleteLater();
    }

    // The engine fetches the address itself: this fetch ends.
    void byAddress()
    {
        tell(LiveStream::Handling::ByAddress);
        m_handedOver = true;
        m_reply->abort();
    }

    void tell(LiveStream::Handling handling)
    {
        m_told = true;
        if (m_decided && !m_stream->cancelled())
            m_decided(handling);
    }

    bool succeeded() const
    {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return !status.isValid() || status.toInt() / 100 == 2;
    }

    std::shared_ptr<LiveStream> m_stream;
    QNetworkReply* m_reply;
    LiveStream::Decided m_decided;
    AsfPrerollCut m_cut;
    QTimer m_poll;
    bool m_told = false;
    bool m_handedOver = false;
};

LiveStream::~LiveStream() = default;

// Pages, playlists and MMS over HTTP are no plain ASF stream; the first bytes
// tell the rest.
bool LiveStream::mayBeAsf(const QByteArray& contentType)
{
    const QByteArray type = contentType.trimmed().toLower();
    return !(type.startsWith("text/") || type.contains("mpegurl") || type.startsWith("application/x-mms-framed")
             || type.startsWith("application/vnd.ms.wms-hdr"));
}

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

std::shared_ptr<LiveStream> LiveStreamNetwork::open(const QUrl& url, LiveStream::Decided decided)
{
    if (!m_thread.isRunning()) {
        m_network = new QNetworkAccessManager;
        m_network->setProxyFactory(new EnvironmentProxies);
        m_network->moveToThread(&m_thread);
        m_thread.start();
    }
    std::shared_ptr<LiveStream> stream(new LiveStream);
    QMetaObject::invokeMethod(
        m_network, [network = m_network, url, stream, agent = m_userAgent, decided = std::move(decided)] {
            if (stream->cancelled())
                return stream->end(true);
            QNetworkRequest request(url);
            // A live stream is never taken from a cache.
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
            request.setHeader(QNetworkRequest::UserAgentHeader, agent);
            new LiveFetch(stream, network->get(request), decided, network);
        });
    return stream;
}
