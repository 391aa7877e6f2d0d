/*
 * Reads the catalogue JSON into series names, topics and Bible collections, checking every field
 * and stopping at the first fault with a message that names the object. fromJson() checks the
 * three top-level lists and their counts. It then reads each topic through readTopic() and
 * readClip(), and each collection through readCollection() and clipPage(); both kinds go through
 * checkLoad() for number, mode, layout and clip count. instance() loads the built-in file once,
 * falls back to an empty catalogue, and keeps the fault text for callers that ask.
 */
#include "catalogue/Catalogue.h"

#include "assets/Endpoints.h"
#include "assets/PhotoStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <QJsonObject>
#include <cmath>

const char* const Catalogue::BuiltInPath = ":/catalogue/catalogue.json";

namespace {

// Reads the fields of one JSON object; `where` names the object in errors. Of
// several faults the first one read is the one reported.
class Fields {
public:
    // Holds a copy of the object; where prefixes each message, e.g. "topic 3, clip 2".
    Fields(const QJsonObject& object, QString where)
        : m_object(object)
        , m_where(std::move(where))
    {
    }

    // The fields of `value`, or nothing (and *error) where it is no object.
    static std::optional<Fields> of(const QJsonValue& value, const QString& where, QString* error)
    {
        // A non-object fails here without the first-fault check, so callers must not reach this
        // with an error already set.
        if (value.isObject())
            return Fields(value.toObject(), where);
        *error = where + QStringLiteral(": must be an object");
        return std::nullopt;
    }

    // A text field; an absent optional one reads as empty.
    std::optional<QString> text(const char* name, QString* error, bool optional = false) const
    {
        // A missing key reads as undefined, which only an optional text accepts; a JSON null, a
        // number or a list always fails.
        const QJsonValue v = m_object.value(QLatin1String(name));
        if (v.isString())
            return v.toString();
        if (optional && v.isUndefined())
            return QString();
        // fail() returns std::nullopt_t, which converts to an empty optional of any type, so each
        // getter can return it directly.
        return fail(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(name)), error);
    }

    std::optional<int> number(const char* name, QString* error) const
    {
        const QJsonValue v = m_object.value(QLatin1String(name));
        // Only JSON numbers with no fraction and a magnitude below 1e9 pass, so toInt() never
        // overflows; 3.0 passes, while 3.5 and the text "3" fail.
        if (v.isDouble() && v.toDouble() == std::floor(v.toDouble()) && std::abs(v.toDouble()) < 1e9)
            return v.toInt();
        return fail(QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(name)), error);
    }

    std::optional<QJsonArray> array(const char* name, QString* error) const
    {
        const QJsonValue v = m_object.value(QLatin1String(name));
        if (v.isArray())
            return v.toArray();
        return fail(QStringLiteral("\"%1\" must be a list").arg(QLatin1String(name)), error);
    }

    // Sets *error to this object's place and the message; returns nothing.
    std::nullopt_t fail(const QString& message, QString* error) const
    {
        // Readers call several getters before checking any of them, so only an empty error is
        // written. If both "key" and "title" are missing, the message names "key".
        if (error->isEmpty())
            *error = m_where + QStringLiteral(": ") + message;
        return std::nullopt;
    }

private:
    QJsonObject m_object;
    QString m_where;
};

std::optional<CatalogueClip> readClip(const QJsonValue& value, const QString& where, QString* error)
{
    const std::optional<Fields> fields = Fields::of(value, where, error);
    if (!fields)
        return std::nullopt;
    const Fields& f = *fields;
    const auto key = f.text("key", error);
    const auto picture = f.number("picture", error);
    const auto title = f.text("title", error);
    const auto excerpt = f.text("excerpt", error, true);
    // Any missing field has already set the error, so this returns without a message of its own.
    if (!key || !picture || !title || !excerpt)
        return std::nullopt;
    // An empty title or excerpt is allowed; only the media key must have text.
    if (key->isEmpty())
        return f.fail(QStringLiteral("the media key is empty"), error);
    // The picture is checked against the store's ranges, so a clip naming picture 70 fails while
    // loading rather than showing a null pixmap.
    if (!PhotoStore::exists(*picture))
        return f.fail(QStringLiteral("picture %1 is not in the Photo store").arg(*picture), error);
    return CatalogueClip{*picture, *title, *excerpt, *key};
}

