#pragma once

class ClipPanel;
class PhotoStore;
class ViewerState;
class WebPane;

// Loads a catalogue topic into the clip panel: the click of a topic button.
class TopicLoader {
public:
    TopicLoader(ClipPanel& panel, ViewerState& state, WebPane& webBrowser1, const PhotoStore& photos);

    // Loads topic n (1 to 64); any other number changes nothing. The player and
    // the picture pane are left alone.
    void load(int n);

private:
    ClipPanel& m_panel;
    ViewerState& m_state;
    WebPane& m_webBrowser1;
    const PhotoStore& m_photos;
};
