#pragma once
// The rules of the error hunt (exercise 16): which words of the text become faulty, their
// faulty versions (anagrams keeping the last letter, or a wrong vowel), the score and the
// speed sample. The window (ui/glouton.h) lays the text out and counts the clicks.

#include "core/exercise_start.h"
#include "platform/random.h"
#include "pupils/pupil_record.h"
#include "text/token_list.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace dorvel {

inline constexpr std::int32_t error_hunt_time_limit_seconds = 600;
inline constexpr int error_hunt_tick_ms = 500;
// A text of more than this many tokens gets ten faulty words, a shorter one five.
inline constexpr qsizetype error_hunt_long_text_tokens = 59;

// error_type of the preferences: 0 anagrams, 1 one or two wrong letters.
enum class ErrorKind { anagram = 0, wrong_letter = 1 };

// Where the faulty words go, from one draw r.
struct ErrorPlacement {
    qsizetype pick_start = 0; // (1 + Int(5r - 1)) x 2, + 1 when the text opens on a separator
    qsizetype pick_step = 0;  // Int((token_count - 1) / 20) x 2
    int last_error = 4;       // 9 for a text of more than 59 tokens, else 4
    QList<qsizetype> faults;  // the token indices of the faulty words, increasing
    // The game has five faulty words at most: its score is doubled.
    bool five() const { return last_error == 4; }
};

// Every pick_step-th token from pick_start, at most last_error + 1 of them, only while the
// index is within the text: a text of fewer than 21 tokens (step 0) gets one. A pick_start
// past the end of a short text falls back on the first word, so every text that has a word
// gets a faulty one; an empty word (a hyphen standing alone) cannot be seen changed, so the
// pick goes on to the next word for that fault.
ErrorPlacement place_errors(const TokenList& tokens, qsizetype token_count, double r);

// The anagram of word: letter by letter, the position Int(r x (n - 1)) + 1 among the n
// letters left, so the last letter stays last; the word reversed when that gives it back.
// One draw per letter.
QString anagram_of(const QString& word, Random& random);

// The wrong vowel: "le"/"Le" -> "la", "la"/"La" -> "le"; else the first of "aeoiuéà" or
// "AEIOU" becomes the vowel Int(5r + 1) of "aeiou". One draw, none for le/la.
QString wrong_letter_of(const QString& word, double r);

// The faulty version shown in place of word. One that would show the word itself (a
// palindrome such as "elle", a one-letter word, a word without a vowel, the same vowel
// drawn) takes the first letters of "lislnldldl" (one for each letter, ten at most), and
// when even those spell the word, the same with "m" in front of them; "lIs" becomes "slI".
QString faulty_version(const QString& word, ErrorKind kind, Random& random);

// The score: found - Int((tries - found) / 2), at least 0, doubled in a game of five.
int error_hunt_score(int found, int tries, bool five);

// A result is made only after a second and more than 7 clicks.
bool error_hunt_has_result(std::int32_t elapsed_seconds, int tries);

// Int(token_count / 2 / elapsed_seconds) x 3700; 0 for no elapsed time.
std::int32_t error_hunt_speed_sample(qsizetype token_count, std::int32_t elapsed_seconds);

// Slot 14 (truncating), the speed sample and the comprehension, exercises_done + 1 and the
// readability into slot 15 (taken as empty when its average is 0).
void fold_error_hunt_result(PupilRecord& pupil, int score, std::int32_t speed_sample,
    std::int16_t& exercises_done, int readability);

// A text without a word to change is refused with its message.
std::optional<StartRefusal> error_hunt_start_check(const StartRequest& request);

} // namespace dorvel
