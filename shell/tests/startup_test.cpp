/*
 * Runs the program's start-up steps one after another against a temporary folder and checks both
 * the ProgramState they fill and the files they leave behind. The steps share nothing but that
 * state: a test sets program_dir, calls a step, and reads the fields the step was to set, often
 * after putting other values in them. Version, password, settings and main window state come
 * first, then the choice of the start text and the tutor's conditions. The last tests push
 * text_content through reading, acceptance and display, with a scripted prompter collecting the
 * messages a user would see.
 */
#include "shell/startup.h"

#include "core/text_pipeline.h"
#include "pupils/group_library.h"
#include "pupils/pupil_record.h"
#include "shell/password.h"
#include "testsupport/planted_files.h"
#include "testsupport/scripted_prompter.h"
#include "testsupport/temp_program_dir.h"
#include "text/text_display.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::ScriptedPrompter;
using test::TempProgramDir;

// Gives UTF-8 bytes, so that a failed comparison prints readable text and accented strings compare
// byte for byte.
std::string text(const QString& s)
{
    return s.toStdString();
}

TEST(VersionText, PadsTheMinorToTwoAndTheRevisionToFourDigits)
{
    struct Case {
        int major, minor, patch;
        QString expected;
    };
    // The major number is never padded here, while 2 becomes "02" and 15 becomes "0015". The last
    // row fills both padded fields completely, so nothing is added to them.
    const Case cases[] = {
        {1, 2, 15, u"1.02.0015"_s},
        {3, 10, 1234, u"3.10.1234"_s},
        {1, 0, 0, u"1.00.0000"_s},
        {12, 99, 9999, u"12.99.9999"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(version_text(c.major, c.minor, c.patch)), text(c.expected));
}

TEST(ProgramDir, EndsInOneSlashAndHasNoDrive)
{
    struct Case {
        QString executable_dir;
        QString expected;
    };
    // The last row shows that the path is cleaned before its slash is added: "//" shrinks to "/"
    // and "./" disappears. Code that appends a file name to program_dir relies on there being
    // exactly one slash at the end.
    const Case cases[] = {
        {u"/"_s, u"/"_s}, // the root gets no second slash
        {u"/opt/ecole"_s, u"/opt/ecole/"_s},
        {u"/opt/ecole/"_s, u"/opt/ecole/"_s},
        {u"/srv//ecole/./dorvel"_s, u"/srv/ecole/dorvel/"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.executable_dir));
        EXPECT_EQ(text(program_dir_of(c.executable_dir)), text(c.expected));
        EXPECT_TRUE(program_drive_of(program_dir_of(c.executable_dir)).isEmpty());
    }
}

TEST(StartupState, FirstStepsSetVersionLanguageFolderAndSwitches)
{
    const InterfaceStrings strings = fill_interface_strings();
    ProgramState state;
    // These three fields start with values the step must undo. Left at their defaults, the checks
    // for false and 0 below could pass even if begin_program_state never touched them.
    state.advice_suppressed = true;
    state.instructions_mode = 1;
    state.instructions_open = true;
    begin_program_state(state, strings, u"/opt/ecole"_s, {1, 2, 15});
    EXPECT_EQ(text(state.version_text), "1.02.0015");
    EXPECT_EQ(text(state.text_language), text(u"Français"_s));
    EXPECT_EQ(text(state.program_dir), "/opt/ecole/");
    EXPECT_TRUE(state.program_drive.isEmpty());
    EXPECT_FALSE(state.advice_suppressed);
    EXPECT_EQ(state.instructions_mode, 0);
    EXPECT_FALSE(state.instructions_open);
    EXPECT_TRUE(state.network_mode);
}

