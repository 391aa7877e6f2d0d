#pragma once

#include <QFont>
#include <QString>

// The window's layout names fonts of another desktop. Once at start-up, before
// any control is built, this maps them to installed metric-compatible ones:
// "Arial" to Liberation Sans, "Tahoma" to DejaVu Sans, "MS Sans Serif" to
// Liberation Sans, and the symbol font "Wingdings" to DejaVu Sans (its
// characters are translated by symbolText below). Each has a second choice
// when the first is missing.
void installFontSubstitutes();

// `text` as it is to be drawn in `font`: in "Wingdings", character 215 (the
// left arrowhead) becomes U+25C0 and 216 (the right arrowhead) U+25B6, which
// the substitute font has. Other fonts and characters pass unchanged.
QString symbolText(const QFont& font, const QString& text);
