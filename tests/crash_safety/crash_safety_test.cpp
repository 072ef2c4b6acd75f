// Every whole-file rewrite the program makes, killed at random moments: a child process
// rewrites the file in a loop and is killed with SIGKILL, hundreds of times. After each
// kill the file holds one of the two complete contents, never anything else, and no
// temporary file is left where the program would read it.

#include "core/program_state.h"
#include "platform/files.h"
#include "pupils/group_file.h"
#include "pupils/pupil_record.h"
#include "shell/installation_settings.h"
#include "shell/password.h"
#include "shell/settings_files.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <random>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::TempProgramDir;

// How long one file is tortured: whichever comes first.
constexpr int max_kills = 300;
constexpr qint64 max_milliseconds = 6000;

// A rewrite that takes a file from one content to the other, and back.
struct Rewrite {
    const char* label;
    QString file_name;
    std::function<bool(const QString& dir)> to_first;
    std::function<bool(const QString& dir)> to_second;
    QByteArray first;
    QByteArray second;
    // For a second content that differs at each rewrite (a salted hash): whether the bytes
    // are a complete second content. Unset: they must equal second.
    std::function<bool(const QByteArray&)> is_second = {};
};

// The case's name, for test names and failure messages.
void PrintTo(const Rewrite& rewrite, std::ostream* os)
{
    *os << rewrite.label;
}

ProgramState preferences(std::int16_t on, std::int16_t intrus_list)
{
    ProgramState state;
    state.results_saving_protected = on;
    state.text_modification_protected = on;
    state.error_correction = static_cast<std::int16_t>(1 - on);
    state.error_type = on;
    state.two_pupils = on;
    state.intrus_list = intrus_list;
    return state;
}

PupilRecord pupil(const QString& name, std::int32_t speed)
{
    PupilRecord record = new_pupil_record(name);
    record.speed = speed;
    record.averages[0] = 7;
    record.counts[0] = 1;
    return record;
}

QByteArray group_with_bob()
{
    return encode_pupil_record(pupil(u"Alice"_s, 12000)) + QByteArray(pupil_record_size, '\0')
        + encode_pupil_record(pupil(u"Bob"_s, 9000))
        + encode_pupil_record(pupil(u"Chloé"_s, 15000));
}

QByteArray group_without_bob()
{
    return encode_pupil_record(pupil(u"Alice"_s, 12000))
        + encode_pupil_record(pupil(u"Chloé"_s, 15000));
}

std::vector<Rewrite> rewrites()
{
    const std::int32_t secret = password_code_of(u"secret"_s);
    return {
        {"Preferences", preferences_file_name.toString(),
            [](const QString& dir) { return write_preferences(dir, preferences(0, 1)); },
            [](const QString& dir) { return write_preferences(dir, preferences(1, 3)); },
            encode_preferences(preferences(0, 1)), encode_preferences(preferences(1, 3))},
        {"InstructionsSwitch", instructions_file_name.toString(),
            [](const QString& dir) {
                return write_one_number_file(dir + instructions_file_name.toString(), 0);
            },
            [](const QString& dir) {
                return write_one_number_file(dir + instructions_file_name.toString(), 1);
            },
            encode_one_number(0), encode_one_number(1)},
        {"IdenticalListSwitch", identical_list_file_name.toString(),
            [](const QString& dir) { return write_identical_list_option(dir, 1); },
            [](const QString& dir) { return write_identical_list_option(dir, 0); },
            encode_one_number(1), encode_one_number(0)},
        {"DefaultGroup", default_group_file_name.toString(),
            [](const QString& dir) { return write_default_group(dir, u"cm1.lec"_s); },
            [](const QString& dir) { return write_default_group(dir, u"ce2, groupe b.lec"_s); },
            encode_default_group(u"cm1.lec"_s), encode_default_group(u"ce2, groupe b.lec"_s)},
        {"PasswordCode", password_file_name.toString(),
            [](const QString& dir) { return write_password_code(dir, 15806); },
            [secret](const QString& dir) { return write_password_code(dir, secret); },
            encode_password_code(15806), encode_password_code(secret)},
        // An older installation's code replaced by the hash of a new password, and back.
        {"PasswordHash", password_file_name.toString(),
            [](const QString& dir) { return write_password_code(dir, 15806); },
            [](const QString& dir) { return write_password_hash(dir, u"secret").has_value(); },
            encode_password_code(15806), {},
            [](const QByteArray& content) {
                const TeacherPassword read = decode_teacher_password(content, {});
                return content.endsWith("\r\n") && encode_password_hash(read.hash) == content
                    && password_accepts(read, u"secret");
            }},
        // The group is put back whole, then Bob's record and the empty record are removed.
        {"GroupRecordRemoval", u"cm1.lec"_s,
            [](const QString& dir) {
                return files::write_atomically(dir + u"cm1.lec"_s, group_with_bob());
            },
            [](const QString& dir) {
                return GroupFile(dir + u"cm1.lec"_s).remove_record(u"Bob"_s) == GroupOutcome::done;
            },
            group_with_bob(), group_without_bob()},
    };
}

// The names the program opens by name, and the patterns its listings use.
const QStringList& fixed_names()
{
    static const QStringList names = {u"intro.txt"_s, preferences_file_name.toString(),
        instructions_file_name.toString(), identical_list_file_name.toString(),
        default_group_file_name.toString(), password_file_name.toString(),
        installation_file_name.toString(), u"dorvel.hlp"_s, u"discrim.lim"_s, u"listea.itr"_s,
        u"listeb.itr"_s, u"listec.itr"_s, u"inconnue.lec"_s, u"flags"_s};
    return names;
}

