/*
 * Checks the rules of the game as plain functions, with no window: cutting a series, loading a
 * list, drawing a screen, picking the model, ending a screen and scoring. Random numbers are
 * passed as fixed values or through a ScriptedRandom, so the expected entries can be worked out by
 * hand. Values of r just below 1 matter here, because they reach the entry above the range's high.
 */
#include "games/identical_words/identical_words.h"

#include "testsupport/fakes.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(SeriesWords, CutsSixWordsAndPadsAShortSeries)
{
    using Words = std::array<QString, 6>;
    struct Case {
        const char* name;
        QString series;
        Words words;
    };
    // The last case lists no words, which leaves all six strings of its array empty.
    const Case cases[] = {
        {"six", u"/bébé/réel/idée/béni/déjà/zèle/"_s,
            {u"bébé"_s, u"réel"_s, u"idée"_s, u"béni"_s, u"déjà"_s, u"zèle"_s}},
        {"no closing slash", u"/a/b/c/d/e/f"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u""_s}},
        {"a line that passes the count", u"a,b,c"_s, {u"a"_s, u"b"_s, u""_s, u""_s, u""_s, u""_s}},
        {"three words", u"/un/deux/trois/"_s,
            {u"un"_s, u"deux"_s, u"trois"_s, u""_s, u""_s, u""_s}},
        {"seven words", u"/a/b/c/d/e/f/g/"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}},
        {"empty", u""_s, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(series_words(c.series), c.words) << c.name;
}

TEST(SeriesTable, TakesAnExternalListOfSixOrMoreOnly)
{
    // One table goes through both refusals before the accepted list, so the checks in between show
    // that a refusal changes neither entries nor external_last.
    SeriesTable table;
    EXPECT_FALSE(table.load_external({u"/a/b/c/d/e/f/"_s, u"/g/"_s}));
    // Each letter is a line of its own with no character after it to end the word, so none of the
    // six counts as a series.
    EXPECT_FALSE(table.load_external({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}))
        << "six fields without a word";
    EXPECT_FALSE(table.external());
    EXPECT_EQ(table.entries, builtin_series());
    QStringList six;
    for (int i = 0; i < 6; ++i)
        six.append(u"/x"_s + QString::number(i) + u"/b/c/d/e/f/"_s);
    EXPECT_TRUE(table.load_external(six));
    EXPECT_EQ(table.external_last, 5);
    EXPECT_EQ(table.entries.at(5), six.at(5));
    EXPECT_EQ(table.entries.at(6), builtin_series().at(6)) << "the rest stays built-in";
}

TEST(DrawRange, GivesTheLevelsTheirEntriesAndFonts)
{
    SeriesTable builtin;
    struct Case {
        int level, low, high, font, reached_low, reached_high;
    };
    // With r just below 1, level 1 gives 134 x r + 1, almost 135, which rounds to high + 1. Level
    // 3 gives 136 x r + 268 and so reaches 404, the last entry.
    for (const Case& c : {Case {1, 1, 134, 12, 1, 135}, Case {2, 134, 268, 12, 134, 269},
             Case {3, 268, 403, 9, 268, 404}}) {
        const DrawRange r = draw_range(builtin, c.level);
        EXPECT_EQ(r.low, c.low);
        EXPECT_EQ(r.high, c.high);
        EXPECT_EQ(r.font_size, c.font);
        EXPECT_EQ(draw_series_index(r, 0.0), c.reached_low) << c.level;
        EXPECT_EQ(draw_series_index(r, 0.9999999), c.reached_high) << c.level;
    }
    // Halves to even: (134 x 0.5 + 1) = 68 exactly; 135 x r + 1 = 2.5 gives 2.
    EXPECT_EQ(draw_series_index(draw_range(builtin, 1), 1.5 / 134), 2);
    SeriesTable external;
    // Six equal lines are accepted: loading counts the lines that hold a word and does not look
    // for duplicates.
    ASSERT_TRUE(external.load_external(QStringList(6, u"/a/b/c/d/e/f/"_s)));
    // With an external list the level changes the font size only, not the range.
    const DrawRange e = draw_range(external, 3);
    EXPECT_EQ(e.low, 1);
    EXPECT_EQ(e.high, 5);
    EXPECT_EQ(e.font_size, 9);
    EXPECT_EQ(draw_series_index(e, 0.9999999), 6) << "the last series, M, is reached";
}

