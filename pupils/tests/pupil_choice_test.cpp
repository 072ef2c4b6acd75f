// Choosing, adding, deleting and printing pupils, and saving the current pupil's results.
#include "pupils/progression_record.h"
#include "pupils/pupil_choice.h"
#include "pupils/result_slots.h"
#include "pupils/tests/fixtures/flag_station.h"
#include "pupils/tests/pupil_session_fixture.h"
#include "testsupport/forked_station.h"

#include "platform/recording_printer.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Runs a pupil's session against real files in a temporary folder: choosing a pupil takes a flag
// file and loads the record, saving writes the group file and the progression file, and opening
// the list lets the pupil go. The session's state lives in the fixture's members; the helpers
// build a new PupilSession over them for a call, and the tests then read the members and the
// files. Answers, names and codes are scripted before the call that will ask for them, and the
// messages shown are compared in order. Other stations are played by helpers that hold a flag or a
// file lock.
std::string text(const QString& s)
{
    return s.toStdString();
}

// Joining with a bar lets a test compare a whole run of messages, and their order, as one string.
std::string text(const QStringList& list)
{
    return list.join(u" | "_s).toStdString();
}

// The cloze slot gets a count and an average so that a record read back differs from a new one in
// more than its three main figures.
PupilRecord pupil_with(const QString& name, std::int32_t efficiency)
{
    PupilRecord r = new_pupil_record(name);
    r.speed = 12000;
    r.comprehension = 80;
    r.efficiency = efficiency;
    count_of(r, ResultSlot::cloze) = 2;
    average_of(r, ResultSlot::cloze) = 6;
    return r;
}

TEST(PupilCode, SumOfTheCodesOfNameGroupAndSiteNumber)
{
    // First case in full: 898 + 611 + 81 - 65 + 69 = 1594. The padded name gives the same code,
    // because a short name is filled up to 20 characters before summing. "École" shows which
    // letter of the site name is added: the last one, since "ECOLE" begins and ends with the same
    // letter and could not tell.
    const struct {
        QString name;
        QString group;
        std::int32_t site_number;
        QString site_name;
        std::int32_t code;
    } cases[] = {
        // "Anne" + 16 spaces: 65+110+110+101+16x32 = 898; "cm1.lec": 611; " 1": 81;
        // minus "A" 65, plus "E" 69 = 1594.
        {u"Anne"_s, u"cm1.lec"_s, 1, u"ECOLE"_s, 1594},
        {u"Anne                "_s, u"cm1.lec"_s, 1, u"ECOLE"_s, 1594},
        // "Léa" (76+233+97) + 17 spaces = 950; 611; "-3": 96; minus "L" 76, plus "e" 101.
        {u"Léa"_s, u"cm1.lec"_s, -3, u"École"_s, 1682},
        // The site number counts as text: 12 gives " 12", 32+49+50.
        {u"Anne"_s, u"cm1.lec"_s, 12, u"ECOLE"_s, 1594 - 81 + 131},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.name));
        EXPECT_EQ(pupil_code(c.name, c.group, c.site_number, c.site_name), c.code);
    }
}

TEST(TypedPupilName, NamesThatCannotBeStoredSafelyAreRefused)
{
    // Outer spaces are dropped before the checks, so " nouveau  " is still reserved and " +33"
    // still starts with a plus. The reserved name is compared with its letter case: "Nouveau" is
    // allowed. One dot is allowed but two in a row are not, as in a path to a parent folder. A
    // hyphen is refused at the start, where a spreadsheet would take it for a formula, but not
    // inside "Jean-François".
    const struct {
        QString typed;
        NameCheck check;
    } cases[] = {
        {u"Anne"_s, NameCheck::ok},
        {u"Jean-François Dupont"_s, NameCheck::ok},
        {u"Nouveau"_s, NameCheck::ok},
        {u"a.b"_s, NameCheck::ok},
        {u""_s, NameCheck::empty},
        {u"   "_s, NameCheck::empty},
        {u"nouveau"_s, NameCheck::reserved},
        {u" nouveau  "_s, NameCheck::reserved},
        {u"../x"_s, NameCheck::unsafe},
        {u"a..b"_s, NameCheck::unsafe},
        {u"a/b"_s, NameCheck::unsafe},
        {u"a\\b"_s, NameCheck::unsafe},
        {u"a:b"_s, NameCheck::unsafe},
        {u"a*"_s, NameCheck::unsafe},
        {u"a?"_s, NameCheck::unsafe},
        {u"a\"b"_s, NameCheck::unsafe},
        {u"<a>"_s, NameCheck::unsafe},
        {u"a|b"_s, NameCheck::unsafe},
        {u"a\tb"_s, NameCheck::unsafe},
        {u"a"_s + QChar(0x81), NameCheck::unsafe},
        {u"=1+1"_s, NameCheck::unsafe},
        {u" +33"_s, NameCheck::unsafe},
        {u"-x"_s, NameCheck::unsafe},
        {u"@home"_s, NameCheck::unsafe},
        {u"Ānne"_s, NameCheck::unencodable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.typed));
        EXPECT_EQ(check_typed_pupil_name(c.typed, u"nouveau"_s), c.check);
    }
}

