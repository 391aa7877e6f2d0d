/*
 * Passes the engine's log lines to the "vimora.engine" category: attach() installs the callback
 * only while that category's debug output is on, and the callback prints each line with its module
 * and level.
 */
#include "playback/VlcEngineLog.h"

#include <cstdarg>
#include <cstdio>
#include <vlc/vlc.h>

Q_LOGGING_CATEGORY(vimoraEngine, "vimora.engine", QtWarningMsg)

namespace {

const char* levelName(int level)
{
    switch (level) {
    case LIBVLC_ERROR: return "error";
    case LIBVLC_WARNING: return "warning";
    case LIBVLC_NOTICE: return "notice";
    // Any level other than the three named, including ones the engine may add, prints as debug.
    default: return "debug";
    }
}

// The engine's threads: one line each, its module first.
void logLine(void*, int level, const libvlc_log_t* context, const char* format, va_list arguments)
{
    // A line longer than the buffer is cut short by vsnprintf, which still ends it.
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    const char* module = nullptr;
    const char* file = nullptr;
    unsigned line = 0;
    libvlc_log_get_context(context, &module, &file, &line);
    qCDebug(vimoraEngine).noquote() << (module ? module : "engine") << levelName(level) << text;
}

}  // namespace

void VlcEngineLog::attach(libvlc_instance_t* instance)
{
    if (instance && vimoraEngine().isDebugEnabled())
        libvlc_log_set(instance, &logLine, nullptr);
}
