// The matcher on its own: folding, ranking, question numbers and bad input, on
// small fixtures and on the built-in catalogue.
#include "catalogue/Catalogue.h"
#include "playback/QuestionSeries.h"
#include "search/SearchCatalogue.h"
#include "search/SearchIndex.h"
#include "search/SearchResults.h"
#include "search/SearchText.h"

#include <gtest/gtest.h>

namespace {

// Builds the index over the whole built-in catalogue on the first call and hands every later test
// the same one. The second argument caps question numbers: against this index the tests expect
// "#645" to be found and "q 646" to find nothing.
const SearchIndex& catalogueIndex()
{
    static const SearchIndex index(SearchCatalogue::items(Catalogue::instance()), QuestionSeries::LastQuestion);
    return index;
}

// Every fixture clip is in group 1, and k becomes its index, which order() reports. The default
// topic "Topic" matches no query in these tests, so clip 7 in the ranking test can be reached only
// through its topic's name.
SearchItem clip(int k, const char* title, const char* excerpt = "", const char* topic = "Topic")
{
    return {
        SearchItem::Kind::Clip,    1, k, QString::fromUtf8(title), QString::fromUtf8(topic), QString::fromUtf8(topic),
        QString::fromUtf8(excerpt)};
}

// Keeps only the indexes of the results shown, in rank order, so a test can compare ranking
// without looking at the total.
QList<int> order(const SearchMatches& m)
{
    QList<int> out;
    for (const SearchResult& r : m.first)
        out << r.item.index;
    return out;
}

}  // namespace

TEST(SearchText, FoldsCaseAndAccentsAndCutsWordsWhereTheyLie)
{
    // Folding drops case and accents. Hyphens, apostrophes, dashes and punctuation split words.
    // Emoji, brackets and regex symbols yield no words at all, which is why such queries later
    // find nothing.
    const struct {
        const char* text;
        QStringList folded;
    } cases[] = {
        {"Espíritu Santo", {"espiritu", "santo"}},
        {"CAFÉ café", {"cafe", "cafe"}},
        {"Mga Taga-Roma", {"mga", "taga", "roma"}},
        {"Mattheüs, Römer; João!", {"mattheus", "romer", "joao"}},
        {"Dating God's Way — Brother", {"dating", "god", "s", "way", "brother"}},
        {"q52 #12", {"q52", "12"}},
        {"🙏 ( ) [.*+?] \\", {}},
    };
    for (const auto& c : cases) {
        QStringList folded;
        for (const SearchText::Word& w : SearchText::words(QString::fromUtf8(c.text)))
            folded << w.folded;
        EXPECT_EQ(folded, c.folded) << c.text;
    }
    // Start and length point into the unfolded text, so a mark can be cut straight from what is
    // displayed. "Sabbath" is the third word, so its index is 2.
    const QString text = QStringLiteral("Is the Sabbath still");
    const QList<SearchText::Word> words = SearchText::words(text);
    ASSERT_EQ(words.size(), 4);
    EXPECT_EQ(text.mid(words[2].start, words[2].length), QStringLiteral("Sabbath"));
}

TEST(SearchIndex, RanksTitleWordsFirstThenTitleAndExcerptThenExcerptThenTheTopicsName)
{
    // In "gra", clips 2 and 4 match only through their excerpts, so catalogue order decides
    // between them. Clip 7 matches only through "Grace topic" and so comes last.
    const SearchIndex index({clip(1, "Grace in the hall"), clip(2, "Other", "grace and peace"),
                             clip(3, "Peace of grace", "text"), clip(4, "Peace", "grace"),
                             clip(5, "Grace and peace", "more"), clip(6, "Peace and grace"),
                             clip(7, "Amazing", "", "Grace topic")},
                            645);
    // All words in the title (3, 5, 6, in catalogue order), then title and
    // excerpt (4), then the excerpt alone (2).
    EXPECT_EQ(order(index.match(QStringLiteral("peace grace"))), (QList<int>{3, 5, 6, 4, 2}));
    // A title that is the query itself comes first.
    EXPECT_EQ(order(index.match(QStringLiteral("peace and grace"))), (QList<int>{6, 5, 2}));
    // The topic's name alone comes last.
    EXPECT_EQ(order(index.match(QStringLiteral("gra"))), (QList<int>{1, 3, 5, 6, 2, 4, 7}));
}

TEST(SearchIndex, WordsMustBeginWordsAndAllOfThemMatch)
{
    // "Unsabbathlike" contains the query inside a word, so only prefixes at word starts count.
    const SearchIndex index({clip(1, "Sabbath rest"), clip(2, "Unsabbathlike"), clip(3, "Sabbath", "EXCERPT")}, 645);
    EXPECT_EQ(order(index.match(QStringLiteral("sabb"))), (QList<int>{1, 3}));
    EXPECT_EQ(order(index.match(QStringLiteral("SABBATH"))), (QList<int>{3, 1})) << "the exact title first";
    EXPECT_EQ(order(index.match(QStringLiteral("REST sab"))), (QList<int>{1}));
    // One query word that matches nothing drops every item, even one that matches the other words.
    EXPECT_EQ(order(index.match(QStringLiteral("sabbath nothing"))), QList<int>{});
    EXPECT_EQ(order(index.match(QStringLiteral("bbath"))), QList<int>{});
}