TEST(TypedPupilCode, OnlyANumberCounts)
{
    EXPECT_EQ(typed_number(u"1594"_s), 1594);
    EXPECT_EQ(typed_number(u" 1594 "_s), 1594);
    EXPECT_EQ(typed_number(u"-3"_s), -3);
    // One wrong character refuses the whole text; the leading 15 is not used. Empty text gives no
    // number rather than 0, so it cannot match a code by accident.
    EXPECT_EQ(typed_number(u"15a"_s), std::nullopt);
    EXPECT_EQ(typed_number(u""_s), std::nullopt);
}

class PupilChoiceTest : public ::testing::Test, public test::PupilSessionFixture {
protected:
    PupilChoiceTest()
    {
        // The order matters to the tests below: Anne is record 1 and Léa record 2.
        write_group({pupil_with(u"Anne"_s, 120), pupil_with(u"Léa"_s, 0)});
        pupil_count = 2;
    }

    // The session is local, but what choosing changes shows in the fixture's members afterwards,
    // where the tests look.
    ChooseOutcome choose(const QString& name)
    {
        PupilSession s = session();
        return choose_pupil(s, texts, prompter, name);
    }
    // Gives back the outcome alone; whether results_dirty, the flag and the files agree with it is
    // for the test to check.
    SaveOutcome save()
    {
        PupilSession s = session();
        PupilPrompts p = prompts();
        return save_results(s, texts, p);
    }
    QList<ProgressionPoint> progression() const
    {
        const QByteArray bytes = dir.read(u"cm1.pro"_s);
        QList<ProgressionPoint> points;
        // The loop condition leaves out an incomplete record at the end, so the list holds
        // complete points.
        for (qsizetype at = 0; at + progression_record_size <= bytes.size();
             at += progression_record_size)
            points.append(decode_progression_record(bytes.mid(at, progression_record_size)));
        return points;
    }
    // Anne chosen, with a new cloze score in memory.
    void anne_worked()
    {
        // A failed ASSERT leaves this helper only, and the calling test goes on; the failure is
        // still reported.
        ASSERT_EQ(choose(u"Anne"_s), ChooseOutcome::chosen);
        fold_slot_score(pupil, ResultSlot::cloze, 9);
        pupil.efficiency = 130;
        // Without this mark there is nothing to save, and saving would not ask its question.
        results_dirty = true;
        // Clears what choosing left in the script, so the tests see the messages of the save
        // alone.
        prompter.script.clear();
    }
};

TEST_F(PupilChoiceTest, ChoosingTakesTheFlagLoadsTheRecordAndFoldsTheReadability)
{
    // The name arrives padded to 20 characters, as the pupil list hands it out; other tests pass
    // it bare, and both find the record.
    EXPECT_EQ(choose(u"Anne                "_s), ChooseOutcome::chosen);
    // The record in memory is not quite the stored one: choosing folds in the session's
    // readability result, so the expected record gets the same fold.
    PupilRecord expected = pupil_with(u"Anne"_s, 120);
    fold_readability(expected, 42, ReadabilityTest::on_average);
    EXPECT_EQ(pupil, expected);
    EXPECT_EQ(text(pupil_name), "Anne                ");
    // Record numbers count from 1.
    EXPECT_EQ(pupil_record_no, 1);
    EXPECT_EQ(exercises_done, 2);
    EXPECT_FALSE(advice_suppressed);
    ASSERT_TRUE(held_flag);
    EXPECT_TRUE(flag_is_held(flag_path(u"Anne"_s)));
    // The readability fold changes the record but does not count as results to save.
    EXPECT_FALSE(results_dirty);
    EXPECT_TRUE(prompter.script.messages().isEmpty());
}

