#pragma once

#include "search/SearchItem.h"

class BibleLibrary;
class ClipActivation;
class ClipPanel;
class LinksBox;
class LiveChannels;
class TopicLoader;
class TopicStrip;
class ViewerState;

// Goes to a search result as its own button would: a clip's topic (or
// collection, or the radio list) is loaded and the clip's button activated,
// then the strip shows the topic and the clip's button has the keys; a live
// channel plays as its button plays it; a question starts the series from its
// number, as typing the number does.
class SearchActivation {
public:
    struct Targets {
        TopicLoader& topics;
        TopicStrip& topicStrip;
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