// Each block has its own folder and a fresh state, so no file or hash carries over to the next.
// Together they fix the order of the sources: a usable pw.dat comes first, in either its hash or
// its code form, then the hash in installation.dat, then the word "maitre".
TEST(StartupState, PasswordComesFromPwDatOrTheInstallationDefault)
{
    // Another word with the code the default once was: it must never open the teacher's
    // functions.
    ASSERT_EQ(password_code_of(u"tpuscf"), password_code_of(u"maitre"));
    {
        // A new installation: a hash of "maitre" in installation.dat, no pw.dat.
        const TempProgramDir dir;
        ProgramState state;
        state.program_dir = dir.path();
        read_teacher_password(state);
        // Code and hash exclude each other. A code of 0 means that the hash decides, and the
        // pw.dat block further down shows the reverse, a code with an empty hash.
        EXPECT_EQ(state.password_code, 0);
        ASSERT_TRUE(is_password_hash(state.password_hash));
        // The leading line break makes the key start a line of its own, so a match inside some
        // longer key does not count.
        const QByteArray line = "\r\nmot_de_passe_maitre=" + state.password_hash + "\r\n";
        EXPECT_TRUE(dir.read(u"installation.dat"_s).contains(line));
        EXPECT_FALSE(dir.exists(u"pw.dat"_s));
        EXPECT_TRUE(teacher_password_accepts(state, u"maitre"_s));
        EXPECT_FALSE(teacher_password_accepts(state, u"tpuscf"_s));

        // The next start keeps the installation's hash.
        ProgramState next;
        // A new state holds no hash yet, so what it ends up with has to come from the folder the
        // first start left behind.
        next.program_dir = dir.path();
        read_teacher_password(next);
        EXPECT_EQ(next.password_hash, state.password_hash);
    }
    {
        // An older installation.dat: its code is no default any more, "maitre" is.
        const TempProgramDir dir;
        // The site name follows the code line to show that ignoring the old code does not stop the
        // rest of the file from being read.
        const QByteArray old = "code_maitre=15806\r\nsite_name=LES PINS\r\n";
        dir.write(u"installation.dat"_s, old);
        ProgramState state;
        state.program_dir = dir.path();
        read_teacher_password(state);
        EXPECT_EQ(state.password_code, 0);
        EXPECT_TRUE(teacher_password_accepts(state, u"maitre"_s));
        EXPECT_FALSE(teacher_password_accepts(state, u"tpuscf"_s));
        EXPECT_EQ(text(state.site_name), "LES PINS");
        EXPECT_EQ(dir.read(u"installation.dat"_s), old) << "never rewritten";
    }
    {
        // The code form only from a pw.dat that holds it.
        const TempProgramDir dir;
        // Blanks and the line break around the number are tolerated: " 2051 \r\n" gives 2051.
        dir.write(u"pw.dat"_s, " 2051 \r\n");
        ProgramState state;
        state.program_dir = dir.path();
        read_teacher_password(state);
        EXPECT_EQ(state.password_code, 2051);
        EXPECT_TRUE(state.password_hash.isEmpty());
    }
    {
        const TempProgramDir dir;
        // The function returns the hash it stored, or no value on failure, hence the check before
        // *hash is used. Reading the folder back must give the same bytes.
        const std::optional<QByteArray> hash = write_password_hash(dir.path(), u"tilleul");
        ASSERT_TRUE(hash.has_value());
        ProgramState state;
        state.program_dir = dir.path();
        read_teacher_password(state);
        EXPECT_EQ(state.password_hash, *hash);
        EXPECT_EQ(state.password_code, 0);
    }
    {
        // A damaged pw.dat leaves the installation's default.
        const TempProgramDir dir;
        // A word other than "maitre" is used so that falling back to installation.dat can be told
        // from falling back to the built-in default.
        const QByteArray installation_hash = *hash_password(u"chene");
        dir.write(u"installation.dat"_s, "mot_de_passe_maitre=" + installation_hash + "\r\n");
        // It begins like a hash but is not a whole one, and it is no number either, so neither
        // form applies and pw.dat counts as absent.
        dir.write(u"pw.dat"_s, "$argon2id$garbage\r\n");
        ProgramState state;
        state.program_dir = dir.path();
        read_teacher_password(state);
        EXPECT_EQ(state.password_code, 0);
        EXPECT_EQ(state.password_hash, installation_hash);
    }
}