// What a topic and a collection share: the number of their place in the file
// (one out of place would load under another button), a mode of those given
// and a grid that holds their clips. The grid, or the fault.
std::optional<GridId> checkLoad(const Fields& f, qint64 number, int place, const QString& mode,
                                std::initializer_list<ClipMode> modes, const QString& layout, qsizetype clipCount,
                                QString* error)
{
    // place counts from 1 in file order, so the third topic in the list must carry "number": 3.
    if (number != place)
        return f.fail(QStringLiteral("numbered %1").arg(number), error);
    // The mode name must map to one of the modes given for this kind of load: topics pass Paksa or
    // Ask, collections Awit or Bible.
    if (std::find(modes.begin(), modes.end(), clipModeNamed(mode)) == modes.end())
        return f.fail(QStringLiteral("unknown mode \"%1\"").arg(mode), error);
    const std::optional<GridId> grid = gridNamed(layout);
    if (!grid)
        return f.fail(QStringLiteral("unknown layout \"%1\"").arg(layout), error);
    const int capacity = clipGrid(*grid).capacity();
    // Both an empty clip list and more clips than the grid's capacity fail; the message gives the
    // allowed range 1 to capacity.
    if (clipCount < 1 || clipCount > capacity)
        return f.fail(QStringLiteral("%1 clips in %2, which holds 1 to %3").arg(clipCount).arg(layout).arg(capacity),
                      error);
    return grid;
}

// Reads the topic at 1-based place: its fields, then checkLoad(), then each clip in order,
// stopping at the first bad clip with nothing partial returned.
std::optional<CatalogueTopic> readTopic(const QJsonValue& value, int place, QString* error)
{
    const std::optional<Fields> fields = Fields::of(value, QStringLiteral("topic %1").arg(place), error);
    if (!fields)
        return std::nullopt;
    const Fields& f = *fields;
    const auto number = f.number("number", error);
    const auto tooltip = f.text("tooltip", error);
    const auto title = f.text("title", error);
    const auto mode = f.text("mode", error);
    const auto layout = f.text("layout", error);
    const auto clips = f.array("clips", error);
    if (!number || !tooltip || !title || !mode || !layout || !clips)
        return std::nullopt;
    const std::optional<GridId> grid =
        checkLoad(f, *number, place, *mode, {ClipMode::Paksa, ClipMode::Ask}, *layout, clips->size(), error);
    if (!grid)
        return std::nullopt;

    CatalogueTopic topic{*number, *tooltip, *title, clipModeNamed(*mode), *grid, {}};
    // Clips are counted from 1 in messages, so the list's first element is reported as "clip 1".
    for (int k = 1; k <= clips->size(); ++k) {
        const auto clip = readClip(clips->at(k - 1), QStringLiteral("topic %1, clip %2").arg(place).arg(k), error);
        if (!clip)
            return std::nullopt;
        topic.clips << *clip;
    }
    return topic;
}

bool isPlaylistId(const QString& id)
{
    // Exactly PlaylistIdLength characters, each an ASCII letter or digit, '-' or '_'; any other
    // character, accented letters included, fails.
    if (id.size() != Catalogue::PlaylistIdLength)
        return false;
    for (const QChar c : id) {
        const bool letterOrDigit = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!letterOrDigit && c != u'-' && c != u'_')
            return false;
    }
    return true;
}

// The page a collection clip opens: a playlist of the video-sharing site, or a
// site the program knows by name.
std::optional<QString> clipPage(const Fields& f, QString* error)
{
    const auto playlist = f.text("playlist", error, true);
    const auto site = f.text("site", error, true);
    if (!playlist || !site)
        return std::nullopt;
    // Exactly one of the two must be given. A playlist alone becomes the playlist page address,
    // and a site alone must be named SatelliteMap. When both are given or both are empty, the last
    // message is reported.
    if (!playlist->isEmpty() && site->isEmpty()) {
        if (!isPlaylistId(*playlist))
            return f.fail(QStringLiteral("\"%1\" is no playlist identifier").arg(*playlist), error);
        return QString::fromLatin1(Endpoints::VideoSharePlaylists) + *playlist;
    }
    if (playlist->isEmpty() && *site == u"SatelliteMap")
        return QString::fromLatin1(Endpoints::SatelliteMapSite);
    if (playlist->isEmpty() && !site->isEmpty())
        return f.fail(QStringLiteral("unknown site \"%1\"").arg(*site), error);
    return f.fail(QStringLiteral("needs either a playlist or a site"), error);
}

