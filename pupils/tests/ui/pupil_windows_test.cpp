// The pupil lists: the quick chooser eleves and the group's list changer_eleve, with the
// commands around them that save and let the pupil go.
#include "pupils/ui/changer_eleve.h"
#include "pupils/ui/eleves.h"
#include "pupils/ui/pupil_desk.h"

#include "pupils/result_slots.h"
#include "pupils/tests/fixtures/flag_station.h"
#include "testsupport/forked_station.h"
#include "testsupport/modal.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Turns Qt strings into UTF-8 std::string, which compares with plain literals and which gtest
// prints legibly when a check fails.
std::string text(const QString& s)
{
    return s.toStdString();
}

// Joins the list into one string, so a single comparison covers both the names and their order.
std::string text(const QStringList& list)
{
    return list.join(u" | "_s).toStdString();
}

// Reads the names from the list's model, in row order and without their padding. A window that has
// no such list gives an empty result.
QStringList shown_names(QWidget* window)
{
    QStringList out;
    auto* list = window->findChild<QListView*>(u"listenoms"_s);
    for (int i = 0; list != nullptr && i < list->model()->rowCount(); ++i)
        out.append(list->model()->index(i, 0).data().toString().trimmed());
    return out;
}

// Clicks the row whose trimmed text is name, with real mouse events. The assertion on the list
// ends this helper only; the calling test goes on.
void click_name(QWidget* window, const QString& name, bool twice = false)
{
    auto* list = window->findChild<QListView*>(u"listenoms"_s);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        const QModelIndex item = list->model()->index(i, 0);
        if (item.data().toString().trimmed() != name)
            continue;
        // A row out of view has its rectangle outside the viewport, where a click would miss it;
        // this matters for the last of 32767 names.
        list->scrollTo(item);
        const QPoint at = list->visualRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // Leaves at once, since the click may have chosen the pupil and closed the window.
        return;
    }
    ADD_FAILURE() << "no name " << text(name) << " in the list";
}

void press(QWidget* window, const QString& button)
{
    auto* b = window->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << text(button);
    b->click();
}

QString label(QWidget* window, const QString& name)
{
    auto* l = window->findChild<QLabel*>(name);
    // A missing label differs from an empty one, so the isEmpty checks fail if the label is not
    // there.
    return l == nullptr ? u"<none>"_s : l->text();
}

// Fixture with a group of four pupils on disk, nobody chosen yet (the name is nouveau) and a desk
// whose password windows are replaced by functions. Tests register a handler with on_next_modal
// before open_list, because open_list returns only after its window has closed.
class PupilWindowsTest : public test::WindowTest<> {
protected:
    PupilWindowsTest()
    {
        QDir(dir.path()).mkdir(u"flags"_s);
        QByteArray group;
        // Deliberately not in alphabetical order: Zoé is record 1, Anne 2, Léa 3 and Émile 4, so a
        // record number cannot be mistaken for a place in the sorted list.
        for (const QString& name : {u"Zoé"_s, u"Anne"_s, u"Léa"_s, u"Émile"_s})
            group += encode_pupil_record(new_pupil_record(name));
        dir.write(u"cm1.lec"_s, group);
        state.program_dir = dir.path();
        state.group_file = u"cm1.lec"_s;
        state.pupil_name = u"nouveau"_s;
        state.pupil = new_pupil_record(u"nouveau"_s);
        state.pupil_count = 4;
        state.site_number = 1;
        state.site_name = u"ECOLE"_s;
        state.readability = 30;
        // Running from the start, so that tests can see it stop while a list is open and start
        // again afterwards.
        host.advice_timer()->start();
    }

    // Whether a modal window showed meanwhile; it is closed at once.
    void watch_for_modals()
    {
        // A modal window runs its own event loop, so this timer still fires while the call under
        // test is blocked in it.
        QObject::connect(&watchdog, &QTimer::timeout, [this]() {
            if (QWidget* w = QApplication::activeModalWidget()) {
                modal_opened = true;
                w->close();
            }
        });
        watchdog.start(10);
    }