const QStringList& listed_patterns()
{
    static const QStringList patterns
        = {u"*.lec"_s, u"*.txt"_s, u"*.pro"_s, u"*.xls"_s, u"*.cns"_s, u"*.qcm"_s, u"*.itr"_s,
            u"*.lim"_s, u"*.fsh"_s, u"*.da1"_s, u"*.da2"_s, u"*.da3"_s, u"*.dat"_s};
    return patterns;
}

// Files of the folder other than the rewritten one: what an interrupted rewrite left.
QStringList leftovers(const QString& dir, const QString& file_name)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(file_name);
    return names;
}

// A leftover never stands for a file the program reads: it is not found by a fixed name
// and no listing of the program shows it.
void expect_invisible(const QString& dir, const QString& file_name, const QStringList& left)
{
    const QRegularExpression temporary(
        u"^"_s + QRegularExpression::escape(file_name) + u"\\.[A-Za-z0-9]{6}$"_s);
    for (const QString& name : left)
        EXPECT_TRUE(temporary.match(name).hasMatch()) << "unexpected file " << name.toStdString();
    for (const QString& fixed : fixed_names()) {
        if (fixed.compare(file_name, Qt::CaseInsensitive) == 0)
            EXPECT_EQ(files::resolve(dir, fixed), dir + file_name);
        else
            EXPECT_FALSE(files::exists(files::resolve(dir, fixed))) << fixed.toStdString();
    }
    for (const QString& pattern : listed_patterns()) {
        for (const QString& listed : files::list_matching(dir, pattern))
            EXPECT_EQ(listed, file_name) << pattern.toStdString();
    }
}

// Runs in the forked child until it is killed. Only a failed rewrite ends it, with a
// status the parent reports.
[[noreturn]] void rewrite_forever(const Rewrite& rewrite, const QString& dir, int ready_fd)
{
    const char ready = 'r';
    (void)!::write(ready_fd, &ready, 1);
    // The first step suits whichever content the last child left.
    for (;;) {
        if (!rewrite.to_first(dir))
            ::_exit(2);
        if (!rewrite.to_second(dir))
            ::_exit(3);
    }
}

class CrashSafety : public ::testing::TestWithParam<Rewrite> {
protected:
    void check_killed_rewrites(const Rewrite& rewrite);
};

TEST_P(CrashSafety, AKilledRewriteLeavesTheOldOrTheNewFile)
{
    check_killed_rewrites(GetParam());
}

void CrashSafety::check_killed_rewrites(const Rewrite& rewrite)
{
    TempProgramDir dir;
    const QString path = dir.file(rewrite.file_name);
    ASSERT_TRUE(rewrite.to_first(dir.path()));
    ASSERT_EQ(dir.read(rewrite.file_name), rewrite.first);

    // One cycle of the child (both rewrites), measured here, sets the range of the kill
    // moments: anywhere in the child's first two cycles.
    QElapsedTimer cycle_timer;
    cycle_timer.start();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(rewrite.to_second(dir.path()));
        ASSERT_TRUE(rewrite.to_first(dir.path()));
    }
    const auto cycle_us = std::max<qint64>(cycle_timer.nsecsElapsed() / 5000, 50);

    std::mt19937 random(20240611u);
    std::uniform_int_distribution<qint64> delay_us(0, 2 * cycle_us);
    int kills = 0;
    int found_first = 0;
    int found_second = 0;
    qsizetype left_behind = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    while (kills < max_kills && elapsed.elapsed() < max_milliseconds) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            rewrite_forever(rewrite, dir.path(), ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child's rewrite failed with status " << WEXITSTATUS(status);
        ++kills;

        const QByteArray content = dir.read(rewrite.file_name);
        if (content == rewrite.first) {
            ++found_first;
        } else if (rewrite.is_second ? rewrite.is_second(content) : content == rewrite.second) {
            ++found_second;
        } else {
            ADD_FAILURE() << "after kill " << kills << " the file holds " << content.size()
                          << " bytes that are neither content";
            break;
        }
        const QStringList left = leftovers(dir.path(), rewrite.file_name);
        left_behind = left.size();
        expect_invisible(dir.path(), rewrite.file_name, left);
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(kills, 0);
    EXPECT_TRUE(files::exists(path));
    RecordProperty("kills", kills);
    RecordProperty("leftovers", static_cast<int>(left_behind));
    std::cout << rewrite.label << ": cycle " << cycle_us << " us, " << kills << " kills in "
              << elapsed.elapsed() << " ms, " << found_first << " first and " << found_second
              << " second content, " << left_behind << " temporary files left" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(EveryRewrite, CrashSafety, ::testing::ValuesIn(rewrites()),
    [](const ::testing::TestParamInfo<Rewrite>& param) { return std::string(param.param.label); });

// The same where the temporary file is made by name from the start, as on a network share
// without O_TMPFILE: a kill leaves it behind far more often, never where the program reads.
class CrashSafetyByName : public CrashSafety {
protected:
    void SetUp() override { files::allow_unnamed_temporaries(false); }
    void TearDown() override { files::allow_unnamed_temporaries(true); }
};

TEST_P(CrashSafetyByName, AKilledRewriteLeavesTheOldOrTheNewFile)
{
    check_killed_rewrites(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryRewrite, CrashSafetyByName, ::testing::ValuesIn(rewrites()),
    [](const ::testing::TestParamInfo<Rewrite>& param) { return std::string(param.param.label); });

} // namespace
} // namespace dorvel
