#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The clock line: "dddd  dd mmmm yyyy  hh:mm:ss AM/PM" with the user's weekday and
// month names, the hour on the 12-hour clock (12 after midnight and after noon).
QString formatClockLine(const QDateTime& when, const QLocale& locale = QLocale::system());
