#include "search/SearchText.h"

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

}  // namespace

QString SearchText::fold(QStringView word)
{
    // Compatibility decomposition parts a letter from its accents (and a
    // ligature into its letters); the accents are then left out.
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!c.isMark())
            out.append(c);
    }
    return out.toCaseFolded();
}

QList<SearchText::Word> SearchText::words(QStringView text)
{
    QList<Word> out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // A surrogate pair (an emoji, say) is no letter or digit here: the
        // search's words are those of the scripts the catalogue is written in.
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && isWordChar(text[i]))
            ++i;
        // A word that begins with a mark (a stray accent) keeps only its letters.
        QString folded = fold(text.mid(start, i - start));
        if (!folded.isEmpty())
            out.append({start, i - start, std::move(folded)});
    }
    return out;
}