TEST_F(PupilChoiceTest, APupilAtWorkElsewhereIsRefusedAndTheSessionStaysNew)
{
    // The other station takes the flag first, so the refusal comes from the flag and not from the
    // group file, where Léa is listed.
    test::FlagStation other(program_dir, u"Léa"_s, group_file);
    ASSERT_TRUE(other.holds());
    const PupilRecord before = pupil;
    EXPECT_EQ(choose(u"Léa"_s), ChooseOutcome::in_use);
    EXPECT_EQ(text(prompter.script.texts()), "Cet élève est entrain de travailler! \r");
    EXPECT_EQ(text(pupil_name), "nouveau");
    // A refusal must leave the current record as it was, because the session goes on with it.
    EXPECT_EQ(pupil, before);
    EXPECT_FALSE(held_flag);

    // Killing the station leaves its flag file behind with nobody holding it. What refuses a pupil
    // is a held flag, not the mere presence of the file.
    other.kill();
    EXPECT_EQ(choose(u"Léa"_s), ChooseOutcome::chosen) << "a stale flag is taken over";
    EXPECT_TRUE(flag_is_held(flag_path(u"Léa"_s)));
}

TEST_F(PupilChoiceTest, ANameDeletedAtAnotherStationIsNotChosenAndLeavesNoFlag)
{
    // Zoé is not in the group file, as if deleted after the list was shown.
    EXPECT_EQ(choose(u"Zoé"_s), ChooseOutcome::vanished);
    EXPECT_EQ(text(pupil_name), "nouveau");
    EXPECT_FALSE(held_flag);
    // No flag file may stay on disk for a name that turned out to be gone.
    EXPECT_TRUE(flags_on_disk().isEmpty()) << text(flags_on_disk());
    EXPECT_EQ(text(prompter.script.last_text()),
        "Cet élève n'est plus dans le groupe (il a été supprimé à un autre poste).");
}

TEST_F(PupilChoiceTest, NoClearsTheResultsWritesNothingAndReleasesTheFlag)
{
    anne_worked();
    // The raw bytes are kept for the comparison, so a change anywhere in the file would show, even
    // one that decoding hides.
    const QByteArray before = dir.read(group_file);
    prompter.script.answer(Answer::No);
    EXPECT_EQ(save(), SaveOutcome::declined);
    ASSERT_EQ(prompter.script.messages().size(), 1);
    const Message& question = prompter.script.messages().first();
    EXPECT_EQ(text(question.text), "Anne                \n\rVeux-tu enregistrer tes résultats ?");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    // Declining is final: the results are no longer waiting to be saved, and a later command will
    // not ask about them again.
    EXPECT_FALSE(results_dirty);
    EXPECT_EQ(dir.read(group_file), before);
    EXPECT_FALSE(held_flag);
    // The flag file is deleted as well as let go, so nothing is left for another station to find.
    EXPECT_FALSE(QFile::exists(flag_path(u"Anne"_s)));
    EXPECT_TRUE(progression().isEmpty());
}

TEST_F(PupilChoiceTest, YesWritesTheRecordAppendsAPointAndOnlyThenLetsThePupilGo)
{
    anne_worked();
    // Copied before saving, because the session's record belongs to the save from then on.
    const PupilRecord worked = pupil;
    QStringList seen;
    // Runs while a message is on show, which makes the order of steps visible. At the question
    // nothing is written and Anne is still refused elsewhere; at the confirmation the record is on
    // disk and the flag is free. Letting go before writing would allow another station to load the
    // old record.
    prompter.on_message = [&](const Message&) {
        // Another station tries to take Anne while each message shows.
        const bool written = stored().value(0) == worked;
        // This station lives for one call only, so a flag it gets at one message is given up
        // before the save goes on.
        test::FlagStation other(program_dir, u"Anne"_s, group_file);
        seen.append((written ? u"written, "_s : u"not written, "_s)
            + (other.holds() ? u"taken"_s : u"refused"_s));
    };
    prompter.script.answer(Answer::Yes);
    EXPECT_EQ(save(), SaveOutcome::saved);

    EXPECT_EQ(text(prompter.script.texts()),
        "Anne                \n\rVeux-tu enregistrer tes résultats ? | "
        "Tes résultats sont enregistrés!");
    EXPECT_EQ(text(seen), "not written, refused | written, taken");
    // Léa's record must come through unchanged: the save replaces Anne's place in the file and
    // nothing else.
    EXPECT_EQ(stored(), (QList<PupilRecord> {worked, pupil_with(u"Léa"_s, 0)}));
    EXPECT_EQ(
        progression(), (QList<ProgressionPoint> {progression_point(u"Anne"_s, 130, u"cm1.lec"_s)}));
    EXPECT_FALSE(results_dirty);
    EXPECT_FALSE(held_flag);
    EXPECT_EQ(writing_notes, (QList<bool> {true, false}));
}