TEST(DrawScreen, GivesSixDistinctSeriesAndAlwaysEnds)
{
    SeriesTable external;
    ASSERT_TRUE(external.load_external(QStringList(6, u"/a/b/c/d/e/f/"_s)));
    // A source that always says the same: the draw still ends, with six distinct entries.
    test::ScriptedRandom stuck {0.5};
    const auto six = draw_screen_series(draw_range(external, 1), stuck);
    // The set hides the order, which is 4, 1, 2, 3, 5, 6. Distinct means distinct entry numbers,
    // as the six texts are equal.
    EXPECT_EQ(std::set<int>(six.begin(), six.end()), (std::set<int> {1, 2, 3, 4, 5, 6}));
    // The second 0.1 and the second 0.3 repeat an entry already placed and are drawn again, so the
    // eight values just fill the six lines.
    test::ScriptedRandom random {0.1, 0.1, 0.2, 0.3, 0.3, 0.4, 0.5, 0.6};
    const auto drawn = draw_screen_series(draw_range(SeriesTable {}, 2), random);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 6u);
}

TEST(ModelIndex, IsNeverTheFirstWordNorAPaddedOne)
{
    const std::array<QString, 6> full {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s};
    EXPECT_EQ(model_index(full, 0.0), 1);
    EXPECT_EQ(model_index(full, 0.9999), 5);
    const std::array<QString, 6> short_line {u"a"_s, u"b"_s, u"c"_s, {}, {}, {}};
    // r gives index 5, and the empty words at 5, 4 and 3 push it back to 2.
    EXPECT_EQ(model_index(short_line, 0.9999), 2);
    EXPECT_FALSE(identical_answer_right(QString(), QString()));
    EXPECT_TRUE(identical_answer_right(u"noyer"_s, u"noyer"_s));
}

TEST(EndOfScreen, FollowsTheTutorRules)
{
    struct Case {
        const char* name;
        int level, errors, seconds;
        bool tutor;
        ScreenEnd end;
    };
    // Fast means below 15 seconds, so 14 is the last value that raises the level. One or two
    // errors bring the next screen with or without the tutor.
    const Case cases[] = {
        {"no error, slow: Suivant", 1, 0, 20, true, {0, false, 0}},
        {"no error, fast, tutor: up", 1, 0, 14, true, {2, false, 0}},
        {"no error, fast, level 2: up", 2, 0, 10, true, {3, false, 0}},
        {"no error, fast, level 3 stays", 3, 0, 10, true, {0, false, 0}},
        {"no error, fast, no tutor", 1, 0, 10, false, {0, false, 0}},
        {"one error: next at once, kept", 2, 1, 10, true, {0, true, 1}},
        {"two errors without tutor", 1, 2, 40, false, {0, true, 2}},
        {"three at level 3: down, cleared", 3, 3, 40, true, {2, false, 0}},
        {"three at level 2: down", 2, 3, 40, true, {1, false, 0}},
        {"three at level 1", 1, 4, 40, true, {0, false, 0}},
        {"three without tutor", 3, 3, 40, false, {0, false, 0}},
    };
    for (const Case& c : cases) {
        const ScreenEnd end = end_of_screen(c.level, c.errors, c.seconds, c.tutor);
        EXPECT_EQ(end.new_level, c.end.new_level) << c.name;
        EXPECT_EQ(end.next_at_once, c.end.next_at_once) << c.name;
        EXPECT_EQ(end.error_count, c.end.error_count) << c.name;
    }
}

TEST(IdenticalWordsFigures, RoundHalvesToEvenAndStayWithinTen)
{
    struct Case {
        int right, screens, score;
    };
    // 15 right exceed the 12 lines of two screens, so three are counted and 15 / 18 x 10 = 8.3
    // gives 8. Zero screens count as one.
    for (const Case& c : {Case {8, 1, 7}, Case {6, 1, 10}, Case {6, 0, 10}, Case {3, 1, 5},
             Case {9, 3, 5}, Case {15, 2, 8}, Case {16, 1, 10}, Case {40, 1, 10}, Case {0, 2, 0}})
        EXPECT_EQ(identical_words_score(c.right, c.screens), c.score)
            << c.right << "/" << c.screens;
    EXPECT_EQ(identical_words_screens(8, 1), 2);
    EXPECT_EQ(identical_words_speed(2, 40), 14400); // Int(2.1) x 7200
    // 42 / 50 is below 1 and rounds down to 0.
    EXPECT_EQ(identical_words_speed(1, 50), 0);
    EXPECT_EQ(identical_words_speed(1, 0), 0);
}

} // namespace
} // namespace dorvel
