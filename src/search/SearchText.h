#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// How the search compares words: a text is cut into words (runs of letters,
// digits and the marks that go with them) and each word is folded, so that
// case and accents make no difference ("Espíritu" and "espiritu" fold alike,
// "Café" and "cafe" too).
namespace SearchText {

struct Word {
    qsizetype start = 0;  // where the word lies in the text it was cut from
    qsizetype length = 0;
    QString folded;
};

// The word in lower case without accents.
QString fold(QStringView word);
// The words of a text, in order.
QList<Word> words(QStringView text);

}  // namespace SearchText
