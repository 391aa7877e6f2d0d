#pragma once

#include "catalogue/ClipGrid.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct CatalogueClip {
    int picture = 0;   // index into the Photo store
    QString title;     // the button's tooltip
    QString excerpt;   // goes to the slot's Excerpt; empty where the clip has none
    QString key;       // goes to the slot's Path
};

struct CatalogueTopic {
    int number = 0;
    QString tooltip;   // tooltip of the topic's strip button
    QString title;     // caption of the panel title
    QString mode;      // "Paksa" or "Ask"
    GridId layout = GridId::TwelveButtons;
    QList<CatalogueClip> clips;
};

// The built-in programme catalogue, read from a data file compiled into the
// binary (written by tools/make_catalogue.py): every topic's tooltip, title, mode
// and grid, and every clip's media key, picture, title and excerpt.
class Catalogue {
public:
    static constexpr int TopicCount = 64;
    // The compiled-in data file.
    static const char* const BuiltInPath;

    // An empty catalogue: no topics.
    Catalogue() = default;

    // Reads a catalogue from its JSON text and checks it: TopicCount topics, each
    // numbered as its place, with a known mode and grid, one to the grid's capacity
    // clips, each clip with a media key and a picture that the Photo store holds.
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

private:
    QStringList m_series;
    QList<CatalogueTopic> m_topics;
};
