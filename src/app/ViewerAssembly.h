#pragma once

#include "app/MainWindow.h"

#include <memory>

// The one place where the viewer is put together: the window on the adapters
// it is given, the state its text boxes show, and every helper behind its
// controls, made and wired to each other. main() builds the viewer here on the
// real adapters, the tests on fakes, so both run the same graph.
namespace ViewerAssembly {

// The window, its helpers handed to it, started as at the program's start: topic
// 1 loaded, the player given the first live channel, the icon in the
// notification area. The window is not shown yet. A layout store that lacks a
// control the program wires stops the program with exit code 2.
std::unique_ptr<MainWindow> build(const Platform& platform, const WindowLayout::Sources& layout = {});

}  // namespace ViewerAssembly
