#pragma once
// The rules of the identical-words game (exercise 9): the series table, the draw of a
// screen's six series, the words of a series, the level changes of the tutor and the score.
// The window (ui/wdiscriminer.h) turns clicks and ticks into these calls.
//
// A series is one text: a slash, then six words each followed by a slash,
// "/face/race/café/sage/cage/rage/". It is cut at every character that is not a word
// letter, and a word ends only at such a character.

#include "core/exercise_start.h"
#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace dorvel {

// With the external list selected, "discrim.lim" must exist and hold at least six series,
// from every start: with a shorter list the game could never draw its six distinct series.
std::optional<StartRefusal> identical_words_start_check(const StartRequest& request);

inline constexpr int identical_builtin_count = 404;
inline constexpr int identical_lines = 6;
inline constexpr int identical_words_per_series = 6;
inline constexpr int identical_time_limit = 600;

// The 404 built-in series, by entry from 1, ordered by growing word length.
const QStringList& builtin_series();

// The six words of a series; a series of fewer gets empty words (never a right answer),
// one of more keeps its first six.
std::array<QString, identical_words_per_series> series_words(QStringView series);

// The series of the game: the built-in ones, entries 1..M overwritten by an external list
// of M series (M at least 6; fewer are never used). A line without any word is no series.
struct SeriesTable {
    QStringList entries = builtin_series();
    int external_last = 0; // M - 1 while an external list is in force, else 0
    bool external() const { return external_last > 0; }
    // False, keeping the built-in table, when lines holds fewer than six series.
    bool load_external(const QStringList& lines);
};

struct DrawRange {
    int low = 1;
    int high = 1;
    int font_size = 12;
};
// Level 1: 1..134, level 2: 134..268, level 3: 268..403 (at 9 points); an external list
// 1..M - 1. A draw can give high + 1.
DrawRange draw_range(const SeriesTable& table, int level);

// Series index i = round-half-even((high - low + 1) x r + low).
int draw_series_index(const DrawRange& range, double r);

// The six distinct entries of a screen: each drawn until it differs from those already
// placed; after 1000 draws the first free entry of the range is taken, so the draw always
// ends.
std::array<int, identical_lines> draw_screen_series(const DrawRange& range, Random& random);

// The model of a line: word Int(r x 5) + 1, never the first; an empty (padded) word gives way
// to the nearest word before it that is not empty.
int model_index(const std::array<QString, identical_words_per_series>& words, double r);

// A cell answers right when its word is the model's and not empty.
bool identical_answer_right(const QString& cell_word, const QString& model);

// What the end of a complete screen does, by the tutor's rules.
struct ScreenEnd {
    int new_level = 0;         // 0: unchanged; else the level selected (a new screen with it)
    bool next_at_once = false; // 1 or 2 errors: a new screen at once
    int error_count = 0;       // the error count afterwards
};
ScreenEnd end_of_screen(int level, int error_count, std::int32_t screen_seconds, bool tutor);

// The score of right answers over screens_done screens (0 counts as 1; one more when the
// share passes 10): round-half-even(right / (screens x 6) x 10), kept within 0..10.
int identical_words_score(int right, int screens_done);
// The screens the score is counted over, as above.
int identical_words_screens(int right, int screens_done);

// Int(screens x 42 / seconds) x 7200; 0 when seconds is not above 0.
std::int32_t identical_words_speed(int screens, std::int32_t seconds);

} // namespace dorvel
