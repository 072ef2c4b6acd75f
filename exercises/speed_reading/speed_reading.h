#pragma once
// The rules of speed reading: which words of the text are asked, how a click on the text
// is judged, and what the run folds into the pupil's record. The window (ui/wvitesse.h)
// turns clicks and ticks into these calls and shows what they say.

#include "core/exercise_start.h"
#include "platform/random.h"
#include "pupils/pupil_record.h"
#include "text/token_list.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace dorvel {

inline constexpr int speed_reading_questions = 10;
// From this many answered words on, "Fin" records the run.
inline constexpr int speed_reading_recorded_from = 8;
// A run still open after this many seconds is closed by the clock, without a result.
inline constexpr int speed_reading_time_limit_seconds = 600;
// An asked word has at least this many characters.
inline constexpr qsizetype speed_reading_shortest_word = 5;
// Draws before the search gives up drawing and takes the next long enough word.
inline constexpr int speed_reading_max_draws = 200;
// A click is judged on this many characters around the clicked place.
inline constexpr qsizetype speed_reading_click_span = 20;

// The message of a text that has no word to ask.
inline constexpr QStringView speed_reading_no_long_word
    = u"La lecture rapide demande un texte qui a au moins un mot de 5 lettres ou plus. Ce "
      u"texte n'en a pas : choisis un autre texte.";

// The word tokens of the list (within token_count): first word index, then every second.
qsizetype word_token_count(const TokenList& tokens, qsizetype token_count);

// Whether the text has a word of at least 5 characters to ask.
bool has_askable_word(const TokenList& tokens, qsizetype token_count);

// A text without any word to ask is refused, with speed_reading_no_long_word, before
// anything is hidden: from the menu before its instructions, from the strip and the tutor.
std::optional<StartRefusal> speed_reading_start_check(const StartRequest& request);

// The token index of one draw r, uniform over the word tokens: first word index +
// 2 x Int(r x number of words). Never past the last word, whatever the first and last
// tokens are. -1 for a list without words.
qsizetype speed_reading_draw(const TokenList& tokens, qsizetype token_count, double r);

// Draws words until one has at least 5 characters. After 200 draws it takes the first
// such word from the last draw on (going round to the start), so it always ends on a
// text that has one. -1 when the text has none.
qsizetype draw_asked_word(const TokenList& tokens, qsizetype token_count, Random& random);

// The offset in the stored text of a place in the text as a text box shows it: a line
// break of the stored text (CR LF) is one character in the box and two in the text.
qsizetype stored_offset(const QString& stored, qsizetype shown_offset);

// The 20 characters around the place p (a character offset in the stored text): from
// 10 characters before it, or from the start of the text when p is within its first 10
// characters, so a click on the first word is judged on the text around it too.
QString click_window(const QString& stored, qsizetype p);

// The click is right when the asked word occurs in its 20 characters (case counts; a
// longer word holding it counts too).
bool click_is_right(const QString& window, const QString& word);

// The number of words before the word at index: index / 2, nearest with halves to even.
int words_before(qsizetype index);

// Words per hour: Int(position_sum / elapsed) x factor (1800 for the record, 2500 for
// the tutor). 0 when no time has passed.
std::int32_t speed_reading_sample(int position_sum, int elapsed_seconds, int factor);
inline constexpr int speed_reading_record_factor = 1800;
inline constexpr int speed_reading_tutor_factor = 2500;

// One run: the word asked now, the clicks and the right ones.
class SpeedReadingRun {
public:
    // Draws the first word.
    SpeedReadingRun(const TokenList& tokens, qsizetype token_count, Random& random);

    qsizetype target_index() const { return target_; }
    QString target_word() const { return tokens_.value(target_); }
    int position_sum() const { return position_sum_; }
    int clicks() const { return clicks_; }
    int right_count() const { return right_; }
    bool complete() const { return clicks_ >= speed_reading_questions; }

    // A click with its 20 characters: judged, counted, and the next word drawn while
    // words remain. Nothing once ten words are answered. True when it was right.
    bool click(const QString& window);

    // Whether "Fin" records the run: time has passed and at least 8 words were answered.
    bool recorded(int elapsed_seconds) const;

private:
    void draw();

    const TokenList& tokens_;
    qsizetype token_count_;
    Random& random_;
    qsizetype target_ = -1;
    int position_sum_ = 0;
    int clicks_ = 0;
    int right_ = 0;
};

// "Fin" with a recorded run: the score into slot 8 (truncated average), the speed
// sample and the comprehension, the text's readability into slot 15. exercises_done is
// the count before this exercise.
void fold_speed_reading_result(
    PupilRecord& pupil, int score, std::int32_t speed_sample, int exercises_done, int readability);

} // namespace dorvel
