// The group windows end to end: choosing a group, "Annuler", and the management window.
#include "pupils/ui/group_desk.h"
#include "pupils/ui/pupil_desk.h"

#include "testsupport/modal.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QAbstractButton>
#include <QListView>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Drives the commands of GroupDesk through their windows and checks the shared state, the host's
// menu, the printed page and the files in a temporary directory. The fixture starts with a pupil
// who has figures, so a test can see that a command replaced him with a fresh one. in_window
// arranges the clicks first and then runs the command that opens the window they go to. Questions
// and typed names are answered by a scripted prompter, whose replies are queued before the command
// runs.
class GroupWindows : public test::WindowTest<> {
protected:
    GroupWindows()
    {
        // Row 0 of the list is CE2.LEC and row 1 is cm1.lec; the upper-case extension counts as a
        // group too.
        dir.write(u"cm1.lec"_s, {});
        dir.write(u"CE2.LEC"_s, {});
        state.program_dir = dir.path();
        state.group_file = u"cm1.lec"_s;
        state.pupil_name = u"Paul"_s;
        state.pupil = new_pupil_record(u"Paul"_s);
        state.pupil.efficiency = 77;
        state.pupil.counts.fill(4);
    }

    // Acts in the next modal window, then runs the command that opens it.
    void in_window(const std::function<void(QWidget*)>& act, void (GroupDesk::*command)())
    {
        // Must be set before the command, because a modal window keeps the command from returning
        // until it closes. Capturing act by reference works since in_window is still running at
        // that moment.
        test::on_next_modal([&act](QWidget* w) {
            act(w);
            // An action that left the window open would otherwise keep the command waiting.
            if (w->isVisible())
                w->close();
        });
        (groups.*command)();
    }
    // Emits the view's signals directly, with no mouse events, so the row need not be scrolled
    // into view. A failed ASSERT_NE leaves this function alone, not the test that called it.
    static void click_row(QWidget* w, int row, bool twice = false)
    {
        auto* list = w->findChild<QListView*>(u"Fichier1"_s);
        ASSERT_NE(list, nullptr);
        const QModelIndex index = list->model()->index(row, 0);
        Q_EMIT list->clicked(index);
        if (twice)
            Q_EMIT list->doubleClicked(index);
    }

    test::TempProgramDir dir;
    test::FakeMainWindow host;
    PupilDesk pupils {ctx, host, PasswordWindows {[]() { return true; }, {}}};
    int changes = 0;
    // The password callback reads the member when it is called, so a test can change the answer
    // midway. password is initialised after groups, so the callback must not run while GroupDesk
    // is being built.
    GroupDesk groups {ctx, host, pupils, [this]() { ++changes; }, [this]() { return password; }};
    bool password = true;
};

