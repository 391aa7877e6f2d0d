#pragma once

#include <QString>
#include <functional>

namespace TestSupport {

// Runs the event loop until the condition holds or the timeout (ms) passes;
// returns the condition's last value.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

// A scratch directory that lives for the test program's run.
QString tempDir();

}  // namespace TestSupport
