/*
 * Prepares the items once and then matches queries against them. The constructor cuts each item's
 * words, replaces them with places in one sorted vocabulary, and keeps sorted, duplicate-free
 * place lists for binary search. match() turns each query word into the range of vocabulary words
 * it begins, keeps the items that have every range somewhere, and sorts them into six rank
 * buckets. Within a rank the items keep their order, and a question number, if one is named, goes
 * before all.
 */
#include "search/SearchIndex.h"

#include "playback/QuestionSeries.h"
#include "search/SearchText.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <QHash>
#include <numeric>

SearchIndex::SearchIndex(QList<SearchItem> items, int lastQuestion)
    : m_items(std::move(items))
    , m_lastQuestion(lastQuestion)
{
    // Each item's words are cut once and kept as numbers in the order the
    // words first came; only the distinct words are kept as text. Once all are
    // known, the vocabulary is sorted and the numbers become places in it.
    QHash<QString, int> numbers;
    const auto number = [&numbers](const SearchText::Word& word) {
        const auto it = numbers.constFind(word.folded);
        // New folded words take the next number, so "the cat the" gives 0, 1, 0.
        return it != numbers.cend() ? *it : *numbers.insert(word.folded, int(numbers.size()));
    };
    const auto spansOf = [&number](const QString& text) {
        const QList<SearchText::Word> words = SearchText::words(text);
        std::vector<Span> out;
        out.reserve(words.size());
        for (const SearchText::Word& word : words)
            out.push_back({qint32(word.start), qint32(word.length), number(word)});
        return out;
    };
    m_entries.reserve(m_items.size());
    for (const SearchItem& item : m_items) {
        Entry e;
        e.titleSpans = spansOf(item.title);
        e.excerptSpans = spansOf(item.excerpt);
        for (const Span& s : spansOf(item.contextWords))
            e.context.push_back(s.word);
        m_entries.push_back(std::move(e));
    }

    m_vocabulary.resize(numbers.size());
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        m_vocabulary[*it] = it.key();
    numbers.clear();
    std::vector<int> byText(m_vocabulary.size());
    std::iota(byText.begin(), byText.end(), 0);
    // The numbers are sorted by text, and `place` maps an old number to its sorted position. For a
    // vocabulary of [cat, ant], byText is [1, 0], place is [1, 0] and sorted is [ant, cat].
    std::sort(byText.begin(), byText.end(), [this](int a, int b) { return m_vocabulary[a] < m_vocabulary[b]; });
    std::vector<int> place(byText.size());
    std::vector<QString> sorted(byText.size());
    for (int i = 0; i < int(byText.size()); ++i) {
        place[byText[i]] = i;
        sorted[i] = std::move(m_vocabulary[byText[i]]);
    }
    m_vocabulary = std::move(sorted);

    // anyIn's binary search needs the lists sorted and free of duplicates.
    const auto sortedOnce = [](std::vector<int>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        v.shrink_to_fit();
    };
    for (Entry& e : m_entries) {
        for (std::vector<Span>* spans : {&e.titleSpans, &e.excerptSpans}) {
            for (Span& s : *spans)
                s.word = place[s.word];
        }
        // The place lists are filled from the spans after those are renumbered, so both use the
        // sorted numbering.
        for (const Span& s : e.titleSpans)
            e.title.push_back(s.word);
        for (const Span& s : e.excerptSpans)
            e.excerpt.push_back(s.word);
        for (int& w : e.context)
            w = place[w];
        sortedOnce(e.title);
        sortedOnce(e.excerpt);
        sortedOnce(e.context);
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
    // Every word that begins with `folded` sorts at or after its lower bound, and they lie
    // together there. With [ca, cat, cats, dog], "cat" gives 1 to 3; a prefix that begins no word
    // gives an empty range.
    const auto from = std::lower_bound(m_vocabulary.begin(), m_vocabulary.end(), folded);
    const auto to =
        std::partition_point(from, m_vocabulary.end(), [&folded](const QString& w) { return w.startsWith(folded); });
    return {int(from - m_vocabulary.begin()), int(to - m_vocabulary.begin())};
}

bool SearchIndex::anyIn(const std::vector<int>& words, const Range& range)
{
    // This finds the first place at or after `from`; there is a match if that place is still
    // before `to`.
    const auto it = std::lower_bound(words.begin(), words.end(), range.from);
    return it != words.end() && *it < range.to;
}

QList<SearchMark> SearchIndex::marks(const std::vector<Span>& spans, const std::vector<Range>& ranges)
{
    QList<SearchMark> out;
    for (const Span& s : spans) {
        // A span is marked when its word falls in any query range, at the span's own position in
        // the title or excerpt.
        if (std::any_of(ranges.begin(), ranges.end(), [&s](const Range& r) { return r.contains(s.word); }))
            out.append({s.start, s.length});
    }
    return out;
}

SearchMatches SearchIndex::match(const QString& query, int limit) const
{
    SearchMatches out;
    const int question = questionNumber(query);
    // The question goes in first, counts once in the total, and takes one of the `limit` places. A
    // query such as "q 12" still goes on to word matching, and a miss there returns just the
    // question.
    if (question >= 1 && question <= m_lastQuestion) {
        SearchItem item;
        item.kind = SearchItem::Kind::Question;
        item.index = question;
        item.title = QuestionSeries::titleOf(QString::number(question));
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
        // This holds the place of a word in the vocabulary that equals the query word, else -1.
        // Being a lower bound, `from` is the only place where that can be.
        exact.push_back(r.from < int(m_vocabulary.size()) && m_vocabulary[r.from] == word.folded ? r.from : -1);
        // Repeated query words give one range, so "cat cat" counts as "cat".
        if (std::none_of(ranges.begin(), ranges.end(),
                         [&r](const Range& o) { return o.from == r.from && o.to == r.to; }))
            ranges.push_back(r);
    }
    // A query with no words finds nothing but a question.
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
            // A word counts in the excerpt only when the title lacks it, so anyExcerpt means that
            // some word is found in the excerpt and not in the title.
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
        // Rank 0 or 1 needs the title's words, in order, to be exactly the query's words: -1 never
        // matches. Rank 0 then compares the raw text, so the title "Living Water" is rank 0 for
        // "living water" but rank 1 for "living  water", with two spaces.
        if (allTitle && e.titleSpans.size() == exact.size()
            && std::equal(exact.begin(), exact.end(), e.titleSpans.begin(),
                          [](int w, const Span& s) { return w == s.word; }))
            rank = m_items[i].title.compare(typed, Qt::CaseInsensitive) == 0 ? 0 : 1;
        else if (allTitle)
            rank = 2;
        else if (anyTitle)
            rank = 3;
        else if (anyExcerpt)
            rank = 4;
        ranked[rank].push_back(i);
    }
    // The buckets go from rank 0 to rank 5. The total counts every entry that matched, while
    // `first` stops filling at the limit; the break leaves only the inner loop.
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
