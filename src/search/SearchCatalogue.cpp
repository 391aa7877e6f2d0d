/*
 * Turns the catalogue into one flat list of SearchItem in a fixed order: topic clips, collection
 * clips, live channels, then radio stations. Topics and collections are numbered from 1, channels
 * from 0, and clips and stations within their lists from 1.
 */
#include "search/SearchCatalogue.h"

#include "catalogue/Catalogue.h"
#include "catalogue/LinksBox.h"
#include "playback/LiveChannels.h"

namespace {

// A topic's excerpt is shown and searched without its label.
QString withoutLabel(const QString& excerpt)
{
    // The prefix is matched in any case and trimmed away: "Excerpt: text" gives "text". Any other
    // excerpt is returned unchanged and untrimmed.
    static const QString label = QStringLiteral("EXCERPT:");
    return excerpt.startsWith(label, Qt::CaseInsensitive) ? excerpt.mid(label.size()).trimmed() : excerpt;
}

}  // namespace

QList<SearchItem> SearchCatalogue::items(const Catalogue& catalogue)
{
    QList<SearchItem> out;
    for (int n = 1; n <= Catalogue::TopicCount; ++n) {
        const CatalogueTopic* topic = catalogue.topic(n);
        // A missing topic is skipped, and the numbers of the others stay as they are.
        if (!topic)
            continue;
        for (int k = 1; k <= topic->clips.size(); ++k) {
            const CatalogueClip& clip = topic->clips[k - 1];
            out.append(
                {SearchItem::Kind::Clip, n, k, clip.title, topic->title, topic->tooltip, withoutLabel(clip.excerpt)});
        }
    }
    for (int n = 1; n <= Catalogue::CollectionCount; ++n) {
        const BibleCollection* collection = catalogue.collection(n);
        if (!collection)
            continue;
        for (int k = 1; k <= collection->clips.size(); ++k) {
            // A collection clip has no excerpt, and its title serves both as the context shown and
            // as the words it is found by. A topic clip is found by its topic's tooltip instead.
            out.append({SearchItem::Kind::CollectionClip, n, k, collection->clips[k - 1].title, collection->title,
                        collection->title, QString()});
        }
    }
    const QString live = QStringLiteral("Live channel");
    for (int i = 0; i < LiveChannels::ChannelCount; ++i)
        out.append(
            {SearchItem::Kind::Channel, i, 0, QString::fromUtf8(LiveChannels::channel(i).title), live, live, {}});
    const QString radio = QStringLiteral("Radio station");
    // A station is found by its tooltip text, which becomes its title; its group is 0.
    for (int k = 1; k <= int(std::size(LinksBox::RadioList)); ++k)
        out.append(
            {SearchItem::Kind::Station, 0, k, QString::fromUtf8(LinksBox::RadioList[k - 1].tooltip), radio, radio, {}});
    return out;
}
