// A full disk while a pupil is added or names themselves: the append that is cut short is
// undone before the message, so the message that nothing changed is true and the name is
// not taken by a torn record.
#include "pupils/group_file.h"
#include "pupils/progression_record.h"
#include "pupils/result_slots.h"
#include "pupils/tests/pupil_session_fixture.h"

#include "testsupport/planted_files.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

std::string text(const QString& s)
{
    return s.toStdString();
}

class FullDisk : public test::PupilSessionFixture, public ::testing::Test {
protected:
    FullDisk() { write_group({new_pupil_record(u"Anne"_s), new_pupil_record(u"Léa"_s)}); }
    GroupFile group() const { return GroupFile(dir.file(group_file), retry); }
    // Room for 48 bytes of one more record: the disk fills half-way through it.
    qint64 room_for_part_of_a_record() const { return dir.read(group_file).size() + 48; }
};

TEST_F(FullDisk, AnAppendCutShortLeavesTheGroupAsItWas)
{
    struct Case {
        const char* label;
        QByteArray tail; // what the file holds after its whole records
        std::function<GroupOutcome(GroupFile&)> append;
    };
    const PupilRecord zoe = new_pupil_record(u"Zoé"_s);
    const Case cases[] = {
        {"Append", {}, [&](GroupFile& g) { return g.append(zoe); }},
        {"SaveOfAPupilWhoNamedThemselves", {}, [&](GroupFile& g) { return g.update(zoe, true); }},
        {"AppendAfterACutShortRecord", QByteArray("Bruno", 5),
            [&](GroupFile& g) { return g.append(zoe); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        write_group({new_pupil_record(u"Anne"_s), new_pupil_record(u"Léa"_s)});
        dir.write(group_file, dir.read(group_file) + c.tail);
        const QByteArray before = dir.read(group_file);
        GroupFile g = group();
        {
            const test::FileSizeLimit full(room_for_part_of_a_record());
            EXPECT_EQ(c.append(g), GroupOutcome::file_error);
        }
        EXPECT_EQ(dir.read(group_file), before) << "no torn record is left";
        EXPECT_FALSE(g.name_exists(u"Zoé"_s));
        // With room again, the same pupil goes in.
        EXPECT_EQ(c.append(g), GroupOutcome::done);
        EXPECT_TRUE(g.name_exists(u"Zoé"_s));
    }
}

TEST_F(FullDisk, AddingAPupilSaysNothingChangedAndTheNameCanBeAddedLater)
{
    PupilSession s = session();
    PupilPrompts p = prompts();
    const QByteArray before = dir.read(group_file);
    prompter.script.type(u"Zoé"_s);
    {
        const test::FileSizeLimit full(room_for_part_of_a_record());
        EXPECT_EQ(add_pupil(s, texts, p).outcome, ListChange::failed);
    }
    EXPECT_EQ(text(prompter.script.last_text()),
        "Le fichier du groupe ne peut pas être écrit : rien n'a été changé.");
    EXPECT_EQ(dir.read(group_file), before);
    EXPECT_EQ(pupil_count, 2);

    prompter.script.type(u"Zoé"_s);
    EXPECT_EQ(add_pupil(s, texts, p).outcome, ListChange::done);
    EXPECT_EQ(text(prompter.script.last_text()), "nom de l'élève:") << "not \"déjà enregistré\"";
    EXPECT_EQ(pupil_count, 3);
}

TEST_F(FullDisk, APupilWhoNamesThemselvesKeepsTheResultsAndTheName)
{
    fold_slot_score(pupil, ResultSlot::cloze, 9);
    pupil.efficiency = 120;
    results_dirty = 1;
    const QByteArray before = dir.read(group_file);
    prompter.script.answer(Answer::Yes);
    prompter.script.type(u"Zoé"_s);
    {
        PupilSession s = session();
        PupilPrompts p = prompts();
        const test::FileSizeLimit full(room_for_part_of_a_record());
        EXPECT_EQ(save_results(s, texts, p), SaveOutcome::failed);
    }
    EXPECT_EQ(text(prompter.script.last_text()), text(texts.group_unwritable));
    EXPECT_EQ(dir.read(group_file), before);
    EXPECT_EQ(results_dirty, 1);

    // The next save point offers the results again, and the same name is free.
    prompter.script.answer(Answer::Yes);
    prompter.script.type(u"Zoé"_s);
    PupilSession s = session();
    PupilPrompts p = prompts();
    EXPECT_EQ(save_results(s, texts, p), SaveOutcome::saved);
    EXPECT_EQ(text(stored().value(2).name), "Zoé                 ");
    EXPECT_EQ(stored().value(2).averages[0], 9);
}

TEST_F(FullDisk, AProgressionPointCutShortIsNotLeftBehind)
{
    const QString path = progression_file_path(program_dir, group_file);
    dir.write(
        u"cm1.pro"_s, encode_progression_record(progression_point(u"Anne"_s, 40, group_file)));
    const QByteArray before = dir.read(u"cm1.pro"_s);
    {
        const test::FileSizeLimit full(before.size() + 10);
        EXPECT_EQ(append_progression_point(path, progression_point(u"Léa"_s, 50, group_file)),
            GroupOutcome::file_error);
    }
    EXPECT_EQ(dir.read(u"cm1.pro"_s), before);
}

} // namespace
} // namespace dorvel
