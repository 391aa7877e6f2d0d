#include "playback/HttpStatusCheck.h"

#include "playback/EnvironmentProxies.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

HttpStatusCheck::HttpStatusCheck(QObject* parent)
    : QObject(parent)
{
}

HttpStatusCheck::~HttpStatusCheck()
{
    cancel();
}

void HttpStatusCheck::check(const QString& address)
{
    cancel();
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https") {
        QMetaObject::invokeMethod(
            this, [this] { emit answered(Answer::Other); }, Qt::QueuedConnection);
        return;
    }
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setProxyFactory(new EnvironmentProxies);
        m_network->setTransferTimeout(TimeoutMs);
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    QNetworkReply* reply = m_network->head(QNetworkRequest(url));
    m_reply = reply;
    // A server that took the request but did not answer it is not one out of reach.
    reply->setProperty("sent", false);
    connect(reply, &QNetworkReply::requestSent, reply, [reply] { reply->setProperty("sent", true); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        emit answered(answerFor(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(),
                                reply->property("sent").toBool()));
    });
}

HttpStatusCheck::Answer HttpStatusCheck::answerFor(int httpStatus, QNetworkReply::NetworkError error, bool requestSent)
{
    switch (httpStatus) {
    case 404:
    case 410: return Answer::Missing;
    // A proxy that could not reach the server.
    case 502: return Answer::Unreachable;
    // A proxy that reached the server but had no answer from it in time.
    case 504: return Answer::NoAnswer;
    default: break;
    }
    if (httpStatus >= 200 && httpStatus < 300)
        return Answer::Present;
    if (httpStatus != 0)
        return Answer::Other;
    switch (error) {
    case QNetworkReply::HostNotFoundError: return Answer::NoSuchHost;
    // Out of time, or closed, with nothing said: the server (or the proxy)
    // that took the request did not answer; without a connection it was not reached.
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:  // the transfer timeout
        return requestSent ? Answer::NoAnswer : Answer::Unreachable;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError: return Answer::Unreachable;
    default: return Answer::Other;
    }
}

void HttpStatusCheck::cancel()
{
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}
