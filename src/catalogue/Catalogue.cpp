#include "catalogue/Catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// One row of the catalogue's structure. `numbers` lists the key numbers of the
// clips in clip order: "a-b" is every number from a to b, "n*c" is n repeated c
// times, and a quoted entry is a key that does not follow the prefix rule, as it stands.
struct TopicRow {
    int number;
    int series;                // 1 to 24 for the programme series; 0 for the question series
    const char* tooltipRange;  // "" where there is none; the whole tooltip for series 0
    const char* titleRange;    // "" where there is none; the whole title for series 0
    const char* mode;
    GridId layout;
    int picture;               // the Photo index all clips show, unless `pictures` is set
    const char* pictures;      // per-clip Photo indices, or nullptr
    const char* prefix;
    const char* numbers;
};

const TopicRow kTopics[] = {
    {1, 1, "", "", "Paksa", GridId::TwelveButtons, 0, "65,32,23,16,35,10,41,41,66,42,44,21", "vu",
     "1-3,5,6,8,4,10,11,13-15"},
    {2, 2, "", "", "Paksa", GridId::TwentyFiveButtons, 24, nullptr, "ko", "2,4,5,7-15,18-24,26,27"},
    {3, 3, "", "", "Paksa", GridId::FifteenButtons, 15, nullptr, "rim", "1-15"},
    {4, 4, "1-20", "1-20", "Paksa", GridId::TwentyButtons, 12, nullptr, "yel", "1-9,11-21"},
    {5, 4, "21-40", "21-40", "Paksa", GridId::TwentyButtons, 13, nullptr, "yel", R"(22-31,"yel/yel32/ye32-",34-42)"},
    {6, 5, "1-25", "1-25", "Paksa", GridId::TwentyFiveButtons, 17, nullptr, "mu", "1,4,7,10-27,30-33"},
    {7, 5, "26-50", "26-50", "Paksa", GridId::TwentyFiveButtons, 18, nullptr, "mu", "34-58"},
    {8, 5, "51-57", "51-57", "Paksa", GridId::TwentyFiveButtons, 19, nullptr, "mu", "59-64,66"},
    {9, 6, "", "", "Paksa", GridId::EightButtons, 33, nullptr, "go", "1-4,6-8"},
    {10, 7, "", "", "Paksa", GridId::FifteenButtons, 43, nullptr, "ja", "1-12"},
    {11, 8, "", "", "Paksa", GridId::TenButtons, 36, nullptr, "lu", "1-9"},
    {12, 9, "1-20", "1-20", "Paksa", GridId::TwentyButtons, 61, nullptr, "ke", "1-20"},
    {13, 9, "21-37", "21-37", "Paksa", GridId::TwentyButtons, 62, nullptr, "ke", "21-25,27-38"},
    {14, 10, "", "", "Paksa", GridId::TwentyFiveButtons, 57, nullptr, "vo", "1-23"},
    {15, 11, "", "", "Paksa", GridId::TenButtons, 37, nullptr, "ru", "1-7"},
    {16, 12, "", "", "Paksa", GridId::TwentyButtons, 38, nullptr, "zolt", "1*19"},
    {17, 13, "", "", "Paksa", GridId::SixButtons, 20, nullptr, "ga", "1-4"},
    {18, 14, "", "", "Paksa", GridId::FifteenButtons, 55, nullptr, "ni", "1-11"},
    {19, 15, "", "", "Paksa", GridId::SixButtons, 54, nullptr, "hu", "1,2,4,6"},
    {20, 16, "", "", "Paksa", GridId::TwentyButtons, 60, nullptr, "yi", "1-20"},
    {21, 17, "", "", "Paksa", GridId::SixButtons, 11, nullptr, "we", "1-6"},
    {22, 18, "1-25", "1-25", "Paksa", GridId::TwentyFiveButtons, 63, nullptr, "jorn", "1-13,24-30,32,34-37"},
    {23, 18, "26-44", "26-44", "Paksa", GridId::TwentyFiveButtons, 64, nullptr, "jorn", "37-39,41-47,50,52,66-72"},
    {24, 19, "", "", "Paksa", GridId::TwentyFiveButtons, 34, nullptr, "mo", "3-16,18,20,22-28"},
    {25, 20, "", "", "Paksa", GridId::SixButtons, 14, nullptr, "de", "2,3,7,10,13,15"},
    {26, 21, "1-25", "1-25", "Paksa", GridId::TwentyFiveButtons, 59, nullptr, "wy", "1-25"},
    {27, 21, "26-50", "26-50", "Paksa", GridId::TwentyFiveButtons, 59, nullptr, "wy", R"(26-34,"wy/wy35/wy35",36-50)"},
    {28, 21, "51-75", "51-75", "Paksa", GridId::TwentyFiveButtons, 59, nullptr, "wy", "51-75"},
    {29, 21, "76-100", "76-100", "Paksa", GridId::TwentyFiveButtons, 59, nullptr, "wy", "76-100"},
    {30, 21, "101-125", "101-125", "Paksa", GridId::TwentyFiveButtons, 59, nullptr, "wy", "101-113,115-121,123,124,126-128"},
    {31, 21, "126-144", "126-144", "Paksa", GridId::TwentyFiveButtons, 59, nullptr, "wy", R"(129-136,146,148-150,152,153,155-158,160,169,"wy/wy172/wy170-",173-175)"},
    {32, 22, "1-20", "1-20", "Paksa", GridId::TwentyButtons, 39, nullptr, "ol", "1-18,20,22"},
    {33, 22, "21-36", "21-35", "Paksa", GridId::TwentyButtons, 39, nullptr, "ol", "25,27,29-31,33-42"},
    {34, 23, "1-25", "1 - 25", "Paksa", GridId::TwentyFiveButtons, 58, nullptr, "ut", "1-25"},
    {35, 23, "26-45", "26 - 45", "Paksa", GridId::TwentyFiveButtons, 58, nullptr, "ut", "26-45"},
    {36, 24, "1-25", "1 - 25", "Paksa", GridId::TwentyFiveButtons, 40, nullptr, "yoz", "1-25"},
    {37, 24, "26-50", "26 - 50", "Paksa", GridId::TwentyFiveButtons, 40, nullptr, "yoz", "26-50"},
    {38, 24, "51-69", "51 - 69", "Paksa", GridId::TwentyFiveButtons, 40, nullptr, "yoz", "51-69"},
    {39, 0, "Quorvia  1 - 25", "39. Quorvia  1 - 25", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "1-25"},
    {40, 0, "Quorvia  26 - 50", "40. Quorvia  26 - 50", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "26-28,30-51"},
    {41, 0, "Quorvia  51 - 75", "41. Quorvia  51 - 75", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "52-76"},
    {42, 0, "Quorvia  76 - 100", "42. Quorvia  76 - 100", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "77-101"},
    {43, 0, "Quorvia  101 - 125", "43. Quorvia  101 - 125", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "102-105,107-127"},
    {44, 0, "Quorvia  126 - 150", "44. Quorvia  126 - 150", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "128-152"},
    {45, 0, "Quorvia  151 - 175", "45. Quorvia  151 - 175", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "153-168,170-178"},
    {46, 0, "Quorvia  176 - 200", "46. Quorvia  176 - 200", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", R"(179,"q/q180/180-",182-204)"},
    {47, 0, "Quorvia  201 - 225", "47. Quorvia  201 - 225", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "205-209,211-230"},
    {48, 0, "Quorvia  226 - 250", "48. Quorvia  226 - 250", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "231-251,253,256-258"},
    {49, 0, "Quorvia  251 - 275", "49. Quorvia  251 - 275", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "259,260,262-284"},
    {50, 0, "Quorvia  276 - 300", "50. Quorvia  276 - 300", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "285-309"},
    {51, 0, "Quorvia  301 - 325", "51. Quorvia  301 - 325", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "310-325,327-332,334-336"},
    {52, 0, "Quorvia  326 - 350", "52. Quorvia  326 - 350", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "337-341,401,403-421"},
    {53, 0, "Quorvia  351 - 375", "53. Quorvia  351 - 375", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "422-446"},
    {54, 0, "Quorvia  376 - 400", "54. Quorvia  376 - 400", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "447-471"},
    {55, 0, "Quorvia  401 - 425", "55. Quorvia  401 - 425", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "472-496"},
    {56, 0, "Quorvia  426 - 450", "56. Quorvia  426 - 450", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "497-500,618-628,630-639"},
    {57, 0, "Quorvia  451 - 475", "57. Quorvia  451 - 475", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "640-664"},
    {58, 0, "Quorvia  476 - 500", "58. Quorvia  476 - 500", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "665-689"},
    {59, 0, "Quorvia  501 - 525", "59. Quorvia  501 - 525", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", R"(690-700,836-841,"q/q842/q842",843-849)"},
    {60, 0, "Quorvia  526 - 550", "60. Quorvia  526 - 550", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "850,851,856,858,859,861,864,868,874,876,895-909"},
    {61, 0, "Quorvia  551 - 575", "61. Quorvia  551 - 575", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "910-928,930-932,934-936"},
    {62, 0, "Quorvia  576 - 600", "62. Quorvia  576 - 600", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", "937,1000-1009,1011-1024"},
    {63, 0, "Quorvia  601 - 625", "63. Quorvia  601 - 625", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", R"(1025-1027,"q/q1028/q1028",1029-1049)"},
    {64, 0, "Quorvia  626 - 645", "64. Quorvia  626 - 645", "Ask", GridId::TwentyFiveButtons, 56, nullptr, "q", R"(1050-1064,1067,1072,1075,"q/q1076/q1076",1077)"},
};

QList<int> parseInts(const QString& list)
{
    QList<int> out;
    for (const QString& t : list.split(u',', Qt::SkipEmptyParts))
        out << t.trimmed().toInt();
    return out;
}

QStringList keysOf(const TopicRow& row)
{
    const QString prefix = QString::fromLatin1(row.prefix);
    const auto key = [&](int n) { return QStringLiteral("%1/%1%2/%1%2-").arg(prefix).arg(n); };
    QStringList keys;
    for (QString token : QString::fromLatin1(row.numbers).split(u',', Qt::SkipEmptyParts)) {
        token = token.trimmed();
        if (token.startsWith(u'"')) {
            keys << token.mid(1, token.size() - 2);
        } else if (token.contains(u'*')) {
            const QStringList parts = token.split(u'*');
            for (int i = 0; i < parts[1].toInt(); ++i)
                keys << key(parts[0].toInt());
        } else if (token.contains(u'-')) {
            const QStringList parts = token.split(u'-');
            for (int n = parts[0].toInt(); n <= parts[1].toInt(); ++n)
                keys << key(n);
        } else {
            keys << key(token.toInt());
        }
    }
    return keys;
}

QString withRange(const QString& text, const char* range)
{
    return *range ? text + u' ' + QString::fromLatin1(range) : text;
}

}  // namespace

const Catalogue& Catalogue::instance()
{
    static const Catalogue catalogue;
    return catalogue;
}

Catalogue::Catalogue()
{
    QFile file(QStringLiteral(":/catalogue/catalogue.json"));
    file.open(QIODevice::ReadOnly);
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& v : root.value(u"series").toArray())
        m_series << v.toString();
    const QJsonArray prose = root.value(u"topics").toArray();

    int question = 0;  // the question series numbers its clips 1, 2, ... across its topics
    for (const TopicRow& row : kTopics) {
        CatalogueTopic t;
        t.number = row.number;
        t.mode = QString::fromLatin1(row.mode);
        t.layout = row.layout;
        if (row.series > 0) {
            const QString name = m_series.value(row.series - 1);
            t.tooltip = withRange(name, row.tooltipRange);
            t.title = withRange(QStringLiteral("%1. %2").arg(row.number).arg(name), row.titleRange);
        } else {
            t.tooltip = QString::fromLatin1(row.tooltipRange);
            t.title = QString::fromLatin1(row.titleRange);
        }
        const bool ask = t.mode == u"Ask";
        const QStringList keys = keysOf(row);
        const QList<int> pictures = row.pictures ? parseInts(QString::fromLatin1(row.pictures)) : QList<int>();
        const QJsonArray texts = prose.at(row.number - 1).toObject().value(u"clips").toArray();
        for (int k = 0; k < keys.size(); ++k) {
            const QJsonObject text = texts.at(k).toObject();
            CatalogueClip c;
            c.key = keys.at(k);
            c.picture = pictures.isEmpty() ? row.picture : pictures.at(k);
            c.excerpt = text.value(u"excerpt").toString();
            c.title = ask ? QString::number(++question) : text.value(u"title").toString();
            t.clips << c;
        }
        m_topics << t;
    }
}

const CatalogueTopic& Catalogue::topic(int n) const
{
    return m_topics.at(n - 1);
}
