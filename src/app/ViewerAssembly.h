#pragma once

#include "app/MainWindow.h"
#include "app/Viewer.h"

#include <memory>

class ButtonEx;
class MprisService;

// The one place where the viewer is put together: the window on the adapters
// it is given, the state its text boxes show, and every helper behind its
// controls, made and wired to each other and to the window's signals. main()
// builds the viewer here on the real adapters, the tests on fakes, so both run
// the same graph.
class ViewerAssembly {
public:
    // The viewer, started as at the program's start: topic 1 loaded, the player
    // given the first live channel, the icon in the notification area. The
    // window is not shown yet. A layout store that lacks a control the program
    // wires stops the program with exit code 2.
    static std::unique_ptr<Viewer> build(const Platform& platform, const WindowLayout::Sources& layout = {});
    // The same, with the desktop's media controls: they serve the viewer from
    // now on, and go with it.
    static std::unique_ptr<Viewer> build(const Platform& platform, const WindowLayout::Sources& layout,
                                         std::unique_ptr<MprisService>&& mediaControls);

    // The desktop's media controls, put on the session bus where there is one
    // (null where there is none), before the viewer claims its name there: so
    // that whoever sees the name finds them. They answer as a player with
    // nothing loaded until build() is given them.
    static std::unique_ptr<MprisService> mediaControls();

private:
    explicit ViewerAssembly(Viewer& viewer);

    // The helpers are made in this order; each step may use those before it.
    void makeState();
    void startPlayer();
    void makeClipHelpers();
    void makeLiveAndSpeed();
    void makeQuestionSeries();
    void makeSearch();
    void wireWindowButtons();
    void startUp();
    void serveMediaControls(std::unique_ptr<MprisService> mediaControls);

    ButtonEx& button(const char* name) const;

    Viewer& m_viewer;
    MainWindow& m_window;
    const Platform& m_platform;
    const WindowControls& m_controls;
    // The owner of the helpers that are QObjects.
    QObject* const m_helpers;
};
