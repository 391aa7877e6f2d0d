#pragma once

#include "search/SearchItem.h"

class BibleLibrary;
class ClipActivation;
class ClipPanel;
class LinksBox;
class LiveChannels;
class TopicLoader;
class ViewerState;

// Goes to a search result as its own button would: a clip's topic (or
// collection, or the radio list) is loaded into the clip grid and the clip's
// button activated, then that button has the keys; a live channel plays as its
// button plays it; a question starts the series from its number, as typing
// the number does. The strips stay where the user scrolled them: only their
// arrow buttons move them.
class SearchActivation {
public:
    struct Targets {
        TopicLoader& topics;
        BibleLibrary& bible;
        LinksBox& links;
        ClipPanel& panel;
        ClipActivation& activation;
        LiveChannels& live;
        ViewerState& state;
    };

    explicit SearchActivation(const Targets& targets);

    void activate(const SearchItem& item);

private:
    void clickClip(int k);

    Targets m_t;
};