// One settings file is present and the others are missing, so the test covers both paths. " 1
// \r\n" is trimmed to 1, a missing file gives its default, and reading also creates traduc.dat.
TEST(StartupState, SettingsAfterTheAboutWindowReadTheInstructionsAndListSwitches)
{
    const TempProgramDir dir;
    dir.write(u"consigne.dat"_s, " 1 \r\n");
    ProgramState state;
    state.program_dir = dir.path();
    read_start_settings(state);
    EXPECT_EQ(state.instructions_mode, 1);
    EXPECT_EQ(state.identical_external_list, 0);
    EXPECT_EQ(state.error_correction, 1); // passe.dat missing: its defaults
    EXPECT_TRUE(dir.exists(u"traduc.dat"_s));
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own folder and
// an untouched state. The constructor body runs after the members are built, which is why
// dir.path() can be used there.
class MainWindowState : public ::testing::Test {
protected:
    MainWindowState() { state.program_dir = dir.path(); }

    const InterfaceStrings strings = fill_interface_strings();
    const TempProgramDir dir;
    ProgramState state;
};

TEST_F(MainWindowState, AnEmptyFolderGetsTheUnknownGroupItsFileAndTheFlagsFolder)
{
    // Leftovers of an earlier session. The step must clear the dirty flag and replace the whole
    // pupil record, not just the name, or the speed of 900 would survive under "nouveau".
    state.results_dirty = true;
    state.pupil_name = u"Paul"_s;
    state.pupil.speed = 900;
    prepare_main_window_state(state, strings);

    EXPECT_EQ(state.launch_mode, 1);
    EXPECT_FALSE(state.results_dirty);
    EXPECT_EQ(text(state.pupil_name), "nouveau");
    EXPECT_EQ(state.pupil, new_pupil_record(u"nouveau"_s));
    EXPECT_EQ(text(state.group_file), "inconnue.lec");
    EXPECT_EQ(text(state.default_group), "inconnue.lec");
    EXPECT_FALSE(state.group_library);
    EXPECT_EQ(state.pupil_count, 0);
    EXPECT_TRUE(QFileInfo(dir.file(u"flags"_s)).isDir());
    EXPECT_TRUE(dir.exists(u"inconnue.lec"_s));
    // The group file is created with no records in it, which agrees with the pupil count of 0.
    EXPECT_EQ(dir.read(u"inconnue.lec"_s).size(), 0);
    EXPECT_TRUE(dir.exists(u"defaut.dat"_s));
}

TEST_F(MainWindowState, TheDefaultGroupBringsItsLibraryAndItsPupilCount)
{
    dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
    // A pupil record takes 92 bytes, so 184 bytes make two pupils. The filler shows that the count
    // follows from the size and not from readable names.
    dir.write(u"cm1.lec"_s, QByteArray(2 * 92, 'x'));
    // Both folders differ in case from the names the program looks for. The match ignores case,
    // and library_folder then returns the spelling on disk, "CM1/", while the caption keeps that
    // of the group file, "cm1". The check on "flags" below needs a file system that tells case
    // apart.
    QDir(dir.path()).mkdir(u"CM1"_s);
    QDir(dir.path()).mkdir(u"Flags"_s);
    prepare_main_window_state(state, strings);

    EXPECT_EQ(text(state.group_file), "cm1.lec");
    EXPECT_TRUE(state.group_library);
    EXPECT_EQ(
        text(library_caption(strings[Str::bibliotheque], state.group_file, state.group_library)),
        text(u"Bibliothèque: cm1"_s));
    EXPECT_EQ(text(library_folder(state.program_dir, state.group_file, state.group_library)),
        text(dir.path() + u"CM1/"_s));
    EXPECT_EQ(state.pupil_count, 2);
    // The flags folder found in another case is used, not doubled.
    EXPECT_FALSE(QFileInfo(dir.file(u"flags"_s)).exists());
    // A group file that exists is kept as it is; the empty file of the previous test is made only
    // when there is none.
    EXPECT_EQ(dir.read(u"cm1.lec"_s).size(), 2 * 92);
}

// The name is already taken by a file, so the folder cannot be made. Preparation must carry on and
// leave the file's bytes as they were.
TEST_F(MainWindowState, AFileNamedFlagsIsLeftAlone)
{
    dir.write(u"flags"_s, "keep");
    prepare_main_window_state(state, strings);
    EXPECT_EQ(dir.read(u"flags"_s), QByteArray("keep"));
}

TEST_F(MainWindowState, GroupAveragesAreComputedAtStartAndAgainForANewGroup)
{
    // Anne and Bruno have 7 and 8 in the first slot. Their plain mean is 7.5; weighting by the
    // counts 2 and 1 would give 22 / 3, which rounds to 7, so the expected 8 also shows that
    // counts do not weigh.
    PupilRecord anne = new_pupil_record(u"Anne"_s);
    anne.speed = 6000;
    anne.comprehension = 70;
    anne.averages[0] = 7;
    anne.counts[0] = 2;
    PupilRecord bruno = new_pupil_record(u"Bruno"_s);
    bruno.averages[0] = 8;
    bruno.counts[0] = 1;
    dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
    dir.write(u"cm1.lec"_s, encode_pupil_record(anne) + encode_pupil_record(bruno));
    prepare_main_window_state(state, strings);
    EXPECT_EQ(state.group_averages.slot_average[0], 8); // 7.5, halves to even
    // Bruno's speed is 0 and is left out of the mean. Counting him would give 3000.
    EXPECT_EQ(state.group_averages.speed, 6000);
    EXPECT_EQ(state.pupil_count, 2);

    // Another group, then one whose file cannot be read: no figures of the group before.
    dir.write(u"ce2.lec"_s, encode_pupil_record(bruno));
    state.group_file = u"ce2.lec"_s;
    update_group_averages(state);
    // The slot average is 8 for both groups, so it is the speed and the pupil count that prove the
    // figures were computed again.
    EXPECT_EQ(state.group_averages.slot_average[0], 8);
    EXPECT_EQ(state.group_averages.speed, 0);
    EXPECT_EQ(state.pupil_count, 1);
    // A folder with a group file's name exists but cannot be read as a file, which brings about
    // the read failure.
    QDir(dir.path()).mkdir(u"abime.lec"_s);
    state.group_file = u"abime.lec"_s;
    update_group_averages(state);
    EXPECT_EQ(state.group_averages, GroupAverages {});
    // A failed read resets the averages but not the pupil count, which is still the 1 of ce2.lec.
    EXPECT_EQ(state.pupil_count, 1);
}

TEST_F(MainWindowState, OnlyAPlainGroupNameNamesALibrary)
{
    QDir(dir.path()).mkdir(u"cm1"_s);
    // A link named after a group leads to no library: its texts would come from elsewhere.
    const test::OutsideFolder outside;
    test::plant_link(dir.file(u"ce1"_s), outside.path());
    struct Case {
        QString group_file;
        std::int16_t library;
    };
    // Of these names, cm1 alone has a real folder beside it. The others fail for different
    // reasons: no folder, a link, an empty name, no ".lec" ending, or a path in place of a plain
    // name.
    const Case cases[] = {
        {u"cm1.lec"_s, 1},
        {u"cm2.lec"_s, 0},
        {u"ce1.lec"_s, 0},
        // An empty name would otherwise make the program folder itself the library.
        {u".lec"_s, 0},
        {u"abc"_s, 0},
        {u"../cm1.lec"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.group_file));
        state.group_file = c.group_file;
        state.group_library = 1 - c.library;
        state.group_library = has_group_library(state.program_dir, state.group_file);
        EXPECT_EQ(state.group_library, c.library);
        EXPECT_EQ(text(library_caption(
                      strings[Str::bibliotheque], state.group_file, state.group_library)),
            text(c.library == 1 ? u"Bibliothèque: cm1"_s : u"Bibliothèque"_s));
        // Without a library the texts are looked for in the program folder itself, so
        // library_folder still returns a usable path.
        if (c.library == 0) {
            EXPECT_EQ(
                text(library_folder(state.program_dir, state.group_file, state.group_library)),
                text(dir.path()));
        }
    }
}

