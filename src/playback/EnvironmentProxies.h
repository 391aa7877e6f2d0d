#pragma once

#include <QNetworkProxyFactory>

// The proxies of the environment (http_proxy, no_proxy), as the engine uses them.
class EnvironmentProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};
