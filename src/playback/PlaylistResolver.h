#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Turns a playlist address into the concrete addresses the engine plays: reads
// the ASX text over the network (through the proxy the environment names, as
// the engine does), follows entry references, and entries that name a
// playlist, in place up to MaxDepth levels, never the same playlist twice (nor
// hands a playlist to the engine), and gives each entry's alternatives in order.
// An address that does not answer with a playlist is handed on as it is; one
// that cannot be read at all gives no entries. One resolver serves a session:
// it keeps one network access manager (and so its connections) for every read.
class PlaylistResolver : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxDepth = 5;
    static constexpr int FetchTimeoutMs = 15000;

    explicit PlaylistResolver(QObject* parent = nullptr);
    // Reads through `network`, which the caller keeps, in place of a manager of
    // its own (a test answers the fetches itself).
    explicit PlaylistResolver(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~PlaylistResolver() override;

    // Starts reading, in place of any read under way; resolved() follows once,
    // later, on this thread.
    void resolve(const QString& url);
    // Ends the read under way: no resolved() comes of it.
    void cancel();

signals:
    void resolved(const QList<QStringList>& entries);

private:
    struct Pending {
        QString url;
        int depth;
    };
    void fetchNext();
    void take(QNetworkReply* reply, const Pending& pending);

    QNetworkAccessManager* m_network;
    QNetworkReply* m_reply = nullptr;  // the read under way, if any
    // Entries found so far, and what still has to be read, in play order: an
    // entry reference, or an entry's address that names a playlist, is read
    // where it stands. A slot with a `ref` still to read keeps in
    // `alternatives` the entry's other addresses, which stand in when the
    // playlist gives nothing.
    struct Slot {
        QStringList alternatives;
        QString ref;
        int depth = 0;
    };
    // The slot of an entry of a playlist at `depth` with these addresses.
    Slot entryFor(const QStringList& alternatives, int depth) const;
    // In place of the slot at `at`, whose playlist is not read or gives nothing
    // to play: an entry of `first`, then of the entry's other addresses; nothing
    // when there are none.
    void standIn(qsizetype at, const QStringList& first);
    QList<Slot> m_slots;
    QSet<QString> m_seen;       // every address read, as addressKey() spells it
    QSet<QString> m_playlists;  // those of them that were playlists
    bool m_done = false;
};
