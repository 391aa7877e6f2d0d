#pragma once

#include "search/SearchItem.h"

#include <QList>

class Catalogue;

// Everything the viewer's search finds, in the order the viewer offers it: the
// clips of the 64 topics, the clips of the nine Bible collections, the seven
// live channels and the six radio stations.
namespace SearchCatalogue {

QList<SearchItem> items(const Catalogue& catalogue);

}  // namespace SearchCatalogue
