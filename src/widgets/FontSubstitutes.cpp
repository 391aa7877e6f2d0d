/*
 * Registers Qt font substitutions for four family names and rewrites two Wingdings characters to
 * arrowheads the substitute font has. The install function acts only on its first call. symbolText
 * leaves text in any other family unchanged.
 */
#include "widgets/FontSubstitutes.h"

#include <QStringList>

void installFontSubstitutes()
{
    // Every call after the first returns at once, so the substitutions are never inserted twice.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString dejavu = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList{liberation, dejavu});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), QStringList{dejavu, liberation});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList{liberation, dejavu});
    QFont::insertSubstitutions(QStringLiteral("Wingdings"), QStringList{dejavu, liberation});
}

QString symbolText(const QFont& font, const QString& text)
{
    // The family is compared without regard to case, so "wingdings" is translated too.
    if (font.family().compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) != 0)
        return text;
    QString out = text;
    for (QChar& c : out) {
        if (c.unicode() == 215)
            c = QChar(0x25C0);
        else if (c.unicode() == 216)
            c = QChar(0x25B6);
    }
    return out;
}
