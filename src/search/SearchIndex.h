#pragma once

#include "search/SearchItem.h"

#include <QList>
#include <QString>
#include <vector>

// The words of every item, made once, and the matching of a query against
// them. A query's words may come in any order; each must begin a word of the
// item (its title, its excerpt or the name of where it belongs), in any case
// and with or without accents. Results are ranked: every word in the title
// (a title that is the query itself first, as typed before one that has its
// words), then words in the title and the rest elsewhere, then in the excerpt,
// then only in the name of the topic or collection; equal ranks keep the
// items' order. A question number ("q 123",
// "#123", "question 123") finds that question of the series, before anything
// else.
//
// No widgets and no threads: an index is built wherever it is made (the
// viewer makes it off the window's thread) and read-only afterwards.
class SearchIndex {
public:
    static constexpr int DefaultLimit = 50;

    SearchIndex() = default;
    // `lastQuestion` is the series' last number; a question number outside 1 to
    // it finds no question.
    SearchIndex(QList<SearchItem> items, int lastQuestion);

    SearchMatches match(const QString& query, int limit = DefaultLimit) const;

    // The question a query names ("q 123", "#123", "question 123"), or 0.
    static int questionNumber(const QString& query);

    const QList<SearchItem>& items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }

private:
    struct Span {
        qint32 start;
        qint32 length;
        int word;
    };
    struct Entry {
        // The title's and excerpt's words in order, where they lie, for the
        // marks and for a title that is the whole query.
        std::vector<Span> titleSpans;
        std::vector<Span> excerptSpans;
        // The words' places in the vocabulary, sorted, each once.
        std::vector<int> title;
        std::vector<int> excerpt;
        std::vector<int> context;
    };
    // The words of the vocabulary that begin with one word of the query: being
    // sorted, they lie together.
    struct Range {
        int from;
        int to;
        bool contains(int w) const { return w >= from && w < to; }
    };

    Range rangeOf(const QString& folded) const;
    static bool anyIn(const std::vector<int>& words, const Range& range);
    static QList<SearchMark> marks(const std::vector<Span>& spans, const std::vector<Range>& ranges);

    QList<SearchItem> m_items;
    std::vector<Entry> m_entries;
    std::vector<QString> m_vocabulary;
    int m_lastQuestion = 0;
};
