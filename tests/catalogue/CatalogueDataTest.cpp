/*
 * Checks the catalogue loader against the built-in JSON and against copies of it that each carry
 * one defect. builtIn reads the JSON file into a tree, and the edit helpers change one topic,
 * topic clip or collection clip in that tree. faultOf then feeds the edited text to
 * Catalogue::fromJson, expects it to be refused and returns the error text. Each failure message
 * must name the place of the defect, counting topics, collections and clips from 1.
 */
#include "catalogue/Catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <climits>
#include <functional>
#include <gtest/gtest.h>

namespace {

// If the file cannot be opened, readAll yields nothing and the result is an empty object, so the
// tests fail at their own checks rather than here.
QJsonObject builtIn()
{
    QFile file(QString::fromLatin1(Catalogue::BuiltInPath));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Applies `edit` to topic n (1-based) of the catalogue.
void editTopic(QJsonObject& root, int n, const std::function<void(QJsonObject&)>& edit)
{
    // QJsonArray and QJsonObject are values: each level is copied out, edited and written back, or
    // the change would never reach root.
    QJsonArray topics = root[u"topics"].toArray();
    QJsonObject topic = topics[n - 1].toObject();
    edit(topic);
    topics[n - 1] = topic;
    root[u"topics"] = topics;
}

// Applies `edit` to clip k of topic n.
void editClip(QJsonObject& root, int n, int k, const std::function<void(QJsonObject&)>& edit)
{
    // Nests inside editTopic, so the clip's array is written back into the topic and the topic
    // into root.
    editTopic(root, n, [&](QJsonObject& topic) {
        QJsonArray clips = topic[u"clips"].toArray();
        QJsonObject clip = clips[k - 1].toObject();
        edit(clip);
        clips[k - 1] = clip;
        topic[u"clips"] = clips;
    });
}

// Applies `edit` to clip k of collection n.
void editCollectionClip(QJsonObject& root, int n, int k, const std::function<void(QJsonObject&)>& edit)
{
    // The same copy, edit and write-back as editClip, done by hand at three levels for a
    // collection.
    QJsonArray collections = root[u"collections"].toArray();
    QJsonObject collection = collections[n - 1].toObject();
    QJsonArray clips = collection[u"clips"].toArray();
    QJsonObject clip = clips[k - 1].toObject();
    edit(clip);
    clips[k - 1] = clip;
    collection[u"clips"] = clips;
    collections[n - 1] = collection;
    root[u"collections"] = collections;
}

// Parses json and expects it to be refused; if it loads anyway the EXPECT records a failure and
// whatever text error holds is returned.
QString faultOf(const QByteArray& json)
{
    QString error;
    const std::optional<Catalogue> catalogue = Catalogue::fromJson(json, &error);
    EXPECT_FALSE(catalogue.has_value());
    return error;
}

}  // namespace

TEST(CatalogueData, EachFaultIsNamedWithItsPlace)
{
    using Edit = std::function<void(QJsonObject&)>;
    struct Case {
        Edit edit;
        const char* fault;
    };
    const Case cases[] = {
        {[](QJsonObject& r) {
             QJsonArray t = r[u"topics"].toArray();
             t.removeLast();
             r[u"topics"] = t;
         },
         "catalogue: 63 topics, not 64"},
        {[](QJsonObject& r) {
             // Topics 3 and 4 change places: each text would load under the other's button.
             QJsonArray t = r[u"topics"].toArray();
             const QJsonValue third = t[2];
             t[2] = t[3];
             t[3] = third;
             r[u"topics"] = t;
         },
         "topic 3: numbered 4"},
        {[](QJsonObject& r) {
             QJsonArray t = r[u"topics"].toArray();
             // Replaces topic 5 with the bare number 5, an entry that is not an object.
             t[4] = 5;
             r[u"topics"] = t;
         },
         "topic 5: must be an object"},
        {[](QJsonObject& r) { editTopic(r, 5, [](QJsonObject& t) { t[u"mode"] = "Radyo"; }); },
         "topic 5: unknown mode \"Radyo\""},
        {[](QJsonObject& r) { editTopic(r, 6, [](QJsonObject& t) { t[u"layout"] = "ThirtyButtons"; }); },
         "topic 6: unknown layout \"ThirtyButtons\""},
        {[](QJsonObject& r) { editTopic(r, 7, [](QJsonObject& t) { t.remove(u"title"); }); },
         "topic 7: \"title\" must be a text"},
        {[](QJsonObject& r) {
             // Topic 17 is padded by repeating its first clip until it has seven, one more than
             // SixButtons holds.
             editTopic(r, 17, [](QJsonObject& t) {
                 QJsonArray clips = t[u"clips"].toArray();
                 while (clips.size() < 7)
                     clips.append(clips.first());
                 t[u"clips"] = clips;
             });
         },
         "topic 17: 7 clips in SixButtons, which holds 1 to 6"},
        {[](QJsonObject& r) { editTopic(r, 9, [](QJsonObject& t) { t[u"clips"] = QJsonArray(); }); },
         "topic 9: 0 clips in EightButtons, which holds 1 to 8"},
        {[](QJsonObject& r) { editClip(r, 1, 2, [](QJsonObject& c) { c[u"picture"] = 70; }); },
         "topic 1, clip 2: picture 70 is not in the Photo store"},
        {[](QJsonObject& r) { editClip(r, 1, 3, [](QJsonObject& c) { c[u"picture"] = 10.5; }); },
         "topic 1, clip 3: \"picture\" must be a whole number"},
        {[](QJsonObject& r) { editClip(r, 2, 3, [](QJsonObject& c) { c.remove(u"key"); }); },
         "topic 2, clip 3: \"key\" must be a text"},
        {[](QJsonObject& r) { editClip(r, 2, 4, [](QJsonObject& c) { c[u"key"] = ""; }); },
         "topic 2, clip 4: the media key is empty"},
        {[](QJsonObject& r) { editClip(r, 40, 19, [](QJsonObject& c) { c[u"title"] = 44; }); },
         "topic 40, clip 19: \"title\" must be a text"},
        {[](QJsonObject& r) { editClip(r, 6, 17, [](QJsonObject& c) { c[u"excerpt"] = QJsonValue(); }); },
         "topic 6, clip 17: \"excerpt\" must be a text"},
        {[](QJsonObject& r) {
             // A series list with an empty name among its entries.
             r[u"series"] = QJsonArray{"Pulpit Hour", ""};
         },
         "catalogue: every series needs a name"},
        {[](QJsonObject& r) {
             QJsonArray c = r[u"collections"].toArray();
             c.removeFirst();
             r[u"collections"] = c;
         },
         "catalogue: 8 collections, not 9"},
        {[](QJsonObject& r) { editCollectionClip(r, 3, 5, [](QJsonObject& c) { c[u"playlist"] = "short"; }); },
         "collection 3, clip 5: \"short\" is no playlist identifier"},
        {[](QJsonObject& r) {
             // 43 letters and a slash make 44 characters, so the identifier is refused for its
             // characters, not its length.
             editCollectionClip(r, 4, 2, [](QJsonObject& c) { c[u"playlist"] = QString(43, u'a') + u'/'; });
         },
         "collection 4, clip 2: \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/\" is no playlist identifier"},
        {[](QJsonObject& r) { editCollectionClip(r, 1, 8, [](QJsonObject& c) { c[u"site"] = "Elsewhere"; }); },
         "collection 1, clip 8: unknown site \"Elsewhere\""},
        {[](QJsonObject& r) { editCollectionClip(r, 1, 7, [](QJsonObject& c) { c.remove(u"playlist"); }); },
         "collection 1, clip 7: needs either a playlist or a site"},
        {[](QJsonObject& r) {
             // Two clips on one playlist: one of the two pages would be lost.
             QJsonObject first;
             // Copies clip 1 of collection 2 out so clip 21 of collection 9 can reuse its
             // playlist.
             editCollectionClip(r, 2, 1, [&](QJsonObject& c) { first = c; });
             editCollectionClip(r, 9, 21, [&](QJsonObject& c) { c[u"playlist"] = first[u"playlist"]; });
         },
         "collection 9, clip 21: opens http://www.videoshare.example/cp/"},
        {[](QJsonObject& r) { editCollectionClip(r, 5, 1, [](QJsonObject& c) { c[u"picture"] = 71; }); },
         "collection 5, clip 1: picture 71 is not in the Photo store"},
    };
    // Each case starts from a fresh copy of the built-in catalogue, so each message reflects its
    // one defect only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        QJsonObject root = builtIn();
        c.edit(root);
        const QString fault = faultOf(QJsonDocument(root).toJson());
        // The duplicate-playlist message carries the playlist address between the listed prefix
        // and the trailing ", as an earlier clip does", so only its two ends are compared.
        if (QByteArray(c.fault).endsWith("/cp/"))
            EXPECT_TRUE(fault.startsWith(QString::fromUtf8(c.fault)) && fault.endsWith(u", as an earlier clip does"))
                << fault.toStdString();
        else
            EXPECT_EQ(fault, QString::fromUtf8(c.fault));
    }
}

