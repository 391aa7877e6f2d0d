/*
 * Builds the clock line by filling eight placeholders over three arg calls, padding the day, hour,
 * minute and second to two digits.
 */
#include "app/Clock.h"

QString formatClockLine(const QDateTime& when, const QLocale& locale)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // Hours 0 and 12 give 12 and 13 gives 1; AM or PM comes from the 24-hour value.
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1  %2 %3 %4  %5:%6:%7 %8")
        .arg(locale.dayName(d.dayOfWeek(), QLocale::LongFormat), two(d.day()),
             locale.monthName(d.month(), QLocale::LongFormat))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(two(hour12), two(t.minute()), two(t.second()),
             t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}
