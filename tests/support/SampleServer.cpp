/*
 * Runs a Python sample server from the tools directory as a child process, with port 0. It reads
 * the port the server reports as "PORT n" on its first stdout line and keeps any other first line
 * as the error. Questions about requests are answered by counting lines in the server's log file,
 * which has a unique name per server. start() must succeed before proxyUrl() has a port. The
 * destructor terminates the process and kills it if it is still running after 5 s.
 */
#include "support/SampleServer.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QStandardPaths>
#include <QUuid>

SampleServer::~SampleServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool SampleServer::start(const QStringList& options)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    const QString tools = QStringLiteral(VIMORA_TOOLS_DIR);
    if (python.isEmpty()) {
        m_error = QStringLiteral("python3 is not installed");
        return false;
    }
    // A UUID in the log's name keeps several servers in one test directory from sharing a log.
    m_log = TestSupport::tempDir() + QStringLiteral("/server-%1.log").arg(QUuid::createUuid().toString(QUuid::Id128));
    m_process.setProgram(python);
    m_process.setArguments(QStringList{tools + QStringLiteral("/sample_server.py"), QStringLiteral("--port"),
                                       QStringLiteral("0"), QStringLiteral("--log"), m_log}
                           + options);
    // The server's stderr goes to the test's own stderr; stdout stays readable for the PORT line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    TestSupport::endWithThisProcess(m_process);
    m_process.start();
    if (!m_process.waitForStarted(10000) || !TestSupport::waitFor([&] { return m_process.canReadLine(); }, 15000)) {
        m_error = QStringLiteral("the server did not start");
        return false;
    }
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT ")) {
        m_error = QString::fromUtf8(line);
        return false;
    }
    // mid(5) skips "PORT ", so "PORT 8123" gives 8123.
    m_port = line.mid(5).toUShort();
    return true;
}

QString SampleServer::proxyUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString SampleServer::log() const
{
    QFile file(m_log);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int SampleServer::served(const QString& url, int status) const
{
    // Counts whole log lines of the form "GET <url> <status>".
    return int(log().count(QStringLiteral("GET %1 %2\n").arg(url).arg(status)));
}

int SampleServer::answered(const QString& url) const
{
    // The trailing space ends the URL, so "/a" does not also count requests for "/ab".
    return int(log().count(QStringLiteral("GET %1 ").arg(url)));
}
