// The group's instructions (.cns) and the identical-words series (discrim.lim) in a program
// directory that others can write: a link, a FIFO or a file of gigabytes under their names
// is shown or counted at once, or not at all, and never read whole.
#include "formats/instructions_file.h"
#include "formats/series_file.h"

#include "testsupport/planted_files.h"
#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

struct Plant {
    const char* label;
    std::function<void(const QString& path, const test::OutsideFolder& outside)> plant;
    bool too_large = false; // a regular file, far past what the format allows
};

void PrintTo(const Plant& plant, std::ostream* os)
{
    *os << plant.label;
}

class PlantedFormatFile : public ::testing::TestWithParam<Plant> {
protected:
    test::TempProgramDir dir;
    test::OutsideFolder outside;
};

TEST_P(PlantedFormatFile, InstructionsShowNothingOrTheirFirstPartOnly)
{
    GetParam().plant(dir.file(u"cm1.cns"_s), outside);
    const GroupInstructions read = read_group_instructions(dir.path(), u"cm1.lec"_s);
    if (GetParam().too_large) {
        EXPECT_TRUE(read.present);
        EXPECT_TRUE(read.cut);
        EXPECT_EQ(read.text.size(), instructions_shown_bytes + instructions_cut_note.size());
    } else {
        EXPECT_EQ(read.present, false);
        EXPECT_TRUE(read.text.isEmpty());
    }
    EXPECT_TRUE(outside.unchanged());
}

TEST_P(PlantedFormatFile, SeriesAreNotCounted)
{
    GetParam().plant(dir.file(u"discrim.lim"_s), outside);
    EXPECT_EQ(count_series_file_items(dir.path()), std::nullopt);
    EXPECT_TRUE(outside.unchanged());
}

INSTANTIATE_TEST_SUITE_P(EveryPlant, PlantedFormatFile,
    ::testing::Values(Plant {"LinkToAFileOutside",
                          [](const QString& path, const test::OutsideFolder& outside) {
                              test::plant_link(path, outside.target());
                          }},
        Plant {"LinkToAnEndlessDevice",
            [](const QString& path, const test::OutsideFolder&) {
                test::plant_link(path, u"/dev/zero"_s);
            }},
        Plant {"Fifo",
            [](const QString& path, const test::OutsideFolder&) { test::plant_fifo(path); }},
        Plant {"FourGigabytes",
            [](const QString& path, const test::OutsideFolder&) {
                test::plant_sparse_file(path, qint64(4) << 30);
            },
            true}),
    [](const ::testing::TestParamInfo<Plant>& param) { return std::string(param.param.label); });

} // namespace
} // namespace dorvel
