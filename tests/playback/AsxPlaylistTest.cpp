/*
 * Checks that AsxPlaylist::parse turns playlist text, as broadcasters write it, into items, and
 * that the address helpers recognise playlists and put MMS over HTTP ahead of plain MMS. Every
 * parse case is read against one base address and compared through a summary of one line per item,
 * so both the order of entries and the order of alternatives within an entry are checked.
 */
#include "playback/AsxPlaylist.h"

#include <gtest/gtest.h>

namespace {

// One line per item: "a | b" for an entry's alternatives, "-> x" for an entry reference.
QStringList summary(const AsxPlaylist& p)
{
    // An item with an entry reference shows only that reference, whatever alternatives it holds;
    // any other item shows its alternatives joined in their order, and an item with none gives an
    // empty line.
    QStringList out;
    for (const AsxPlaylist::Item& item : p.items)
        out << (item.entryRef.isEmpty() ? item.alternatives.join(QStringLiteral(" | "))
                                        : QStringLiteral("-> ") + item.entryRef);
    return out;
}

}  // namespace

TEST(AsxPlaylist, ReadsTheStylesBroadcastersWrite)
{
    // Relative refs resolve against this address: "clip.wmv" to live.example/dir/clip.wmv,
    // "/root.wmv" to the host's root, "../up.wmv" one directory up to live.example/up.wmv.
    const QUrl base("http://live.example/dir/list.asx");
    struct Case {
        const char* name;
        QByteArray text;
        QStringList items;
    };
    // A ref counts only once its tag is complete: a text cut inside a tag or a quoted value gives
    // nothing for that ref, but refs already closed before the cut are kept. The UTF-16 case takes
    // 2 * 45 bytes, the 45 characters of the text without its terminating zero.
    const QList<Case> cases = {
        {"plain",
         R"(<asx version="3.0"><entry><ref href="http://a.example/1.wmv"/></entry></asx>)",
         {"http://a.example/1.wmv"}},
        {"declaration, BOM, comments, upper case",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- made by hand -->\r\n"
         "<ASX VERSION=\"3.0\">\r\n<TITLE>Live</TITLE>\r\n<ENTRY><!-- <REF HREF=\"http://no.example/\"/> -->"
         "<REF HREF=\"http://a.example/1.wmv\" /></ENTRY></ASX>",
         {"http://a.example/1.wmv"}},
        {"mixed case, unquoted and single-quoted values",
         "<Asx Version=3><Entry><Ref Href=http://a.example/1.wmv/><rEf hReF='http://b.example/2.wmv'></Entry></Asx>",
         {"http://a.example/1.wmv | http://b.example/2.wmv"}},
        {"entities",
         R"(<asx><entry><ref href="http://a.example/s?id=1&amp;fmt=wmv&#38;x=&#x31;"/></entry></asx>)",
         {"http://a.example/s?id=1&fmt=wmv&x=1"}},
        {"relative addresses",
         R"(<asx><entry><ref href="clip.wmv"/><ref href="/root.wmv"/><ref href="../up.wmv"/></entry></asx>)",
         {"http://live.example/dir/clip.wmv | http://live.example/root.wmv | http://live.example/up.wmv"}},
        {"entries and alternatives in order",
         R"(<asx><entry><ref href="mms://a.example/1"/><ref href="http://a.example/1.wmv"/></entry>
            <entry><ref href="http://b.example/2.wmv"/></entry></asx>)",
         {"mms://a.example/1 | http://a.example/1.wmv", "http://b.example/2.wmv"}},
        {"entry references in place",
         R"(<asx><entry><ref href="a.wmv"/></entry><entryref href="more.asx"/><ENTRYREF HREF="http://x.example/y.asx"></asx>)",
         {"http://live.example/dir/a.wmv", "-> http://live.example/dir/more.asx", "-> http://x.example/y.asx"}},
        {"a ref outside any entry", R"(<asx><ref href="a.wmv"/></asx>)", {"http://live.example/dir/a.wmv"}},
        {"entries without refs are dropped",
         R"(<asx><entry></entry><entry><title>x</title></entry><entry/></asx>)",
         {}},
        {"empty", "", {}},
        {"only blanks", "  \r\n ", {}},
        {"not a playlist", "<html><body><a href=\"x.wmv\">x</a></body></html>", {}},
        {"truncated inside the first tag", "<asx version=\"3.0\"><entry><ref hre", {}},
        {"truncated after a complete ref",
         "<asx><entry><ref href=\"a.wmv\"/><ref href=\"b.w",
         {"http://live.example/dir/a.wmv"}},
        {"truncated inside a quoted value", "<asx><entry><ref href=\"http://a.example/1.wmv", {}},
        {"binary", QByteArray("\x00\x01\xff<\x02>\xfe", 7), {}},
        {"latin-1 text",
         "<asx><entry><ref href=\"http://a.example/caf\xe9.wmv\"/></entry></asx>",
         {QString::fromUtf8("http://a.example/caf\u00e9.wmv")}},
        {"UTF-16 with its mark",
         QByteArray("\xFF\xFE", 2)
             + QByteArray(reinterpret_cast<const char*>(u"<asx><entry><ref href=\"a.wmv\"/></entry></asx>"), 2 * 45),
         {"http://live.example/dir/a.wmv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The raw bytes go in as they are, so the parser itself has to deal with marks, encodings
        // and binary input.
        EXPECT_EQ(summary(AsxPlaylist::parse(c.text, base)), c.items);
    }
}

TEST(AsxPlaylist, PlaylistAddressesAndMmsOverHttpFirst)
{
    // The address must end in ".asx" in any case before its query; a path that is only "asx",
    // without the dot, is no playlist.
    EXPECT_TRUE(AsxPlaylist::isPlaylistAddress("http://live.example/live1.asx"));
    EXPECT_TRUE(AsxPlaylist::isPlaylistAddress("http://live.example/LIVE1.ASX?x=1"));
    EXPECT_FALSE(AsxPlaylist::isPlaylistAddress("http://live.example/clip.wmv"));
    EXPECT_FALSE(AsxPlaylist::isPlaylistAddress("http://live.example/asx"));
    // An mms address yields its mmsh form first and then itself; any other address yields only
    // itself.
    EXPECT_EQ(AsxPlaylist::addressesFor("mms://r.example/news"),
              QStringList({"mmsh://r.example/news", "mms://r.example/news"}));
    EXPECT_EQ(AsxPlaylist::addressesFor("http://r.example/a.wmv"), QStringList({"http://r.example/a.wmv"}));
}
