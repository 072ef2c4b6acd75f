#pragma once
// The check of a word the pupil typed against the word of the text it stands for, shared
// by the exercises where a covered word is typed back.

#include "exercises/frame/exercise_rules.h"

#include <QString>

namespace dorvel {

struct ProgramState;

enum class AnswerVerdict { right, near, wrong };

// Both words are taken without their leading and trailing spaces. Equal (case counts):
// right. Otherwise, with error correction on, near when at least two thirds of the
// expected word's characters occur somewhere in the typed word, case ignored (a letter
// twice in the expected word counts twice). An empty expected word is never near.
AnswerVerdict judge_typed_answer(
    const QString& typed, const QString& expected, bool error_correction);

MarkColour mark_colour_of(AnswerVerdict verdict);

// Judges typed against the token at index in state.tokens with state.error_correction and
// adds 1 to state.exercise_score for right and near; the window marks the answer with
// mark_colour_of the verdict (green right, olive near, red wrong). An index outside the token list
// covers no word: the answer is wrong.
AnswerVerdict check_typed_answer(const QString& typed, qsizetype index, ProgramState& state);

} // namespace dorvel