// Reads the collection at 1-based place. Unlike topic clips, its clips carry a page address
// instead of a media key, and every page is checked against all pages read so far.
std::optional<BibleCollection> readCollection(const QJsonValue& value, int place, QStringList* pages, QString* error)
{
    const QString where = QStringLiteral("collection %1").arg(place);
    const std::optional<Fields> fields = Fields::of(value, where, error);
    if (!fields)
        return std::nullopt;
    const Fields& f = *fields;
    const auto number = f.number("number", error);
    const auto button = f.text("button", error);
    const auto mode = f.text("mode", error);
    const auto title = f.text("title", error);
    const auto layout = f.text("layout", error);
    const auto clips = f.array("clips", error);
    if (!number || !button || !mode || !title || !layout || !clips)
        return std::nullopt;
    const std::optional<GridId> grid =
        checkLoad(f, *number, place, *mode, {ClipMode::Awit, ClipMode::Bible}, *layout, clips->size(), error);
    if (!grid)
        return std::nullopt;

    BibleCollection collection{*number, *button, clipModeNamed(*mode), *title, *grid, {}};
    for (int k = 1; k <= clips->size(); ++k) {
        const std::optional<Fields> clip =
            Fields::of(clips->at(k - 1), where + QStringLiteral(", clip %1").arg(k), error);
        if (!clip)
            return std::nullopt;
        const auto picture = clip->number("picture", error);
        const auto clipTitle = clip->text("title", error);
        const auto page = clipPage(*clip, error);
        if (!picture || !clipTitle || !page)
            return std::nullopt;
        if (!PhotoStore::exists(*picture))
            return clip->fail(QStringLiteral("picture %1 is not in the Photo store").arg(*picture), error);
        // Two clips on one page would be a slip in the data: one of the two pages is lost.
        if (pages->contains(*page))
            return clip->fail(QStringLiteral("opens %1, as an earlier clip does").arg(*page), error);
        *pages << *page;
        // fromJson() passes one list to every collection, so a page repeated in two different
        // collections is refused as well.
        collection.clips << CollectionClip{*picture, *clipTitle, *page};
    }
    return collection;
}

}  // namespace

std::optional<Catalogue> Catalogue::fromJson(const QByteArray& json, QString* error)
{
    // Cleared first because fail() writes only into an empty error; a caller's leftover text would
    // otherwise hide every fault.
    error->clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("at byte %1: %2").arg(parseError.offset).arg(parseError.errorString());
        return std::nullopt;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("the catalogue must be an object");
        return std::nullopt;
    }
    const Fields root(doc.object(), QStringLiteral("catalogue"));
    const auto series = root.array("series", error);
    const auto topics = root.array("topics", error);
    const auto collections = root.array("collections", error);
    if (!series || !topics || !collections)
        return std::nullopt;
    // The list lengths must equal TopicCount and CollectionCount exactly; a wrong count fails here
    // before any item is read.
    if (topics->size() != TopicCount)
        return root.fail(QStringLiteral("%1 topics, not %2").arg(topics->size()).arg(TopicCount), error);
    if (collections->size() != CollectionCount)
        return root.fail(QStringLiteral("%1 collections, not %2").arg(collections->size()).arg(CollectionCount), error);

    Catalogue catalogue;
    // Series names are kept in file order and need only be non-empty texts; duplicates are
    // accepted.
    for (const QJsonValue& name : *series) {
        if (!name.isString() || name.toString().isEmpty())
            return root.fail(QStringLiteral("every series needs a name"), error);
        catalogue.m_series << name.toString();
    }
    // The first bad topic or collection stops the read, so the result is either complete or
    // absent.
    for (int n = 1; n <= TopicCount; ++n) {
        const auto topic = readTopic(topics->at(n - 1), n, error);
        if (!topic)
            return std::nullopt;
        catalogue.m_topics << *topic;
    }
    QStringList pages;
    for (int n = 1; n <= CollectionCount; ++n) {
        const auto collection = readCollection(collections->at(n - 1), n, &pages, error);
        if (!collection)
            return std::nullopt;
        catalogue.m_collections << *collection;
    }
    return catalogue;
}

std::optional<Catalogue> Catalogue::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString fault;
    // The fault is collected apart and then prefixed with the path, giving e.g. "path: topic 2:
    // "title" must be a text".
    std::optional<Catalogue> catalogue = fromJson(file.readAll(), &fault);
    if (!catalogue)
        *error = QStringLiteral("%1: %2").arg(path, fault);
    return catalogue;
}

const Catalogue& Catalogue::instance(QString* fault)
{
    static QString error;
    // The static is made once, on the first call. If loading fails, the catalogue is empty, so
    // topic() and collection() give null for every n, and the message stays in error for later
    // callers.
    static const Catalogue catalogue = load(QString::fromLatin1(BuiltInPath), &error).value_or(Catalogue());
    if (fault)
        *fault = error;
    return catalogue;
}

const CatalogueTopic* Catalogue::topic(int n) const
{
    // n counts from 1: topic(1) is the first; 0, negatives and numbers past the end give null.
    if (n < 1 || n > m_topics.size())
        return nullptr;
    return &m_topics.at(n - 1);
}

const BibleCollection* Catalogue::collection(int n) const
{
    // Same 1-based rule as topic(); BibleLibrary::load() relies on the null to ignore unknown
    // numbers.
    if (n < 1 || n > m_collections.size())
        return nullptr;
    return &m_collections.at(n - 1);
}
