#pragma once

#include <QList>
#include <QString>

// One thing the search can find and go to.
struct SearchItem {
    enum class Kind { Clip, CollectionClip, Channel, Station, Question };
    Kind kind = Kind::Clip;
    // The topic's or collection's number, the channel's index (from 0); 0 otherwise.
    int group = 0;
    // The clip's or station's place in its list (from 1), or the question's number.
    int index = 0;
    QString title;
    // What the result names as where it belongs: the topic's or collection's title.
    QString context;
    // The words of where it belongs that it is found by: the topic's or collection's name.
    QString contextWords;
    // The clip's excerpt, without its "EXCERPT:" label.
    QString excerpt;

    bool operator==(const SearchItem&) const = default;
};

// A stretch of a result's text that the query's words matched.
struct SearchMark {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const SearchMark&) const = default;
};

struct SearchResult {
    SearchItem item;
    QList<SearchMark> titleMarks;
    QList<SearchMark> excerptMarks;
};

struct SearchMatches {
    // The best results, at most the limit asked for.
    QList<SearchResult> first;
    // All results, those shown included.
    int total = 0;
};