TEST_F(PupilChoiceTest, AZeroEfficiencyAddsNoProgressionPoint)
{
    anne_worked();
    // Set after anne_worked, which gives 130. The record is still saved; just the progression
    // point is left out.
    pupil.efficiency = 0;
    prompter.script.answer(Answer::Yes);
    EXPECT_EQ(save(), SaveOutcome::saved);
    EXPECT_TRUE(progression().isEmpty());
}

TEST_F(PupilChoiceTest, ANewPupilNamesThemselvesUntilTheNameCanBeStored)
{
    // No pupil is chosen here, so the session is still "nouveau" and saving has to ask for a name.
    pupil.efficiency = 90;
    results_dirty = true;
    prompter.script.answer(Answer::Yes);
    prompter.script.type(u"Anne"_s);   // already in the group
    prompter.script.type(u"../Zoé"_s); // not a name that can be stored
    prompter.script.type(u"Zoé Martin-Dubois de la Fontaine"_s);
    EXPECT_EQ(save(), SaveOutcome::saved);

    // A refused name brings its reason and then the name question again. The yes or no question is
    // asked once, however many names are tried.
    EXPECT_EQ(text(prompter.script.texts()),
        "nouveau\n\rVeux-tu enregistrer tes résultats ? | nom de l'élève: | "
        "ce nom est déjà enregistré ! | nom de l'élève: | "
            + text(texts.name_unsafe) + " | nom de l'élève: | Tes résultats sont enregistrés!");
    const QList<PupilRecord> records = stored();
    ASSERT_EQ(records.size(), 3);
    // The typed name is cut to 20 characters: "Zoé " is 4, "Martin-Dubois" 13 more, " de" the last
    // 3. The session, the group file and the progression point must all carry this cut name, or
    // the pupil's points would not be found again.
    EXPECT_EQ(text(records[2].name), "Zoé Martin-Dubois de");
    EXPECT_EQ(records[2].efficiency, 90);
    EXPECT_EQ(text(pupil_name), "Zoé Martin-Dubois de");
    EXPECT_EQ(pupil_record_no, 3);
    EXPECT_EQ(progression().value(0).pupil_name, records[2].name);
}

TEST_F(PupilChoiceTest, AnEmptyNameSavesNothingAndKeepsTheResultsForTheNextTime)
{
    // A number that no record here has, so that any change to it would show.
    pupil_record_no = 7;
    // Three ways of giving no name: empty text, spaces alone, and a question closed without an
    // answer.
    for (const std::optional<QString>& answer : {std::optional<QString>(u""_s),
             std::optional<QString>(u"   "_s), std::optional<QString>()}) {
        // Set again in each round, so a round does not depend on what the one before left.
        results_dirty = true;
        prompter.script.answer(Answer::Yes);
        prompter.script.type(answer);
        EXPECT_EQ(save(), SaveOutcome::unnamed);
        EXPECT_TRUE(results_dirty);
        EXPECT_EQ(pupil_record_no, 7);
        EXPECT_EQ(stored().size(), 2);
        EXPECT_EQ(text(pupil_name), "nouveau");
    }

    // The command that asked for the save does not go on: the list does not open.
    prompter.script.answer(Answer::Yes);
    prompter.script.type(u""_s);
    PupilSession s = session();
    PupilPrompts p = prompts();
    // No value means the list stays shut. Opening it resets the session to a new pupil, which
    // would lose the results still waiting.
    EXPECT_EQ(open_pupil_list(s, texts, p), std::nullopt);
    EXPECT_TRUE(results_dirty);
}

TEST_F(PupilChoiceTest, ProtectedSavingGivesThreeTriesAtThePupilCode)
{
    results_saving_protected = 1;
    anne_worked();
    const QByteArray before = dir.read(group_file);
    prompter.script.answer(Answer::Yes);
    // A wrong number, a text that is no number and an empty answer each use up one try.
    typed_codes = {u"1"_s, u"abc"_s, u""_s};
    EXPECT_EQ(save(), SaveOutcome::code_refused);
    EXPECT_EQ(text(prompter.script.texts()),
        "Anne                \n\rVeux-tu enregistrer tes résultats ? | "
        "Code incorrect! Encore  2 essai(s) | Code incorrect! Encore  1 essai(s) | "
        "Code incorrect! Encore  0 essai(s)");
    EXPECT_EQ(text(captions), "Code élève:  | Code élève:  | Code élève: ");
    // After the third wrong code nothing is written and the pupil is let go.
    EXPECT_EQ(dir.read(group_file), before);
    EXPECT_FALSE(held_flag);
    // Running out of tries ends the save for good, so the command that asked for it carries on,
    // unlike after a failed write.
    EXPECT_TRUE(command_may_go_on(SaveOutcome::code_refused));

    // The right code on the second try saves.
    anne_worked();
    const PupilRecord worked = pupil;
    prompter.script.answer(Answer::Yes);
    // 1594 is Anne's code from the PupilCode test, for the same group and site. The spaces typed
    // around it do not matter.
    typed_codes = {u"0"_s, u" 1594 "_s};
    EXPECT_EQ(save(), SaveOutcome::saved);
    EXPECT_EQ(stored().value(0), worked);
}

