#pragma once

#include <QString>
#include <functional>

#include "model/ViewerState.h"

class ClipPanel;
class MediaPlayer;
class Shell;
class WebPane;

// What a click on a clip button does, by the panel's mode: play a recorded clip or
// a radio station, show a page or a picture in a browser pane, or open a site in
// the user's default browser. Nothing is checked: a failing step leaves the
// changes made before it in place; only a site that no browser could be opened
// for is reported, in the player's status line.
class ClipActivation {
public:
    struct Controls {
        ClipPanel& panel;
        MediaPlayer& player;
        WebPane& webBrowser1;
        WebPane& webBrowser2;
        Shell& shell;
        // The mode, the media base and the speed code it reads; the current clip
        // and the address handed to the player it writes.
        ViewerState& state;
    };

    explicit ClipActivation(const Controls& controls);

    // Recomputes the speed code from the speed buttons before a topic clip plays.
    std::function<void()> ModemSpeed;
    // Removes one address's entry from the browser panes' URL cache.
    std::function<void(const QString&)> ClearCachedUrl;

    // The click of ClipButton<n>, n from 1 to 40.
    void click(int n);

    void PaksaButton();
    void AskButton();
    void RadyoButton();
    // Flips the question box between shown and hidden.
    void TanongText();

    // The page a "Link" button opens, whatever its slot holds; empty for other buttons.
    static QString linkPage(int n);
    // Opens a site in the user's default web browser; where none can be started,
    // the player's status line says so, naming the site.
    static void openSite(Shell& shell, MediaPlayer& player, const QString& url);

private:
    static bool handles(int n, ClipMode mode);
    void playClip(bool alwaysShowQuestion, bool runModemSpeed);
    void playAddress(const QString& address);
    void showInPane(WebPane& pane, const QString& cacheAddress, const QString& address);

    Controls m_c;
};
