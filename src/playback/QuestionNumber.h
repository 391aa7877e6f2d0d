#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The text of the question box QANum as a signed 32-bit whole number: blanks
// around it ignored; an optional sign, decimal digits (0-9) with an optional
// fraction after a point and an optional exponent ("1e3"); a fraction goes to the
// nearest whole number, a half to the even neighbour. Empty text, anything else
// (a comma, letters, digits of other scripts) and numbers outside the 32-bit
// range give nothing.
std::optional<qint32> parseQuestionNumber(const QString& text);
