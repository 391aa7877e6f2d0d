#pragma once

#include "search/SearchItem.h"

#include <QAbstractListModel>

// The results the search box lists: the best of a query's matches, and the
// count of all of them. A row's text for a screen reader names the result and
// where it belongs.
class SearchResults : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ContextRole = Qt::UserRole + 1 };

    // A stretch of the excerpt to show on one line, beginning shortly before
    // its first marked word, with its marks moved along.
    struct Snippet {
        QString text;
        QList<SearchMark> marks;
    };
    static Snippet snippet(const SearchResult& result, int lead = 24);

    explicit SearchResults(QObject* parent = nullptr);

    // Shows these matches of `query`; an empty query shows nothing, and says nothing.
    void show(const QString& query, const SearchMatches& matches);
    const SearchResult& result(int row) const { return m_matches.first.at(row); }
    int total() const { return m_matches.total; }
    // "No match", "1 result", "12 results", or how many lie beyond those shown;
    // empty for an empty query.
    QString summary() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString m_query;
    SearchMatches m_matches;
};
