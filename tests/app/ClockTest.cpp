/*
 * Checks formatClockLine on fixed moments: the day name, two spaces, a zero-padded day, the month
 * name and a four-digit year, two spaces, then a 12-hour time with AM or PM. Midnight reads 12 AM,
 * noon 12 PM, and the year 999 becomes 0999.
 */
#include "app/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, FormatsDayDateAndTwelveHourTime)
{
    // The locale is passed in, so the expected names hold on any machine.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    struct Case {
        QDateTime when;
        const char* line;
    };
    const Case cases[] = {
        {{QDate(2007, 12, 13), QTime(15, 5, 9)}, "Thursday  13 December 2007  03:05:09 PM"},
        {{QDate(2026, 1, 4), QTime(0, 0, 0)}, "Sunday  04 January 2026  12:00:00 AM"},
        {{QDate(2026, 1, 4), QTime(0, 59, 59)}, "Sunday  04 January 2026  12:59:59 AM"},
        {{QDate(2026, 7, 1), QTime(12, 0, 1)}, "Wednesday  01 July 2026  12:00:01 PM"},
        {{QDate(2026, 7, 1), QTime(11, 59, 59)}, "Wednesday  01 July 2026  11:59:59 AM"},
        {{QDate(2026, 7, 1), QTime(23, 7, 0)}, "Wednesday  01 July 2026  11:07:00 PM"},
        {{QDate(999, 2, 9), QTime(1, 2, 3)}, "Saturday  09 February 0999  01:02:03 AM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatClockLine(c.when, english).toStdString(), c.line);
}

TEST(Clock, UsesTheUsersDayAndMonthNames)
{
    const QDateTime when(QDate(2007, 12, 13), QTime(15, 5, 9));
    // Day and month names follow the locale, while the time keeps AM and PM.
    EXPECT_EQ(formatClockLine(when, QLocale(QLocale::German, QLocale::Germany)).toStdString(),
              "Donnerstag  13 Dezember 2007  03:05:09 PM");
}
