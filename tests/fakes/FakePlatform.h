#pragma once

#include "app/MainWindow.h"
#include "fakes/FakeMediaPlayer.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeTrayIcon.h"
#include "fakes/FakeUrlCache.h"
#include "fakes/FakeWebPane.h"
#include "fakes/FakeWindowSystem.h"

#include <memory>

// The main window built on fakes, as a test needs it.
struct FakePlatform {
    FakeMediaPlayer* player = new FakeMediaPlayer;
    FakeWebPane* webBrowser1 = new FakeWebPane;
    FakeWebPane* webBrowser2 = new FakeWebPane;
    FakeShell shell;
    FakeUrlCache urlCache;
    FakeTrayIcon tray;
    FakeWindowSystem windows;

    Platform platform() { return {player, webBrowser1, webBrowser2, &shell, &urlCache, &tray, &windows}; }
};

// A fresh window on fakes; the window owns the widget fakes.
struct FakeWindow {
    FakePlatform fakes;
    std::unique_ptr<MainWindow> window{new MainWindow(fakes.platform())};

    template <class T = QWidget>
    T* control(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }
};
