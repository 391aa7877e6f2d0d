#pragma once

class MediaPlayer;
class ScreenSaver;
class Shell;
class TrayIcon;
class UrlCache;
class WebPane;
class WindowSystem;

// The adapters the main window is built with: main() hands it the real ones,
// tests hand it fakes. The widgets among them, and the player's view, are
// re-parented into the window; the window owns the player as well.
struct Platform {
    MediaPlayer* player = nullptr;
    WebPane* webBrowser1 = nullptr;
    WebPane* webBrowser2 = nullptr;
    Shell* shell = nullptr;
    UrlCache* urlCache = nullptr;
    TrayIcon* tray = nullptr;
    WindowSystem* windows = nullptr;
    // Held off while video plays; none: the screen saver is left alone.
    ScreenSaver* screenSaver = nullptr;
};
