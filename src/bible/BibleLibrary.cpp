/*
 * Wires the Bible strip's collection buttons and its two arrows. A collection click reads
 * collection n from the catalogue and resets the clip panel in one of two ways depending on
 * whether the collection is songs. It then sets the mode and title, hides both page panes and
 * gives the first one its large frame. Last, it fills the panel's buttons with each clip's
 * picture, title and page address. The arrows move the strip between left edges 0 and -ScrollStep.
 */
#include "bible/BibleLibrary.h"

#include "assets/PhotoStore.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ClipButton.h"
#include "catalogue/ClipPanel.h"
#include "model/ViewerState.h"
#include "web/WebPane.h"
#include "widgets/ButtonEx.h"
#include "widgets/VideoBox.h"

BibleLibrary::BibleLibrary(QObject* parent, const Controls& controls, ClipPanel& panel, ViewerState& state,
                           WebPane& webBrowser1, WebPane& webBrowser2, const PhotoStore& photos)
    : QObject(parent)
    , m_strip(&controls.strip)
    , m_panel(panel)
    , m_state(state)
    , m_webBrowser1(webBrowser1)
    , m_webBrowser2(webBrowser2)
    , m_photos(photos)
{
    // The lambda captures n by value, so the button at list index i loads collection i + 1,
    // matching the catalogue's numbering from 1.
    for (int n = 1; n <= controls.collections.size(); ++n)
        connect(controls.collections.at(n - 1), &ButtonEx::Click, this, [this, n] { load(n); });
    connect(&controls.scrollLeft, &ButtonEx::Click, this, &BibleLibrary::BibleScrollLeft);
    connect(&controls.scrollRight, &ButtonEx::Click, this, &BibleLibrary::BibleScrollRight);
}

void BibleLibrary::load(int n)
{
    const BibleCollection* found = Catalogue::instance().collection(n);
    if (!found)
        return;
    const BibleCollection& collection = *found;
    // The songs leave the question box's text as it is; the Bibles clear it.
    const bool songs = collection.mode == ClipMode::Awit;
    if (songs) {
        m_panel.ClearClipButton();
        m_panel.ClearTopic();
        m_panel.ShowClipButtons();
    } else {
        m_panel.SegmentStart();
    }
    // The mode is set only after the panel reset and before the title and buttons are filled.
    m_state.setClipMode(collection.mode);
    m_panel.setTitle(collection.title);
    if (songs)
        m_state.setQuestionShown(false);
    m_webBrowser1.setVisible(false);
    m_webBrowser2.setVisible(false);
    m_webBrowser1.setGeometry(VideoBox::LargePane1);
    for (int k = 1; k <= collection.clips.size(); ++k) {
        const CollectionClip& clip = collection.clips.at(k - 1);
        m_panel.setButton(k, m_photos.Photo(clip.picture), clip.title);
        // Path holds the full page address that the catalogue built for the clip, for the clip
        // button to open.
        m_panel.slot(k).Path = clip.address;
    }
    m_panel.showClips(collection.layout, int(collection.clips.size()));
    m_state.setQuestionShown(false);
}

void BibleLibrary::moveStrip(int left)
{
    m_left = left;
    m_strip->move(m_left, m_strip->y());
}

void BibleLibrary::BibleScrollLeft()
{
    // Example: at 0 nothing happens; at -120 the strip moves back to 0, so the left edge never
    // goes above 0.
    if (m_left != 0)
        moveStrip(m_left + ScrollStep);
}

void BibleLibrary::BibleScrollRight()
{
    // Example: at 0 the strip moves to -120; at -120 the test fails, so the strip never goes below
    // -ScrollStep.
    if (m_left > -ScrollStep)
        moveStrip(m_left - ScrollStep);
}
