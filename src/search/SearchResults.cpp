/*
 * Serves a query's best matches as list rows for the search box, and builds the one-line snippet
 * and the count line around them. show() swaps the query and the matches inside one model reset.
 * rowCount, data and summary all read those two fields, so attached views never see them out of
 * step.
 */
#include "search/SearchResults.h"

SearchResults::SearchResults(QObject* parent)
    : QAbstractListModel(parent)
{
}

SearchResults::Snippet SearchResults::snippet(const SearchResult& result, int lead)
{
    const QString& excerpt = result.item.excerpt;
    // If the first mark lies within `lead` characters of the start, no cut is needed, and the
    // excerpt and its marks are returned as they are.
    if (result.excerptMarks.isEmpty() || result.excerptMarks.first().start <= lead)
        return {excerpt, result.excerptMarks};
    // Begins at a word a little before the first mark.
    const qsizetype first = result.excerptMarks.first().start;
    qsizetype from = first - lead;
    // Walks forward to the start of a word but stops at the mark itself. With lead 24 and a first
    // mark at 40, the cut starts at 16, or later if character 15 is not a space.
    while (from < first && !excerpt.at(from - 1).isSpace())
        ++from;
    const QString ellipsis = QStringLiteral("… ");
    Snippet out{ellipsis + excerpt.mid(from), {}};
    for (const SearchMark& m : result.excerptMarks)
        out.marks.append({m.start - from + ellipsis.size(), m.length});
    return out;
}

void SearchResults::show(const QString& query, const SearchMatches& matches)
{
    beginResetModel();
    m_query = query;
    m_matches = matches;
    endResetModel();
}

QString SearchResults::summary() const
{
    if (m_query.trimmed().isEmpty())
        return {};
    const int total = m_matches.total;
    const int shown = int(m_matches.first.size());
    if (total == 0)
        return tr("No match");
    if (total == 1)
        return tr("1 result");
    if (total == shown)
        return tr("%1 results").arg(total);
    // With 30 matches and 10 shown this reads "30 results, 20 more beyond these 10".
    return tr("%1 results, %2 more beyond these %3").arg(total).arg(total - shown).arg(shown);
}

int SearchResults::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_matches.first.size());
}

QVariant SearchResults::data(const QModelIndex& index, int role) const
{
    // Rows past the list are refused, since result() indexes the matches directly.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SearchItem& item = result(index.row()).item;
    switch (role) {
    case Qt::DisplayRole: return item.title;
    case ContextRole: return item.context;
    // An invalid value gives the row no tooltip when its excerpt is empty.
    case Qt::ToolTipRole: return item.excerpt.isEmpty() ? QVariant() : QVariant(item.excerpt);
    case Qt::AccessibleTextRole:
        return item.context.isEmpty() ? item.title : QStringLiteral("%1, %2").arg(item.title, item.context);
    default: return {};
    }
}
