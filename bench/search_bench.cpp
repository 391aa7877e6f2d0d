// The search's keystroke: how long from a query's text to its results shown,
// over a table of 200 queries on the whole catalogue. Two figures per query:
// the matcher alone, and the box (matching, the results' model, the count and
// the list painted). Run with QT_QPA_PLATFORM=offscreen; prints medians and
// the worst, in milliseconds.
#include "app/ApplicationSetup.h"
#include "catalogue/Catalogue.h"
#include "playback/QuestionSeries.h"
#include "search/SearchBox.h"
#include "search/SearchCatalogue.h"
#include "search/SearchIndex.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The table: what people type, from one letter to whole titles, in every
// language of the catalogue, question numbers, and input that finds nothing.
QStringList queries(const Catalogue& catalogue)
{
    QStringList out;
    QList<const CatalogueClip*> clips;
    for (int n = 1; n <= Catalogue::TopicCount; ++n) {
        for (const CatalogueClip& c : catalogue.topic(n)->clips)
            clips << &c;
    }
    // Titles as they are typed: one, two, three words, the last cut short.
    for (int i = 0; i < 70; ++i) {
        const QStringList words = clips[(i * 37) % clips.size()]->title.split(u' ', Qt::SkipEmptyParts);
        const int count = 1 + i % 3;
        QStringList typed = words.mid(0, count);
        if (!typed.isEmpty())
            typed.last() = typed.last().left(3 + i % 4);
        out << typed.join(u' ');
    }
    // Whole titles, and words of excerpts in another order.
    for (int i = 0; i < 30; ++i)
        out << clips[(i * 53) % clips.size()]->title;
    for (int i = 0; i < 30; ++i) {
        const QStringList words = clips[(i * 29) % clips.size()]->excerpt.split(u' ', Qt::SkipEmptyParts);
        if (words.size() > 6)
            out << words[6] + u' ' + words[3].left(4);
    }
    // The collections' books, with and without their accents.
    for (int n = 1; n <= Catalogue::CollectionCount; ++n) {
        const BibleCollection* c = catalogue.collection(n);
        out << c->clips[n % c->clips.size()].title << c->clips[(n * 3) % c->clips.size()].title.left(4);
    }
    out << QStringLiteral("romer") << QStringLiteral("mattheus") << QStringLiteral("joao");
    // Question numbers, channels, stations.
    for (int i = 0; i < 15; ++i)
        out << QStringLiteral("q %1").arg(1 + i * 43) << QStringLiteral("#%1").arg(7 + i * 41);
    out << QStringLiteral("daxmoor") << QStringLiteral("harrow") << QStringLiteral("radyo");
    // Broad ones: one and two letters.
    for (const char* s : {"a", "s", "t", "g", "m", "th", "gr", "wh", "pr", "ch"})
        out << QString::fromLatin1(s);
    // Nothing found.
    out << QString(10000, u'a') << QString(200, u' ') << QStringLiteral(".*+?()[]") << QStringLiteral("🙏🔥")
        << QStringLiteral("שלום") << QStringLiteral("q 700") << QStringLiteral("zzqx")
        << QStringLiteral("sabbath zzqx");
    while (out.size() < 200)
        out << out[out.size() % 70].left(2);
    return out.mid(0, 200);
}

// Resident memory, MB.
double residentMb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * 4096.0 / (1024 * 1024);
}

struct Figures {
    double median;
    double worst;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    ApplicationSetup::beforeApplication();
    QApplication app(argc, argv);
    ApplicationSetup::afterApplication();
    const Catalogue& catalogue = Catalogue::instance();

    const double before = residentMb();
    QElapsedTimer clock;
    clock.start();
    auto index = std::make_shared<const SearchIndex>(SearchCatalogue::items(catalogue), QuestionSeries::LastQuestion);
    const double buildMs = clock.nsecsElapsed() / 1e6;
    const double grownMb = residentMb() - before;

    const QStringList table = queries(catalogue);
    QWidget window;
    window.resize(800, 600);
    SearchBox box(&window);
    box.setIndex(index);
    window.show();
    box.open(QRect(22, 281, 217, 140));
    QApplication::processEvents();

    std::vector<double> matcher, shown;
    double slowest = 0;
    QString slowestQuery;
    // Three rounds; the first warms the caches, the figures are of the other two.
    for (int round = 0; round < 3; ++round) {
        for (const QString& query : table) {
            clock.restart();
            const SearchMatches m = index->match(query);
            const double matchMs = clock.nsecsElapsed() / 1e6;
            box.queryLine()->clear();
            clock.restart();
            box.queryLine()->setText(query);
            box.repaint();
            const double shownMs = clock.nsecsElapsed() / 1e6;
            if (round > 0) {
                matcher.push_back(matchMs);
                shown.push_back(shownMs);
                if (shownMs > slowest) {
                    slowest = shownMs;
                    slowestQuery = query;
                }
            }
            (void)m;
        }
    }
    const Figures a = figures(matcher);
    const Figures b = figures(shown);
    std::printf("search index: %d items, built in %.1f ms; resident memory grew by %.1f MB\n",
                int(index->items().size()), buildMs, grownMb);
    std::printf("%d queries x 2 rounds, ms: matcher median %.3f worst %.3f; shown in the box median %.3f worst %.3f\n",
                int(table.size()), a.median, a.worst, b.median, b.worst);
    std::printf("slowest in the box: \"%s\" (%d characters)\n", qPrintable(slowestQuery.left(40)),
                int(slowestQuery.size()));
    return 0;
}
