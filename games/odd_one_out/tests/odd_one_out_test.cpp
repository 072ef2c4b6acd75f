/*
 * Checks the rules of the game without a window: the built-in lists, the draw, a whole screen, the
 * answer, the figures and the printed sheet. Random values are fixed numbers, mostly at the ends
 * of the range, so the bounds of each draw are reached on purpose and not by luck. Screens are
 * checked against the lists they came from, cut again by the same function the game uses, and the
 * sheet is read back from a printer that records what it is given.
 */
#include "games/odd_one_out/odd_one_out.h"

#include "formats/theme_file.h"
#include "platform/recording_printer.h"
#include "testsupport/fakes.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The theme names and the word counts of the built-in lists, as the cutting counts them.
TEST(BuiltinThemes, HoldTheFortyOneListsWithTheirWordCounts)
{
    // One row a list, in list order: the theme name and the number of words cut, the name
    // included. Calendrier stands at 11 although twelve words are written, because the last one
    // has no closing blank. Changing a list means changing its count here.
    const std::pair<const char16_t*, int> table[] = {{u"mobilier", 13}, {u"chauffage", 13},
        {u"nourriture", 21}, {u"corps", 34}, {u"habit", 29}, {u"village", 11}, {u"paysan", 26},
        {u"fleur", 20}, {u"fruit", 11}, {u"arbre", 17}, {u"chasse", 12}, {u"ferme", 23},
        {u"fauve", 12}, {u"oiseau", 17}, {u"poisson", 11}, {u"insecte", 11}, {u"métal", 12},
        {u"météo", 28}, {u"jeu", 11}, {u"sport", 15}, {u"cosmos", 11}, {u"nombre", 26},
        {u"calendrier", 11}, {u"métier", 13}, {u"commerce", 16}, {u"poste", 15}, {u"état", 18},
        {u"justice", 11}, {u"armée", 18}, {u"sentiment", 21}, {u"défaut", 19}, {u"hygiène", 16},
        {u"médecine", 19}, {u"mesure", 12}, {u"information", 13}, {u"enseignement", 22},
        {u"géographie", 13}, {u"famille", 28}, {u"château", 17}, {u"maison", 28}, {u"musique", 18}};
    const QStringList& lists = builtin_theme_lists();
    // Fatal, because the loop below indexes both the lists and the table up to 41.
    ASSERT_EQ(lists.size(), 41);
    for (int i = 0; i < 41; ++i) {
        const QStringList words = cut_theme_list(lists.at(i));
        EXPECT_EQ(words.value(0), QString::fromUtf16(table[i].first)) << i + 1;
        EXPECT_EQ(words.size(), table[i].second) << i + 1;
        EXPECT_TRUE(lists.at(i).startsWith(u' ')) << i + 1;
        // Index 22 is list 23, the one list that must not end in a blank.
        EXPECT_EQ(lists.at(i).endsWith(u' '), i != 22) << i + 1;
    }
    EXPECT_EQ(
        lists.at(8), u" fruit raisin cerise poire pomme orange banane pêche noix amande fraise "_s);
    EXPECT_TRUE(lists.at(22).endsWith(u" avril juillet"_s));
}

