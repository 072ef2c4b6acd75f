// The group's files in a program directory that others can write: what is planted under a
// group file's or a progression file's name is never read as pupils, written, replaced or
// waited on, and nothing outside the program directory changes.
#include "pupils/group_file.h"
#include "pupils/progression_record.h"
#include "pupils/results_view.h"
#include "pupils/tests/pupil_session_fixture.h"

#include "platform/files.h"
#include "testsupport/planted_files.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Plants links, FIFOs, folders and sparse files under names the program uses in its directory,
// then checks that reads and writes are refused. Two parameterised fixtures run over the same
// table of plants, each with a temporary program directory and a folder outside it. Separate tests
// cover hard links and files at or beyond the size limit, down to the sentence shown to the user.
// The lock policy below does not sleep, so refusals come quickly.
LockRetry no_wait()
{
    LockRetry retry;
    retry.tries = 2;
    retry.sleep = [](std::chrono::milliseconds) {};
    return retry;
}

// What is planted under a name of the group.
struct Plant {
    // Becomes the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits or underscores, as GoogleTest requires.
    const char* label;
    std::function<void(const QString& path, const test::OutsideFolder& outside)> plant;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Plant; a
// failing case then prints its label instead of raw bytes.
void PrintTo(const Plant& plant, std::ostream* os)
{
    *os << plant.label;
}

// An ordinary blocking open of the FIFO for reading would wait for a writer, so a regression there
// can show as a test that hangs rather than one that fails.
const Plant plants[] = {
    {"LinkToAFileOutside",
        [](const QString& path, const test::OutsideFolder& outside) {
            test::plant_link(path, outside.target());
        }},
    {"LinkToANameOutsideThatDoesNotExist",
        [](const QString& path, const test::OutsideFolder& outside) {
            // Opening this name for writing with creation allowed would follow the link and make
            // the file outside, though a test for the target's existence finds nothing.
            test::plant_link(path, outside.missing_target());
        }},
    {"Fifo", [](const QString& path, const test::OutsideFolder&) { test::plant_fifo(path); }},
    {"Folder", [](const QString& path, const test::OutsideFolder&) { QDir().mkpath(path); }},
};

class PlantedGroupFile : public ::testing::TestWithParam<Plant> {
protected:
    void SetUp() override { GetParam().plant(dir.file(u"cm1.lec"_s), outside); }
    GroupFile group() const { return GroupFile(dir.file(u"cm1.lec"_s), no_wait()); }

