// The program with the keyboard alone: Tab to the strip, the pupil chosen from its list,
// an exercise started from the strip, played and ended; F10 on the menu bar; Enter and
// Escape in every exercise window.
#include "exercises/cloze/ui/newclosure.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/hints/ui/aide_exo.h"
#include "pupils/pupil_record.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/mdi1.h"
#include "shell/ui/picture_strip.h"

#include "testsupport/modal.h"
#include "testsupport/started_program.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

const QString story = u"Ce matin, Zoé arrive la première à l'école. La classe est calme et le "
                      u"soleil entre par la fenêtre. Sur l'étagère des livres, quelque chose "
                      u"bouge. Assis sur une gomme, un lutin vert lit un album plus grand que "
                      u"lui.\r\n"_s;

// The started program in a group of two pupils, its frame the active window.
class Keyboard : public test::StartedProgram {
protected:
    void SetUp() override
    {
        dir.write_text(u"intro.txt"_s, story);
        dir.write(u"inconnue.lec"_s,
            encode_pupil_record(new_pupil_record(u"Anne"_s))
                + encode_pupil_record(new_pupil_record(u"Paul"_s)));
        start();
        QApplication::setActiveWindow(frame());
        prompter.clear();
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    // A key where the keyboard is, as the user types it.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = focused() != nullptr ? focused() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr) << "the keyboard is nowhere";
        QTest::keyClick(target, k, modifiers);
    }
    // Tab until the widget has the keyboard; false after a round with no luck.
    static bool tab_to(const QWidget* w)
    {
        for (int i = 0; i < 40 && focused() != w; ++i)
            QTest::keyClick(
                focused() != nullptr ? focused() : QApplication::activeWindow(), Qt::Key_Tab);
        return focused() == w;
    }
    ExerciseFrame* exercise() const
    {
        for (QMdiSubWindow* sub : frame()->area()->subWindowList()) {
            if (auto* e = qobject_cast<ExerciseFrame*>(sub->widget()); e != nullptr && !e->ending())
                return e;
        }
        return nullptr;
    }
    PictureStrip* strip() const { return frame()->strip(); }
};

TEST_F(Keyboard, APupilChoosesTheirNameAndPlaysTheClozeFromTheStripWithoutAMouse)
{
    ASSERT_TRUE(tab_to(strip())) << "Tab reaches the strip";

    // The pupil list icon, just before the last one; the quick chooser answers Enter.
    key(Qt::Key_End);
    key(Qt::Key_Left);
    ASSERT_EQ(strip()->current_icon(), 18);
    test::on_next_modal([](QWidget* list_window) {
        QApplication::setActiveWindow(list_window);
        auto* names = list_window->findChild<QListView*>(u"listenoms"_s);
        if (!tab_to(names)) {
            ADD_FAILURE() << "Tab does not reach the names";
            list_window->close();
            return;
        }
        key(Qt::Key_Down); // from Anne, where Tab put the keyboard, to Paul
        key(Qt::Key_Return);
        if (list_window->isVisible()) {
            ADD_FAILURE() << "Enter chose nobody";
            list_window->close();
        }
    });
    key(Qt::Key_Return);
    EXPECT_EQ(state().pupil_name.trimmed(), u"Paul"_s);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);

    // Back on the strip: the cloze, first icon, opens at once and takes the keyboard.
    QApplication::setActiveWindow(frame());
    ASSERT_TRUE(tab_to(strip()));
    key(Qt::Key_Home);
    key(Qt::Key_Return);
    ExerciseFrame* cloze = exercise();
    ASSERT_NE(cloze, nullptr);
    EXPECT_EQ(cloze->objectName(), u"newclosure"_s);
    EXPECT_TRUE(cloze->isAncestorOf(focused()) || focused() == cloze);

    key(Qt::Key_Return); // "Commencer"
    QTRY_VERIFY_WITH_TIMEOUT(cloze->started(), 1000);
    QTest::keyClicks(focused(), u"zz"_s);
    // A wrong answer with the tutor on brings the word list: Tab to a word, Enter takes it.
    QString taken;
    test::on_next_modal([&taken](QWidget* hint) {
        QApplication::setActiveWindow(hint);
        auto* word = hint->findChild<HintWordLabel*>(u"Etiquette20"_s);
        if (!tab_to(word)) {
            ADD_FAILURE() << "Tab does not reach the words";
            hint->close();
            return;
        }
        taken = word->text().trimmed();
        key(Qt::Key_Return);
        if (hint->isVisible()) {
            ADD_FAILURE() << "Enter took no word";
            hint->close();
        }
    });
    key(Qt::Key_Return); // the first answer
    ASSERT_FALSE(taken.isEmpty());
    EXPECT_EQ(qobject_cast<newclosure*>(cloze)->box(0)->text(), taken);
    QApplication::setActiveWindow(frame());
    key(Qt::Key_Escape); // "Fin"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(exercise(), nullptr) << "Escape ended the exercise";
    EXPECT_FALSE(main().text_box()->isHidden());
    EXPECT_FALSE(strip()->isHidden());
}

TEST_F(Keyboard, F10OpensTheFirstMenuAndInAnExerciseReachesItsHelp)
{
    key(Qt::Key_F10);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr) << "F10 opened no menu";
    EXPECT_EQ(open->objectName(), u"file"_s);
    open->close();

    // In an exercise the bar holds its help alone: F10 then Enter shows its instructions.
    Q_EMIT main().exercise_launch_requested(8);
    ASSERT_NE(exercise(), nullptr);
    QString shown;
    test::on_next_modal([&shown](QWidget* w) {
        shown = w->objectName();
        w->close();
    });
    key(Qt::Key_F10);
    EXPECT_EQ(frame()->menuBar()->activeAction()->objectName(), u"aide"_s);
    key(Qt::Key_Return);
    EXPECT_EQ(shown, u"vit_aide"_s);
    exercise()->end_exercise();
}

struct ExerciseKeys {
    const char* name;
    int exercise;
    bool has_start; // a "Commencer" that Enter presses
};

void PrintTo(const ExerciseKeys& c, std::ostream* os)
{
    *os << c.name;
}

class ExerciseWindowKeys : public Keyboard, public ::testing::WithParamInterface<ExerciseKeys> { };

TEST_P(ExerciseWindowKeys, EnterStartsAndEscapeEnds)
{
    const ExerciseKeys& c = GetParam();
    Q_EMIT main().exercise_launch_requested(c.exercise);
    ExerciseFrame* window = exercise();
    ASSERT_NE(window, nullptr);
    if (c.has_start) {
        EXPECT_FALSE(window->started());
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(window->started(), 1000);
        EXPECT_TRUE(window->findChild<QPushButton*>(u"commencer"_s)->isHidden());
    }
    key(Qt::Key_Escape);
    EXPECT_TRUE(window->ending());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(exercise(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, ExerciseWindowKeys,
    ::testing::Values(ExerciseKeys {"Cloze", 1, true}, ExerciseKeys {"Reconstruction", 2, true},
        ExerciseKeys {"SpeedReading", 8, false}),
    test::CaseName {});

} // namespace
} // namespace dorvel
