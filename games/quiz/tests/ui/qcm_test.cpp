// The quiz played in its window, offscreen, with real clicks and scripted draws: the text's
// series opened at once and answered to the end, the list when there is none, a refused
// series, clicks before any series, the printed series, and the controls at the design size.

#include "games/quiz/ui/qcm.h"

#include "pupils/result_slots.h"
#include "testsupport/accessibility_walk.h"
#include "testsupport/layout_check.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

const QString text = u"Le chat dort sur la table. Paul lit un livre dans le salon."_s;

// n questions "Question k?" whose right answer is "juste k".
QByteArray series(int n)
{
    QByteArray out;
    for (int k = 1; k <= n; ++k)
        out += "Question " + QByteArray::number(k) + "?\r\njuste " + QByteArray::number(k)
            + "\r\nfaux a\r\nfaux b\r\nfaux c\r\n";
    return out;
}

class QuizWindow : public test::ExerciseWindowTest<qcm> {
protected:
    QuizWindow()
        : ExerciseWindowTest(open_quiz)
    {
        state.pupil = new_pupil_record(u"Paul"_s);
        state.program_dir = dir.path();
        load(text);
    }

    // The label that shows the right answer of the question on view.
    int right_label(qcm* w)
    {
        for (int i = 0; i < 4; ++i)
            if (w->answer_label(i)->text().startsWith(u"juste"_s))
                return i;
        return -1;
    }
    void click_answer(qcm* w, int i) { QTest::mouseClick(w->answer_label(i), Qt::LeftButton); }

    test::TempProgramDir dir;
};

TEST_F(QuizWindow, TheTextsSeriesIsAskedToTheEndAndFoldedTruncated)
{
    dir.write(u"conte.qcm"_s, series(5));
    qcm* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->loaded());
    EXPECT_EQ(w->windowTitle(), u"Quiz:conte.qcm"_s);
    EXPECT_FALSE(shown(u"Fichier1"_s));
    EXPECT_EQ(label(u"Etiquette6"_s), u"5"_s);
    EXPECT_TRUE(test::overlapping_controls(w).isEmpty())
        << test::overlapping_controls(w).join(u", ").toStdString();
    EXPECT_TRUE(test::unnamed_controls(w).isEmpty())
        << test::unnamed_controls(w).join(u", ").toStdString();
    const QByteArray shot = qgetenv("DORVEL_SHOT"); // where to save the window, to look at it
    if (!shot.isEmpty())
        w->grab().save(QString::fromLocal8Bit(shot) + u"-quiz.png"_s);

    // A wrong answer: red, the right one green, the question stays in the draw.
    const int right = right_label(w);
    ASSERT_GE(right, 0);
    const int wrong = (right + 1) % 4;
    click_answer(w, wrong);
    EXPECT_TRUE(shown(u"non"_s));
    EXPECT_EQ(w->answer_label(wrong)->palette().color(QPalette::WindowText), palette_colour(12));
    EXPECT_EQ(w->answer_label(right)->palette().color(QPalette::WindowText), palette_colour(2));
    click_answer(w, right); // already answered: nothing
    EXPECT_EQ(w->right_count(), 0);
    EXPECT_EQ(w->left(), 5);
    if (!shot.isEmpty())
        w->grab().save(QString::fromLocal8Bit(shot) + u"-wrong.png"_s);
    click(u"Suivante"_s);
    EXPECT_EQ(label(u"ncoup"_s), u"2"_s);

    for (int k = 0; k < 5; ++k) {
        ASSERT_NE(window, nullptr);
        click_answer(w, right_label(w));
        if (k < 4)
            QTest::mouseClick(child(u"question"_s), Qt::LeftButton); // the question: next
    }
    EXPECT_EQ(prompter.last_text(), u"Tu as répondu aux  5 questions!"_s);
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(state.exercise_score, 8) << "Int(5 / 6 x 10)";
    EXPECT_EQ(average_of(state.pupil, ResultSlot::memory_and_quiz), 8);
    EXPECT_TRUE(host.advice_timer()->isActive());
}

TEST_F(QuizWindow, WithoutTheTextsSeriesTheListIsOfferedAndClicksDoNothing)
{
    dir.write(u"ANIMAUX.QCM"_s, series(4));
    dir.write(u"fleurs.qcm"_s, series(52));
    dir.write(u"notes.txt"_s, "x");
    host.menu_action(u"imp_exo"_s)->setChecked(true);
    qcm* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->loaded());
    auto* files = child<QListWidget>(u"Fichier1"_s);
    ASSERT_EQ(files->count(), 2);
    const QByteArray shot = qgetenv("DORVEL_SHOT"); // where to save the window, to look at it
    if (!shot.isEmpty())
        w->grab().save(QString::fromLocal8Bit(shot) + u"-choose.png"_s);
    EXPECT_TRUE(test::overlapping_controls(w).isEmpty())
        << test::overlapping_controls(w).join(u", ").toStdString();
    EXPECT_TRUE(test::unnamed_controls(w).isEmpty())
        << test::unnamed_controls(w).join(u", ").toStdString();
    // Before a series: the question, the answers and the print icon do nothing.
    w->answer(0);
    w->next_question();
    QTest::mouseClick(child(u"question"_s), Qt::LeftButton);
    EXPECT_EQ(w->try_count(), 1);
    EXPECT_EQ(w->right_count(), 0);
    EXPECT_FALSE(shown(u"imp"_s));
    child<QAbstractButton>(u"imp"_s)->click();
    EXPECT_EQ(printers.job_count(), 0);

    EXPECT_FALSE(w->load_series(files->item(0)->text()));
    EXPECT_EQ(prompter.last_text(), u"Le fichier ANIMAUX.QCM n'est pas conforme!"_s);
    EXPECT_FALSE(w->loaded());
    EXPECT_TRUE(w->load_series(files->item(1)->text()));
    EXPECT_EQ(prompter.last_text(),
        u"Série lue en partie, laissé de côté: les questions après la 50e."_s);
    EXPECT_EQ(w->questions().size(), 50);
    EXPECT_FALSE(shown(u"Fichier1"_s));
    EXPECT_TRUE(shown(u"imp"_s)) << "in print mode, once a series is loaded";

    click(u"Commande1"_s); // on the first question: nothing recorded
    settle();
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(state.results_dirty);
}

TEST_F(QuizWindow, ThePrintedSeriesHasEachQuestionWithItsFourAnswers)
{
    host.menu_action(u"imp_exo"_s)->setChecked(true);
    dir.write(u"conte.qcm"_s, series(5));
    qcm* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(shown(u"imp"_s));
    child<QAbstractButton>(u"imp"_s)->click();
    ASSERT_EQ(printers.job_count(), 1);
    const QStringList page = printers.last_job().page_text(1);
    ASSERT_GE(page.size(), 7);
    EXPECT_EQ(page.at(0), u"Quiz:  conte.qcm"_s);
    EXPECT_TRUE(page.at(1).startsWith(u"____"_s));
    EXPECT_EQ(page.at(3), u"1 Question 1?"_s);
    EXPECT_EQ(page.filter(u"  O  "_s).size(), 20);
    EXPECT_FALSE(shown(u"imp"_s));
}

} // namespace
} // namespace dorvel
