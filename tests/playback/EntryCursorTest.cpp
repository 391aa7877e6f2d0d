// The cursor over a player address's entries and their alternatives.
#include "playback/EntryCursor.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The addresses the cursor stands on as it goes on by whole entries.
QStringList walk(EntryCursor& cursor)
{
    // The last entry ends the walk when advance(true) returns false there, so each entry's address
    // appears once, and only the address the cursor stands on for each entry.
    QStringList seen{cursor.current()};
    while (cursor.advance(true))
        seen << cursor.current();
    return seen;
}

// Three entries: the first and the last have two alternatives each, the middle one has one.
const QList<QStringList> kChannel = {{"mmsh://a.example/x", "mms://a.example/x"},
                                     {"http://b.example/y"},
                                     {"http://c.example/z1", "http://c.example/z2"}};

}  // namespace

TEST(EntryCursor, TriesAnEntrysAlternativesInOrderThenTheNextEntry)
{
    struct Case {
        const char* name;
        QList<QStringList> entries;
        // 'a': the alternative failed (the next one, or the next entry);
        // 'e': the entry ended (the next entry).
        QString moves;
        // The address at the start and after each move; "-" where the move
        // found nothing (and the cursor stayed).
        QStringList seen;
    };
    // With "eeea", the three entry moves reach z1, and a fourth would find nothing; even so, a
    // failed alternative then still moves on to z2, since the last entry's other alternatives
    // remain. An empty list leaves current() empty, and an entry without alternatives also gives
    // an empty current() until a move reaches the next entry.
    const QList<Case> cases = {
        {"failures go through every alternative",
         kChannel,
         "aaaaa",
         {"mmsh://a.example/x", "mms://a.example/x", "http://b.example/y", "http://c.example/z1", "http://c.example/z2",
          "-"}},
        {"an entry that ended leaves its other alternatives",
         kChannel,
         "eee",
         {"mmsh://a.example/x", "http://b.example/y", "http://c.example/z1", "-"}},
        {"an entry that ended on its second alternative",
         kChannel,
         "aea",
         {"mmsh://a.example/x", "mms://a.example/x", "http://b.example/y", "http://c.example/z1"}},
        {"after the end the cursor stays",
         kChannel,
         "eeea",
         {"mmsh://a.example/x", "http://b.example/y", "http://c.example/z1", "-", "http://c.example/z2"}},
        {"one address", {{"/tmp/clip.wmv"}}, "ae", {"/tmp/clip.wmv", "-", "-"}},
        {"nothing to play", {}, "ae", {"", "-", "-"}},
        {"an entry without alternatives", {{}, {"http://b.example/y"}}, "a", {"", "http://b.example/y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryCursor cursor;
        cursor.reset(c.entries);
        QStringList seen{cursor.current()};
        // 'e' asks advance for the next whole entry; 'a' asks only for the next alternative, which
        // falls through to the next entry once the entry's alternatives run out.
        for (const QChar move : c.moves)
            seen << (cursor.advance(move == 'e') ? cursor.current() : QStringLiteral("-"));
        EXPECT_EQ(seen, c.seen);
    }
}

TEST(EntryCursor, PlacesWhatTheEngineFoundAfterTheCurrentEntryEachOnce)
{
    struct Case {
        const char* name;
        QList<QStringList> entries;
        int ended;  // entries played before the items are found
        QStringList found;
        bool placed;
        QStringList walk;  // from the current entry on
    };
    const QList<QStringList> list = {{"http://s.example/list.m3u"}, {"http://s.example/next.wmv"}};
    // insertNext returns true only if at least one item was placed. Items equal to any address
    // already in the entries (alternatives included), empty ones and repeats within the found list
    // are left out, so a list that brings nothing new returns false and leaves the walk as it was.
    const QList<Case> cases = {
        {"in order, before the next entry",
         list,
         0,
         {"http://s.example/1.wmv", "http://s.example/2.wmv"},
         true,
         {"http://s.example/list.m3u", "http://s.example/1.wmv", "http://s.example/2.wmv",
          "http://s.example/next.wmv"}},
        {"the list itself, an entry already, the same item twice and an empty one are left out",
         list,
         0,
         {"http://s.example/list.m3u", "http://s.example/1.wmv", "", "http://s.example/1.wmv",
          "http://s.example/next.wmv"},
         true,
         {"http://s.example/list.m3u", "http://s.example/1.wmv", "http://s.example/next.wmv"}},
        {"nothing new",
         list,
         0,
         {"http://s.example/list.m3u"},
         false,
         {"http://s.example/list.m3u", "http://s.example/next.wmv"}},
        {"nothing found", list, 0, {}, false, {"http://s.example/list.m3u", "http://s.example/next.wmv"}},
        {"an alternative is an entry already",
         {{"mmsh://a.example/x", "mms://a.example/x"}},
         0,
         {"mms://a.example/x"},
         false,
         {"mmsh://a.example/x"}},
        {"after the current entry, not the first",
         {{"http://s.example/0.wmv"}, {"http://s.example/list.m3u"}, {"http://s.example/next.wmv"}},
         1,
         {"http://s.example/1.wmv"},
         true,
         {"http://s.example/list.m3u", "http://s.example/1.wmv", "http://s.example/next.wmv"}},
        {"no entries", {}, 0, {"http://s.example/1.wmv"}, false, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryCursor cursor;
        cursor.reset(c.entries);
        // Entry moves beforehand put the cursor on a later entry, so the items must land after
        // that entry and not after the first.
        for (int i = 0; i < c.ended; ++i)
            ASSERT_TRUE(cursor.advance(true));
        EXPECT_EQ(cursor.insertNext(c.found), c.placed);
        // The walk starts from the entry the cursor stands on, so entries already passed do not
        // appear in it.
        EXPECT_EQ(walk(cursor), c.walk);
    }
}
