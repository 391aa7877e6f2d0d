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
        QMetaObject::invokeMethod(this, [this] { emit answered(0); }, Qt::QueuedConnection);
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
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        emit answered(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    });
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
