#pragma once

#include "catalogue/ClipGrid.h"
#include "model/ViewerState.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct CatalogueClip {
    int picture = 0;  // index into the Photo store
    QString title;    // the button's tooltip
    QString excerpt;  // goes to the slot's Excerpt; empty where the clip has none
    QString key;      // goes to the slot's Path
};

// A clip of a Bible collection: its picture, its title and the page it opens.
struct CollectionClip {
    int picture = 0;
    QString title;
    QString address;
};

// One of the nine Bible collections, loaded by the button of that name.
struct BibleCollection {
    int number = 0;
    QString button;                   // the collection button's objectName
    ClipMode mode = ClipMode::Bible;  // Awit or Bible
    QString title;                    // caption of the panel title
    GridId layout = GridId::TwentyFiveButtons;
    QList<CollectionClip> clips;
};

struct CatalogueTopic {
    int number = 0;
    QString tooltip;                  // tooltip of the topic's strip button
    QString title;                    // caption of the panel title
    ClipMode mode = ClipMode::Paksa;  // Paksa or Ask
    GridId layout = GridId::TwelveButtons;
    QList<CatalogueClip> clips;
};

// The built-in programme catalogue, read from a data file compiled into the
// binary (written by tools/make_catalogue.py): every topic's tooltip, title, mode
// and grid, and every clip's media key, picture, title and excerpt; and the Bible
// collections with every clip's picture, title and page.
class Catalogue {
public:
    static constexpr int TopicCount = 64;
    static constexpr int CollectionCount = 9;
    static constexpr int PlaylistIdLength = 44;
    // The compiled-in data file.
    static const char* const BuiltInPath;

    // An empty catalogue: no topics.
    Catalogue() = default;

    // Reads a catalogue from its JSON text and checks it: TopicCount topics, each
    // numbered as its place, with a known mode and grid, one to the grid's capacity
    // clips, each clip with a media key and a picture that the Photo store holds;
    // CollectionCount collections, numbered likewise, each "Awit" or "Bible" with
    // a known grid and one to its capacity clips, each clip with a picture of the
    // Photo store and a page: a playlist identifier of PlaylistIdLength letters,
    // digits, '-' or '_', or a known site. No two clips open the same page.
    // On the first fault returns nothing and sets *error to where it lies.
    static std::optional<Catalogue> fromJson(const QByteArray& json, QString* error);
    // The same for a file or resource; the error names the path.
    static std::optional<Catalogue> load(const QString& path, QString* error);

    // The built-in catalogue, read on first use. Should its data be broken, this is
    // the empty catalogue and *fault (if given) says what is wrong; start-up checks
    // that before it builds the window.
    static const Catalogue& instance(QString* fault = nullptr);

    // Topic n, or nullptr for a number outside 1 to TopicCount.
    const CatalogueTopic* topic(int n) const;
    const QStringList& seriesNames() const { return m_series; }
    // Collection n, or nullptr for a number outside 1 to CollectionCount.
    const BibleCollection* collection(int n) const;

private:
    QStringList m_series;
    QList<CatalogueTopic> m_topics;
    QList<BibleCollection> m_collections;
};
