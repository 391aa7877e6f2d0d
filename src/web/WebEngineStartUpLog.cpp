/*
 * Holds back the web engine's start-up report during one call. It turns the engine's info category
 * off and installs a handler that drops the listed lines. Every other message goes on to the
 * handler it replaced, which is put back afterwards.
 */
#include "web/WebEngineStartUpLog.h"

#include <QLoggingCategory>
#include <QString>

namespace {

// The plain lines of the engine's start-up, as it writes them.
const char* const kStartUpLines[] = {
    "No suitable graphics backend found",
    "Sandboxing disabled by user.",
};

QtMessageHandler g_previous = nullptr;

void holdBackStartUpLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    for (const char* line : kStartUpLines) {
        // A line matches only whole, after trimming whitespace.
        if (message.trimmed() == QLatin1String(line))
            return;
    }
    g_previous(type, context, message);
}

}  // namespace

namespace WebEngineStartUpLog {

bool asked()
{
    const QString flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char* flag : {"--enable-logging", "--v=", "--vmodule="}) {
        if (flags.contains(QLatin1String(flag)))
            return true;
    }
    return qEnvironmentVariable("QT_LOGGING_RULES").contains(QLatin1String("qt.webengine"))
           || qEnvironmentVariableIsSet("QT_LOGGING_CONF");
}

void quietWhile(const std::function<void()>& start)
{
    if (asked()) {
        start();
        return;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    g_previous = qInstallMessageHandler(holdBackStartUpLines);
    start();
    // Puts the previous handler back, so messages after start-up pass unfiltered.
    qInstallMessageHandler(g_previous);
}

}  // namespace WebEngineStartUpLog