// The arguments are the command line words, the program folder and the working folder. With no
// words the start text is intro.txt in the program folder, and its path is given even when the
// file is missing.
TEST(StartText, TheWholeCommandLineOrIntroTxtInAnyCase)
{
    const TempProgramDir dir;
    StartText start = start_text_of({}, dir.path(), u"/tmp"_s);
    EXPECT_FALSE(start.from_command_line);
    EXPECT_EQ(text(start.path), text(dir.file(u"intro.txt"_s)));
    EXPECT_EQ(text(start.name), "intro.txt");

    dir.write(u"INTRO.TXT"_s, "Bonjour.");
    start = start_text_of({}, dir.path(), u"/tmp"_s);
    EXPECT_EQ(text(start.path), text(dir.file(u"INTRO.TXT"_s)));
    EXPECT_EQ(text(start.name), "INTRO.TXT");

    // The words are joined again with one space, so a path containing a space works without
    // quotes: "/home/classe/mon" and "texte.txt" become one file name.
    start = start_text_of({u"/home/classe/mon"_s, u"texte.txt"_s}, dir.path(), u"/tmp"_s);
    EXPECT_TRUE(start.from_command_line);
    EXPECT_EQ(text(start.path), "/home/classe/mon texte.txt");
    EXPECT_EQ(text(start.name), "/home/classe/mon texte.txt");

    // A relative name is resolved against the working folder, not the program folder, while the
    // name to show stays as it was typed.
    start = start_text_of({u"conte.txt"_s}, dir.path(), u"/home/classe"_s);
    EXPECT_EQ(text(start.path), "/home/classe/conte.txt");
    EXPECT_EQ(text(start.name), "conte.txt");
}

