#pragma once
// What the sentence exercises share: the words of a sentence, and the choice of the next
// sentence that suits an exercise.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace dorvel {

// Every maximal run of word letters of the sentence, in order; a run that reaches the end
// of the sentence ends there.
QStringList sentence_words(const QString& sentence);

// The sentence chosen and where the next search starts (the one after it, back to 0 after
// the last).
struct SentenceChoice {
    qsizetype index = 0;
    qsizetype next = 0;
};

// The first sentence that suits, from sentence from on and round to the one before it: each
// sentence is tried once, so the search always ends. None when no sentence suits or there
// is none; from outside the list starts at 0.
std::optional<SentenceChoice> choose_sentence(
    qsizetype count, qsizetype from, const std::function<bool(qsizetype index)>& suits);

// The sentence to begin with: Int(count x r), kept inside the list.
qsizetype first_sentence(qsizetype count, double r);

} // namespace dorvel
