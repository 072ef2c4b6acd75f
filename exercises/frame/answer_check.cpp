/*
 * Grades a typed word against a token of the text and keeps the running score. check_typed_answer
 * fetches the token and passes it to judge_typed_answer, which touches no state; the score is
 * changed in check_typed_answer alone.
 */
#include "exercises/frame/answer_check.h"

#include "core/program_state.h"
#include "platform/numbers.h"

namespace dorvel {

AnswerVerdict judge_typed_answer(
    const QString& typed, const QString& expected, bool error_correction)
{
    const QString answer = typed.trimmed();
    const QString word = expected.trimmed();
    if (answer == word)
        return AnswerVerdict::right;
    // With no letter to find, every answer would reach two thirds of nothing.
    if (!error_correction || word.isEmpty())
        return AnswerVerdict::wrong;

    const QString small_answer = answer.toLower();
    const QString small_word = word.toLower();
    // Neither order nor extra letters count: "tach" for "chat" finds 4 of 4 and is near. A word
    // that differs only in case also ends up near.
    qsizetype found = 0;
    for (const QChar c : small_word) {
        if (small_answer.contains(c))
            ++found;
    }
    // Kept as a fraction, so the count is in effect rounded up: 4 letters need 2.67, hence 3,
    // while 3 letters need exactly 2.
    const double needed = static_cast<double>(small_word.size()) * 2.0 / 3.0;
    return static_cast<double>(found) >= needed ? AnswerVerdict::near : AnswerVerdict::wrong;
}

MarkColour mark_colour_of(AnswerVerdict verdict)
{
    switch (verdict) {
    case AnswerVerdict::right:
        return MarkColour::green;
    case AnswerVerdict::near:
        return MarkColour::olive;
    case AnswerVerdict::wrong:
        break;
    }
    return MarkColour::red;
}

AnswerVerdict check_typed_answer(const QString& typed, qsizetype index, ProgramState& state)
{
    // A box past the end of the list covers no word: wrong, without reading the list.
    const AnswerVerdict verdict = index >= 0 && index < state.tokens.count()
        ? judge_typed_answer(typed, state.tokens.at(index), state.error_correction != 0)
        : AnswerVerdict::wrong;
    if (verdict != AnswerVerdict::wrong)
        state.exercise_score = saturate_i16(static_cast<double>(state.exercise_score) + 1.0);
    return verdict;
}

} // namespace dorvel