TEST(Tutor, AdvisesOnlyAChosenPupilWithTheTextShownAndTheTutorOn)
{
    const InterfaceStrings strings = fill_interface_strings();
    struct Case {
        const char* what;
        QString pupil;
        std::int16_t instructions_open;
        std::int16_t advice_suppressed;
        bool text_visible;
        bool tutor_checked;
        bool due;
    };
    // The first row meets every condition and each later row breaks just one of them, so a failing
    // row points to the condition that is no longer checked. "nouveau" is the name the state
    // carries while no pupil is chosen.
    const Case cases[] = {
        {"all conditions", u"Paul"_s, 0, 0, true, true, true},
        {"no pupil chosen", u"nouveau"_s, 0, 0, true, true, false},
        {"instructions open", u"Paul"_s, 1, 0, true, true, false},
        {"advice suppressed", u"Paul"_s, 0, 1, true, true, false},
        {"text hidden", u"Paul"_s, 0, 0, false, true, false},
        {"tutor off", u"Paul"_s, 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramState state;
        state.pupil_name = c.pupil;
        state.instructions_open = c.instructions_open;
        state.advice_suppressed = c.advice_suppressed;
        EXPECT_EQ(advice_due(state, strings, c.text_visible, c.tutor_checked), c.due);
    }

    // Advice numbers and launch numbers agree up to 12 and then differ by two: 13 launches 15 and
    // 14 launches 16. The 0 that means no advice must stay 0.
    const std::pair<int, int> numbers[] = {{0, 0}, {1, 1}, {12, 12}, {13, 15}, {14, 16}};
    for (const auto& [advised, launched] : numbers)
        EXPECT_EQ(exercise_for_advice(advised), launched) << advised;
}

// The prompter records messages instead of showing them. It and the state live through a whole
// test, so a test that loops over cases has to clear or refill them for each case.
class TextPipeline : public ::testing::Test {
protected:
    TextPipeline() { state.program_dir = dir.path(); }

    const InterfaceStrings strings = fill_interface_strings();
    const TempProgramDir dir;
    ScriptedPrompter prompter;
    ProgramState state;
};

TEST_F(TextPipeline, ReadingShowsTheMessageOfTheFileFound)
{
    const QByteArray sentence = "Le chat dort. ";
    struct Case {
        const char* what;
        QString name;
        qsizetype bytes; // -1: no file
        bool read;
        QString message;
    };
    // The rows sit on both sides of each limit. From 1 to 99 bytes a text is read but announced as
    // short, from 100 to 1700 it is read silently, and from 1701 it is refused. An empty file is
    // refused with the short text message, and a missing intro.txt is the one failure without a
    // message.
    const Case cases[] = {
        {"99 bytes", u"court.txt"_s, 99, true, strings[Str::texte_tres_court]},
        {"100 bytes", u"juste.txt"_s, 100, true, {}},
        {"1700 bytes", u"plein.txt"_s, 1700, true, {}},
        {"1701 bytes", u"long.txt"_s, 1701, false, strings[Str::texte_trop_long]},
        {"empty file", u"vide.txt"_s, 0, false, strings[Str::texte_tres_court]},
        {"missing text", u"absent.txt"_s, -1, false,
            u"Erreur lors d'une tentative d'ouverture de fichier."_s},
        {"missing start text", u"intro.txt"_s, -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes >= 0) {
            // The sentence has 14 bytes, so for 99 bytes it is repeated to 112 and then cut. It is
            // plain ASCII, one character per byte, which lets the character count below be
            // compared with the file size.
            QByteArray bytes;
            while (bytes.size() < c.bytes)
                bytes += sentence;
            dir.write(c.name, bytes.left(c.bytes));
        }
        prompter.clear();
        // A previous text must not survive a refusal: the size check expects 0 then, not the
        // length of this word.
        state.text_content = u"précédent"_s;
        EXPECT_EQ(read_current_text(dir.file(c.name), state, strings, prompter), c.read);
        EXPECT_EQ(state.text_content.size(), c.read ? c.bytes : 0);
        EXPECT_EQ(prompter.texts(), c.message.isEmpty() ? QStringList() : QStringList {c.message});
    }
}

TEST_F(TextPipeline, AnAcceptedTextIsNormalisedForDisplayAndKeptAsRead)
{
    // Needs three repairs for display: a space after the comma, one space in place of two, and a
    // space before the line break. The stored text must keep its original form.
    state.text_content = u"Oui,non.  Il dort.\r\nFin."_s;
    const TextChange change = make_text_current({}, state, strings, prompter);
    EXPECT_TRUE(change.accepted);
    EXPECT_EQ(text(change.display_text), "Oui, non. Il dort. \r\nFin.");
    EXPECT_EQ(text(state.text_content), "Oui,non.  Il dort.\r\nFin.");
    EXPECT_EQ(state.sentence_count, 3);
    EXPECT_EQ(state.tokens.value(0), u"Oui"_s);
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// A refusal is undone by feeding the previous display text back in: it becomes text_content again
// and the tokens and counts must match it. The caller has to pass that text as the first argument,
// as the state already holds the new one.
TEST_F(TextPipeline, ARefusedTextBringsBackThePreviousTextWithItsCounts)
{
    state.text_content = u"Le chat dort sur le mur. Il rêve de souris."_s;
    const TextChange first = make_text_current({}, state, strings, prompter);
    ASSERT_TRUE(first.accepted);
    // A full copy, taken before the refusals, to compare every count with. Both cases must end in
    // this same state, so the second does not depend on the first.
    const ProgramState before = state;

    struct Case {
        QString text;
        QString message;
    };
    const Case cases[] = {
        {u"un texte sans aucun signe"_s, strings[Str::ponctuation_absente]},
        {u"A."_s, strings[Str::texte_incorrect]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.text));
        prompter.clear();
        state.text_content = c.text;
        const TextChange change = make_text_current(first.display_text, state, strings, prompter);
        EXPECT_FALSE(change.accepted);
        EXPECT_EQ(prompter.texts(), QStringList {c.message});
        EXPECT_EQ(text(change.display_text), text(first.display_text));
        EXPECT_EQ(text(state.text_content), text(first.display_text));
        EXPECT_EQ(state.tokens.tokens(), before.tokens.tokens());
        EXPECT_EQ(state.tokens.first_word_index(), before.tokens.first_word_index());
        EXPECT_EQ(state.sentence_count, before.sentence_count);
        EXPECT_EQ(state.word_count, before.word_count);
        EXPECT_EQ(state.distinct_word_count, before.distinct_word_count);
        EXPECT_EQ(state.readability, before.readability);
    }
}

// With an empty previous text there is nothing to bring back, so the refused text must be dropped
// as well and the counts must be 0.
TEST_F(TextPipeline, ARefusedFirstTextLeavesNoText)
{
    state.text_content = u"pas de ponctuation"_s;
    const TextChange change = make_text_current({}, state, strings, prompter);
    EXPECT_FALSE(change.accepted);
    EXPECT_TRUE(change.display_text.isEmpty());
    EXPECT_TRUE(state.text_content.isEmpty());
    EXPECT_EQ(state.tokens.count(), 0);
    EXPECT_EQ(state.sentence_count, 0);
}

TEST(TextDisplay, FontSizeCountsTheStoredLineBreaks)
{
    const QString line = QString(98, u'a') + u"\r\n"_s; // 100 characters with CR LF
    // The limit is 600 stored characters: six lines of 100 give the smaller font, one character
    // fewer the larger. Counting each CR LF as one would make 594 of the full text and wrongly
    // keep size 14.
    EXPECT_EQ(display_font_size(line.repeated(6).left(599)), 14);
    EXPECT_EQ(display_font_size(line.repeated(6)), 12);
    EXPECT_EQ(display_font_size({}), 14);
    // Each kind of line break becomes a single LF, so the form on screen can be shorter than the
    // stored text that sets the font size.
    EXPECT_EQ(text(display_form(u"a\r\nb\rc\nd"_s)), "a\nb\nc\nd");
}

} // namespace
} // namespace dorvel