TEST(SearchIndex, ShowsTheFirstResultsAndCountsThemAll)
{
    QList<SearchItem> items;
    // The 120 items are identical, so only catalogue order can decide which are shown.
    for (int k = 1; k <= 120; ++k)
        items << clip(k, "Grace");
    const SearchIndex index(items, 645);
    const SearchMatches m = index.match(QStringLiteral("grace"));
    EXPECT_EQ(m.total, 120);
    ASSERT_EQ(m.first.size(), SearchIndex::DefaultLimit);
    // The last index shown is 50, so the first 50 items in catalogue order are kept. The summary's
    // 70 is 120 minus those 50.
    EXPECT_EQ(m.first.last().item.index, 50);
    SearchResults results;
    results.show(QStringLiteral("grace"), m);
    EXPECT_EQ(results.summary(), QStringLiteral("120 results, 70 more beyond these 50"));
}

TEST(SearchIndex, MarksTheMatchedWordsOfTheExcerpt)
{
    const QString excerpt =
        QStringLiteral("Two preachers meet before a full hall to argue whether the seventh-day rest "
                       "still binds believers today.");
    SearchItem item = clip(1, "Debate");
    item.excerpt = excerpt;
    const SearchIndex withExcerpt({item}, 645);
    // "bind" is a prefix, but the mark covers the whole word "binds" that it matched.
    const SearchMatches m = withExcerpt.match(QStringLiteral("REST bind"));
    ASSERT_EQ(m.first.size(), 1);
    QStringList marked;
    for (const SearchMark& mark : m.first[0].excerptMarks)
        marked << excerpt.mid(mark.start, mark.length);
    EXPECT_EQ(marked, (QStringList{"rest", "binds"}));
    // The line shown starts a little before the first mark, which it keeps.
    const SearchResults::Snippet snippet = SearchResults::snippet(m.first[0], 10);
    ASSERT_FALSE(snippet.marks.isEmpty());
    EXPECT_EQ(snippet.text.mid(snippet.marks[0].start, snippet.marks[0].length), QStringLiteral("rest"));
    EXPECT_TRUE(snippet.text.startsWith(QStringLiteral("… "))) << snippet.text.toStdString();
}

TEST(SearchIndex, FindsTheCatalogueTheCollectionsTheChannelsAndTheQuestions)
{
    using Kind = SearchItem::Kind;
    // Each query's top result must be this kind, group and index. Channels carry index 0, while
    // stations and questions carry group 0, and a question's index is its number.
    const struct {
        const char* query;
        Kind kind;
        int group;
        int index;
    } cases[] = {
        {"sabb", Kind::Clip, 1, 1},
        {"binding SABBATH", Kind::Clip, 1, 1},
        {"mga taga roma", Kind::CollectionClip, 2, 6},
        {"gawa mga", Kind::CollectionClip, 2, 5},
        {"romer", Kind::CollectionClip, 6, 6},
        {"Römer", Kind::CollectionClip, 6, 6},
        {"mattheus", Kind::CollectionClip, 9, 1},
        {"handelingen", Kind::CollectionClip, 9, 5},
        {"joao", Kind::CollectionClip, 8, 4},
        {"daxmoor 2", Kind::Channel, 5, 0},
        {"kelv", Kind::Channel, 3, 0},
        {"radyo natin", Kind::Station, 0, 3},
        {"q 123", Kind::Question, 0, 123},
        {"#645", Kind::Question, 0, 645},
        {"Question 1", Kind::Question, 0, 1},
        {"  q7  ", Kind::Question, 0, 7},
    };
    for (const auto& c : cases) {
        const SearchMatches m = catalogueIndex().match(QString::fromUtf8(c.query));
        ASSERT_FALSE(m.first.isEmpty()) << c.query;
        const SearchItem& first = m.first[0].item;
        EXPECT_EQ(first.kind, c.kind) << c.query;
        EXPECT_EQ(first.group, c.group) << c.query;
        // On failure the title of the wrong hit is printed, which helps to see what outranked the
        // expected item.
        EXPECT_EQ(first.index, c.index) << c.query << " found " << first.title.toStdString();
    }
    const SearchMatches question = catalogueIndex().match(QStringLiteral("q 123"));
    EXPECT_EQ(question.first[0].item.title, QStringLiteral("Question 123"));
}

TEST(SearchIndex, BadInputFindsNothingQuicklyAndSaysNoMatch)
{
    // The 2500 copies of "the " all match, but the trailing "zzqx" matches nothing. Because every
    // word must match, that query must still come back empty.
    const QString many = QString(10000, QLatin1Char('a'));
    QString words;
    for (int i = 0; i < 2500; ++i)
        words += QStringLiteral("the ");
    // "#0" is below the first question and "q 646" is above the cap. The twenty-digit number
    // cannot be a question number, and the Hebrew and Arabic queries are expected to find nothing
    // here.
    const QString cases[] = {
        many,
        words + QStringLiteral("zzqx"),
        QString(10000, QLatin1Char(' ')),
        QStringLiteral(".*+?^$()[]{}|\\"),
        QStringLiteral("🙏🔥🎶"),
        QStringLiteral("בראשית שלום"),
        QStringLiteral("مرحبا"),
        QStringLiteral("q 646"),
        QStringLiteral("#0"),
        QStringLiteral("question 99999999999999999999"),
        QStringLiteral("zzqx"),
    };
    for (const QString& query : cases) {
        const SearchMatches m = catalogueIndex().match(query);
        EXPECT_EQ(m.total, 0) << query.left(40).toStdString();
        SearchResults results;
        results.show(query, m);
        // A query that is only spaces leaves the summary empty instead of saying "No match".
        const QString expected = query.trimmed().isEmpty() ? QString() : QStringLiteral("No match");
        EXPECT_EQ(results.summary(), expected) << query.left(40).toStdString();
    }
    // Thousands of words that all match still come back.
    EXPECT_GT(catalogueIndex().match(words).total, 0);
}
