/*
 * Starts the program with a settings file that names another program folder and checks which
 * folder it then uses. The fixture keeps three folders apart: the installed one, the shared one
 * and the one holding the settings file. Each test fills the folders first, then
 * start_with_setting writes the setting and runs the program, and the test looks at the messages,
 * the text shown and the files created. A folder that exists replaces the installed one; one that
 * doesn't is reported, and the installed folder serves.
 */
#include "shell/ui/feuille1.h"
#include "shell/ui/intro.h"

#include "testsupport/modal.h"
#include "testsupport/started_program.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The program installed where no one writes (dir stands for its folder) with the
// system-wide setting that names the classroom's shared folder.
class ProgramDirSetting : public test::StartedProgram {
protected:
    void start_with_setting(const QString& named)
    {
        settings.write(u"dorvel.conf"_s, "[General]\ndossier_programme=" + named.toUtf8() + '\n');
        StartupParameters p = parameters();
        p.settings_file = settings.file(u"dorvel.conf"_s);
        intro = std::make_unique<Intro>(p, services());
        // The closing is arranged before run, since a modal window holds up the call that opens
        // it.
        test::close_next_modal();
        ASSERT_TRUE(intro->run());
    }
    QString shown_text() const
    {
        return main().findChild<QPlainTextEdit*>(u"Texte1"_s)->toPlainText();
    }

    // Start texts long enough to be shown without a warning.
    const QString class_text = u"Le texte de la classe. Il est partagé par tous les postes de "
                               u"la salle, qui lisent le même dossier du programme."_s;
    const QString installed_text = u"Le texte installé avec le programme. Il reste dans son "
                                   u"dossier, que personne ne peut modifier sur ce poste."_s;
    test::TempProgramDir settings;
    test::TempProgramDir shared;
};

TEST_F(ProgramDirSetting, the_named_folder_is_where_the_program_reads_and_writes)
{
    // Both folders hold an intro.txt with different words, so the text on screen tells which one
    // was read.
    shared.write_text(u"intro.txt"_s, class_text);
    dir.write_text(u"intro.txt"_s, installed_text);
    start_with_setting(shared.path());

    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(state().program_dir, shared.path());
    EXPECT_TRUE(shown_text().contains(u"Le texte de la classe."_s)) << shown_text().toStdString();
    // The settings, the default group and the flags are made in the shared folder only.
    for (const QString& name : {u"installation.dat"_s, u"inconnue.lec"_s, u"defaut.dat"_s}) {
        EXPECT_TRUE(shared.exists(name)) << name.toStdString();
        // The installed folder must stay without these files, as nobody can write there on such a
        // station.
        EXPECT_FALSE(dir.exists(name)) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(shared.file(u"flags"_s)).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"flags"_s)));
}

TEST_F(ProgramDirSetting, a_folder_that_does_not_exist_is_said_and_the_programs_folder_used)
{
    dir.write_text(u"intro.txt"_s, installed_text);
    // The word is added to the path without a separator, which names a neighbour of the shared
    // folder that was never created.
    const QString absent = shared.path() + u"absent"_s;
    start_with_setting(absent);

    ASSERT_EQ(prompter.messages().size(), 1) << prompter.texts().join(u'|').toStdString();
    const Message& said = prompter.messages().front();
    EXPECT_EQ(said.icon, Icon::Exclamation);
    EXPECT_TRUE(said.text.contains(u"n'existe pas"_s)) << said.text.toStdString();
    EXPECT_TRUE(said.text.contains(absent)) << said.text.toStdString();
    EXPECT_EQ(state().program_dir, dir.path());
    EXPECT_TRUE(shown_text().contains(u"Le texte installé"_s)) << shown_text().toStdString();
    EXPECT_TRUE(dir.exists(u"installation.dat"_s));
    // The missing folder is reported but not created.
    EXPECT_FALSE(QFileInfo::exists(absent));
}

} // namespace
} // namespace dorvel
