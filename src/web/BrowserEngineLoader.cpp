#include "web/BrowserEngineLoader.h"

#include "web/BrowserEngine.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QStringList>
#include <cstdio>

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

// The module lies beside the program; a program run from the build tree (the
// tests) finds it in the build's top folder.
QStringList moduleCandidates()
{
    QStringList dirs{QCoreApplication::applicationDirPath()};
#ifdef VIMORA_MODULE_BUILD_DIR
    dirs << QStringLiteral(VIMORA_MODULE_BUILD_DIR);
#endif
    QStringList result;
    for (const QString& dir : dirs)
        result << dir + QStringLiteral("/vimora_webengine");
    return result;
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

BrowserEngine* load()
{
    QString errors;
    for (const QString& path : moduleCandidates()) {
        QLibrary library(path);
        if (!library.load()) {
            errors += QStringLiteral("\n  ") + library.errorString();
            continue;
        }
        auto entry = reinterpret_cast<BrowserEngineEntry>(library.resolve(BrowserEngineEntryName));
        if (BrowserEngine* engine = entry ? entry(BrowserEngine::InterfaceVersion) : nullptr)
            return engine;
        errors += QStringLiteral("\n  %1: not a web engine module of this version").arg(library.fileName());
    }
    std::fprintf(stderr, "Vimora: the web engine module cannot be loaded; pages stay blank.%s\n",
                 errors.toLocal8Bit().constData());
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

}  // namespace BrowserEngineLoader
