// The whole program on a program directory where someone who can write the shared folder
// planted a link to a file outside, a link to a name outside that does not exist, a FIFO or
// a file of gigabytes under one of the names the program opens. The program starts, goes
// through everything that opens those names (the settings, the group, the start text, the
// help, the group's instructions, the library, the identical words' series, a pupil chosen
// and saved with a progression point), refuses or ignores what was planted, says so where
// a message is due, never waits on a FIFO, and nothing outside the directory changes.
#include "exercises/frame/ui/exercise_frame.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"
#include "shell/ui/mdi1.h"

#include "platform/files.h"
#include "pupils/pupil_flags.h"
#include "shell/password.h"
#include "testsupport/modal.h"
#include "testsupport/planted_files.h"
#include "testsupport/started_program.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

enum class Plant { link_outside, link_to_nowhere, fifo, four_gigabytes };

// A name the program opens, and what the program says once something is planted there
// (empty: it ignores it silently, with the documented default).
struct OpenedName {
    const char* label;
    QString name;
    QString said; // a part of a message shown
    QString said_for_a_huge_file = said;
};

void PrintTo(const OpenedName& name, std::ostream* os)
{
    *os << name.label;
}

const QString group_refused = u"Le fichier du groupe "_s;
const QString pupil_refused = u"Cet élève ne peut pas être réservé"_s;

const OpenedName opened_names[] = {
    {"InstallationSettings", u"installation.dat"_s, {}},
    {"Password", u"pw.dat"_s, {}},
    {"Preferences", u"passe.dat"_s, {}},
    {"InstructionsSwitch", u"consigne.dat"_s, {}},
    {"IdenticalListSwitch", u"traduc.dat"_s, {}},
    {"DefaultGroup", u"defaut.dat"_s, {}},
    {"GroupFile", u"cm1.lec"_s, group_refused},
    {"ProgressionFile", u"cm1.pro"_s, u"Le point de progression n'a pas pu être ajouté"_s, {}},
    {"GroupInstructions", u"cm1.cns"_s, {}},
    {"IdenticalWordsSeries", u"discrim.lim"_s, u"Pas de fichier externe disponible!"_s},
    {"StartText", u"intro.txt"_s, {}, u"trop long"_s},
    {"HelpDocument", u"aide/index.html"_s, u"Le document d'aide est introuvable"_s},
    {"LibraryText", u"cm1/conte.txt"_s, {}, u"trop long"_s},
    {"LibraryFolder", u"cm1"_s, {}},
    // A flag too large is still a regular flag file: a stale flag, taken over.
    {"PupilsFlag", u"flags/^anne.cm1.flg"_s, pupil_refused, {}},
    {"FlagsFolder", u"flags"_s, pupil_refused},
};

const char* plant_label(Plant plant)
{
    switch (plant) {
    case Plant::link_outside:
        return "LinkToAFileOutside";
    case Plant::link_to_nowhere:
        return "LinkToANameOutsideThatDoesNotExist";
    case Plant::fifo:
        return "Fifo";
    case Plant::four_gigabytes:
        return "FourGigabytes";
    }
    return "";
}

void double_click_name(QWidget* window, const QString& name)
{
    auto* list = window->findChild<QListView*>(u"listenoms"_s);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        const QModelIndex index = list->model()->index(i, 0);
        if (index.data().toString().trimmed() == name) {
            const QPoint at = list->visualRect(index).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            return;
        }
    }
}

// Closes the window left open (a pupil refused keeps the list open).
void close_if_open(QWidget* window)
{
    if (window->isVisible())
        window->close();
}

