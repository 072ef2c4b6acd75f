// The teacher's desk from the started program's menus: the group results and the
// progression chart open from their entries.
#include "shell/ui/feuille1.h"

#include "pupils/progression_record.h"
#include "testsupport/modal.h"
#include "testsupport/started_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListView>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The base of both tests: its constructor lays out the group's files and then starts the program,
// so a test body begins with the program already running on them.
class TeacherDesk : public test::StartedProgram {
protected:
    TeacherDesk()
    {
        PupilRecord lea = new_pupil_record(u"Léa"_s);
        lea.speed = 9500;
        lea.efficiency = 70;
        dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
        // Léa is stored before Anne, yet the results test expects Anne first, so the order of the
        // rows does not simply follow the file.
        dir.write(u"cm1.lec"_s,
            encode_pupil_record(lea) + encode_pupil_record(new_pupil_record(u"Anne"_s)));
        // Two records for the same pupil, matched by the "2" that the progression window is
        // expected to show.
        dir.write(u"cm1.pro"_s,
            encode_progression_record(progression_point(u"Léa"_s, 50, u"cm1.lec"_s))
                + encode_progression_record(progression_point(u"Léa"_s, 70, u"cm1.lec"_s)));
        dir.write_text(u"intro.txt"_s,
            u"Le chat dort sur le mur du jardin. Il rêve de souris grises et de lait chaud. "
            u"Le soleil brille sur les tuiles rouges."_s);
        start();
    }
};

TEST_F(TeacherDesk, GroupResultsOpenFromTheirMenuEntry)
{
    QStringList rows;
    // Armed before trigger(), which does not return until the window closes. The handler therefore
    // has to click the closing button itself, and rows, captured by reference, is read once
    // trigger() is back.
    test::on_next_modal([&rows](QWidget* w) {
        EXPECT_EQ(w->objectName(), u"resultats_groupe"_s);
        auto* list = w->findChild<QListView*>(u"liste_eleves"_s);
        // A missing list leaves rows empty, so the comparison after the trigger fails instead of a
        // null pointer being followed. Trimming drops outer blanks, while the blanks between
        // columns are compared.
        for (int r = 0; list && r < list->model()->rowCount(); ++r)
            rows.append(list->model()->index(r, 0).data().toString().trimmed());
        w->findChild<QAbstractButton*>(u"Command1"_s)->click();
    });
    item(u"res_groupe"_s)->trigger();
    EXPECT_EQ(rows,
        QStringList({u"Anne                 0       0       0       -         -"_s,
            u"Léa                  9500    0       70      158       CM2 ou +"_s}));
}

TEST_F(TeacherDesk, ProgressionOpensFromItsMenuEntryForTheChosenPupil)
{
    // The pupil chosen as the pupil list leaves it: name, record, the entry enabled.
    state().pupil_name = u"Léa"_s;
    // The state is set by hand because this test does not go through the pupil list.
    state().pupil = new_pupil_record(u"Léa"_s);
    state().pupil.efficiency = 70;
    item(u"progression"_s)->setEnabled(true);
    QString count;
    test::on_next_modal([&count](QWidget* w) {
        EXPECT_EQ(w->objectName(), u"w_progression"_s);
        if (auto* label = w->findChild<QLabel*>(u"Etiquette8"_s))
            count = label->text();
        w->findChild<QAbstractButton*>(u"Commande1"_s)->click();
    });
    item(u"progression"_s)->trigger();
    EXPECT_EQ(count, u"2"_s);
}

} // namespace
} // namespace dorvel
