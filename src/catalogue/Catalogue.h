#pragma once

#include "catalogue/ClipGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// The built-in programme catalogue. Its structure (modes, grids, pictures, media
// keys) is a literal table in code; its prose (series names, clip titles, excerpts
// and questions) is a data file compiled into the binary.
class Catalogue {
public:
    static constexpr int TopicCount = 64;

    static const Catalogue& instance();

    // Topic n, 1 to TopicCount.
    const CatalogueTopic& topic(int n) const;
    const QStringList& seriesNames() const { return m_series; }

private:
    Catalogue();

    QStringList m_series;
    QList<CatalogueTopic> m_topics;
};
