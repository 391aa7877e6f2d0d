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
        const QStringList keys = keysOf(row);
        const QList<int> pictures = row.pictures ? parseInts(QString::fromLatin1(row.pictures)) : QList<int>();
        const QJsonArray texts = prose.at(row.number - 1).toObject().value(u"clips").toArray();
        for (int k = 0; k < keys.size(); ++k) {
            const QJsonObject text = texts.at(k).toObject();
            CatalogueClip c;
            c.key = keys.at(k);
            c.picture = pictures.isEmpty() ? row.picture : pictures.at(k);
            c.excerpt = text.value(u"excerpt").toString();
            c.title = t.mode == u"Ask" ? QString::number(text.value(u"question").toInt()) : text.value(u"title").toString();
            t.clips << c;
        }
        m_topics << t;
    }
}

const CatalogueTopic& Catalogue::topic(int n) const
{
    return m_topics.at(n - 1);
}
