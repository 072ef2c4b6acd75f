/*
 * Holds the rules of the game without any window: it builds a screen of three columns, judges an
 * answer, works out the score and the speed and prints the sheet. The random choices of a screen
 * all go through one draw that shrinks the set it is given, so themes, intruder rows and word
 * positions are distinct within their own sets. Nothing is kept between calls; the caller brings
 * the lists, the random source and the printer. The order of the draws is part of the result,
 * because the same random sequence read in another order gives another screen.
 */
#include "games/odd_one_out/odd_one_out.h"

#include "formats/theme_file.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QString full_theme_alphabet()
{
    QString letters;
    for (char16_t code = 65; code <= 105; ++code)
        letters += QChar(code);
    return letters;
}

// The external level has all 41 letters but counts the lists of the file, so the count may be
// below or above the number of letters; the draw copes with both.
ThemeLetters theme_letters_of(OddLevel level, int external_lists)
{
    switch (level) {
    case OddLevel::easy:
        return {u"ABCDEFGHIJKLMNOPQRSTU"_s, 21};
    case OddLevel::hard: {
        QString letters;
        for (char16_t code = 86; code <= 105; ++code)
            letters += QChar(code);
        return {letters, 20};
    }
    case OddLevel::external:
        break;
    }
    return {full_theme_alphabet(), external_lists};
}

int draw_without_repetition(ThemeLetters& set, double r)
{
    if (set.letters.isEmpty())
        return 0;
    const int n = std::max(set.count, 1);
    // With 21 in use and r = 0.5 this is floor(0.5 x 20) + 1 = 11. With one in use the product is
    // 0 and position 1, the last one left, comes out at last.
    qsizetype p = static_cast<qsizetype>(std::floor(r * (n - 1))) + 1;
    // The count can exceed the letters: with 60 external lists, r = 0.9 gives position 54, which
    // is brought back to 41.
    p = std::clamp<qsizetype>(p, 1, set.letters.size());
    const int number = set.letters.at(p - 1).unicode() - 64;
    set.letters.remove(p - 1, 1);
    set.count = std::max(0, set.count - 1);
    return number;
}

// The level set comes by value, so the draws leave the caller's set whole. The fourth theme drawn
// is the intruders' one. A build uses four draws for themes, three for rows and ten for each
// column; a list that is too short ends it early with nothing.
std::optional<OddScreen> build_odd_screen(
    const QStringList& lists, ThemeLetters level, Random& random)
{
    OddScreen screen;
    for (int& theme : screen.themes)
        theme = draw_without_repetition(level, random.next());
    auto words_of = [&lists](int theme) {
        QStringList words = cut_theme_list(lists.value(theme - 1));
        return words.mid(0, theme_list_words_used);
    };
    const QStringList intruders = words_of(screen.themes[3]).mid(0, odd_one_out_rows);
    if (intruders.size() < odd_one_out_rows)
        return std::nullopt;
    ThemeLetters rows {u"ABCDEFGHIJ"_s, odd_one_out_rows};
    for (int& row : screen.intruder_rows)
        row = draw_without_repetition(rows, random.next());
    for (int c = 0; c < odd_one_out_columns; ++c) {
        const QStringList words = words_of(screen.themes[c]);
        if (words.size() < theme_list_minimum_words)
            return std::nullopt;
        // The count takes in the theme name, though numbers start at 1. With 11 words, ten draws
        // give the numbers 1 to 10 in some order and never 11, so index 0, the name, is not picked
        // and no index runs past the end.
        ThemeLetters picks {full_theme_alphabet(), static_cast<int>(words.size())};
        screen.column_themes[c] = words.at(0);
        screen.intruders[c] = intruders.at(screen.intruder_rows[c]);
        for (int g = 0; g < odd_one_out_rows; ++g) {
            // Drawn for the intruder's row as well, where the word picked is dropped; skipping it
            // would shift the random sequence for the rows and columns that follow.
            const int pick = draw_without_repetition(picks, random.next());
            screen.words[c][g]
                = g == screen.intruder_rows[c] ? screen.intruders[c] : words.value(pick);
        }
    }
    return screen;
}

bool odd_answer_right(const QString& cell_text, const QString& intruder)
{
    // Containment and not equality, because the window puts a blank on each side of the word in a
    // cell.
    return cell_text.contains(intruder);
}

int odd_one_out_score(int right, int tries)
{
    if (tries <= 0)
        return 0;
    // Halves go to the even number: 1 of 4 is 2.5 and gives 2, 3 of 4 is 7.5 and gives 8.
    return std::clamp(
        static_cast<int>(round_half_even(static_cast<double>(right) / tries * 10)), 0, 10);
}

std::int32_t odd_one_out_speed(std::int32_t screens, std::int32_t seconds, bool whole_first)
{
    const double per_second = static_cast<double>(screens) * 30 / std::max(seconds, 1);
    // The moment of rounding matters: 2 screens in 100 seconds are 0.6 words a second, which gives
    // 0 when cut first and 4320 when cut last.
    const double sample
        = whole_first ? std::floor(per_second) * 7200 : std::floor(per_second * 7200);
    return saturate_i32(sample);
}

void print_odd_one_out_sheet(CharPrinter& printer, const OddScreen& screen, const QString& sentence)
{
    const int width = printer.page_width();
    const QString rule(width, u'_');
    printer.set_font_size(12);
    printer.move_to(1, 1);
    printer.print_line(rule);
    printer.print_line();
    printer.set_column(1);
    printer.set_font_size(8);
    printer.print_line(sentence);
    printer.set_font_size(12);
    printer.set_column(1);
    printer.print_line(rule);
    // A page 80 wide gives tabs at 1, 20 and 40, so the last quarter stays free. The third column
    // ends the line for the whole row.
    const int quarter = width / 4;
    for (int g = 0; g < odd_one_out_rows; ++g) {
        printer.tab(1);
        printer.print(screen.words[0][g]);
        printer.tab(quarter);
        printer.print(screen.words[1][g]);
        printer.tab(2 * quarter);
        printer.print_line(screen.words[2][g]);
    }
    printer.end_document();
}

} // namespace dorvel
