#pragma once

#include <QLoggingCategory>

struct libvlc_instance_t;

// The engine's own log lines, under the logging category "vimora.engine": off
// unless its debug output is asked for, as by
// QT_LOGGING_RULES="vimora.engine.debug=true", which prints every line the
// engine logs (its modules, the addresses it opens, why a stream does not play)
// to stderr.
Q_DECLARE_LOGGING_CATEGORY(vimoraEngine)

namespace VlcEngineLog {

// Passes the instance's log lines to the category, when its debug output is on.
void attach(libvlc_instance_t* instance);

}  // namespace VlcEngineLog