TEST_F(PupilChoiceTest, AProtectedNewPupilIsToldTheirCodeBeforeTypingIt)
{
    results_saving_protected = 1;
    results_dirty = true;
    prompter.script.answer(Answer::Yes);
    prompter.script.type(u"Zoé"_s);
    // Computed from the bare name; the stored, padded name gives the same code.
    const std::int32_t code = pupil_code(u"Zoé"_s, group_file, site_number, site_name);
    typed_codes = {QString::number(code)};
    EXPECT_EQ(save(), SaveOutcome::saved);
    // The code depends on the name, so it can be shown only once the name is accepted, and it must
    // come before the question that asks for it.
    EXPECT_EQ(text(prompter.script.texts()),
        "nouveau\n\rVeux-tu enregistrer tes résultats ? | nom de l'élève: | Code élève:  "
            + std::to_string(code) + " | Tes résultats sont enregistrés!");
    EXPECT_EQ(stored().size(), 3);
}

TEST_F(PupilChoiceTest, AWriteThatFailsKeepsTheResultsAndThePupil)
{
    anne_worked();
    const PupilRecord worked = pupil;
    {
        // The lock lasts until the end of this block; the save after it finds the group file free.
        test::LockHolder other(dir.file(group_file));
        ASSERT_TRUE(other.held());
        prompter.script.answer(Answer::Yes);
        EXPECT_EQ(save(), SaveOutcome::failed);
    }
    EXPECT_EQ(text(prompter.script.texts()),
        "Anne                \n\rVeux-tu enregistrer tes résultats ? | " + text(texts.group_busy));
    // The busy message is a warning, and it comes last: no message may claim that the results were
    // saved.
    EXPECT_EQ(prompter.script.messages().last().icon, Icon::Exclamation);
    EXPECT_TRUE(results_dirty);
    EXPECT_EQ(pupil, worked);
    EXPECT_EQ(text(pupil_name), "Anne                ");
    EXPECT_TRUE(progression().isEmpty());
    // Letting the flag go here would open the pupil to another station while unsaved results are
    // still in memory.
    ASSERT_TRUE(held_flag) << "the pupil goes on working and stays held";
    EXPECT_TRUE(flag_is_held(flag_path(u"Anne"_s)));
    // The command must stop, because going on could replace the record that still waits to be
    // saved.
    EXPECT_FALSE(command_may_go_on(SaveOutcome::failed));

    // Once the group is free the same results are saved.
    prompter.script.clear();
    // Saying yes again is enough: the results and the pupil were kept, so nothing has to be chosen
    // or worked again.
    prompter.script.answer(Answer::Yes);
    EXPECT_EQ(save(), SaveOutcome::saved);
    EXPECT_EQ(stored().value(0), worked);
}

TEST_F(PupilChoiceTest, AGroupFileThatCannotBeWrittenKeepsTheResults)
{
    anne_worked();
    // A folder under the group file's name makes the write fail for a reason other than a lock,
    // which calls for a different message from the busy one.
    QFile::remove(dir.file(group_file));
    QDir(dir.path()).mkdir(group_file);
    prompter.script.answer(Answer::Yes);
    EXPECT_EQ(save(), SaveOutcome::failed);
    EXPECT_EQ(text(prompter.script.last_text()), text(texts.group_unwritable));
    // As with a busy group, the results stay marked as unsaved so that they can be tried again.
    EXPECT_TRUE(results_dirty);
}

TEST_F(PupilChoiceTest, ANewPupilNamedWhileTheGroupIsBusyIsAskedTheNameAgainNextTime)
{
    results_dirty = true;
    // Held until the end of the test, so the group stays busy through the whole save.
    test::LockHolder other(dir.file(group_file));
    prompter.script.answer(Answer::Yes);
    prompter.script.type(u"Zoé"_s);
    EXPECT_EQ(save(), SaveOutcome::failed);
    // Both the session's name and the one inside the record must go back. If "Zoé" stayed, the
    // next save would treat the pupil as one already stored, though no such record was written.
    EXPECT_EQ(text(pupil_name), "nouveau");
    EXPECT_EQ(text(pupil.name.trimmed()), "nouveau");
}