    test::TempProgramDir dir;
    test::FakeMainWindow host;
    bool password_right = true;
    int password_asked = 0;
    // The first function reads password_right at each call, so a test can change the answer while
    // the window is open.
    PupilDesk desk {ctx, host,
        PasswordWindows {[this]() {
                             ++password_asked;
                             return password_right;
                         },
            [](const QString&) { return QString(); }}};
    QTimer watchdog;
    bool modal_opened = false;
};

TEST_F(PupilWindowsTest, TheQuickChooserListsTheGroupInFrenchOrderAndAClickChooses)
{
    host.instructions_timer()->start(); // the instructions' timer waits while the list is open
    test::on_next_modal([&](QWidget* w) {
        EXPECT_EQ(text(w->objectName()), "eleves");
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        // By character code É would come after Z; French order puts Émile between Anne and Léa.
        EXPECT_EQ(text(shown_names(w)), "Anne | Émile | Léa | Zoé");
        EXPECT_DOUBLE_EQ(w->findChild<QListView*>(u"listenoms"_s)->font().pointSizeF(), 14.25);
        EXPECT_FALSE(host.advice_timer()->isActive());
        click_name(w, u"Léa"_s);
    });
    EXPECT_TRUE(desk.open_list(PupilListWindow::eleves));

    // The chosen name comes padded with spaces to 20 characters: 3 letters and 17 spaces here. The
    // flag's path below is built from the unpadded name.
    EXPECT_EQ(text(state.pupil_name), "Léa                 ");
    EXPECT_EQ(text(host.menu_action(u"eleve"_s)->text()), "Elève:Léa                 ");
    EXPECT_TRUE(host.menu_action(u"progression"_s)->isEnabled());
    EXPECT_TRUE(host.menu_action(u"tuteur"_s)->isChecked());
    EXPECT_TRUE(state.held_flag);
    EXPECT_TRUE(flag_is_held(flag_file_path(dir.path(), u"Léa"_s, u"cm1.lec"_s)));
    EXPECT_EQ(state.pupil_count, 4);
    EXPECT_TRUE(host.advice_timer()->isActive());
    EXPECT_FALSE(host.instructions_timer()->isActive());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(PupilWindowsTest, APupilAtWorkElsewhereKeepsTheQuickChooserOpen)
{
    test::FlagStation other(dir.path(), u"Léa"_s, u"cm1.lec"_s);
    // Fatal, because without the other station's flag the click would simply choose Léa.
    ASSERT_TRUE(other.holds());
    test::on_next_modal([&](QWidget* w) {
        click_name(w, u"Léa"_s);
        EXPECT_EQ(text(prompter.last_text()), "Cet élève est entrain de travailler! \r");
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(label(w, u"etiquette2"_s).isEmpty());
        // The refused click left the window open, so the test has to leave it with this button for
        // open_list to return.
        press(w, u"Commande2"_s);
    });
    // True although nobody was chosen: the result tells that the list was opened, not that a pupil
    // was picked.
    EXPECT_TRUE(desk.open_list(PupilListWindow::eleves));
    EXPECT_EQ(text(state.pupil_name), "nouveau");
    EXPECT_FALSE(state.held_flag);
    EXPECT_FALSE(host.menu_action(u"progression"_s)->isEnabled());
}

TEST_F(PupilWindowsTest, WithInstructionsOnTheChosenPupilsInstructionsComeFirst)
{
    // With this mode set, choosing a pupil starts the instructions' timer instead of the advice
    // timer, the reverse of the plain choice tested above.
    state.instructions_mode = 1;
    test::on_next_modal([&](QWidget* w) { click_name(w, u"Anne"_s); });
    EXPECT_TRUE(desk.open_list(PupilListWindow::eleves));
    EXPECT_FALSE(host.advice_timer()->isActive());
    EXPECT_TRUE(host.instructions_timer()->isActive());
}

TEST_F(PupilWindowsTest, ThePupilListChoosesWithAClickThenOk)
{
    test::on_next_modal([&](QWidget* w) {
        EXPECT_EQ(text(w->windowTitle()), "Elèves du groupe cm1.lec");
        EXPECT_EQ(text(label(w, u"Etiquette1"_s)), "Elève:");
        EXPECT_EQ(text(label(w, u"Etiquette3"_s)), "Elèves existants:");
        EXPECT_EQ(text(label(w, u"nenr"_s)), "4");
        EXPECT_EQ(text(shown_names(w)), "Anne | Émile | Léa | Zoé");
        click_name(w, u"Anne"_s);
        EXPECT_EQ(text(label(w, u"Etiquette2"_s)), "Anne                ");
        EXPECT_TRUE(state.pupil_name == u"nouveau"_s) << "a single click only picks the name";
        press(w, u"Commande1"_s);
    });
    EXPECT_TRUE(desk.open_list(PupilListWindow::changer_eleve));
    EXPECT_EQ(text(state.pupil_name), "Anne                ");
    // Anne is first in the list shown but second in the file; the number follows the file.
    EXPECT_EQ(state.pupil_record_no, 2);
    EXPECT_TRUE(state.held_flag);
}

// The keyboard's way through the two lists: Tab into the names, the arrows to one of them,
// then Enter, or "Ok" in the group's list.
struct KeyboardChoice {
    const char* name;
    PupilListWindow window;
    bool ok; // "Ok" pressed after the arrows; otherwise Enter in the list
};

// gtest finds this by its name and argument type and uses it to show the case in messages instead
// of the raw bytes of the struct.
void PrintTo(const KeyboardChoice& c, std::ostream* os)
{
    *os << c.name;
}

class KeyboardChoices : public PupilWindowsTest,
                        public ::testing::WithParamInterface<KeyboardChoice> { };

// Runs the same path for each case: focus on the names, one step down, then confirm. From the
// first row, Anne, one Down reaches Émile, so a list that confirmed its first name would be
// caught.
TEST_P(KeyboardChoices, TheNameTheArrowsHighlightIsTheOneChosen)
{
    const KeyboardChoice& c = GetParam();
    test::on_next_modal([&](QWidget* w) {
        // Keyboard focus belongs to the active window, so the dialog is made active before any key
        // is sent.
        QApplication::setActiveWindow(w);
        auto* list = w->findChild<QListView*>(u"listenoms"_s);
        // focusWidget is null when nothing in the window has had the focus; the key then goes to
        // the window itself.
        QWidget* first = w->focusWidget() != nullptr ? w->focusWidget() : w;
        // If the names already have the focus, Tab would move away from them.
        if (first != list)
            QTest::keyClick(first, Qt::Key_Tab);
        EXPECT_EQ(w->focusWidget(), list) << "Tab reaches the names, on the first one";
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_TRUE(list->currentIndex().isValid());
        EXPECT_EQ(text(list->currentIndex().data().toString().trimmed()), "Émile");
        if (c.ok)
            press(w, u"Commande1"_s);
        else
            QTest::keyClick(list, Qt::Key_Return);
        // A list left open would keep open_list from returning; closing it turns a hang into a
        // failure.
        if (w->isVisible()) {
            ADD_FAILURE() << "the list is still open";
            w->close();
        }
    });
    EXPECT_TRUE(desk.open_list(c.window));
    EXPECT_EQ(text(state.pupil_name.trimmed()), "Émile");
    EXPECT_TRUE(state.held_flag);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Ok" is tried in the group's list only; Enter is tried in both.
INSTANTIATE_TEST_SUITE_P(PupilLists, KeyboardChoices,
    ::testing::Values(KeyboardChoice {"QuickChooserEnter", PupilListWindow::eleves, false},
        KeyboardChoice {"GroupListEnter", PupilListWindow::changer_eleve, false},
        KeyboardChoice {"GroupListOk", PupilListWindow::changer_eleve, true}),
    test::CaseName {});

// A refused double click empties the label and keeps the window open, so the second one, on Zoé,
// can still choose and close it.
TEST_F(PupilWindowsTest, ADoubleClickOnAPupilAtWorkElsewhereClearsTheChoiceAndStays)
{
    test::FlagStation other(dir.path(), u"Léa"_s, u"cm1.lec"_s);
    test::on_next_modal([&](QWidget* w) {
        click_name(w, u"Léa"_s, true);
        EXPECT_EQ(text(prompter.last_text()), "Cet élève est entrain de travailler! \r");
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(label(w, u"Etiquette2"_s).isEmpty());
        click_name(w, u"Zoé"_s, true);
    });
    EXPECT_TRUE(desk.open_list(PupilListWindow::changer_eleve));
    EXPECT_EQ(text(state.pupil_name.trimmed()), "Zoé");
}

// Unlike the refused double click, "Ok" closes the list even when the pupil is held elsewhere; the
// state then stays on nouveau and no flag is taken.
TEST_F(PupilWindowsTest, OkOnAPupilAtWorkElsewhereClosesTheListWithNobodyChosen)
{
    test::FlagStation other(dir.path(), u"Léa"_s, u"cm1.lec"_s);
    test::on_next_modal([&](QWidget* w) {
        click_name(w, u"Léa"_s);
        press(w, u"Commande1"_s);
    });
    EXPECT_TRUE(desk.open_list(PupilListWindow::changer_eleve));
    EXPECT_EQ(text(state.pupil_name), "nouveau");
    EXPECT_FALSE(state.held_flag);
}

TEST_F(PupilWindowsTest, AddingAndDeletingShowTheGroupAsItIsNow)
{
    test::on_next_modal([&](QWidget* w) {
        // Answers are queued before the button is pressed, because the prompt is answered during
        // the click. all_used at the end checks that none is left over.
        prompter.type(u"Bob"_s);
        press(w, u"Commande3"_s);
        EXPECT_EQ(text(shown_names(w)), "Anne | Bob | Émile | Léa | Zoé");
        EXPECT_EQ(text(label(w, u"nenr"_s)), "5");

        click_name(w, u"Bob"_s);
        prompter.answer(Answer::Yes);
        press(w, u"Commande4"_s);
        EXPECT_EQ(password_asked, 1);
        EXPECT_EQ(text(shown_names(w)), "Anne | Émile | Léa | Zoé");
        EXPECT_EQ(text(label(w, u"nenr"_s)), "4");
        // Deleting the chosen pupil also clears the choice, so the label no longer names somebody
        // who is gone.
        EXPECT_TRUE(label(w, u"Etiquette2"_s).isEmpty());

        password_right = false;
        click_name(w, u"Anne"_s);
        press(w, u"Commande4"_s);
        EXPECT_EQ(text(prompter.last_text()), "Mot de passe incorrect!");
        EXPECT_EQ(prompter.messages().last().icon, Icon::Exclamation);
        EXPECT_EQ(shown_names(w).size(), 4);
        press(w, u"Commande2"_s);
    });
    EXPECT_TRUE(desk.open_list(PupilListWindow::changer_eleve));
    // After adding, deleting and leaving without a choice, no flag file may remain.
    EXPECT_TRUE(QDir(dir.file(u"flags"_s)).isEmpty());
    EXPECT_TRUE(prompter.all_used());
}

TEST_F(PupilWindowsTest, AWholeSchoolInOneGroupIsListedWithItsTrueCount)
{
    QByteArray group;
    // Written from the highest number down and padded to five digits, so alphabetical order is the
    // exact reverse of file order: Eleve 32766 is record 1 but the last name shown.
    for (int i = max_group_records - 1; i >= 0; --i)
        group += encode_pupil_record(new_pupil_record(u"Eleve %1"_s.arg(i, 5, 10, QChar(u'0'))));
    dir.write(u"cm1.lec"_s, group);
    test::on_next_modal([&](QWidget* w) {
        // The state still says 4 pupils from the fixture, so this count cannot come from there.
        EXPECT_EQ(text(label(w, u"nenr"_s)), "32767");
        const QStringList names = shown_names(w);
        // Fatal, because first and last need a list that is not empty.
        ASSERT_EQ(names.size(), max_group_records);
        EXPECT_EQ(text(names.first()), "Eleve 00000");
        EXPECT_EQ(text(names.last()), "Eleve 32766");
        click_name(w, u"Eleve 32766"_s, true);
    });
    EXPECT_TRUE(desk.open_list(PupilListWindow::changer_eleve));
    EXPECT_EQ(text(state.pupil_name), "Eleve 32766         ");
    EXPECT_EQ(state.pupil_record_no, 1);
}

TEST_F(PupilWindowsTest, PrintingTheListAsksTheTeacherPasswordFirst)
{
    test::on_next_modal([&](QWidget* w) {
        password_right = false;
        press(w, u"imprimliste"_s);
        EXPECT_EQ(printers.job_count(), 0);
        EXPECT_EQ(text(prompter.last_text()), "Mot de passe incorrect!");

        password_right = true;
        press(w, u"imprimliste"_s);
        press(w, u"Commande2"_s);
    });
    EXPECT_TRUE(desk.open_list(PupilListWindow::changer_eleve));
    ASSERT_EQ(printers.job_count(), 1);
    const QStringList page = printers.last_job().page_text(1);
    // Ten lines: the pupils start at index 6, and four of them fill the page up to index 9. The
    // size is checked before any line is indexed.
    ASSERT_EQ(page.size(), 10);
    EXPECT_EQ(text(page[2]), "Elèves du groupe cm1.lec> avec leur code");
    EXPECT_EQ(text(page[6]), "Anne                 ( 1594 )");
    EXPECT_TRUE(page[7].startsWith(u"Émile"_s));
    EXPECT_TRUE(printers.last_job().ended);
}

TEST_F(PupilWindowsTest, UnsavedResultsAreOfferedFirstAndAnEmptyNameKeepsThemWithoutAList)
{
    state.results_dirty = true;
    // A score makes the record differ from a new one, so the comparison with the copy below would
    // show if the results were lost.
    fold_slot_score(state.pupil, ResultSlot::cloze, 7);
    const PupilRecord worked = state.pupil;
    // Yes accepts saving; the empty text then answers the request for a name, which nouveau does
    // not have yet.
    prompter.answer(Answer::Yes);
    prompter.type(u""_s);
    // No window is expected here. Should one open, the watchdog closes it, so the test fails
    // instead of blocking.
    watch_for_modals();
    EXPECT_FALSE(desk.open_list(PupilListWindow::changer_eleve));
    EXPECT_FALSE(modal_opened);
    EXPECT_TRUE(state.results_dirty);
    EXPECT_EQ(state.pupil, worked);
    EXPECT_TRUE(host.advice_timer()->isActive()) << "the tutor's timer runs again";
}

TEST_F(PupilWindowsTest, ClosingTheFrameWaitsUntilTheResultsAreSaved)
{
    desk.guard_closing(host.frame_window());
    // Results need a pupil with a record in the group file to be saved to.
    ASSERT_EQ(desk.choose(u"Anne"_s), ChooseOutcome::chosen);
    fold_slot_score(state.pupil, ResultSlot::cloze, 7);
    state.results_dirty = true;
    {
        // Holds the group file until the end of this block, so the save fails and the frame must
        // refuse to close with the results still unsaved.
        test::LockHolder other(dir.file(u"cm1.lec"_s));
        prompter.answer(Answer::Yes);
        EXPECT_FALSE(host.frame_window()->close());
        EXPECT_TRUE(host.frame_window()->isVisible());
        EXPECT_EQ(text(prompter.last_text()), text(desk.texts().group_busy));
        EXPECT_TRUE(state.results_dirty);
    }
    // The first Yes was used up by the refused attempt, so the second closing needs its own.
    prompter.answer(Answer::Yes);
    EXPECT_TRUE(host.frame_window()->close());
    EXPECT_EQ(text(prompter.last_text()), "Tes résultats sont enregistrés!");
    EXPECT_FALSE(state.results_dirty);

    // The note is a top-level window, not a child of the frame, so it is looked up by name among
    // all top-level widgets. If it is absent, the cast gives null and the next assertion stops the
    // test.
    auto* note = qobject_cast<QLabel*>([] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"mise_a_jour"_s)
                return w;
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<QWidget*>(nullptr);
    }());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(text(note->text()), "mise à jour des fichiers...");
    // The note still exists after the save but is hidden again.
    EXPECT_FALSE(note->isVisible());
}

} // namespace
} // namespace dorvel
