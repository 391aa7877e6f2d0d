/*
 * Turns a chosen search result into the same calls the viewer's own controls make. Clip kinds
 * first load their group into the grid, then press and focus the slot given by the item's index. A
 * channel plays by its group number, and a question sets the question number from its index. The
 * targets are held by reference, so they must outlive this object.
 */
#include "app/SearchActivation.h"

#include "bible/BibleLibrary.h"
#include "catalogue/ClipActivation.h"
#include "catalogue/ClipPanel.h"
#include "catalogue/LinksBox.h"
#include "catalogue/TopicLoader.h"
#include "model/ViewerState.h"
#include "playback/LiveChannels.h"

SearchActivation::SearchActivation(const Targets& targets)
    : m_t(targets)
{
}

void SearchActivation::activate(const SearchItem& item)
{
    switch (item.kind) {
    case SearchItem::Kind::Clip:
        m_t.topics.load(item.group);
        clickClip(item.index);
        break;
    case SearchItem::Kind::CollectionClip:
        m_t.bible.load(item.group);
        clickClip(item.index);
        break;
    case SearchItem::Kind::Station:
        m_t.links.iRadio();
        clickClip(item.index);
        break;
    case SearchItem::Kind::Channel:
        // Group numbers outside the channel table are ignored rather than passed on.
        if (item.group >= 0 && item.group < LiveChannels::ChannelCount)
            m_t.live.play(LiveChannels::channel(item.group));
        break;
    case SearchItem::Kind::Question: m_t.state.setQuestionNumber(QString::number(item.index)); break;
    }
}

void SearchActivation::clickClip(int k)
{
    // Slots count from 1, so an index of 0 or above SlotCount clicks nothing, though the group has
    // already loaded.
    if (k < 1 || k > ClipPanel::SlotCount)
        return;
    m_t.activation.click(k);
    m_t.panel.button(k)->setFocus(Qt::OtherFocusReason);
}
