/*
 * Turns random numbers, right answers, errors and seconds into the decisions of the game; the only
 * state is the SeriesTable its caller holds. Data runs from the table through draw_range and
 * draw_screen_series to entry numbers, then series_words cuts an entry into words and model_index
 * picks the model among them. Entry numbers count from 1, the table's list from 0. Once a screen
 * is complete, end_of_screen decides what follows, and the score takes its number of screens from
 * identical_words_screens.
 */
#include "games/identical_words/identical_words.h"

#include "formats/series_file.h"
#include "platform/numbers.h"
#include "text/token_list.h"

#include <algorithm>
#include <cmath>

namespace dorvel {

std::optional<StartRefusal> identical_words_start_check(const StartRequest& request)
{
    if (request.state.identical_external_list != 1)
        return std::nullopt;
    const std::optional<int> items = count_series_file_items(request.state.program_dir);
    if (!items)
        return StartRefusal {request.strings[Str::pas_de_fichier_externe], Icon::Exclamation};
    if (*items < identical_series_minimum)
        return StartRefusal {request.strings[Str::pas_assez_de_mots]};
    return std::nullopt;
}

std::array<QString, identical_words_per_series> series_words(QStringView series)
{
    std::array<QString, identical_words_per_series> words;
    std::size_t n = 0;
    qsizetype start = -1;
    for (qsizetype i = 0; i < series.size() && n < words.size(); ++i) {
        if (is_word_letter(series[i])) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            // Only a character that is no word letter stores a word, so text still open at the end
            // is dropped: "/a/b/c/d/e/f" leaves the sixth word empty.
            words[n++] = series.mid(start, i - start).toString();
            start = -1;
        }
    }
    return words;
}

bool SeriesTable::load_external(const QStringList& lines)
{
    // A field that holds no word ("a,b,c,d,e,f" passes the count of fields) is no series.
    QStringList series;
    for (const QString& line : lines)
        if (!series_words(line)[0].isEmpty())
            series.append(line);
    if (series.size() < identical_series_minimum)
        return false;
    const qsizetype m = std::min<qsizetype>(series.size(), identical_builtin_count);
    for (qsizetype i = 0; i < m; ++i)
        entries[i] = series.at(i);
    // A draw can give high + 1, so with six series the 5 stored here still lets entry 6 be drawn.
    external_last = static_cast<int>(m) - 1;
    return true;
}

DrawRange draw_range(const SeriesTable& table, int level)
{
    // 404 / 3 gives 134; neighbouring levels share their border entries, 134 and 268.
    const int third = identical_builtin_count / 3;
    const int font = level == 3 ? 9 : 12;
    if (table.external())
        return {1, table.external_last, font};
    switch (level) {
    case 2:
        return {third, 2 * third, font};
    case 3:
        return {2 * third, identical_builtin_count - 1, font};
    default:
        return {1, third, font};
    }
}

int draw_series_index(const DrawRange& range, double r)
{
    return static_cast<int>(round_half_even((range.high - range.low + 1) * r + range.low));
}

std::array<int, identical_lines> draw_screen_series(const DrawRange& range, Random& random)
{
    std::array<int, identical_lines> drawn {};
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        auto used = [&](int i) {
            return std::find(drawn.begin(), drawn.begin() + k, i) != drawn.begin() + k;
        };
        int i = draw_series_index(range, random.next());
        for (int tries = 0; used(i) && tries < 1000; ++tries)
            i = draw_series_index(range, random.next());
        // The sweep goes up to high + 1 because a list of six needs all of 1 to 6. With r stuck at
        // 0.5, 5 x 0.5 + 1 = 3.5 rounds to 4, and the other lines get 1, 2, 3, 5 and 6.
        for (int free = range.low; used(i) && free <= range.high + 1; ++free)
            i = free;
        drawn[k] = i;
    }
    return drawn;
}

int model_index(const std::array<QString, identical_words_per_series>& words, double r)
{
    int m = static_cast<int>(std::floor(r * 5)) + 1;
    m = std::clamp(m, 1, identical_words_per_series - 1);
    // A series with a single word goes back as far as index 0.
    while (m > 0 && words[static_cast<std::size_t>(m)].isEmpty())
        --m;
    return m;
}

bool identical_answer_right(const QString& cell_word, const QString& model)
{
    return !cell_word.isEmpty() && cell_word == model;
}

ScreenEnd end_of_screen(int level, int error_count, std::int32_t screen_seconds, bool tutor)
{
    ScreenEnd end;
    end.error_count = error_count;
    if (error_count > 2 && tutor) {
        if (level == 3) {
            end.new_level = 2;
            end.error_count = 0;
            return end;
        }
        if (level == 2)
            end.new_level = 1;
    }
    // The count is kept here, so errors add up over screens: one now and two on the next make
    // three.
    if (error_count == 1 || error_count == 2) {
        end.next_at_once = true;
        return end;
    }
    if (end.new_level == 0 && screen_seconds < 15 && error_count == 0 && tutor) {
        if (level == 1)
            end.new_level = 2;
        else if (level == 2)
            end.new_level = 3;
    }
    end.error_count = 0;
    return end;
}

int identical_words_screens(int right, int screens_done)
{
    int screens = std::max(screens_done, 1);
    // More right answers than lines means some were given on a screen not counted as done. One
    // screen at most is added: 40 right over 1 screen are shared over 12 lines, and the score is
    // then cut to 10.
    if (static_cast<double>(right) / (screens * identical_lines) * 10 > 10)
        ++screens;
    return screens;
}

int identical_words_score(int right, int screens_done)
{
    const int screens = identical_words_screens(right, screens_done);
    const double score
        = round_half_even(static_cast<double>(right) / (screens * identical_lines) * 10);
    return std::clamp(static_cast<int>(score), 0, 10);
}

std::int32_t identical_words_speed(int screens, std::int32_t seconds)
{
    if (seconds <= 0)
        return 0;
    // Rounding down before the factor makes the speed move in steps of 7200.
    return saturate_i32(std::floor(static_cast<double>(screens) * 42 / seconds) * 7200);
}

} // namespace dorvel