class PlantedProgramDir : public test::StartedProgram,
                          public ::testing::WithParamInterface<std::tuple<OpenedName, Plant>> {
protected:
    PlantedProgramDir()
    {
        dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
        dir.write(u"consigne.dat"_s, " 0 \r\n");
        dir.write(u"traduc.dat"_s, " 1 \r\n");
        dir.write(u"cm1.lec"_s,
            encode_pupil_record(new_pupil_record(u"Anne"_s))
                + encode_pupil_record(new_pupil_record(u"Léa"_s)));
        dir.write(u"cm1.pro"_s, {});
        dir.write_text(u"cm1.cns"_s, u"Lisez le texte deux fois."_s);
        dir.write(u"discrim.lim"_s, "/face/race/café/\r\n");
        dir.write_text(u"intro.txt"_s,
            u"Le chat dort sur le mur du jardin. Il rêve de souris grises et de lait chaud. "
            u"Le soleil brille sur les tuiles rouges."_s);
        dir.write(u"aide/index.html"_s,
            "<html><head><title>Aide de Dorvel : sommaire</title></head>"
            "<body><p>Sommaire</p></body></html>");
        dir.write_text(u"cm1/conte.txt"_s,
            u"Le loup entre dans la forêt. Il cherche le petit chaperon. La nuit tombe sur les "
            u"arbres."_s);
        QDir(dir.path()).mkdir(u"flags"_s);
    }

    // Replaces what is at the name by the plant.
    void plant(const QString& name, Plant what)
    {
        const QString path = dir.file(name);
        const bool folder = QFileInfo(path).isDir();
        if (folder)
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
        switch (what) {
        case Plant::link_outside:
            test::plant_link(path, folder ? outside.path() : outside.target());
            break;
        case Plant::link_to_nowhere:
            test::plant_link(path, outside.missing_target());
            break;
        case Plant::fifo:
            test::plant_fifo(path);
            fifos.append(path);
            break;
        case Plant::four_gigabytes:
            test::plant_sparse_file(path, qint64(4) << 30);
            break;
        }
    }

    // Everything that opens a name of the program directory, as a teacher and a pupil would.
    void go_through_everything()
    {
        // The help and the group's instructions.
        item(u"aide"_s)->trigger();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"fenetre_aide"_s)
                w->close();
        }
        Q_EMIT main().instructions_window_requested();
        QApplication::processEvents();

        // The library, and the identical words with the external series chosen.
        if (item(u"bib"_s)->isEnabled()) {
            test::on_next_modal([](QWidget* w) {
                auto* list = w->findChild<QListWidget*>(u"File1"_s);
                const QList<QListWidgetItem*> found = list
                    ? list->findItems(u"conte.txt"_s, Qt::MatchExactly)
                    : QList<QListWidgetItem*> {};
                if (found.isEmpty())
                    w->findChild<QPushButton*>(u"Command1"_s)->click();
                else
                    Q_EMIT list->itemClicked(found.first());
            });
            item(u"bib"_s)->trigger();
        }
        if (item(u"mots_identiques"_s)->isEnabled()) {
            // Started as the strip starts it (no instructions window), which checks the
            // series file all the same; the game, when the start is not refused, is ended
            // again at once.
            Q_EMIT main().exercise_launch_requested(9);
            for (ExerciseFrame* game : frame()->findChildren<ExerciseFrame*>())
                game->end_exercise();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // What the game folded is not this test's matter: no save is offered for it.
            state().results_dirty = false;
        }

        // Anne chosen from the pupil list, works, and saves with a progression point.
        if (group_listable()) {
            test::on_next_modal([](QWidget* w) {
                double_click_name(w, u"Anne"_s);
                close_if_open(w);
            });
        }
        item(u"changer"_s)->trigger();
        if (state().pupil_name.trimmed() == u"Anne"_s) {
            state().pupil.speed = 20000;
            state().pupil.comprehension = 80;
            state().pupil.efficiency = 86;
            state().results_dirty = 1;
            prompter.answer(Answer::Yes);
            test::on_next_modal([](QWidget* w) { close_if_open(w); });
            item(u"changer"_s)->trigger();
        }
    }

    bool group_listable() const
    {
        const auto& [opened, what] = GetParam();
        Q_UNUSED(what);
        return opened.name != u"cm1.lec"_s;
    }

    test::OutsideFolder outside;
    QStringList fifos;
};

TEST_P(PlantedProgramDir, TheProgramStartsRefusesOrIgnoresItAndNothingOutsideChanges)
{
    const auto& [opened, what] = GetParam();
    plant(opened.name, what);
    {
        const test::FifoWatch watch(fifos);
        start();
        ASSERT_NE(intro->main_window(), nullptr) << "the program started";
        EXPECT_TRUE(intro->main_window()->isVisible());
        go_through_everything();
        if (opened.name == u"pw.dat"_s || opened.name == u"installation.dat"_s) {
            // The teacher's functions stay guarded, by the default password.
            EXPECT_TRUE(teacher_password_accepts(state(), u"maitre"_s));
            EXPECT_FALSE(teacher_password_accepts(state(), u"tpuscf"_s));
        }
        intro.reset();
        EXPECT_EQ(watch.readers_met(), 0) << "the program waited on the FIFO";
    }
    const QString said = what == Plant::four_gigabytes ? opened.said_for_a_huge_file : opened.said;
    if (!said.isEmpty()) {
        EXPECT_TRUE(prompter.texts().join(u" | "_s).contains(said))
            << prompter.texts().join(u" | "_s).toStdString();
    }
    EXPECT_TRUE(prompter.all_used());
    EXPECT_TRUE(outside.unchanged());
    // What was planted is still what it was: never replaced through, never deleted.
    if (what != Plant::four_gigabytes) {
        EXPECT_FALSE(files::is_file(dir.file(opened.name)) || files::is_dir(dir.file(opened.name)));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNameAndPlant, PlantedProgramDir,
    ::testing::Combine(::testing::ValuesIn(opened_names),
        ::testing::Values(
            Plant::link_outside, Plant::link_to_nowhere, Plant::fifo, Plant::four_gigabytes)),
    [](const ::testing::TestParamInfo<std::tuple<OpenedName, Plant>>& param) {
        return std::string(std::get<0>(param.param).label) + "_"
            + plant_label(std::get<1>(param.param));
    });

} // namespace
} // namespace dorvel