TEST(CatalogueData, TextThatIsNoCatalogue)
{
    // Unterminated JSON fails while parsing, and the message begins with the byte offset.
    EXPECT_TRUE(faultOf("{\"series\": [").startsWith(u"at byte "));
    EXPECT_EQ(faultOf("[]"), "the catalogue must be an object");
    // An empty object is refused first for its missing series list, before any topic is read.
    EXPECT_EQ(faultOf("{}"), "catalogue: \"series\" must be a list");
    QString error;
    // A path that cannot be read fails, and the error is prefixed with that path.
    EXPECT_FALSE(Catalogue::load(QStringLiteral("/nonexistent/catalogue.json"), &error));
    EXPECT_TRUE(error.startsWith(u"/nonexistent/catalogue.json: ")) << error.toStdString();
}

TEST(CatalogueData, TheBuiltInCatalogueLoadsWhole)
{
    QString error;
    // Round-trips the built-in tree through fromJson; the error text is printed if it is refused.
    const std::optional<Catalogue> catalogue = Catalogue::fromJson(QJsonDocument(builtIn()).toJson(), &error);
    ASSERT_TRUE(catalogue.has_value()) << error.toStdString();
    EXPECT_NE(catalogue->topic(64), nullptr);
}

TEST(CatalogueData, NumbersOutsideOneToSixtyFourAreNoTopic)
{
    const Catalogue& catalogue = Catalogue::instance();
    // Zero, the numbers just outside the range and the int extremes all give null.
    for (int n : {0, -1, 65, INT_MIN, INT_MAX})
        EXPECT_EQ(catalogue.topic(n), nullptr) << n;
    EXPECT_EQ(catalogue.topic(1)->number, 1);
    EXPECT_EQ(catalogue.topic(64)->number, 64);
    EXPECT_EQ(Catalogue().topic(1), nullptr) << "the empty catalogue has no topics";
}