TEST_F(PupilChoiceTest, OpeningTheListLetsThePupilGoAndListsTheGroup)
{
    ASSERT_EQ(choose(u"Léa"_s), ChooseOutcome::chosen);
    // A value other than the one choosing gave, so the reset to 0 below can be seen.
    exercises_done = 5;
    PupilSession s = session();
    PupilPrompts p = prompts();
    const std::optional<QStringList> names = open_pupil_list(s, texts, p);
    ASSERT_TRUE(names);
    // Names come padded to 20 characters and in file order.
    EXPECT_EQ(text(*names), "Anne                 | Léa                 ");
    EXPECT_EQ(pupil_count, 2);
    EXPECT_EQ(text(pupil_name), "nouveau");
    // The whole record is compared, so no figure of the pupil who left may remain for the next
    // one.
    EXPECT_EQ(pupil, new_pupil_record(u"nouveau"_s));
    EXPECT_EQ(exercises_done, 0);
    EXPECT_FALSE(held_flag);
    EXPECT_TRUE(flags_on_disk().isEmpty());
    EXPECT_TRUE(prompter.script.messages().isEmpty()) << "nothing to save, nothing asked";
}

// The largest group a file may hold (one more record is refused unread) is counted whole.
TEST_F(PupilChoiceTest, AGroupAsLargeAsAGroupFileMayBeIsCountedTrue)
{
    QByteArray group;
    // Every record gets a different name, and the file ends exactly at the limit, the largest size
    // that must still be read.
    for (int i = 0; i < max_group_records; ++i)
        group += encode_pupil_record(new_pupil_record(u"Eleve %1"_s.arg(i)));
    dir.write(group_file, group);
    PupilSession s = session();
    PupilPrompts p = prompts();
    const std::optional<QStringList> names = open_pupil_list(s, texts, p);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->size(), max_group_records);
    EXPECT_EQ(pupil_count, max_group_records);
}

class PupilListTest : public PupilChoiceTest {
protected:
    // Runs on the same members as choose and save, so a test can check that adding leaves the
    // current pupil alone.
    AddedPupil add()
    {
        PupilSession s = session();
        PupilPrompts p = prompts();
        return add_pupil(s, texts, p);
    }
    // group_after is optional: tests that do not look at the group afterwards pass nothing, and
    // the deletion must work without it.
    ListChange remove(const QString& name, std::optional<GroupRecords>* group_after = nullptr)
    {
        PupilSession s = session();
        PupilPrompts p = prompts();
        return delete_pupil(s, texts, p, name, group_after);
    }
};

TEST_F(PupilListTest, AddingAppendsAnEmptyRecordAndLeavesTheCurrentRecordAlone)
{
    // The record in memory has the name "nouveau" and results of its own, the case in which adding
    // a pupil could mix up the two records.
    pupil = pupil_with(u"nouveau"_s, 77); // results of a pupil who has not named themselves
    const PupilRecord in_memory = pupil;
    prompter.script.type(u"Zoé Martin-Dubois de la Fontaine"_s);
    const AddedPupil added = add();
    EXPECT_EQ(added.outcome, ListChange::done);
    EXPECT_EQ(text(added.name), "Zoé Martin-Dubois de");
    // The stored record is an empty one under the cut name; the 77 in memory must not get into it.
    EXPECT_EQ(stored().value(2), new_pupil_record(u"Zoé Martin-Dubois de"_s));
    EXPECT_EQ(pupil, in_memory);
    EXPECT_EQ(text(pupil_name), "nouveau");
    EXPECT_EQ(pupil_count, 3);
    EXPECT_EQ(text(prompter.script.texts()), "nom de l'élève:");
}

