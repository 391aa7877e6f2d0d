#pragma once

#include "app/MainWindow.h"
#include "app/ViewerAssembly.h"
#include "fakes/FakeMediaPlayer.h"
#include "fakes/FakeScreenSaver.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeTrayIcon.h"
#include "fakes/FakeUrlCache.h"
#include "fakes/FakeWebPane.h"
#include "fakes/FakeWindowSystem.h"

#include <memory>

// The main window built on fakes, as a test needs it.
struct FakePlatform {
    // One log for the player, the panes and the URL cache.
    FakeEventLog log;
    FakeMediaPlayer* player = new FakeMediaPlayer;
    FakeWebPane* webBrowser1 = new FakeWebPane;
    FakeWebPane* webBrowser2 = new FakeWebPane;
    FakeShell shell;
    FakeUrlCache urlCache;
    FakeTrayIcon tray;
    FakeWindowSystem windows;
    FakeScreenSaver screenSaver;

    FakePlatform()
    {
        player->log = &log;
        webBrowser1->log = &log;
        webBrowser2->log = &log;
        urlCache.log = &log;
    }

    Platform platform() { return {player, webBrowser1, webBrowser2, &shell, &urlCache, &tray, &windows, &screenSaver}; }
};

// A fresh window on fakes; the window owns the player and the widget fakes.
struct FakeWindow {
    FakePlatform fakes;
    std::unique_ptr<MainWindow> window = ViewerAssembly::build(fakes.platform());

    template <class T = QWidget>
    T* control(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
};
