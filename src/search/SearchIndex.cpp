#include "search/SearchIndex.h"

#include "search/SearchText.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>

SearchIndex::SearchIndex(QList<SearchItem> items, int lastQuestion)
    : m_items(std::move(items))
    , m_lastQuestion(lastQuestion)
{
    // First every word of every item, to give the vocabulary its order; then
    // each item's words as places in it.
    struct Words {
        QList<SearchText::Word> title, excerpt, context;
    };
    std::vector<Words> cut;
    cut.reserve(m_items.size());
    std::map<QString, int> vocabulary;
    for (const SearchItem& item : m_items) {
        Words w{SearchText::words(item.title), SearchText::words(item.excerpt), SearchText::words(item.contextWords)};
        for (const QList<SearchText::Word>* list : {&w.title, &w.excerpt, &w.context}) {
            for (const SearchText::Word& word : *list)
                vocabulary.emplace(word.folded, 0);
        }
        cut.push_back(std::move(w));
    }
    m_vocabulary.reserve(vocabulary.size());
    for (auto& [word, place] : vocabulary) {
        place = int(m_vocabulary.size());
        m_vocabulary.push_back(word);
    }
    const auto places = [&vocabulary](const QList<SearchText::Word>& words) {
        std::vector<int> out;
        out.reserve(words.size());
        for (const SearchText::Word& word : words)
            out.push_back(vocabulary.at(word.folded));
        return out;
    };
    const auto sortedOnce = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    };
    const auto spans = [&vocabulary](const QList<SearchText::Word>& words) {
        std::vector<Span> out;
        out.reserve(words.size());
        for (const SearchText::Word& word : words)
            out.push_back({word.start, word.length, vocabulary.at(word.folded)});
        return out;
    };
    m_entries.reserve(cut.size());
    for (const Words& w : cut) {
        Entry e;
        e.titleSequence = places(w.title);
        e.title = sortedOnce(e.titleSequence);
        e.excerpt = sortedOnce(places(w.excerpt));
        e.context = sortedOnce(places(w.context));
        e.titleSpans = spans(w.title);
        e.excerptSpans = spans(w.excerpt);
        m_entries.push_back(std::move(e));
    }
}

int SearchIndex::questionNumber(const QString& query)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(?:q|#|question)\\s*([0-9]{1,9})\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Long input is no question number; the pattern need not read it.
    if (query.size() > 64)
        return 0;
    const QRegularExpressionMatch m = pattern.match(query);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

SearchIndex::Range SearchIndex::rangeOf(const QString& folded) const
{
    const auto from = std::lower_bound(m_vocabulary.begin(), m_vocabulary.end(), folded);
    const auto to =
        std::partition_point(from, m_vocabulary.end(), [&folded](const QString& w) { return w.startsWith(folded); });
    return {int(from - m_vocabulary.begin()), int(to - m_vocabulary.begin())};
}

bool SearchIndex::anyIn(const std::vector<int>& words, const Range& range)
{
    const auto it = std::lower_bound(words.begin(), words.end(), range.from);
    return it != words.end() && *it < range.to;
}

QList<SearchMark> SearchIndex::marks(const std::vector<Span>& spans, const std::vector<Range>& ranges)
{
    QList<SearchMark> out;
    for (const Span& s : spans) {
        if (std::any_of(ranges.begin(), ranges.end(), [&s](const Range& r) { return r.contains(s.word); }))
            out.append({s.start, s.length});
    }
    return out;
}

SearchMatches SearchIndex::match(const QString& query, int limit) const
{
    SearchMatches out;
    const int question = questionNumber(query);
    if (question >= 1 && question <= m_lastQuestion) {
        SearchItem item;
        item.kind = SearchItem::Kind::Question;
        item.index = question;
        item.title = QStringLiteral("Question %1").arg(question);
        out.first.append({item, {}, {}});
        out.total = 1;
    }

    // The query's words, each once; one that begins no word of the
    // vocabulary leaves nothing to find.
    std::vector<Range> ranges;
    std::vector<int> exact;
    for (const SearchText::Word& word : SearchText::words(query)) {
        const Range r = rangeOf(word.folded);
        if (r.from == r.to)
            return out;
        exact.push_back(r.from < int(m_vocabulary.size()) && m_vocabulary[r.from] == word.folded ? r.from : -1);
        if (std::none_of(ranges.begin(), ranges.end(),
                         [&r](const Range& o) { return o.from == r.from && o.to == r.to; }))
            ranges.push_back(r);
    }
    if (ranges.empty())
        return out;

    // Ranks: 0 the title is the query as typed (but for case), 1 the title's
    // words are the query's, 2 every word in the title, 3 in the title and
    // elsewhere, 4 in the excerpt and the name, 5 only in the name.
    constexpr int RankCount = 6;
    const QString typed = query.trimmed();
    std::array<std::vector<int>, RankCount> ranked;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const Entry& e = m_entries[i];
        bool allTitle = true;
        bool anyTitle = false;
        bool anyExcerpt = false;
        bool all = true;
        for (const Range& r : ranges) {
            const bool inTitle = anyIn(e.title, r);
            const bool inExcerpt = !inTitle && anyIn(e.excerpt, r);
            if (!inTitle && !inExcerpt && !anyIn(e.context, r)) {
                all = false;
                break;
            }
            allTitle = allTitle && inTitle;
            anyTitle = anyTitle || inTitle;
            anyExcerpt = anyExcerpt || inExcerpt;
        }
        if (!all)
            continue;
        int rank = 5;
        if (allTitle && e.titleSequence.size() == exact.size()
            && std::equal(exact.begin(), exact.end(), e.titleSequence.begin()))
            rank = m_items[i].title.compare(typed, Qt::CaseInsensitive) == 0 ? 0 : 1;
        else if (allTitle)
            rank = 2;
        else if (anyTitle)
            rank = 3;
        else if (anyExcerpt)
            rank = 4;
        ranked[rank].push_back(i);
    }
    for (const std::vector<int>& bucket : ranked) {
        out.total += int(bucket.size());
        for (int i : bucket) {
            if (out.first.size() >= limit)
                break;
            out.first.append(
                {m_items[i], marks(m_entries[i].titleSpans, ranges), marks(m_entries[i].excerptSpans, ranges)});
        }
    }
    return out;
}
