#pragma once
// The rules of the cloze: which words of the text are covered by answer boxes, where
// the boxes and the text stand on the window, what the pupil may type into a box, the
// verdicts, the two tutor hints and what the run folds into the pupil's record. The
// window (ui/newclosure.h) turns events into these calls and draws what they say.

#include "exercises/frame/box_layout.h"
#include "exercises/frame/exercise_rules.h"
#include "platform/random.h"
#include "pupils/pupil_record.h"
#include "text/token_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace dorvel {

// A text longer than this (stored text, CR LF counted as two characters) gets 10 boxes,
// otherwise 5.
inline constexpr qsizetype cloze_ten_boxes_above = 299;
inline constexpr int cloze_max_boxes = 10;
// A run longer than this (seconds) is ended by the clock.
inline constexpr int cloze_time_limit_seconds = 900;

// Index of the last answer box: 9 for a text of more than 299 characters, else 4.
int cloze_slot_last(qsizetype stored_text_length);

// The tutor helps in this exercise while the pupil's cloze average is below 8.
bool cloze_tutor_wanted(const PupilRecord& pupil);

struct ClozeBox {
    qsizetype token_index = 0; // pick_start + k x pick_step, whether or not it is a word
    bool covers_word = false;  // the index names a word of the text, and this box covers it
    QString word;              // the covered word; empty when the box covers none
    int slot_length = 0;       // characters of the covered word; what may be typed
};

struct ClozeChoice {
    int pick_start = 0;
    int pick_step = 0;
    int slot_last = 4;
    QList<ClozeBox> boxes; // slot_last + 1 boxes
};

// Chooses the covered words with one draw r of random: pick_start = (1 + Int(5r - 1)) x 2
// (0, 2, 4, 6 or 8), plus 1 when the first token is a separator, so it is always a
// word's index; pick_step = Int((token_count - 1) / 20) x 2; box k covers
// pick_start + k x pick_step. An index at or past the end of the list covers no word,
// and with a step of 0 (20 tokens or fewer) only box 0 covers one: a word is covered
// once. A start past the last word of a very short text moves back two tokens at a time
// to it, so at least one word is covered. The choice keeps slot_last + 1 boxes; those
// that cover a word come first, and only they are answered.
ClozeChoice choose_cloze_words(const TokenList& tokens, qsizetype token_count,
    const QString& first_token_kind, int slot_last, Random& random);

// Lays the text out with the frame's one layout pass (exercises/frame/box_layout.h),
// leaving a box in place of each covered word; boxes holds one rectangle per box of the
// choice. A box that covers no word gets no place (an empty rectangle): it is never shown.
BoxedText lay_out_cloze(const TokenList& tokens, qsizetype token_count, const ClozeChoice& choice,
    const BoxLayoutMetrics& metrics);

// What the pupil may type into the current box, and how the answers go.
class ClozeRun {
public:
    explicit ClozeRun(ClozeChoice choice);

    const ClozeChoice& choice() const { return choice_; }
    int slot_last() const { return choice_.slot_last; }
    // The boxes the pupil answers: those that cover a word (boxes 0 .. answered - 1).
    int answered_boxes() const { return answered_; }
    int current_slot() const { return current_slot_; }
    bool complete() const { return current_slot_ >= answered_; }
    // The box being answered; only while the run is not complete.
    const ClozeBox& current_box() const;
    // The text of a box: what is typed while it is current, the covered word once closed.
    const QString& box_text(int box) const;
    // The colour of a closed box's verdict; none while it is open.
    std::optional<MarkColour> box_mark(int box) const;
    int hint_level() const { return hint_level_; }
    int right_count() const { return right_count_; }

    // A typed character: ignored when it is not a letter of words or the box already
    // holds as many characters as its word. True when it was added.
    bool type_character(QChar c);
    // An accent key adds its letter whatever the length.
    void type_accent(QChar letter);
    void erase_last();
    // "*": the box shows the first letter of its word (a hint that is not counted).
    void show_first_letter();
    // The word the pupil clicked in a hint window (empty when none was clicked).
    void take_hint_word(const QString& word);

    // The token the current answer is checked against, or none when the box covers no
    // word: its answer is wrong without looking at the list.
    std::optional<qsizetype> expected_index() const;

    enum class Next {
        nothing,     // the run was already complete
        first_hint,  // show the list of the covered words
        second_hint, // show three words, the right one among them
        closed,      // the box shows its word; the next box is current
        complete,    // that was the last box
    };
    // Records the verdict on the current box's answer. A wrong answer in tutor mode first
    // gets the two hints (not for a box that covers no word); otherwise the box closes
    // showing its word in the verdict's colour.
    Next answer(MarkColour mark, bool tutor_on);

    // The score, right answers / answered boxes x 10, nearest with halves to even: a
    // flawless run scores 10 on any text. On a text long enough for its five or ten boxes
    // that is right answers / (slot_last + 1) x 10.
    int score() const;

private:
    ClozeChoice choice_;
    QStringList texts_;
    QList<std::optional<MarkColour>> marks_;
    int answered_ = 0;
    int current_slot_ = 0;
    int hint_level_ = 0;
    int right_count_ = 0;
};

// The words of every box that covers one, each once, in random order.
QStringList first_hint_words(const ClozeChoice& choice, Random& random);

// The box's own word and two others in random order: the words of boxes 0 and 1, except
// that one equal to the box's word is replaced by the word of a box drawn among 0..7
// until it differs (at most 10 draws). A box without a word stands for the text's first
// word.
QStringList second_hint_words(
    const ClozeChoice& choice, int box, const TokenList& tokens, Random& random);

// Where the hint window stands (its top, in twips): out of the way of the box, near the
// top when the box is more than 120 points down the window.
int cloze_hint_top_twips(double box_top_points);
inline constexpr int cloze_second_hint_height_twips = 3500;

// Words per hour: Int(token_count / 2 / elapsed) x 3600 x 3, elapsed at least 1.
std::int32_t cloze_speed_sample(qsizetype token_count, int elapsed_seconds);

// The end of the last box: the speed sample, the score into slot 1 (truncated average)
// and the comprehension. exercises_done is the count before this exercise.
void fold_cloze_result(
    PupilRecord& pupil, int score, std::int32_t speed_sample, int exercises_done);

// The gaps of the printed sheet: the covered words, each as underscores of its length.
std::optional<QString> cloze_sheet_gap(const ClozeChoice& choice, qsizetype token_index);

} // namespace dorvel
