#pragma once

#include <QStringList>

// What the fakes of one window were asked to do, in order, across all of them:
// a test reads it to check the order of steps that touch several fakes.
struct FakeEventLog {
    QStringList entries;

    void add(const QString& entry) { entries << entry; }
    // The entries with repeats in a row counted once.
    QStringList steps() const
    {
        QStringList result;
        for (const QString& entry : entries) {
            if (result.isEmpty() || result.last() != entry)
                result << entry;
        }
        return result;
    }
};

// Appends to a log if the fake has one.
inline void logTo(FakeEventLog* log, const QString& entry)
{
    if (log)
        log->add(entry);
}