TEST_F(PupilListTest, AChangeHandsTheWindowTheGroupAsItLeftIt)
{
    // Another station added Marc, whose record a crash cut short: the group each change
    // hands back is the file as it stands after the change, read once.
    const auto names_of = [](const std::optional<GroupRecords>& group) {
        QStringList names = group ? group->names() : QStringList {u"<no group>"_s};
        for (QString& name : names)
            name = name.trimmed();
        return text(names);
    };
    // Marc's record is cut after 50 bytes. He still counts as a pupil, so Zoé must become record
    // 4.
    dir.write(group_file,
        encode_pupil_record(pupil_with(u"Anne"_s, 120))
            + encode_pupil_record(pupil_with(u"Léa"_s, 0))
            + encode_pupil_record(pupil_with(u"Marc"_s, 0)).left(50));
    prompter.script.type(u"Zoé"_s);
    const AddedPupil added = add();
    ASSERT_EQ(added.outcome, ListChange::done);
    EXPECT_EQ(names_of(added.group), "Anne | Léa | Marc | Zoé");
    ASSERT_TRUE(added.group);
    // The length in memory must equal the size on disk, which shows that the group handed back
    // includes the added record.
    EXPECT_EQ(added.group->length(), dir.read(group_file).size());
    // Record 4 decodes whole only if Marc's place was kept at full size; appended straight after
    // the 50 bytes, Zoé's record would be read shifted.
    EXPECT_EQ(added.group->decoded(4), new_pupil_record(u"Zoé"_s));
    EXPECT_EQ(pupil_count, 4);

    prompter.script.answer(Answer::Yes);
    std::optional<GroupRecords> after;
    // Deleting closes the gap: the later pupils move up one place and keep their order.
    EXPECT_EQ(remove(u"Anne                "_s, &after), ListChange::done);
    EXPECT_EQ(names_of(after), "Léa | Marc | Zoé");
    EXPECT_EQ(pupil_count, 3);

    // A name refused as taken still read the group.
    prompter.script.type(u"Marc"_s);
    const AddedPupil refused = add();
    EXPECT_EQ(refused.outcome, ListChange::refused);
    // The window can refresh its list even after a refusal, here with the three pupils left by the
    // deletion.
    EXPECT_EQ(names_of(refused.group), "Léa | Marc | Zoé");
}

TEST_F(PupilListTest, TheSameNameTwiceIsRefusedButAnotherLetterCaseIsAnotherPupil)
{
    prompter.script.type(u"Anne"_s);
    EXPECT_EQ(add().outcome, ListChange::refused);
    EXPECT_EQ(text(prompter.script.last_text()), "ce nom est déjà enregistré !");
    // Names are compared with their letter case, so "anne" is added beside "Anne".
    prompter.script.type(u"anne"_s);
    EXPECT_EQ(add().outcome, ListChange::done);
    prompter.script.type(u"nouveau"_s);
    EXPECT_EQ(add().outcome, ListChange::refused);
    EXPECT_EQ(text(prompter.script.last_text()), text(texts.name_reserved));
    prompter.script.type(u""_s);
    // An empty name counts as giving up, not as a wrong name, and the question is not asked again.
    EXPECT_EQ(add().outcome, ListChange::cancelled);
    // The two pupils from the start and "anne"; the refused and cancelled names added nothing.
    EXPECT_EQ(stored().size(), 3);
}

TEST_F(PupilListTest, WithProtectedSavingTheNewPupilsCodeIsShown)
{
    results_saving_protected = 1;
    prompter.script.type(u"Anne"_s + u"x"_s);
    EXPECT_EQ(add().outcome, ListChange::done);
    // The code is worked out from the written-out site number and name, so it must agree with the
    // one the fixture's session produces.
    EXPECT_EQ(text(prompter.script.last_text()),
        "Code élève:  " + std::to_string(pupil_code(u"Annex"_s, group_file, 1, u"ECOLE"_s)));
}

TEST_F(PupilListTest, DeletingAPupilNobodyWorksWithCreatesNoFlag)
{
    QStringList flags_at_question;
    // Looks at the flags folder while the question is on show, since a flag made for the check and
    // removed later would not be seen at the end.
    prompter.on_message = [&](const Message&) { flags_at_question = flags_on_disk(); };
    prompter.script.answer(Answer::Yes);
    EXPECT_EQ(remove(u"Anne                "_s), ListChange::done);
    // The teacher's password is asked once, and a right one brings no message: the question is the
    // only one shown.
    EXPECT_EQ(password_asked, 1);
    EXPECT_EQ(text(prompter.script.texts()),
        "Voulez-vous vraiment supprimer les résultats de:\n\rAnne                ?");
    EXPECT_EQ(prompter.script.messages().first().buttons, Buttons::YesNo);
    EXPECT_TRUE(flags_at_question.isEmpty()) << text(flags_at_question);
    EXPECT_EQ(stored(), (QList<PupilRecord> {pupil_with(u"Léa"_s, 0)}));
    EXPECT_EQ(pupil_count, 1);
    EXPECT_FALSE(flag_check_pending);
    EXPECT_FALSE(held_flag);
}

TEST_F(PupilListTest, AWrongTeacherPasswordDeletesNothing)
{
    teacher_password_right = false;
    EXPECT_EQ(remove(u"Anne"_s), ListChange::cancelled);
    // A single message shows that the deletion question is not reached after a wrong password.
    ASSERT_EQ(prompter.script.messages().size(), 1);
    EXPECT_EQ(text(prompter.script.last_text()), "Mot de passe incorrect!");
    EXPECT_EQ(prompter.script.messages().first().icon, Icon::Exclamation);
    EXPECT_EQ(stored().size(), 2);
    EXPECT_FALSE(flag_check_pending);
}

