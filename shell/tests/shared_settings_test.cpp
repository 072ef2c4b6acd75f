// The settings files in a program directory that others can write: a link, a FIFO or a
// folder planted under a settings file's name reads as the file's defaults, at once; the
// program never writes through it nor replaces what a link leads to, says why a write is
// refused, and nothing outside the program directory changes.
#include "shell/installation_settings.h"
#include "shell/password.h"
#include "shell/settings_files.h"

#include "platform/files.h"
#include "testsupport/planted_files.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

struct Plant {
    const char* label;
    std::function<void(const QString& path, const test::OutsideFolder& outside)> plant;
    // A regular file, only too large to be read: the program may replace it whole.
    bool replaceable = false;
};

// A settings file: whether its reader fell back to the defaults, and its writer (when the
// program writes it), which gives the message of a refused write.
struct SettingsFile {
    const char* label;
    QString name;
    std::function<bool(const QString& dir)> reads_defaults;
    std::function<std::optional<QString>(const QString& dir)> refused_write;
};

void PrintTo(const Plant& plant, std::ostream* os)
{
    *os << plant.label;
}

void PrintTo(const SettingsFile& file, std::ostream* os)
{
    *os << file.label;
}

const Plant plants[] = {
    {"LinkToAFileOutside",
        [](const QString& path, const test::OutsideFolder& outside) {
            test::plant_link(path, outside.target());
        }},
    {"LinkToANameOutsideThatDoesNotExist",
        [](const QString& path, const test::OutsideFolder& outside) {
            test::plant_link(path, outside.missing_target());
        }},
    {"LinkToAnEndlessDevice",
        [](const QString& path, const test::OutsideFolder&) {
            test::plant_link(path, u"/dev/zero"_s);
        }},
    {"Fifo", [](const QString& path, const test::OutsideFolder&) { test::plant_fifo(path); }},
    {"FourGigabytes",
        [](const QString& path, const test::OutsideFolder&) {
            test::plant_sparse_file(path, qint64(4) << 30);
        },
        true},
};

// What a refused write says, or nothing when the write went through.
std::optional<QString> refusal(bool written, const QString& error)
{
    return written ? std::nullopt : std::optional<QString>(error);
}

ProgramState all_on()
{
    ProgramState state;
    state.results_saving_protected = 1;
    state.text_modification_protected = 1;
    state.error_correction = 0;
    state.two_pupils = 1;
    state.intrus_list = 3;
    return state;
}

const SettingsFile settings_files[] = {
    {"Preferences", preferences_file_name.toString(),
        [](const QString& dir) {
            ProgramState state = all_on();
            return read_preferences(dir, state) == SettingsSource::defaults
                && state.results_saving_protected == 0 && state.error_correction == 1;
        },
        [](const QString& dir) {
            QString error;
            const bool written = write_preferences(dir, all_on(), &error);
            return refusal(written, error);
        }},
    {"InstructionsSwitch", instructions_file_name.toString(),
        [](const QString& dir) {
            ProgramState state;
            state.instructions_mode = 1;
            read_instructions_mode(dir, state);
            return state.instructions_mode == 0;
        },
        [](const QString& dir) {
            QString error;
            const bool written = write_instructions_mode(dir, 1, &error);
            return refusal(written, error);
        }},
    {"IdenticalListSwitch", identical_list_file_name.toString(),
        [](const QString& dir) {
            ProgramState state;
            state.identical_external_list = 1;
            read_identical_list_option(dir, state);
            return state.identical_external_list == 0;
        },
        [](const QString& dir) {
            QString error;
            const bool written = write_identical_list_option(dir, 1, &error);
            return refusal(written, error);
        }},
    {"DefaultGroup", default_group_file_name.toString(),
        [](const QString& dir) {
            ProgramState state;
            read_default_group(dir, state);
            return state.default_group == unknown_group;
        },
        [](const QString& dir) {
            QString error;
            const bool written = write_default_group(dir, u"cm1.lec"_s, &error);
            return refusal(written, error);
        }},
    {"Password", password_file_name.toString(),
        [](const QString& dir) {
            return read_password_file(dir, {4242, {}}) == TeacherPassword {4242, {}};
        },
        [](const QString& dir) {
            QString error;
            const bool written = write_password_hash(dir, u"secret", &error).has_value();
            return refusal(written, error);
        }},
    {"PasswordCode", password_file_name.toString(),
        [](const QString& dir) { return read_password_code(dir, 4242) == 4242; },
        [](const QString& dir) {
            QString error;
            const bool written = write_password_code(dir, password_code_of(u"secret"), &error);
            return refusal(written, error);
        }},
    {"Installation", installation_file_name.toString(),
        [](const QString& dir) {
            const InstallationSettings settings = read_installation_settings(dir);
            return settings.site_number == 1 && settings.site_name == u"ECOLE"_s;
        },
        {}},
};

class PlantedSettingsFile : public ::testing::TestWithParam<std::tuple<SettingsFile, Plant>> {
protected:
    test::TempProgramDir dir;
    test::OutsideFolder outside;
};

TEST_P(PlantedSettingsFile, ReadsAsTheDefaultsAndIsNeverWrittenThrough)
{
    const auto& [file, plant] = GetParam();
    plant.plant(dir.file(file.name), outside);

    EXPECT_TRUE(file.reads_defaults(dir.path()));
    if (file.refused_write) {
        const std::optional<QString> refused = file.refused_write(dir.path());
        if (plant.replaceable) {
            // A file too large to read is no link: the new content replaces it whole.
            EXPECT_FALSE(refused.has_value());
            EXPECT_LT(QFileInfo(dir.file(file.name)).size(), 1024);
            EXPECT_FALSE(file.reads_defaults(dir.path()));
        } else {
            ASSERT_TRUE(refused.has_value()) << "written through what was planted";
            const QString expected = u"Impossible d'enregistrer "_s + file.name
                + u" : ce n'est pas un fichier ordinaire (lien, tube ou périphérique)."_s;
            EXPECT_EQ(refused->toStdString(), expected.toStdString());
        }
    }
    if (!plant.replaceable) {
        // Read again after the refused write: still the defaults.
        EXPECT_TRUE(file.reads_defaults(dir.path()));
        EXPECT_FALSE(files::is_file(dir.file(file.name))) << "the planted thing stays as it is";
    }
    EXPECT_TRUE(outside.unchanged());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        QStringList {file.name});
}

INSTANTIATE_TEST_SUITE_P(EverySettingsFileAndPlant, PlantedSettingsFile,
    ::testing::Combine(::testing::ValuesIn(settings_files), ::testing::ValuesIn(plants)),
    [](const ::testing::TestParamInfo<std::tuple<SettingsFile, Plant>>& param) {
        return std::string(std::get<0>(param.param).label) + "_" + std::get<1>(param.param).label;
    });

} // namespace
} // namespace dorvel