TEST(DrawWithoutRepetition, NeverTakesTheLastCharacterWhileMoreThanOneIsInUse)
{
    struct Case {
        const char* name;
        OddLevel level;
        int external;
        std::set<int> can_come_out;
    };
    std::set<int> easy, hard, four;
    for (int i = 1; i <= 20; ++i)
        easy.insert(i);
    for (int i = 22; i <= 40; ++i)
        hard.insert(i);
    // All four numbers are allowed here, since four draws empty a set of four and the last one is
    // then free to come out.
    four = {1, 2, 3, 4};
    const Case cases[] = {
        {"facile", OddLevel::easy, 0, easy},
        {"difficile", OddLevel::hard, 0, hard},
        {"external of 4 lists: the fourth only as the last pick", OddLevel::external, 4, four},
    };
    for (const Case& c : cases) {
        // The three values reach the first position, the middle and the last position that can be
        // drawn. For the easy level 0.999999 gives 20, 19, 18 and 17, as the count drops by one
        // each time.
        for (const double r : {0.0, 0.5, 0.999999}) {
            // A fresh set for each r, because the draws use it up.
            ThemeLetters set = theme_letters_of(c.level, c.external);
            std::set<int> drawn;
            for (int k = 0; k < 4; ++k) {
                const int n = draw_without_repetition(set, r);
                EXPECT_TRUE(c.can_come_out.contains(n)) << c.name << " r " << r << " drew " << n;
                // The insert reports false for a number already drawn, which is how a repetition
                // shows.
                EXPECT_TRUE(drawn.insert(n).second) << c.name << " drew " << n << " twice";
            }
        }
    }
    // 21 and 41 never come out of their levels, whatever r.
    ThemeLetters easy_set = theme_letters_of(OddLevel::easy, 0);
    EXPECT_EQ(draw_without_repetition(easy_set, 0.999999), 20);
    ThemeLetters hard_set = theme_letters_of(OddLevel::hard, 0);
    EXPECT_EQ(draw_without_repetition(hard_set, 0.999999), 40);
    // Continues on the set that has just lost 40; position 1 is still 22.
    EXPECT_EQ(draw_without_repetition(hard_set, 0.0), 22);
    // An external file of 42 lists reaches list 41.
    ThemeLetters full = theme_letters_of(OddLevel::external, 42);
    // A count of 42 makes the top position floor(0.999999 x 41) + 1 = 41; a count of 41 would stop
    // at 40.
    EXPECT_EQ(draw_without_repetition(full, 0.999999), 41);
    // Four lists: the intruders' theme is always list 4.
    ThemeLetters ext4 = theme_letters_of(OddLevel::external, 4);
    // With r = 0.7 these take 3, 2 and 1: positions 3, 2 and 1 as the count goes 4, 3, 2. Only 4
    // is left for the fourth draw, the one that serves the intruders.
    for (int k = 0; k < 3; ++k)
        draw_without_repetition(ext4, 0.7);
    EXPECT_EQ(draw_without_repetition(ext4, 0.7), 4);
}

TEST(OddScreen, PutsOneIntruderInRowsOneToNineOfEachColumn)
{
    for (const double r : {0.0, 0.3, 0.999999}) {
        test::ScriptedRandom random {r};
        // The easy level keeps to lists 1 to 20, each long enough, so a screen must come back for
        // any r tried here.
        const std::optional<OddScreen> screen
            = build_odd_screen(builtin_theme_lists(), theme_letters_of(OddLevel::easy, 0), random);
        ASSERT_TRUE(screen) << r;
        std::set<int> themes(screen->themes.begin(), screen->themes.end());
        // Four different themes, so the intruders' theme is not that of any column.
        EXPECT_EQ(themes.size(), 4u) << r;
        std::set<int> rows(screen->intruder_rows.begin(), screen->intruder_rows.end());
        EXPECT_EQ(rows.size(), 3u) << r;
        const QStringList intruder_words
            = cut_theme_list(builtin_theme_lists().at(screen->themes[3] - 1));
        for (int c = 0; c < 3; ++c) {
            const int row = screen->intruder_rows[c];
            // Row 0 is shut out because the row also picks the intruder from its list, where index
            // 0 is the theme name. The draw from ten rows leaves out the number 10, hence the
            // upper bound of 9.
            EXPECT_GE(row, 1) << r;
            EXPECT_LE(row, 9) << r;
            EXPECT_EQ(screen->words[c][row], screen->intruders[c]);
            EXPECT_EQ(screen->intruders[c], intruder_words.at(row));
            const QStringList own = cut_theme_list(builtin_theme_lists().at(screen->themes[c] - 1));
            EXPECT_EQ(screen->column_themes[c], own.at(0));
            std::set<QString> shown;
            for (int g = 0; g < 10; ++g) {
                if (g == row)
                    continue;
                // The search starts at 1 to pass over the theme name. A word that comes from
                // another list, or the name where it stands only at the front, gives -1 and fails
                // the next check.
                const qsizetype at = own.indexOf(screen->words[c][g], 1);
                EXPECT_GE(at, 1) << "never the theme name: " << screen->words[c][g].toStdString();
                shown.insert(screen->words[c][g]);
            }
        }
    }
    // Built-in list 23's last word, without a closing blank, is never cut out.
    EXPECT_FALSE(cut_theme_list(builtin_theme_lists().at(22)).contains(u"juillet"_s));
}