TEST_F(PupilListTest, APupilAtWorkElsewhereIsNotDeletedAndTheNextChoiceGetsAFlag)
{
    test::FlagStation other(program_dir, u"Léa"_s, group_file);
    ASSERT_TRUE(other.holds());
    EXPECT_EQ(remove(u"Léa"_s), ListChange::in_use);
    EXPECT_EQ(text(prompter.script.last_text()), "Cet élève est entrain de travailler! \r");
    EXPECT_EQ(stored().size(), 2);
    // The check must leave nothing open behind it, or the next choice could not take its own flag,
    // as Anne's does below.
    EXPECT_FALSE(flag_check_pending);
    // The other station's flag must outlive the refused deletion.
    EXPECT_TRUE(flag_is_held(flag_path(u"Léa"_s)));

    EXPECT_EQ(choose(u"Anne"_s), ChooseOutcome::chosen);
    EXPECT_TRUE(flag_is_held(flag_path(u"Anne"_s)));
}

TEST_F(PupilListTest, AStaleFlagTakenForTheCheckIsDeletedWhateverTheAnswer)
{
    // No comes first, because Léa must still be in the group when Yes deletes her.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // A flag file that no process holds, as a crashed station leaves it. The deletion takes it
        // over for its check and then has to remove it on both paths.
        dir.write(u"flags/"_s + flag_file_name(u"Léa"_s, group_file), flag_file_content());
        prompter.script.answer(answer);
        EXPECT_EQ(
            remove(u"Léa"_s), answer == Answer::Yes ? ListChange::done : ListChange::cancelled);
        EXPECT_FALSE(held_flag);
        EXPECT_EQ(flag_file_no, 0);
        EXPECT_TRUE(flags_on_disk().isEmpty()) << text(flags_on_disk());
    }
    // One pupil fewer after two rounds: the No round deleted nothing.
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(PupilListTest, APupilDeletedMeanwhileElsewhereIsSaidSo)
{
    prompter.script.answer(Answer::Yes);
    // Nobody holds a flag for Zoé, so the question is asked and answered; the missing record shows
    // only at the deletion itself.
    EXPECT_EQ(remove(u"Zoé"_s), ListChange::not_found);
    EXPECT_EQ(stored().size(), 2);
}

TEST(PupilListPrint, EachNameWithItsCodeUnderTheHeading)
{
    RecordingPrinter printer(40, 58);
    // Léa is passed before Anne and is printed first: the printout keeps the order it is given.
    print_pupil_list(printer, {u"Léa                 "_s, u"Anne                "_s}, u"cm1.lec"_s,
        1, u"ECOLE"_s, test::interface_texts());
    const QString rule(40, u'_');
    const QStringList expected
        = {u""_s, rule, u"Elèves du groupe cm1.lec> avec leur code"_s, rule, u""_s, u""_s,
            u"Léa                  ( "_s
                + QString::number(pupil_code(u"Léa"_s, u"cm1.lec"_s, 1, u"ECOLE"_s)) + u" )"_s,
            u"Anne                 ( 1594 )"_s};
    EXPECT_EQ(text(printer.record()->page_text(1)), text(expected));
    // 20 characters of name and a space put the bracket at 21, so the codes line up under one
    // another.
    EXPECT_EQ(expected[6].indexOf(u'('), 21) << "the name keeps its 20 characters";
    const QList<PrintedItem>& items = printer.items();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[1].font_size, 8);
    // The fourth item is the first name: two rules and the heading come before it, and blank rows
    // add no items.
    EXPECT_EQ(items[3].row, 6);
}

TEST(PupilListPrint, ALongListGoesOnToANewPage)
{
    RecordingPrinter printer(40, 20);
    QStringList names;
    // Two digits with a leading zero make all names 8 characters long, the length cut out of the
    // printed text below.
    for (int i = 0; i < 30; ++i)
        names.append(u"Eleve %1"_s.arg(i, 2, 10, QLatin1Char('0')));
    print_pupil_list(printer, names, u"cm1.lec"_s, 1, u"ECOLE"_s, test::interface_texts());
    QStringList printed;
    for (const PrintedItem& item : printer.items()) {
        EXPECT_LT(item.row, 20);
        // The heading begins with "Elèves", whose accent keeps it out of this test, so just the
        // pupils' lines are collected.
        if (item.text.startsWith(u"Eleve"_s))
            printed.append(item.text.left(8));
    }
    // Equal lists show that no name is lost, repeated or moved where a page ends.
    EXPECT_EQ(printed, names);
    EXPECT_GT(printer.page_count(), 1);
}

} // namespace
} // namespace dorvel
