/*
 * Drives a QuizSeriesEdit with no window at all, through table rows whose steps are written as
 * short words. run() turns each word into one call on the editor and hands back the last refusal;
 * the table test then compares the stored questions, the count, the question shown, the first box
 * and the editing state. A second test loads a series with a gap in it directly, because the step
 * words only open complete questions, and a third checks the file name rule of quiz_save_name on
 * its own.
 */
#include "authoring/quiz_series_edit.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {
namespace {

// A series of n questions, question k reading "Qk", "Rk", "Ak", "Bk", "Ck".
QList<QuizQuestion> series_of(int n)
{
    QList<QuizQuestion> questions;
    // Counting from 1 makes the digit in a text equal to the number current_question() gives, so
    // "Q4" shown as question 3 proves that a question moved up. With n of 0 the list stays empty,
    // which is how "open 0" stands for an empty file.
    for (int k = 1; k <= n; ++k) {
        const QString s = QString::number(k);
        questions.append(
            QuizQuestion {{u"Q"_s + s, u"R"_s + s, u"A"_s + s, u"B"_s + s, u"C"_s + s}});
    }
    return questions;
}

// The steps of the window, one word each: "open 5", "create", "click", "type 2 text",
// "fill X" (the five boxes "X1".."X5"), "validate", "cancel", "new", "delete", "first",
// "previous", "next", "last".
QuizRefusal run(QuizSeriesEdit& edit, const QStringList& steps)
{
    QuizRefusal last = QuizRefusal::none;
    for (const QString& step : steps) {
        const QString word = step.section(u' ', 0, 0);
        // Declared inside the loop, so the outcome of one step cannot be taken for that of the
        // next. Steps whose call yields no QuizStep here leave it at its default.
        QuizStep result;
        // Arguments are cut at single blanks, counted from 0. For "type" the text is everything
        // from field 2 to the end, later blanks included: "type 0 Vrai ✓" puts "Vrai ✓" in box 0,
        // "type 2 " empties box 2, and "type 4" followed by four blanks puts three blanks in box
        // 4.
        if (word == u"open"_s)
            edit.load(series_of(step.section(u' ', 1).toInt()));
        else if (word == u"create"_s)
            edit.create();
        else if (word == u"click"_s)
            edit.begin_edit();
        else if (word == u"type"_s)
            edit.set_box(step.section(u' ', 1, 1).toInt(), step.section(u' ', 2));
        else if (word == u"fill"_s)
            for (int b = 0; b < quiz_lines_per_question; ++b)
                edit.set_box(b, step.section(u' ', 1) + QString::number(b + 1));
        else if (word == u"validate"_s)
            result = edit.validate();
        else if (word == u"cancel"_s)
            edit.cancel();
        else if (word == u"new"_s)
            result = edit.new_question();
        else if (word == u"delete"_s)
            edit.remove_question();
        else if (word == u"first"_s)
            result = edit.browse(QuizMove::first);
        else if (word == u"previous"_s)
            result = edit.browse(QuizMove::previous);
        else if (word == u"next"_s)
            result = edit.browse(QuizMove::next);
        else if (word == u"last"_s)
            result = edit.browse(QuizMove::last);
        else
            ADD_FAILURE() << "unknown step " << step.toStdString();
        // Only a refusal overwrites the value, so later steps that succeed do not hide it. In the
        // row of the 51st question, "new" gives too_many and the four steps after it leave that in
        // place.
        if (!result.ok())
            last = result.refusal;
    }
    return last;
}

// An empty series and a series of one empty question both give an empty string here; the count of
// the row is what tells them apart.
QString questions_of(const QuizSeriesEdit& edit)
{
    QStringList out;
    for (const QuizQuestion& q : edit.stored())
        out.append(q.question());
    return out.join(u' ');
}

// Each case: the steps, then what the series holds (the question texts of the stored
// questions), the count, the question shown, the first box, the state and the last refusal.
TEST(QuizSeriesEdit, StepsLeaveTheSeriesAsTheTeacherExpects)
{
    struct Case {
        const char* name;
        QStringList steps;
        // Written as {} it is null and the comparison is skipped, which spares the rows of 50
        // questions a long text. u""_s is empty but not null, so it does demand an empty result.
        QString questions;
        int count;
        int current;
        QString box0;
        bool editing;
        QuizRefusal refusal;
    };
    const QString first_five = u"Q1 Q2 Q3 Q4 Q5"_s;
    // Rows that open a series start on question 1. Deleting 3 of 5, for example, takes two "next"
    // to reach question 3; after the delete the number stays 3 and the text is Q4. Where a
    // validation is refused, the stored texts are still the old ones while the box may already
    // hold the typed text, so both are given. A cancelled new question lands on the last question,
    // 5, not on question 2 where "new" was asked.
    const Case cases[] = {
        {"next on the last shows the first", {u"open 5"_s, u"last"_s, u"next"_s}, first_five, 5, 1,
            u"Q1"_s, false, QuizRefusal::none},
        {"previous on the first shows the last", {u"open 5"_s, u"previous"_s}, first_five, 5, 5,
            u"Q5"_s, false, QuizRefusal::none},
        {"deleting the only question leaves one empty",
            {u"create"_s, u"fill A"_s, u"validate"_s, u"delete"_s}, u""_s, 1, 1, u""_s, false,
            QuizRefusal::none},
        {"deleting 3 of 5 moves 4 and 5 up", {u"open 5"_s, u"next"_s, u"next"_s, u"delete"_s},
            u"Q1 Q2 Q4 Q5"_s, 4, 3, u"Q4"_s, false, QuizRefusal::none},
        {"deleting the last shows the one before", {u"open 5"_s, u"last"_s, u"delete"_s},
            u"Q1 Q2 Q3 Q4"_s, 4, 4, u"Q4"_s, false, QuizRefusal::none},
        {"a file of 52 questions opens with its first 50", {u"open 52"_s, u"last"_s}, {}, 50, 50,
            u"Q50"_s, false, QuizRefusal::none},
        {"an added question, validated, survives a later cancelled edit",
            {u"open 5"_s, u"new"_s, u"fill N"_s, u"validate"_s, u"first"_s, u"click"_s,
                u"type 0 X"_s, u"cancel"_s},
            first_five + u" N1"_s, 6, 1, u"Q1"_s, false, QuizRefusal::none},
        {"a cancelled new question goes",
            {u"open 5"_s, u"next"_s, u"new"_s, u"type 0 X"_s, u"cancel"_s}, first_five, 5, 5,
            u"Q5"_s, false, QuizRefusal::none},
        {"a cancelled edit is never stored, even by the next move",
            {u"open 5"_s, u"click"_s, u"type 0 changed"_s, u"cancel"_s, u"next"_s, u"first"_s},
            first_five, 5, 1, u"Q1"_s, false, QuizRefusal::none},
        {"a 51st question is refused and question 50 stays through a cancel",
            {u"open 50"_s, u"new"_s, u"last"_s, u"click"_s, u"type 0 Z"_s, u"cancel"_s}, {}, 50, 50,
            u"Q50"_s, false, QuizRefusal::too_many},
        {"an empty answer is refused and the edit goes on",
            {u"open 5"_s, u"click"_s, u"type 2 "_s, u"validate"_s}, first_five, 5, 1, u"Q1"_s, true,
            QuizRefusal::incomplete},
        {"a blank answer is refused", {u"open 5"_s, u"click"_s, u"type 4    "_s, u"validate"_s},
            first_five, 5, 1, u"Q1"_s, true, QuizRefusal::incomplete},
        {"a character the code page cannot hold is refused",
            {u"open 5"_s, u"click"_s, u"type 0 Vrai ✓"_s, u"validate"_s}, first_five, 5, 1,
            u"Vrai ✓"_s, true, QuizRefusal::character},
        {"a line end pasted in is stored as a space",
            {u"open 5"_s, u"click"_s, u"type 0 a\nb\tc"_s, u"validate"_s}, u"a b c Q2 Q3 Q4 Q5"_s,
            5, 1, u"a b c"_s, false, QuizRefusal::none},
        {"an empty file: no move, no delete, no edit until Nouvelle",
            {u"open 0"_s, u"next"_s, u"last"_s, u"delete"_s, u"click"_s}, u""_s, 0, 0, u""_s, false,
            QuizRefusal::none},
        {"Nouvelle on an empty file edits question 1", {u"open 0"_s, u"new"_s}, u""_s, 1, 1, u""_s,
            true, QuizRefusal::none},
        {"Créer edits one empty question", {u"open 5"_s, u"create"_s}, u""_s, 1, 1, u""_s, true,
            QuizRefusal::none},
        {"typing enters the editing state", {u"open 5"_s, u"next"_s, u"type 1 R"_s}, first_five, 5,
            2, u"Q2"_s, true, QuizRefusal::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuizSeriesEdit edit;
        const QuizRefusal refusal = run(edit, c.steps);
        if (!c.questions.isNull()) {
            EXPECT_EQ(questions_of(edit), c.questions);
        }
        EXPECT_EQ(edit.question_count(), c.count);
        EXPECT_EQ(edit.current_question(), c.current);
        EXPECT_EQ(edit.boxes()[0], c.box0);
        EXPECT_EQ(edit.editing(), c.editing);
        EXPECT_EQ(refusal, c.refusal);
        // Holds after every row, whatever its steps: a new question may be pending only while it
        // is being edited, so validating or cancelling has to settle it.
        EXPECT_FALSE(edit.new_question_pending() && !edit.editing());
    }
}

TEST(QuizSeriesEdit, AStoredQuestionWithAnEmptyTextStopsTheMoveAndIsTheFirstFault)
{
    QList<QuizQuestion> read = series_of(5);
    // Empties the fourth text, "B3", of question 3. load() takes the series as it is, so the gap
    // only shows when something checks the question.
    read[2].texts[3].clear();
    QuizSeriesEdit edit;
    edit.load(read);
    // Questions 1 and 2 are complete, so two moves succeed and the second one enters question 3.
    // The third is refused: the check falls on the question being left, not on the one being
    // entered.
    EXPECT_TRUE(edit.browse(QuizMove::next).ok());
    EXPECT_TRUE(edit.browse(QuizMove::next).ok());
    EXPECT_EQ(edit.browse(QuizMove::next).refusal, QuizRefusal::incomplete);
    EXPECT_EQ(edit.current_question(), 3);
    const auto fault = edit.first_fault();
    // Must stop the test when there is no fault, since the next lines read through the optional.
    ASSERT_TRUE(fault.has_value());
    // The first member is the question number counted from 1, so index 2 of the list is reported
    // as 3.
    EXPECT_EQ(fault->first, 3);
    EXPECT_EQ(fault->second.refusal, QuizRefusal::incomplete);
    // Loading a complete series over the faulty one must clear the fault, so first_fault() has to
    // answer for the series now held.
    edit.load(series_of(5));
    EXPECT_FALSE(edit.first_fault().has_value());
}

TEST(QuizSeriesEdit, TheSavedNameEndsInQcmInAnyCase)
{
    // An ending already there keeps its capitals, and another ending is kept with .qcm put after
    // it. The last row shows that the dot counts: a file merely called "qcm" still gets the
    // ending.
    const std::pair<QString, QString> cases[] = {
        {u"/d/serie1"_s, u"/d/serie1.qcm"_s},
        {u"/d/serie1.QCM"_s, u"/d/serie1.QCM"_s},
        {u"/d/serie1.Qcm"_s, u"/d/serie1.Qcm"_s},
        {u"/d/serie1.txt"_s, u"/d/serie1.txt.qcm"_s},
        {u"/d/qcm"_s, u"/d/qcm.qcm"_s},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(quiz_save_name(chosen), saved) << chosen.toStdString();
}

} // namespace
} // namespace dorvel::authoring
