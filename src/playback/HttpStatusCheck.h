#pragma once

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

// Asks a web server what it answers for an address, without fetching it: a
// HEAD request through the proxy the environment names (as the engine uses it).
// The network work runs off the GUI thread, inside Qt's network access; only the
// answer comes back here. Used once an address has failed, to tell the user
// whether the file is missing from the server.
class HttpStatusCheck : public QObject {
    Q_OBJECT
public:
    static constexpr int TimeoutMs = 5000;

    explicit HttpStatusCheck(QObject* parent = nullptr);
    ~HttpStatusCheck() override;

    // Starts asking; a check still running is dropped. answered() follows once.
    void check(const QString& url);
    void cancel();

signals:
    // The HTTP status, or 0 when the server gave none (no answer, no http address).
    void answered(int status);

private:
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
};
