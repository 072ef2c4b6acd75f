#pragma once
// The rules of the tool words: the six kinds of word the pupil may choose (two built-in
// lists, three lists the teacher made for the text, the punctuation), which tokens of the
// text they cover, what may be typed into a box, the score and what the run folds into the
// pupil's record. The window (ui/newoutils.h) turns events into these calls.
//
// A list in force is one string of entries, each between spaces, in small letters; a token
// is covered when " " + the token in small letters + " " occurs in it. Small letters are
// those of the Windows-1252 table, so "À" starting a sentence matches " à ".
//
// The teacher's lists 1, 2 and 3 are the text's .da1, .da2 and .da3 files, named and read by
// formats/tool_word_list_file.h.

#include "pupils/pupil_record.h"
#include "text/token_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace dorvel {

enum class ToolWordChoice : int {
    articles_pronouns = 0,
    prepositions_adverbs_conjunctions = 1,
    list_1 = 2, // base + ".da1"
    list_2 = 3,
    list_3 = 4,
    punctuation = 5,
};
inline constexpr int tool_word_choice_count = 6;
inline constexpr int tool_word_max_boxes = 40;
// A run longer than this (seconds) is ended by the clock.
inline constexpr int tool_words_time_limit_seconds = 900;

// The built-in list of choices 0, 1 and 5, exactly; empty for the teacher's lists.
QString built_in_tool_words(ToolWordChoice choice);

// The teacher's list (1, 2 or 3) a choice stands for; 0 for a built-in list.
int teacher_list_number(ToolWordChoice choice);

// Whether token is covered by the list in force.
bool tool_word_covers(const QString& list, const QString& token);

// The tokens the list covers, in order: at most 40, never an empty one.
QList<qsizetype> choose_tool_words(
    const TokenList& tokens, qsizetype token_count, const QString& list);

// Whether a character typed into a box is taken: the letters of words and ",;:!?.".
bool tool_word_typeable(QChar c);

// The score: Int(right / boxes x 10); 0 without boxes.
int tool_words_score(int right, int boxes);

// Words per hour: Int(token_count / 2 / elapsed) x 3600 x 3, elapsed at least 1.
std::int32_t tool_words_speed_sample(qsizetype token_count, int elapsed_seconds);

// The end of the last box: the speed sample, the score into slot 3 (truncated average) and
// the comprehension. exercises_done is the count before this exercise.
void fold_tool_words_result(
    PupilRecord& pupil, int score, std::int32_t speed_sample, int exercises_done);

} // namespace dorvel
