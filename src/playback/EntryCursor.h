#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the player stands in the concrete addresses of what it was given: a
// list of entries played one after the other, each with alternatives tried in
// order until one plays. A plain address is one entry; a playlist gives many.
// A failed alternative gives way to the next of its entry, then to the next
// entry; an entry that has played to its end gives way to the next entry.
class EntryCursor {
public:
    // At the first alternative of the first entry.
    void reset(const QList<QStringList>& entries = {});
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The address at the cursor; empty when there is none.
    QString current() const;
    // Moves to the entry's next alternative, or (with `nextEntry`, or once the
    // entry has none left) to the first of the next entry; false, without
    // moving, at the end of the list.
    bool advance(bool nextEntry);
    // Places the addresses that are no entry's alternative yet as the entries
    // right after the current one, in order, each once; false when none is new
    // or there is no current entry.
    // An address already among the entries (the playlist itself, say) would
    // have the list go round for ever.
    bool insertNext(const QStringList& addresses);

private:
    QList<QStringList> m_entries;
    qsizetype m_entry = 0;
    qsizetype m_alternative = 0;
};
