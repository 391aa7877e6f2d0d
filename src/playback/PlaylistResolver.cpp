#include "playback/PlaylistResolver.h"

#include "playback/AsxPlaylist.h"
#include "playback/EnvironmentProxies.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Playlists are small; anything larger is no playlist.
constexpr qint64 kLargestPlaylist = 1 << 20;

// One spelling of an address, so that a playlist is known again however an
// entry writes it (host case, "." and ".." segments).
QString addressKey(const QString& url)
{
    return QUrl(url).adjusted(QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
}

}  // namespace

PlaylistResolver::PlaylistResolver(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setProxyFactory(new EnvironmentProxies);
    m_network->setTransferTimeout(FetchTimeoutMs);
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

PlaylistResolver::PlaylistResolver(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , m_network(network)
{
}

PlaylistResolver::~PlaylistResolver() = default;

void PlaylistResolver::cancel()
{
    // Aborting finishes the reply at once; its result is no longer taken.
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_slots.clear();
    m_done = true;
}

void PlaylistResolver::resolve(const QString& url)
{
    cancel();
    m_slots = {{{}, url, 0}};
    m_seen.clear();
    m_playlists.clear();
    m_done = false;
    fetchNext();
}

void PlaylistResolver::fetchNext()
{
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].ref.isEmpty())
            continue;
        const Slot slot = m_slots[i];
        if (slot.depth > MaxDepth || m_seen.contains(addressKey(slot.ref))) {
            standIn(i--, {});  // not read again
            continue;
        }
        m_seen.insert(addressKey(slot.ref));
        const QUrl url = QUrl(slot.ref).scheme().isEmpty() ? QUrl::fromLocalFile(slot.ref) : QUrl(slot.ref);
        QNetworkReply* reply = m_network->get(QNetworkRequest(url));
        m_reply = reply;
        // A body larger than any playlist is media (or a stream) under a
        // playlist's name: no more of it is read here.
        connect(reply, &QNetworkReply::readyRead, reply, [reply] {
            if (reply->bytesAvailable() > kLargestPlaylist) {
                reply->setProperty("oversized", true);
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, slot] { take(reply, {slot.ref, slot.depth}); });
        return;
    }
    m_done = true;
    QList<QStringList> entries;
    for (const Slot& slot : std::as_const(m_slots))
        entries << slot.alternatives;
    emit resolved(entries);
}

void PlaylistResolver::take(QNetworkReply* reply, const Pending& pending)
{
    reply->deleteLater();
    m_reply = nullptr;
    qsizetype at = -1;
    for (qsizetype i = 0; i < m_slots.size() && at < 0; ++i)
        if (m_slots[i].ref == pending.url && m_slots[i].depth == pending.depth)
            at = i;
    if (at < 0)
        return;
    const auto standInAndGoOn = [&](const QStringList& first) {
        standIn(at, first);
        fetchNext();
    };
    // A body too large for a playlist, or no playlist after all: the engine
    // reads the address itself.
    if (reply->property("oversized").toBool()) {
        standInAndGoOn(AsxPlaylist::addressesFor(pending.url));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        standInAndGoOn({});
        return;
    }
    const QByteArray data = reply->read(kLargestPlaylist);
    if (data.trimmed().isEmpty()) {
        standInAndGoOn({});  // an empty playlist: nothing to play
        return;
    }
    if (!data.left(4096).toLower().contains("<asx")) {
        standInAndGoOn(AsxPlaylist::addressesFor(pending.url));
        return;
    }
    // A playlist after all: known by the address asked for and, after any
    // redirection, the one it was answered from.
    m_playlists.insert(addressKey(pending.url));
    m_playlists.insert(addressKey(reply->url().toString()));
    const AsxPlaylist playlist = AsxPlaylist::parse(data, reply->url());
    QList<Slot> found;
    for (const AsxPlaylist::Item& item : playlist.items) {
        if (!item.entryRef.isEmpty()) {
            found.append({{}, item.entryRef, pending.depth + 1});
            continue;
        }
        QStringList alternatives;
        for (const QString& ref : item.alternatives)
            alternatives << AsxPlaylist::addressesFor(ref);
        found.append(entryFor(alternatives, pending.depth));
    }
    if (found.isEmpty()) {
        standInAndGoOn({});
        return;
    }
    m_slots.removeAt(at);
    for (qsizetype i = 0; i < found.size(); ++i)
        m_slots.insert(at + i, found[i]);
    fetchNext();
}

void PlaylistResolver::standIn(qsizetype at, const QStringList& first)
{
    const Slot slot = m_slots.takeAt(at);
    const QStringList addresses = first + slot.alternatives;
    if (!addresses.isEmpty())
        m_slots.insert(at, entryFor(addresses, slot.depth - 1));
}

PlaylistResolver::Slot PlaylistResolver::entryFor(const QStringList& alternatives, int depth) const
{
    Slot entry{{}, {}, depth};
    for (const QString& address : alternatives) {
        const QString key = addressKey(address);
        // A playlist read here already (the playlist itself, say) is a cycle and
        // is not handed on. Nor is one not read yet: it is read here, where a
        // cycle through it shows. The engine reads a playlist it is given into
        // its entries with no such guard, and would fetch a cycle again and
        // again, never playing and never ending.
        if (m_playlists.contains(key))
            continue;
        if (entry.ref.isEmpty() && AsxPlaylist::isPlaylistAddress(address) && !m_seen.contains(key)) {
            entry.ref = address;
            entry.depth = depth + 1;
            continue;
        }
        entry.alternatives << address;
    }
    return entry;
}
