/*
 * Loads topic n of the built-in catalogue into the clip panel: reset, mode and title, then one
 * button and slot per clip, then the grid.
 */
#include "catalogue/TopicLoader.h"

#include "assets/PhotoStore.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "web/WebPane.h"

TopicLoader::TopicLoader(ClipPanel& panel, ViewerState& state, WebPane& webBrowser1, const PhotoStore& photos)
    : m_panel(panel)
    , m_state(state)
    , m_webBrowser1(webBrowser1)
    , m_photos(photos)
{
}

void TopicLoader::load(int n)
{
    const CatalogueTopic* found = Catalogue::instance().topic(n);
    // A number outside 1 to TopicCount leaves the panel as it was.
    if (!found)
        return;
    const CatalogueTopic& topic = *found;
    m_webBrowser1.setVisible(false);
    m_panel.SegmentStart();
    m_state.setClipMode(topic.mode);
    m_panel.setTitle(topic.title);
    for (int k = 1; k <= topic.clips.size(); ++k) {
        const CatalogueClip& clip = topic.clips.at(k - 1);
        m_panel.setButton(k, m_photos.Photo(clip.picture), clip.title);
        m_panel.slot(k).Excerpt = clip.excerpt;
        m_panel.slot(k).Path = clip.key;
    }
    // The catalogue's check keeps the clip count within the grid's capacity.
    m_panel.showClips(topic.layout, int(topic.clips.size()));
    m_state.setQuestionShown(false);
}
