#pragma once

#include <QByteArrayList>
#include <QString>

class QUrl;
class QWebEngineProfile;

// The one web-engine profile that the browser panes load through and that the
// URL cache adapter reads. Creating it starts the web engine, so it is made on
// first need only.
namespace WebEngineProfile {

// The shared profile, created and configured on the first call.
QWebEngineProfile* shared();

// The http(s) addresses requested through the profile, each once, in the order
// of their first request; empty while the profile does not exist.
QByteArrayList loadedAddresses();

// Forgets an address, and makes its next request skip every stored copy and go
// to the server. Returns false if the address was not among the loaded ones.
bool forgetAddress(const QString& url);

// The form under which addresses are recorded and compared: the address as the
// engine requests it (no fragment, an empty http path as "/").
QByteArray cacheKey(const QUrl& url);

}  // namespace WebEngineProfile