    test::TempProgramDir dir;
    test::OutsideFolder outside;
};

TEST_P(PlantedGroupFile, IsNeitherReadAsPupilsNorWrittenNorReplaced)
{
    EXPECT_EQ(count_group_records(dir.file(u"cm1.lec"_s)), -1);
    EXPECT_FALSE(group().read_all().has_value());
    EXPECT_FALSE(group().read(1).has_value());
    EXPECT_TRUE(group().list_names().isEmpty());
    EXPECT_FALSE(group().name_exists(u"Ce fichier est hors "_s));

    GroupFile writer = group();
    const PupilRecord anne = new_pupil_record(u"Anne"_s);
    EXPECT_EQ(writer.append(anne), GroupOutcome::file_error);
    EXPECT_EQ(writer.write(1, anne), GroupOutcome::file_error);
    EXPECT_EQ(writer.update(anne, true), GroupOutcome::file_error);
    // Anne is in no record, yet the answer is file_error: the refusal comes from the kind of file,
    // not from a search for the name.
    EXPECT_EQ(writer.remove_record(u"Anne"_s), GroupOutcome::file_error);

    EXPECT_TRUE(outside.unchanged());
    // Holds for the link without a target too, so files::exists has to look at the name itself,
    // and files::is_file has to be false even for a link to an ordinary file.
    EXPECT_TRUE(files::exists(dir.file(u"cm1.lec"_s))) << "the planted thing stays as it is";
    EXPECT_FALSE(files::is_file(dir.file(u"cm1.lec"_s)));
}

INSTANTIATE_TEST_SUITE_P(EveryPlant, PlantedGroupFile, ::testing::ValuesIn(plants),
    [](const ::testing::TestParamInfo<Plant>& param) { return std::string(param.param.label); });

class PlantedProgressionFile : public ::testing::TestWithParam<Plant> {
protected:
    test::TempProgramDir dir;
    test::OutsideFolder outside;
};

TEST_P(PlantedProgressionFile, GetsNoPointAndNothingOutsideChanges)
{
    GetParam().plant(dir.file(u"cm1.pro"_s), outside);
    // The path is derived from the group's name and has to come out as cm1.pro in this directory;
    // otherwise the append would miss the plant.
    EXPECT_EQ(append_progression_point(progression_file_path(dir.path(), u"cm1.lec"_s),
                  progression_point(u"Anne"_s, 40, u"cm1.lec"_s), no_wait()),
        GroupOutcome::file_error);
    EXPECT_TRUE(outside.unchanged());
    EXPECT_FALSE(files::is_file(dir.file(u"cm1.pro"_s)));
}

INSTANTIATE_TEST_SUITE_P(EveryPlant, PlantedProgressionFile, ::testing::ValuesIn(plants),
    [](const ::testing::TestParamInfo<Plant>& param) { return std::string(param.param.label); });

TEST_P(PlantedProgressionFile, TheResultsWindowCountsNoSeriesInAPlantedSeriesFile)
{
    RowStartInput input;
    input.identical_external_list = true;
    input.program_dir = dir.path();
    GetParam().plant(dir.file(u"discrim.lim"_s), outside);
    EXPECT_EQ(row_start(8, input).refusal, RowRefusal::no_external_list);
    test::TempProgramDir huge;
    // An ordinary file this time, but of 4 × 2^30 = 4294967296 bytes, a size that does not fit in
    // 32 bits.
    test::plant_sparse_file(huge.file(u"discrim.lim"_s), qint64(4) << 30);
    input.program_dir = huge.path();
    EXPECT_EQ(row_start(8, input).refusal, RowRefusal::no_external_list);
    EXPECT_TRUE(outside.unchanged());
}

// A hard link is an ordinary file by type, so a check for links, FIFOs and folders does not catch
// it, and writing in place would change the outside file. Both names share one target, so a single
// unchanged() covers the three attempts.
TEST(HardLinkedGroupFiles, AreNeverWrittenInPlace)
{
    test::TempProgramDir dir;
    test::OutsideFolder outside;
    test::plant_hard_link(dir.file(u"cm1.lec"_s), outside.target());
    test::plant_hard_link(dir.file(u"cm1.pro"_s), outside.target());
    GroupFile group(dir.file(u"cm1.lec"_s), no_wait());
    const PupilRecord anne = new_pupil_record(u"Anne"_s);
    EXPECT_EQ(group.append(anne), GroupOutcome::file_error);
    EXPECT_EQ(group.update(anne, true), GroupOutcome::file_error);
    EXPECT_EQ(append_progression_point(dir.file(u"cm1.pro"_s),
                  progression_point(u"Anne"_s, 40, u"cm1.lec"_s), no_wait()),
        GroupOutcome::file_error);
    EXPECT_TRUE(outside.unchanged());
}

// A group file past the most pupils a group holds: 100 MB, or 4 GB that take no disk space.
TEST(OversizedGroupFile, IsRefusedWithoutBeingRead)
{
    // The first size is one byte over the limit, the smallest that must be refused. The casts to
    // qint64 come before the shifts because 4 << 30 overflows a 32-bit int.
    for (const qint64 size : {max_group_bytes + 1, qint64(100) << 20, qint64(4) << 30}) {
        SCOPED_TRACE(size);
        test::TempProgramDir dir;
        const QString path = dir.file(u"cm1.lec"_s);
        test::plant_sparse_file(path, size);
        EXPECT_EQ(group_file_problem(path), files::FileProblem::too_large);
        GroupFile group(path, no_wait());
        EXPECT_EQ(count_group_records(path), -1);
        EXPECT_FALSE(group.read_all().has_value());
        EXPECT_TRUE(group.list_names().isEmpty());
        const PupilRecord anne = new_pupil_record(u"Anne"_s);
        EXPECT_EQ(group.append(anne), GroupOutcome::too_large);
        EXPECT_EQ(group.update(anne, true), GroupOutcome::too_large);
        EXPECT_EQ(group.remove_record(u"Anne"_s), GroupOutcome::too_large);
        EXPECT_EQ(QFileInfo(path).size(), size);
    }
}

TEST(FullGroupFile, TakesNoMorePupilsButStaysReadable)
{
    test::TempProgramDir dir;
    const QString path = dir.file(u"cm1.lec"_s);
    // The last of its 32767 records bears a name; the others are empty.
    test::plant_sparse_file(path, max_group_bytes - pupil_record_size);
    // Rewrites the zeros with one encoded record behind them, which lands exactly on
    // max_group_bytes: the limit itself is still accepted.
    dir.write(
        u"cm1.lec"_s, dir.read(u"cm1.lec"_s) + encode_pupil_record(new_pupil_record(u"Zoé"_s)));
    EXPECT_EQ(group_file_problem(path), files::FileProblem::none);
    GroupFile group(path, no_wait());
    EXPECT_EQ(count_group_records(path), 32767);
    EXPECT_EQ(group.list_names(), QStringList {u"Zoé                 "_s});
    EXPECT_EQ(group.append(new_pupil_record(u"Anne"_s)), GroupOutcome::too_large);
    // Records are numbered from 1, so 32767 is the last place and 32768 is refused.
    EXPECT_EQ(
        group.write(max_group_records + 1, new_pupil_record(u"Anne"_s)), GroupOutcome::too_large);
    EXPECT_EQ(QFileInfo(path).size(), max_group_bytes);
}

class OversizedGroupList : public test::PupilSessionFixture, public ::testing::Test { };

TEST_F(OversizedGroupList, ThePupilListSaysWhyItDoesNotOpen)
{
    test::plant_sparse_file(dir.file(group_file), qint64(100) << 20);
    PupilSession s = session();
    PupilPrompts p = prompts();
    EXPECT_EQ(open_pupil_list(s, texts, p), std::nullopt);
    EXPECT_EQ(prompter.script.last_text().toStdString(),
        "Le fichier du groupe est trop grand pour être un groupe (plus de 32767 élèves) : il "
        "n'est pas lu. Préviens ton professeur.");
    EXPECT_EQ(prompter.script.messages().last().icon, Icon::Exclamation);

    QFile::remove(dir.file(group_file));
    test::plant_fifo(dir.file(group_file));
    EXPECT_EQ(open_pupil_list(s, texts, p), std::nullopt);
    EXPECT_EQ(prompter.script.last_text().toStdString(),
        "Le fichier du groupe n'est pas un fichier ordinaire (c'est un lien, un tube ou un "
        "dossier) : il n'est pas lu. Préviens ton professeur.");
}

// The file is exactly at the limit, so the message is that of a full group, not of a file too
// large to be read.
TEST_F(OversizedGroupList, AFullGroupIsSaidSoWhenAPupilIsAdded)
{
    test::plant_sparse_file(dir.file(group_file), max_group_bytes);
    PupilSession s = session();
    PupilPrompts p = prompts();
    prompter.script.type(u"Anne"_s);
    EXPECT_EQ(add_pupil(s, texts, p).outcome, ListChange::failed);
    EXPECT_EQ(prompter.script.last_text().toStdString(),
        "Le groupe est complet (32767 élèves au plus) : rien n'a été changé.");
    EXPECT_EQ(QFileInfo(dir.file(group_file)).size(), max_group_bytes);
}

} // namespace
} // namespace dorvel
