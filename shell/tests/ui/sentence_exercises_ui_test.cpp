// The four sentence exercises started in the whole program from the strip and by the tutor:
// their own windows open over the hidden text and strip, "Fin" brings both back, and a text
// an exercise cannot use is refused with its message, never opening a window.

#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/picture_strip.h"
#include "testsupport/started_program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Starts each sentence exercise twice in one program, by a click on its icon and by the launch
// signal, and ends it each time with its own button. One value of this type holds what differs:
// the label for the test's name, the number shared by icon and signal, and the object names of
// window and button. The text is written before start(), which opens it. The refusal test brings
// its own short text and expects a message instead of a window.
struct SentenceExercise {
    const char* name;
    int number;
    QString window;
    QString end_button;
};

class SentenceExercises : public test::StartedProgram,
                          public ::testing::WithParamInterface<SentenceExercise> {
protected:
    void SetUp() override
    {
        dir.write_text(u"intro.txt"_s,
            u"Le petit chat gris dort dans le jardin. Il fait très beau ce matin.\r\n"_s);
        start();
        ASSERT_NE(intro, nullptr);
        prompter.clear();
    }

    // Lets pending events run first, so that an opening or closing just asked for has taken
    // effect. Null means that no such window exists.
    QWidget* exercise_window() const
    {
        QCoreApplication::processEvents();
        return frame()->findChild<QWidget*>(GetParam().window);
    }
    void click_icon(int number)
    {
        // Icons are 32 pixels apart from x = 13, and the click lands 10 pixels into one: number 5
        // gives 13 + 128 + 10 = 151.
        QTest::mouseClick(frame()->strip(), Qt::LeftButton, Qt::NoModifier,
            QPoint(13 + 32 * (number - 1) + 10, 20));
    }
    void end_it()
    {
        QWidget* w = exercise_window();
        ASSERT_NE(w, nullptr);
        // Searched inside the exercise's window because two exercises share the button name
        // "Commande1".
        w->findChild<QAbstractButton*>(GetParam().end_button)->click();
        QCoreApplication::processEvents();
        // A closed window is still found by findChild() until it is destroyed, so its deferred
        // deletion is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool main_shown() const
    {
        return !main().text_box()->isHidden() && !frame()->strip()->isHidden();
    }
};

TEST_P(SentenceExercises, OpenFromTheStripAndTheTutorAndEndWithTheTextBack)
{
    click_icon(GetParam().number);
    QWidget* w = exercise_window();
    ASSERT_NE(w, nullptr) << "from the strip";
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(main_shown());
    end_it();
    EXPECT_EQ(exercise_window(), nullptr);
    EXPECT_TRUE(main_shown());

    Q_EMIT main().exercise_launch_requested(GetParam().number);
    ASSERT_NE(exercise_window(), nullptr) << "by the tutor";
    end_it();
    EXPECT_TRUE(main_shown());
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u" | "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Exercises, SentenceExercises,
    ::testing::Values(SentenceExercise {"mixed_sentence", 5, u"Wph_melangee"_s, u"Finphmelangee"_s},
        SentenceExercise {"incomplete_sentence", 6, u"Wph_incompl"_s, u"Finphincompl"_s},
        SentenceExercise {"sentence_without_spaces", 7, u"Wespaces"_s, u"Commande1"_s},
        SentenceExercise {"mixed_text", 15, u"texte_melange"_s, u"Commande1"_s}),
    test::CaseName());

class SentenceExerciseRefused : public test::StartedProgram { };

TEST_F(SentenceExerciseRefused, AMixedSentenceOnAShortTextSaysSoAndGivesTheTextBack)
{
    dir.write_text(u"intro.txt"_s, u"Il dort. Oui.\r\n"_s);
    start();
    ASSERT_NE(intro, nullptr);
    prompter.clear();
    QTest::mouseClick(
        frame()->strip(), Qt::LeftButton, Qt::NoModifier, QPoint(13 + 32 * 4 + 10, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(frame()->findChild<QWidget*>(u"Wph_melangee"_s), nullptr);
    // Comparing the whole list also proves that the message is shown once and that nothing else is
    // said.
    EXPECT_EQ(
        prompter.texts(), QStringList {u"Ce texte n'est pas compatible avec cet exercice!"_s});
    EXPECT_FALSE(main().text_box()->isHidden());
    EXPECT_FALSE(frame()->strip()->isHidden());
}

} // namespace
} // namespace dorvel
