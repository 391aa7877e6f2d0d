#pragma once

#include <functional>

// The web engine reports its own start-up on stderr: its graphics and the
// switches it was given ("Init Parameters"), under the logging category
// qt.webenginecontext, which is on by default, and a few plain lines ("No
// suitable graphics backend found" when its views draw in software, as ours
// do). They diagnose the engine, not the viewer, so they stay off unless the
// user asks for the engine's logging: through Qt's rules (QT_LOGGING_RULES or
// QT_LOGGING_CONF naming qt.webengine*, which outrank the rule set here) or the
// engine's own switches (--enable-logging, --v=, --vmodule= in
// QTWEBENGINE_CHROMIUM_FLAGS).
namespace WebEngineStartUpLog {

// Whether the environment asks for the engine's logging.
bool asked();

// Runs `start`, the engine's start-up, with its report held back unless asked
// for; every other message passes.
void quietWhile(const std::function<void()>& start);

}  // namespace WebEngineStartUpLog
