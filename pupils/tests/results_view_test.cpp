// What the results window shows of a pupil beside the group, and what a click on one of
// its rows starts or refuses.
#include "pupils/results_view.h"
#include "pupils/tests/fixtures/group_fixtures.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>

namespace dorvel {
namespace {

using namespace test::fixtures;
using test::TempProgramDir;

// Checks the way from a pupil record and the group's averages to the results window: the figures
// as text, the rows with their bars, the hover text, the highlighted row, and what a clicked row
// starts or why it is refused. prepare_results_view also writes to the record it is given, so the
// tests look at the record after the view. RowStartTest adds a temporary program directory,
// because one row's check reads a word list from disk. The text helper turns a QString into a
// std::string so that a failed comparison prints legibly.
std::string text(const QString& s)
{
    return s.toStdString();
}

TEST(ResultsView, FiguresOfAFixturePupilBesideItsGroup)
{
    // A copy of the fixture is changed, since preparing the view alters the record.
    PupilRecord pupil = aurelie(); // 29000, 87 %, stored efficiency 135
    pupil.averages[2] = -4;        // a damaged negative average in slot 3
    pupil.counts[2] = 1;
    pupil.counts[5] = -7; // and a damaged count in slot 6
    GroupAverages group;
    group.slot_average = {6, 4, 0, 8, 0, 0, 0, 10, 5, 0, 0, 7, 0, 0};
    group.slot_pupils = {3, 1, 0, 2, 0, 0, 0, 1, 1, 0, 0, 2, 0, 0};
    group.speed = 20000;
    group.comprehension = 75;
    group.efficiency = 70;

    const ResultsView v = prepare_results_view(pupil, aurelie().name, group);

    EXPECT_EQ(text(v.pupil_name), "Aurélie");
    EXPECT_EQ(text(v.speed), "29000");
    EXPECT_EQ(text(v.comprehension), "87");
    EXPECT_EQ(text(v.efficiency), "135"); // 29000 x 0.87 / 186 = 135.6
    // Readability may be negative and is shown as it is, unlike the figures above it.
    EXPECT_EQ(text(v.readability), "-12");
    EXPECT_EQ(text(v.group_speed), "20000");
    EXPECT_EQ(text(v.group_comprehension), "75");
    // 20000 x 75 / 18600 = 80.6, floored.
    EXPECT_EQ(text(v.group_efficiency), "80"); // from 20000 and 75 %, not the stored mean 70

    const ResultsRow& cloze = v.rows[0];
    EXPECT_EQ(cloze.slot, 1);
    EXPECT_EQ(cloze.exercise, 1);
    EXPECT_EQ(cloze.pupil_average, 7);
    EXPECT_EQ(cloze.pupil_count, 3);
    // A point of average is 181.5 twips long, so 7 gives 1270.5.
    EXPECT_DOUBLE_EQ(cloze.pupil_bar_twips, 7 * 181.5);
    EXPECT_EQ(cloze.group_average, 6);
    EXPECT_EQ(cloze.group_pupils, 3);
    EXPECT_DOUBLE_EQ(cloze.group_bar_twips, 6 * 181.5);

    EXPECT_DOUBLE_EQ(v.rows[1].pupil_bar_twips, 1815); // a 10 passes the 1812 of the chart
    EXPECT_DOUBLE_EQ(v.rows[2].group_bar_twips, 0);    // a group average of 0: no bar
    EXPECT_EQ(v.rows[2].pupil_average, 0);             // the negative average shows 0
    EXPECT_EQ(v.rows[5].pupil_count, 0);               // and a negative count too
    EXPECT_EQ(v.rows[11].exercise, 14);                // the memory games' row starts the quiz

    // The record keeps what showing it set.
    EXPECT_EQ(pupil.averages[2], 0);
    // Index 14 lies behind the 14 exercise slots, so resetting negative averages must stop before
    // it.
    EXPECT_EQ(pupil.averages[14], -12); // readability is no exercise slot: left as it is
    EXPECT_EQ(pupil.efficiency, 135);
}

TEST(ResultsView, FiguresPastTheirLimits)
{
    // The texts and the stored figures are listed apart because they can differ: limits on display
    // are not all written back to the record.
    struct Case {
        const char* what;
        std::int32_t speed, comprehension;
        const char *speed_text, *comprehension_text, *efficiency_text;
        std::int32_t stored_speed, stored_efficiency;
    };
    // A speed above 30000 is lowered in the record too, before the efficiency is computed. Other
    // figures are limited on display only: 30000 x 200 / 18600 = 322.6 is stored as 322 and shown
    // as ">300". Negative figures go into the stored efficiency unchanged: 20000 x -5 / 18600 =
    // -5.4, floored to -6, and two negatives give 12000 / 18600 = 0.6, so 0.
    const Case cases[] = {
        {"30000 words per hour, all right", 30000, 100, "30000", "100", "161", 30000, 161},
        {"a speed above 30000 is capped first", 45000, 100, "30000", "100", "161", 30000, 161},
        {"an efficiency above 300", 30000, 200, "30000", "200", ">300", 30000, 322},
        {"no speed: the record's own comprehension", 0, 40, "0", "40", "0", 0, 0},
        {"nothing yet", 0, 0, "0", "0", "0", 0, 0},
        // A damaged record's negative figures show 0, as their bars do; the record keeps them.
        {"a negative speed", std::numeric_limits<std::int32_t>::min(), 87, "0", "87", "0",
            std::numeric_limits<std::int32_t>::min(), -10044682},
        {"a negative comprehension", 20000, -5, "20000", "0", "0", 20000, -6},
        {"both negative", -300, -40, "0", "0", "0", -300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case, because the view writes to it.
        PupilRecord pupil = new_pupil_record(QStringLiteral("nouveau"));
        pupil.speed = c.speed;
        pupil.comprehension = c.comprehension;
        const ResultsView v = prepare_results_view(pupil, pupil.name, GroupAverages {});
        EXPECT_EQ(text(v.speed), c.speed_text);
        EXPECT_EQ(text(v.comprehension), c.comprehension_text);
        EXPECT_EQ(text(v.efficiency), c.efficiency_text);
        EXPECT_EQ(pupil.speed, c.stored_speed);
        EXPECT_EQ(pupil.efficiency, c.stored_efficiency);
        EXPECT_EQ(text(v.pupil_name), "nouveau");
    }

    GroupAverages fast;
    fast.speed = 31000; // only a hand-made group can pass 30000
    fast.comprehension = 50;
    PupilRecord pupil = new_pupil_record(QStringLiteral("nouveau"));
    const ResultsView v = prepare_results_view(pupil, pupil.name, fast);
    // The group's speed is marked as over the limit, where a pupil's is lowered and shown as
    // "30000".
    EXPECT_EQ(text(v.group_speed), ">30000");
    // Computed from the full 31000: 31000 x 50 / 18600 = 83.3. A speed capped first would give 80.
    EXPECT_EQ(text(v.group_efficiency), "83");

    GroupAverages damaged;
    damaged.speed = -2000;
    damaged.comprehension = 60;
    const ResultsView d = prepare_results_view(pupil, pupil.name, damaged);
    EXPECT_EQ(text(d.group_speed), "0");
    EXPECT_EQ(text(d.group_comprehension), "60");
    // -2000 x 60 gives a negative efficiency, shown as 0 like the speed.
    EXPECT_EQ(text(d.group_efficiency), "0");
    damaged.comprehension = -1;
    EXPECT_EQ(text(prepare_results_view(pupil, pupil.name, damaged).group_comprehension), "0");
}

TEST(ResultsView, BarsStayInsideTheChart)
{
    struct Case {
        std::int16_t average;
        double twips;
    };
    // Bars grow by 181.5 twips a point and stop at the length for 10, so damaged averages such as
    // 257 or 32767 cannot run out of the chart. A negative average gets no bar.
    const Case cases[] = {{0, 0}, {1, 181.5}, {5, 907.5}, {10, 1815}, {11, 1815}, {257, 1815},
        {32767, 1815}, {-3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.average);
        PupilRecord pupil = new_pupil_record(QStringLiteral("nouveau"));
        // Pupil and group get the same average in the same slot, so both bars must have the same
        // length.
        pupil.averages[3] = c.average;
        GroupAverages group;
        group.slot_average[3] = c.average;
        const ResultsView v = prepare_results_view(pupil, pupil.name, group);
        EXPECT_DOUBLE_EQ(v.rows[3].pupil_bar_twips, c.twips);
        EXPECT_DOUBLE_EQ(v.rows[3].group_bar_twips, c.twips);
    }
}

TEST(ResultsView, EachRowStartsItsExercise)
{
    // Row and exercise numbers part after row 10: exercises 12 and 13 have no row, so row 11
    // starts exercise 14.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16};
    for (int row = 0; row < 14; ++row)
        EXPECT_EQ(exercise_of_row(row), expected[row]) << row;
    // 0 stands for no exercise, on either side of the valid rows 0 to 13.
    EXPECT_EQ(exercise_of_row(-1), 0);
    EXPECT_EQ(exercise_of_row(14), 0);
}

TEST(ResultsView, HoverTextSaysBothAveragesAndWhatAClickStarts)
{
    ResultsRow row;
    row.pupil_average = 7;
    row.pupil_count = 3;
    row.group_average = 6;
    row.group_pupils = 4;
    EXPECT_EQ(text(row_hover_text(row, QStringLiteral("Closure"))),
        "Toi : 7 sur 10 (3 fois)\nGroupe : 6 sur 10\nClique pour commencer : Closure");

    // A row with nothing done says so for pupil and group alike, instead of showing an average of
    // 0 out of 10.
    ResultsRow untouched;
    EXPECT_EQ(text(row_hover_text(untouched, QStringLiteral("Quiz"))),
        "Toi : pas encore fait\nGroupe : pas encore fait\nClique pour commencer : Quiz");
}

TEST(ResultsView, HighlightFollowsTheMouse)
{
    RowHighlight h;
    // No row counts as lit at the start, although the next call still names row 0 as the one to
    // repaint.
    EXPECT_EQ(h.lit(), -1);
    EXPECT_EQ(h.over_row(3), 0); // row 0 is the highlighted one when the window loads
    EXPECT_EQ(h.lit(), 3);
    EXPECT_EQ(h.over_row(3), -1); // still over it: nothing to put back
    // over_row returns the row to paint back to normal, here the one just left.
    EXPECT_EQ(h.over_row(5), 3);
    EXPECT_EQ(h.over_background(), 5);
    EXPECT_EQ(h.lit(), -1);
    EXPECT_EQ(h.over_background(), 5); // painting it black again is harmless
    // The last lit row is remembered while the mouse is over the background, so row 5 is named
    // again here.
    EXPECT_EQ(h.over_row(0), 5);
}

class RowStartTest : public ::testing::Test {
protected:
    // Points the input at the temporary directory, so the external list is looked up there. By
    // default the built-in list is used.
    RowStartInput input(const QString& text, int sentences, bool external = false) const
    {
        RowStartInput in;
        in.text = text;
        in.sentence_count = sentences;
        in.identical_external_list = external;
        in.program_dir = dir.path();
        return in;
    }

    // GoogleTest builds a new fixture object for each test, so no list file is carried from one
    // test to the next.
    TempProgramDir dir;
};

TEST_F(RowStartTest, ChecksOfTheRows)
{
    // The sentence count is passed separately and need not match the text, which lets the cases
    // show which of the two a row's check looks at.
    const QString sentences = QStringLiteral("Le chat dort. Il rêve!");
    const QString no_mark = QStringLiteral("le chat dort sous le soleil");
    struct Case {
        const char* what;
        int row;
        QString text;
        int sentence_count;
        int exercise;
        RowRefusal refusal;
        bool launch_mode;
        bool alone;
    };
    // Rows 4 and 5 go by the marks in the text: "un; deux" passes with a count of 0, and a text
    // without marks is refused with a count of 1. Row 12 goes by the count, refusing 1 though the
    // text holds two sentences. A row that does not exist gives exercise 0 with no refusal, so a
    // caller has to look at the exercise as well.
    const Case cases[] = {
        {"cloze, no check", 0, no_mark, 0, 1, RowRefusal::none, false, false},
        {"reconstruction alone", 1, sentences, 2, 2, RowRefusal::none, false, true},
        {"mixed sentence with a full stop", 4, sentences, 2, 5, RowRefusal::none, false, false},
        {"mixed sentence, a semicolon is enough", 4, QStringLiteral("un; deux"), 0, 5,
            RowRefusal::none, false, false},
        {"mixed sentence without a mark", 4, no_mark, 1, 5, RowRefusal::no_sentence, false, false},
        {"incomplete sentence without a mark", 5, no_mark, 1, 6, RowRefusal::no_sentence, false,
            false},
        {"identical words, built-in list", 8, no_mark, 0, 9, RowRefusal::none, true, false},
        {"odd one out", 9, no_mark, 0, 10, RowRefusal::none, true, false},
        {"quiz", 11, no_mark, 0, 14, RowRefusal::none, false, false},
        {"mixed text with 2 sentences", 12, sentences, 2, 15, RowRefusal::none, false, false},
        {"mixed text with 1 sentence", 12, sentences, 1, 15, RowRefusal::fewer_than_2_sentences,
            false, false},
        {"error hunt", 13, no_mark, 0, 16, RowRefusal::none, false, false},
        {"no such row", 14, sentences, 2, 0, RowRefusal::none, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RowStart start = row_start(c.row, input(c.text, c.sentence_count));
        // The exercise number is filled in even when the row is refused.
        EXPECT_EQ(start.exercise, c.exercise);
        EXPECT_EQ(start.refusal, c.refusal);
        EXPECT_EQ(start.sets_launch_mode, c.launch_mode);
        EXPECT_EQ(start.reconstruction_alone, c.alone);
    }
}

TEST_F(RowStartTest, IdenticalWordsWithTheExternalListNeedSixSeries)
{
    // 23 characters and a line break, 25 bytes: 50000 of them make 1250000 bytes, past the 1048576
    // of 1 MiB.
    const QByteArray series = "bal bol bil bul bel bla\r\n";
    struct Case {
        const char* what;
        // No value means that no file is written, which gives another refusal than an empty file.
        std::optional<QByteArray> file;
        RowRefusal refusal;
    };
    // Six series are the least accepted. Blank lines add none, and a last line counts without its
    // line break. A list that is too large is refused like a missing one, not as too short.
    const Case cases[] = {
        {"missing file", std::nullopt, RowRefusal::no_external_list},
        {"empty file", QByteArray(), RowRefusal::too_few_series},
        {"five series", series.repeated(5), RowRefusal::too_few_series},
        {"five series and blank lines", series.repeated(5) + "\r\n  \r\n",
            RowRefusal::too_few_series},
        {"six series", series.repeated(6), RowRefusal::none},
        {"last line without its line break", series.repeated(5) + "mot mat mit", RowRefusal::none},
        // Counted as the launcher counts: a comma separates two series, the old end-of-file
        // mark is none.
        {"six series on one line, comma-separated", "/a/,/b/,/c/,/d/,/e/,/f/\r\n",
            RowRefusal::none},
        {"five series and the end-of-file mark", series.repeated(5) + "\x1a",
            RowRefusal::too_few_series},
        {"past 1 MiB", series.repeated(50000), RowRefusal::no_external_list},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one directory, so the list of the case before has to go first.
        QFile::remove(dir.file(QStringLiteral("discrim.lim")));
        if (c.file)
            dir.write(QStringLiteral("discrim.lim"), *c.file);
        // Text and sentence count stay empty, as the list alone decides for this row.
        const RowStart start = row_start(8, input(QString(), 0, true));
        EXPECT_EQ(start.exercise, 9);
        EXPECT_EQ(start.refusal, c.refusal);
        // The launch mode is set for this row even when its list is refused.
        EXPECT_TRUE(start.sets_launch_mode);
    }

    // A folder of that name is no series file.
    QFile::remove(dir.file(QStringLiteral("discrim.lim")));
    // A directory cannot be created while a file has its name, hence the removal just before.
    QDir(dir.path()).mkdir(QStringLiteral("discrim.lim"));
    EXPECT_EQ(row_start(8, input(QString(), 0, true)).refusal, RowRefusal::no_external_list);
    // Without the external list the file plays no part.
    EXPECT_EQ(row_start(8, input(QString(), 0, false)).refusal, RowRefusal::none);
}

} // namespace
} // namespace dorvel
