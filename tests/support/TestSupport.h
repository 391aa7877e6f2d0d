#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QProcess;

namespace TestSupport {

// Runs the event loop until the condition holds or the timeout (ms) passes;
// returns the condition's last value.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

// A port on 127.0.0.1 on which nothing listens.
quint16 closedPort();

// A scratch directory that lives for the test program's run.
QString tempDir();

// Has the process (a server a test starts, not yet started) killed when the
// test program ends, however it ends: a test program that dies must not leave
// its servers running, holding its output open.
void endWithThisProcess(QProcess& process);

}  // namespace TestSupport
