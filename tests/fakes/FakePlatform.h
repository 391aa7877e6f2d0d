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

// A fresh viewer on fakes; its window owns the player and the widget fakes.
struct FakeWindow {
    FakeWindow()
        : viewer(ViewerAssembly::build(fakes.platform()))
    {
    }
    // The viewer with the desktop's media controls.
    explicit FakeWindow(std::unique_ptr<MprisService>&& mediaControls)
        : viewer(ViewerAssembly::build(fakes.platform(), {}, std::move(mediaControls)))
    {
    }

    FakePlatform fakes;
    std::unique_ptr<Viewer> viewer;
    MainWindow* const window = &viewer->window();

    template <class T = QWidget>
    T* control(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
};
