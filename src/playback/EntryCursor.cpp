/*
 * Keeps the entries with two indexes, entry and alternative; advance walks them forward, and
 * insertNext splices one-address entries in after the current one.
 */
#include "playback/EntryCursor.h"

void EntryCursor::reset(const QList<QStringList>& entries)
{
    m_entries = entries;
    m_entry = m_alternative = 0;
}

QString EntryCursor::current() const
{
    // value() gives an empty string when the entry has no alternative at that index, as for an
    // empty entry.
    return m_entries.isEmpty() ? QString() : m_entries[m_entry].value(m_alternative);
}

bool EntryCursor::advance(bool nextEntry)
{
    if (m_entries.isEmpty())
        return false;
    if (!nextEntry && m_alternative + 1 < m_entries[m_entry].size()) {
        ++m_alternative;
    } else if (m_entry + 1 < m_entries.size()) {
        ++m_entry;
        m_alternative = 0;
    } else {
        return false;
    }
    return true;
}

bool EntryCursor::insertNext(const QStringList& addresses)
{
    if (m_entries.isEmpty())
        return false;
    QStringList known;
    for (const QStringList& entry : std::as_const(m_entries))
        known << entry;
    qsizetype at = m_entry + 1;
    for (const QString& address : addresses) {
        if (address.isEmpty() || known.contains(address))
            continue;
        known << address;
        m_entries.insert(at++, QStringList{address});
    }
    // True only if at least one address went in, since at started one past the current entry.
    return at > m_entry + 1;
}
