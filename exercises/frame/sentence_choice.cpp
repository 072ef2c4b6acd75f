/*
 * Splits a sentence into words and picks, trying each index at most once round the list, the next
 * sentence an exercise can use.
 */
#include "exercises/frame/sentence_choice.h"

#include "text/token_list.h"

#include <algorithm>
#include <cmath>

namespace dorvel {

QStringList sentence_words(const QString& sentence)
{
    QStringList words;
    QString word;
    for (const QChar c : sentence) {
        if (is_word_letter(c)) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    // Without this flush "sans point final" would lose "final", since no separator follows it.
    if (!word.isEmpty())
        words.append(word);
    return words;
}

std::optional<SentenceChoice> choose_sentence(
    qsizetype count, qsizetype from, const std::function<bool(qsizetype index)>& suits)
{
    if (count <= 0)
        return std::nullopt;
    if (from < 0 || from >= count)
        from = 0;
    for (qsizetype attempt = 0; attempt < count; ++attempt) {
        // With count 4 and from 2, the order is 2, 3, 0, 1.
        const qsizetype index = (from + attempt) % count;
        if (suits(index))
            return SentenceChoice {index, (index + 1) % count};
    }
    return std::nullopt;
}

qsizetype first_sentence(qsizetype count, double r)
{
    if (count <= 0)
        return 0;
    const auto index = static_cast<qsizetype>(std::floor(static_cast<double>(count) * r));
    // r = 1.0 with 5 sentences gives 5, one past the end; the clamp brings it to 4.
    return std::clamp<qsizetype>(index, 0, count - 1);
}

} // namespace dorvel
