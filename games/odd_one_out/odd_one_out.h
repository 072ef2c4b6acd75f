#pragma once
// The rules of the odd-one-out game (exercise 10): the theme lists, the draw without
// repetition, the screen of three columns with their intruders, the answer, the score, the
// speed and the printed sheet. The window (ui/wintrus.h) turns clicks into these calls.
//
// A set of small numbers is a string of characters, each standing for the number of its
// code minus 64 ("A" 1, "B" 2 ... "i" 41), with a count of the characters in use. A draw
// takes position p = Int(r x (count - 1)) + 1 and removes it: the last character of a set
// never comes out while more than one is in use.

#include "platform/char_printer.h"
#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace dorvel {

inline constexpr int odd_one_out_time_limit = 600;
inline constexpr int odd_one_out_rows = 10;
inline constexpr int odd_one_out_columns = 3;
// At most the theme name and 40 words of a list take part.
inline constexpr int theme_list_words_used = 41;

// The 41 built-in lists, by number from 1.
const QStringList& builtin_theme_lists();

// The theme letters: every number 1..41, codes 65 to 105 in order.
QString full_theme_alphabet();
// "facile": themes 1..21 in use (21 never comes out); "difficile": 22..41 (41 never).
enum class OddLevel { easy, hard, external };
struct ThemeLetters {
    QString letters;
    int count = 0;
};
// external_lists: L, the number of lists read from the teacher's file.
ThemeLetters theme_letters_of(OddLevel level, int external_lists);

// One draw without repetition from set: the number drawn; the character is removed and
// the count lowered. 0 when the set is empty.
int draw_without_repetition(ThemeLetters& set, double r);

struct OddScreen {
    std::array<int, 4> themes {}; // columns 1..3, then the intruders' theme
    std::array<int, odd_one_out_columns> intruder_rows {};  // 1..9
    std::array<QString, odd_one_out_columns> column_themes; // the theme names
    std::array<QString, odd_one_out_columns> intruders;     // the intruder words
    std::array<std::array<QString, odd_one_out_rows>, odd_one_out_columns> words;
};

// A screen from the lists (by number from 1) with the level's letters; none when a list it
// needs holds fewer than the theme name and ten words.
std::optional<OddScreen> build_odd_screen(
    const QStringList& lists, ThemeLetters level, Random& random);

// A cell is right when its text holds the column's intruder word.
bool odd_answer_right(const QString& cell_text, const QString& intruder);

// round-half-even(right / tries x 10); 0 without a try.
int odd_one_out_score(int right, int tries);

// The speed sample, 30 words a screen, an elapsed time of 0 taken as 1: Int(screens x 30 /
// seconds) x 7200 when whole_first (the pupil has no speed yet, and the tutor's figure),
// else Int(screens x 30 / seconds x 7200).
std::int32_t odd_one_out_speed(std::int32_t screens, std::int32_t seconds, bool whole_first);

// The sheet: a rule of "_", an empty line, the sentence in 8 points, a rule, then the ten
// rows of the three columns at tab positions 1, Int(width / 4) and twice that.
void print_odd_one_out_sheet(
    CharPrinter& printer, const OddScreen& screen, const QString& sentence);

} // namespace dorvel
