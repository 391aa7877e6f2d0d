#include "web/BrowserEngineLoader.h"

#include "web/BrowserEngine.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QString>
#include <cstdio>
#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

#if QT_CONFIG(opengl)
// Qt's process-wide share context, which the web engine takes for its own and
// which Qt would otherwise make at start-up for every window when told that a
// web engine will come. Exported by Qt GUI; declared by its private headers.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
#endif

namespace {

BrowserEngine* g_engine = nullptr;
bool g_tried = false;
QString g_directory;

// The module lies beside the program, unless a directory was set.
QString modulePath()
{
    const QString dir = g_directory.isEmpty() ? QCoreApplication::applicationDirPath() : g_directory;
    return dir + QStringLiteral("/vimora_webengine");
}

void ensureShareContext()
{
#if QT_CONFIG(opengl)
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
#endif
}

#ifdef Q_OS_LINUX
// The web engine's sandbox refuses to start for the superuser, and the engine
// then ends the whole program. The program never turns the sandbox off by
// itself; as root without the sandbox turned off by the user, it shows no
// pages rather than end.
QString sandboxRefusal()
{
    if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox")))
        return {};
    return QStringLiteral("the web engine's sandbox cannot run as root (set QTWEBENGINE_DISABLE_SANDBOX=1 "
                          "to run it without one)");
}
#else
QString sandboxRefusal()
{
    return {};
}
#endif

BrowserEngine* load()
{
    if (const QString refusal = sandboxRefusal(); !refusal.isEmpty()) {
        std::fprintf(stderr, "Vimora: pages stay blank: %s.\n", refusal.toLocal8Bit().constData());
        return nullptr;
    }
    QLibrary library(modulePath());
    QString error;
    if (library.load()) {
        auto entry = reinterpret_cast<BrowserEngineEntry>(library.resolve(BrowserEngineEntryName));
        if (BrowserEngine* engine = entry ? entry(BrowserEngine::InterfaceVersion) : nullptr)
            return engine;
        error = QStringLiteral("%1: not a web engine module of this version").arg(library.fileName());
    } else {
        error = library.errorString();
    }
    std::fprintf(stderr, "Vimora: the web engine module cannot be loaded; pages stay blank.\n  %s\n",
                 error.toLocal8Bit().constData());
    return nullptr;
}

}  // namespace

namespace BrowserEngineLoader {

BrowserEngine* engine()
{
    if (!g_tried) {
        g_tried = true;
        // The web engine needs Qt's share context before it starts.
        ensureShareContext();
        g_engine = load();
    }
    return g_engine;
}

BrowserEngine* loaded()
{
    return g_engine;
}

void setModuleDirectory(const QString& directory)
{
    g_directory = directory;
}

}  // namespace BrowserEngineLoader