TEST_F(GroupWindows, ChoosingAGroupMakesItCurrentWithAFreshPupil)
{
    in_window([](QWidget* w) { click_row(w, 0, true); }, &GroupDesk::open_changer_classe);
    EXPECT_EQ(state.group_file, u"CE2.LEC"_s);
    EXPECT_EQ(state.pupil_name, u"nouveau"_s);
    EXPECT_EQ(state.pupil, new_pupil_record(u"nouveau"_s));
    EXPECT_EQ(host.menu_action(u"groupe"_s)->text(), u"Groupe: CE2.LEC"_s);
    EXPECT_EQ(host.menu_action(u"eleve"_s)->text(), u"Elève:nouveau"_s);
    EXPECT_FALSE(host.menu_action(u"progression"_s)->isEnabled());
    EXPECT_EQ(changes, 1);

    // Spoils the fresh record so that the reset by the second choice can be seen.
    state.pupil.efficiency = 5;
    in_window([](QWidget* w) { click_row(w, 1); }, &GroupDesk::open_classes);
    EXPECT_EQ(state.group_file, u"cm1.lec"_s);
    EXPECT_EQ(state.pupil.efficiency, 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(GroupWindows, AnnulerKeepsTheGroupAndStartsTheRecordAfresh)
{
    for (void (GroupDesk::*command)() :
        {&GroupDesk::open_classes, &GroupDesk::open_changer_classe}) {
        // The first pass leaves the fresh pupil behind, so the old one is put back before each
        // command.
        state.pupil_name = u"Paul"_s;
        state.pupil = new_pupil_record(u"Paul"_s);
        state.pupil.efficiency = 77;
        in_window(
            [](QWidget* w) { w->findChild<QAbstractButton*>(u"Commande2"_s)->click(); }, command);
        EXPECT_EQ(state.group_file, u"cm1.lec"_s);
        EXPECT_EQ(state.pupil_name, u"nouveau"_s);
        // The previous pupil's history can never be saved under another name.
        EXPECT_EQ(state.pupil, new_pupil_record(u"nouveau"_s));
    }
}

TEST_F(GroupWindows, ManagementCreatesAGroupAndGivesTheCurrentGroupBack)
{
    prompter.type(u"cm2"_s);
    in_window(
        [this](QWidget* w) {
            EXPECT_EQ(w->objectName(), u"creer_groupe"_s);
            EXPECT_FALSE(w->findChild<QWidget*>(u"Frame2"_s)->isVisibleTo(w));
            click_row(w, 1);
            EXPECT_TRUE(w->findChild<QWidget*>(u"Frame2"_s)->isVisibleTo(w));
            w->findChild<QAbstractButton*>(u"Option2"_s)->click();
            w->findChild<QAbstractButton*>(u"Command1"_s)->click();
            auto* list = w->findChild<QListView*>(u"Fichier1"_s);
            EXPECT_EQ(list->model()->rowCount(), 3);
            // A change made while the window is open, to show that leaving it puts back the group
            // that was current before.
            state.group_file = u"autre.lec"_s;
            w->findChild<QAbstractButton*>(u"Commande1"_s)->click();
        },
        &GroupDesk::open_creer_groupe);
    EXPECT_TRUE(dir.exists(u"cm2.lec"_s));
    EXPECT_EQ(state.group_file, u"cm1.lec"_s);

    password = false;
    // Called without in_window: the wrong password stops the command before a window opens, so an
    // action set for one would find none.
    groups.open_creer_groupe();
    EXPECT_EQ(prompter.last_text(), u"Mot de passe incorrect!"_s);
}

TEST_F(GroupWindows, TheExportHoldsTheStoredGroupAndEndsThePupilsWork)
{
    PupilRecord anne = new_pupil_record(u"Anne"_s);
    anne.speed = 9500;
    dir.write(u"cm1.lec"_s, encode_pupil_record(anne));
    dir.write(u"cm1.xls"_s, "old");
    prompter.answer(Answer::No);
    groups.export_group();
    EXPECT_EQ(dir.read(u"cm1.xls"_s), QByteArray("old"));
    EXPECT_EQ(prompter.last_text(),
        u"Exporte les résultats sous un format texte lisible par un tableur\nle fichier porte le "
        u"nom: cm1.xls"_s);

    prompter.answer(Answer::Yes);
    groups.export_group();
    const QList<QByteArray> lines = dir.read(u"cm1.xls"_s).split('\n');
    // Two line breaks split the file into three parts; Anne's line is the middle one, her name
    // padded to 20 characters.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("Anne                \t 9500\t 0\t 0\t"));
    // The spreadsheet beside it (its cells are read back in the workbook's own tests).
    EXPECT_TRUE(dir.read(u"cm1.xlsx"_s).startsWith("PK"));
    EXPECT_EQ(state.pupil_name, u"nouveau"_s);
    EXPECT_EQ(state.pupil, new_pupil_record(u"nouveau"_s));
}

TEST_F(GroupWindows, GroupResultsEndThePupilsWorkAndListTheGroupSorted)
{
    PupilRecord zoe = new_pupil_record(u"Zoé"_s);
    zoe.speed = 9500;
    zoe.comprehension = 80;
    zoe.efficiency = 40;
    // Zoé is stored before Anne, so the order in the window has to come from sorting.
    dir.write(
        u"cm1.lec"_s, encode_pupil_record(zoe) + encode_pupil_record(new_pupil_record(u"Anne"_s)));
    state.instructions_mode = 0;
    // Off beforehand, so that the check after the window shows it was turned on.
    host.set_tutor_on(false);
    in_window(
        [this](QWidget* w) {
            EXPECT_EQ(w->objectName(), u"resultats_groupe"_s);
            EXPECT_EQ(w->accessibleName(), u"Résultats du groupe"_s);
            // The pupil's work has ended before the window shows.
            EXPECT_EQ(state.pupil_name, u"nouveau"_s);
            auto* list = w->findChild<QListView*>(u"liste_eleves"_s);
            ASSERT_NE(list, nullptr);
            // The columns are lined up with spaces, which needs characters of equal width.
            EXPECT_TRUE(list->font().fixedPitch());
            EXPECT_EQ(w->focusWidget(), list);
            ASSERT_EQ(list->model()->rowCount(), 2);
            // The list line, then words a minute and the grade level of the speed.
            EXPECT_EQ(list->model()->index(0, 0).data().toString(),
                u"Anne                 0       0       0       -         -"_s);
            // 9500 words an hour over 60 is 158.3, shown as 158. Anne's speed of 0 gives a dash in
            // both derived columns instead.
            EXPECT_EQ(list->model()->index(1, 0).data().toString(),
                u"Zoé                  9500    80      40      158       CM2 ou +"_s);
            for (const QString& name :
                {u"Label1"_s, u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s, u"Label6"_s,
                    u"Command1"_s, u"Command2"_s, u"imprimer_graphique"_s, u"graphique_classe"_s})
                EXPECT_FALSE(w->findChild<QWidget*>(name)->accessibleName().isEmpty())
                    << name.toStdString();
            // Tab goes from the list to "Imprimer", then to "Ok".
            QWidget* next = list->nextInFocusChain();
            // The focus chain also holds the list's own inner widgets and ones that Tab skips, so
            // both are passed over.
            while (list->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            EXPECT_EQ(next, w->findChild<QWidget*>(u"Command2"_s));
            w->findChild<QAbstractButton*>(u"Command2"_s)->click();
            w->findChild<QAbstractButton*>(u"Command1"_s)->click();
        },
        &GroupDesk::show_group_results);
    EXPECT_EQ(state.pupil, new_pupil_record(u"nouveau"_s));
    EXPECT_EQ(state.pupil_count, 2);
    EXPECT_TRUE(host.tutor_on());
    ASSERT_EQ(printers.job_count(), 1);
    const QStringList page = printers.last_job().page_text(1);
    ASSERT_EQ(page.size(), 7);
    EXPECT_EQ(page[1], u"     LISTE DES RESULTATS DES ELEVES DU GROUPE cm1.lec"_s);
    // The page is as wide as A4: the reading profile's columns are printed too.
    EXPECT_EQ(
        page[3], u"     NOM:           mots/heure_Compréhension_Efficacité_mots/min_Niveau"_s);
    // Zoé comes last as in the sorted list, with the same text behind a margin of five spaces.
    EXPECT_EQ(page[6], u"     Zoé                  9500    80      40      158       CM2 ou +"_s);
    EXPECT_TRUE(printers.last_job().ended);
}

} // namespace
} // namespace dorvel