TEST(OddAnswer, IsRightWhenTheCellHoldsTheIntruder)
{
    EXPECT_TRUE(odd_answer_right(u" pomme "_s, u"pomme"_s));
    // A plural is accepted since only containment is asked for.
    EXPECT_TRUE(odd_answer_right(u" pommes "_s, u"pomme"_s)) << "a word holding it";
    EXPECT_FALSE(odd_answer_right(u" poire "_s, u"pomme"_s));
}

TEST(OddOneOutFigures, RoundLikeTheGame)
{
    struct Score {
        int right, tries, score;
    };
    // The cases with 2.5, 7.5 and 3.5 tell rounding to even from rounding up: 1 of 4 and 5 of 20
    // must give 2, while 7 of 20 must give 4. The case without a try must give 0 and not divide.
    for (const Score& c : {Score {3, 3, 10}, Score {1, 4, 2}, Score {3, 4, 8}, Score {1, 3, 3},
             Score {5, 20, 2}, Score {0, 0, 0}, Score {7, 20, 4}})
        EXPECT_EQ(odd_one_out_score(c.right, c.tries), c.score) << c.right << "/" << c.tries;
    struct Speed {
        int screens, seconds;
        bool whole_first;
        std::int32_t speed;
    };
    // One screen in 20 seconds is 1.5 words a second: 7200 when cut to 1 first, 10800 otherwise.
    // Zero seconds count as one, so both ways give 30 x 7200 = 216000.
    for (const Speed& c :
        {Speed {1, 20, true, 7200}, Speed {1, 20, false, 10800}, Speed {2, 100, true, 0},
            Speed {2, 100, false, 4320}, Speed {1, 0, true, 216000}, Speed {1, 0, false, 216000}})
        EXPECT_EQ(odd_one_out_speed(c.screens, c.seconds, c.whole_first), c.speed)
            << c.screens << " in " << c.seconds;
}

TEST(OddOneOutSheet, PrintsTheRowsAtTheTabPositions)
{
    OddScreen screen;
    for (int c = 0; c < 3; ++c)
        for (int g = 0; g < 10; ++g)
            screen.words[c][g] = u"m"_s + QString::number(c) + QString::number(g);
    RecordingPrinter printer(80, 60);
    print_odd_one_out_sheet(printer, screen, u"Dans chaque colonne"_s);
    EXPECT_TRUE(printer.record()->ended);
    const auto& texts = printer.items();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, QString(80, u'_'));
    // The checks in the loop run only for texts that turn up; this flag makes the test fail if the
    // second column was not printed at all.
    bool found = false;
    for (const auto& t : texts) {
        if (t.text == u"m15"_s) {
            EXPECT_EQ(t.column, 20);
            found = true;
        }
        if (t.text == u"m25"_s) {
            EXPECT_EQ(t.column, 40);
        }
        if (t.text == u"m05"_s) {
            EXPECT_EQ(t.column, 1);
        }
        if (t.text == u"Dans chaque colonne"_s) {
            EXPECT_EQ(t.font_size, 8);
        }
    }
    EXPECT_TRUE(found);
}

} // namespace
} // namespace dorvel
