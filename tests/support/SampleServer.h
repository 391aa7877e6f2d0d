#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The sample content server of tools/ as a child process on 127.0.0.1, for the
// tests that run the real player or web engine against it as their HTTP proxy.
class SampleServer {
public:
    ~SampleServer();

    // Starts the server with these extra options; false (with the reason in
    // error()) when it cannot run here.
    bool start(const QStringList& options = {});
    quint16 port() const { return m_port; }
    QString error() const { return m_error; }
    // "http://127.0.0.1:<port>", for http_proxy.
    QString proxyUrl() const;

    // How many times the server has answered this address with this status.
    int served(const QString& url, int status = 200) const;
    // How many times it has answered this address, whatever the status (a clip's
    // whole or a part of it, say).
    int answered(const QString& url) const;
    QString log() const;

private:
    QProcess m_process;
    QString m_log;
    QString m_error;
    quint16 m_port = 0;
};
