/*
 * Tests InternetCache against a FakeUrlCache, which records deleted addresses and counts listings,
 * with a list widget and a label as the outputs. ClearCachedUrl is seen to delete the address,
 * list the cache twice, show only entries whose type has its lowest bit set, write a count to the
 * label and clear any selection. StringFromPointer is checked on its own with byte arrays.
 */
#include "fakes/FakeUrlCache.h"
#include "web/InternetCache.h"

#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// The texts of the rows in order, so a whole listing compares in one expectation.
QStringList items(const QListWidget& list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.item(i)->text();
    return result;
}

class InternetCacheTest : public ::testing::Test {
protected:
    FakeUrlCache cache;
    QListWidget list1;
    QLabel label1;
    // Declared last so the fake and both widgets it is given are constructed before it.
    InternetCache internetCache{cache, list1, label1};
};

TEST_F(InternetCacheTest, EmptyCacheListsNothingAndStillDeletes)
{
    list1.show();
    internetCache.ClearCachedUrl(QStringLiteral("http://weather.example/pic.jpg"));

    EXPECT_EQ(list1.count(), 0);
    EXPECT_EQ(label1.text(), QStringLiteral("0 files listed."));
    EXPECT_EQ(cache.deleted, QStringList{QStringLiteral("http://weather.example/pic.jpg")});
    // One clear makes two listings, even with nothing to delete.
    EXPECT_EQ(cache.listings, 2);
    // The list was shown, but an empty listing leaves it hidden.
    EXPECT_FALSE(list1.isVisible());
    EXPECT_EQ(list1.currentRow(), -1);
}

TEST_F(InternetCacheTest, EmptyAddressDeletesNothingButListsTwice)
{
    cache.add(QStringLiteral("http://a.example/"));
    cache.add(QStringLiteral("http://b.example/page.htm"));

    internetCache.ClearCachedUrl(QString());

    EXPECT_TRUE(cache.deleted.isEmpty());
    EXPECT_EQ(cache.listings, 2);
    EXPECT_EQ(items(list1),
              (QStringList{QStringLiteral("http://a.example/"), QStringLiteral("http://b.example/page.htm")}));
    EXPECT_EQ(label1.text(), QStringLiteral("2 files listed."));
}

TEST_F(InternetCacheTest, OnlyEntriesWithTheNormalBitAreListed)
{
    const struct {
        quint32 type;
        bool listed;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}, {0x10001, true}, {0x10000, false}};
    QStringList expected;
    for (const auto& c : cases) {
        const QString url = QStringLiteral("http://host.example/%1").arg(c.type);
        cache.add(url, c.type);
        if (c.listed)
            expected << url;
    }

    // An address not in the cache, so no entry goes and the listing alone is checked.
    internetCache.ClearCachedUrl(QStringLiteral("http://elsewhere.example/"));

    EXPECT_EQ(items(list1), expected);
    EXPECT_EQ(label1.text(), QStringLiteral("%1 files listed.").arg(expected.size()));
}

TEST_F(InternetCacheTest, DeletedEntryIsCountedButGoneFromTheSecondListing)
{
    const QString picture = QStringLiteral("http://weather.example/SE/00Latest.jpg");
    cache.add(QStringLiteral("http://a.example/"));
    cache.add(picture);
    cache.add(QStringLiteral("http://c.example/"));
    internetCache.ListCachedUrls();
    // A selection made before the call must not survive the relisting.
    list1.setCurrentRow(2);

    internetCache.ClearCachedUrl(picture);

    EXPECT_EQ(cache.deleted, QStringList{picture});
    // The label counts three, the picture included, while the list shows the two left, so the
    // count comes from a listing taken before the deletion.
    EXPECT_EQ(label1.text(), QStringLiteral("3 files listed."));
    EXPECT_EQ(items(list1), (QStringList{QStringLiteral("http://a.example/"), QStringLiteral("http://c.example/")}));
    EXPECT_EQ(list1.currentRow(), -1);
    EXPECT_TRUE(list1.selectedItems().isEmpty());

    // A second call for the same address finds nothing more to take away.
    internetCache.ClearCachedUrl(picture);
    EXPECT_EQ(label1.text(), QStringLiteral("2 files listed."));
    EXPECT_EQ(list1.count(), 2);
}

TEST(InternetCacheStringFromPointer, ReadsUpToTheFirstNul)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("http://a.example/x.jpg"), QStringLiteral("http://a.example/x.jpg")},
        {QByteArray("http://a.example/\0stale tail", 28), QStringLiteral("http://a.example/")},
        {QByteArray("\0http://a.example/", 18), QString()},
        {QByteArray(), QString()},
        {QStringLiteral("http://a.example/caf\u00e9").toLocal8Bit(), QStringLiteral("http://a.example/caf\u00e9")},
    };
    // The cases cover a plain string, a tail after a NUL that is dropped, a leading NUL that gives
    // an empty string, an empty array, and a non-ASCII letter that makes the round trip through
    // the local 8-bit encoding; the bytes print as hex on failure.
    for (const auto& c : cases)
        EXPECT_EQ(InternetCache::StringFromPointer(c.bytes), c.text) << c.bytes.toHex().constData();
}

}  // namespace
