#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;

// Asks a web server what it answers for an address, without fetching it: a
// HEAD request through the proxy the environment names (as the engine uses it).
// The network work runs off the GUI thread, inside Qt's network access; only the
// answer comes back here. Used once an address has failed, to tell the user
// why: the file missing from the server, the server out of reach, its host
// unknown, or the file there but not playable.
class HttpStatusCheck : public QObject {
    Q_OBJECT
public:
    static constexpr int TimeoutMs = 5000;

    // What the answer says of the address.
    enum class Answer {
        Present,      // the server has it (2xx)
        Missing,      // 404 or 410
        Unreachable,  // not reached: refused, no connection in time, the proxy down or unable to reach it
        NoAnswer,     // reached, the request sent, but no answer in time (or the connection closed without one)
        NoSuchHost,   // the host's name is not known
        Other,        // any other answer (refused access, a server error, not http)
    };
    // The answer for an HTTP status (0 for none), the network error, and
    // whether the request went out on an accepted connection.
    static Answer answerFor(int httpStatus, QNetworkReply::NetworkError error, bool requestSent);

    explicit HttpStatusCheck(QObject* parent = nullptr);
    ~HttpStatusCheck() override;

    // Starts asking; a check still running is dropped. answered() follows once.
    void check(const QString& url);
    void cancel();

signals:
    void answered(HttpStatusCheck::Answer answer);

private:
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
};
