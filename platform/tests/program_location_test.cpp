/*
 * Checks how the program directory is chosen, how a folder the account cannot change is reported,
 * and how the command line is read. The choice tests build an Installation in a temporary folder,
 * give a setting by file or by environment value, and compare the chosen folder and the message.
 * The permission test changes folder modes in the parent process and asks its questions through
 * as_ordinary_account, whose child sends the answer back through a pipe.
 */
#include "platform/command_line.h"
#include "platform/program_location.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// An installation: the executable's folder, the folder a setting may name, and the
// system-wide settings file, all in one temporary folder.
struct Installation {
    // Declared first because the three paths below are initialised from it, in the order of
    // declaration.
    test::TempProgramDir root;
    QString executable_dir = root.path() + u"usr/lib/dorvel"_s;
    QString shared_dir = root.path() + u"var/lib/dorvel"_s;
    QString settings_file = root.path() + u"etc/xdg/dorvel/dorvel.conf"_s;

    Installation()
    {
        QDir().mkpath(executable_dir);
        QDir().mkpath(shared_dir);
    }
    void write_setting(const QString& value) const
    {
        root.write(u"etc/xdg/dorvel/dorvel.conf"_s,
            "[General]\n" + QByteArray(program_dir_key) + '=' + value.toUtf8() + '\n');
    }
    ProgramDirChoice choose(const QString& environment = {}) const
    {
        return choose_program_dir({executable_dir, environment, settings_file});
    }
};

TEST(ProgramLocation, without_a_setting_the_executables_folder_is_the_program_directory)
{
    const Installation install;
    const ProgramDirChoice choice = install.choose();
    EXPECT_EQ(choice.dir, install.executable_dir + u'/');
    EXPECT_TRUE(choice.problem.isEmpty());
    EXPECT_FALSE(choice.from_setting);
}

TEST(ProgramLocation, the_system_setting_names_the_program_directory)
{
    const Installation install;
    install.write_setting(install.shared_dir);
    const ProgramDirChoice choice = install.choose();
    EXPECT_EQ(choice.dir, install.shared_dir + u'/');
    EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();
    EXPECT_TRUE(choice.from_setting);
}

TEST(ProgramLocation, the_environment_comes_before_the_system_setting)
{
    const Installation install;
    // Both folders exist, so either could be accepted; only the order of the two sources makes
    // shared_dir win.
    install.write_setting(install.executable_dir);
    // The value already ends in a slash, and the result must not gain a second one.
    const ProgramDirChoice choice = install.choose(install.shared_dir + u"/"_s);
    EXPECT_EQ(choice.dir, install.shared_dir + u'/');
    EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();
}

// A setting that cannot be the program directory: the executable's folder is used and the
// French message names the setting, what is wrong and the folder taken instead.
struct RefusedCase {
    const char* name;
    // A function and not a string: the path depends on the temporary folder, which exists only
    // once the test has made its Installation.
    std::function<QString(const Installation&)> named;
    const char* reason;
};

class RefusedSetting : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(RefusedSetting, falls_back_to_the_executables_folder_with_a_message)
{
    const Installation install;
    const QString named = GetParam().named(install);
    // The same refused value goes in once by the settings file and once by the environment. The
    // second turn passes no settings file, so the one written in the first cannot play a part, and
    // the message must name the variable instead.
    for (const bool by_environment : {false, true}) {
        if (!by_environment)
            install.write_setting(named);
        const ProgramDirChoice choice = by_environment
            ? choose_program_dir({install.executable_dir, named, {}})
            : install.choose();
        EXPECT_EQ(choice.dir, install.executable_dir + u'/');
        EXPECT_FALSE(choice.from_setting);
        EXPECT_TRUE(choice.problem.contains(QString::fromUtf8(GetParam().reason)))
            << choice.problem.toStdString();
        EXPECT_TRUE(choice.problem.contains(named)) << choice.problem.toStdString();
        EXPECT_TRUE(choice.problem.contains(install.executable_dir + u'/'))
            << choice.problem.toStdString();
        EXPECT_TRUE(choice.problem.contains(
            by_environment ? u"DORVEL_PROGRAM_DIR"_s : install.settings_file))
            << choice.problem.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSetting,
    ::testing::Values(
        RefusedCase {"missing_folder",
            [](const Installation& i) -> QString { return i.root.path() + u"srv/absent"_s; },
            "n'existe pas"},
        RefusedCase {"a_file",
            [](const Installation& i) -> QString {
                // Asking for the path is also what puts the ordinary file there, so the value
                // names something that exists but is no folder.
                i.root.write(u"srv/dorvel"_s, "not a folder");
                return i.root.path() + u"srv/dorvel"_s;
            },
            "n'est pas un dossier"},
        RefusedCase {"relative_path",
            [](const Installation&) -> QString { return u"var/lib/dorvel"_s; },
            "n'est pas un chemin complet"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ProgramLocation, an_empty_or_absent_setting_is_no_setting)
{
    const Installation install;
    install.root.write(u"etc/xdg/dorvel/dorvel.conf"_s, "[General]\nautre=1\n");
    EXPECT_EQ(install.choose().dir, install.executable_dir + u'/');
    EXPECT_TRUE(install.choose().problem.isEmpty());
    install.write_setting({});
    EXPECT_TRUE(install.choose().problem.isEmpty());
    // The settings file itself a folder: read as no setting.
    const QString folder_as_file = install.root.path() + u"etc/xdg/dorvel/dorvel.conf.d"_s;
    QDir().mkpath(folder_as_file);
    const ProgramDirChoice choice
        = choose_program_dir({install.executable_dir, {}, folder_as_file});
    EXPECT_EQ(choice.dir, install.executable_dir + u'/');
    EXPECT_TRUE(choice.problem.isEmpty());
}

// What check says, run as an account that is not the administrator's (the tests may run
// as root, whom no permission stops): a child process takes the nobody account first.
QString as_ordinary_account(const std::function<QString()>& check)
{
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return u"pipe failed"_s;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        // The group goes first: once the user is no longer root, changing the group would be
        // refused. A run that is not root keeps its own account.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        // The check runs in the child's copy of the memory, so only the returned text reaches the
        // parent; a failed expectation inside the check would not be counted there.
        const QByteArray answer = check().toUtf8();
        // Both ways out use _exit, which skips the exit handlers and does not flush output buffers
        // copied from the parent, whose text could otherwise appear twice.
        const ssize_t written = ::write(pipe_ends[1], answer.constData(), answer.size());
        ::_exit(written == answer.size() ? 0 : 3);
    }
    ::close(pipe_ends[1]);
    QByteArray answer;
    char buffer[512];
    ssize_t n = 0;
    // The loop ends when no write end of the pipe is open any more, which is why the parent closed
    // its own copy above. Reading comes before waitpid, so an answer larger than the pipe can hold
    // does not leave both processes waiting for each other.
    while ((n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0)
        answer.append(buffer, n);
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // An empty answer also means there is no problem, so the exit status is what tells a silent
    // check from a child that failed: 2 when the account could not be changed, 3 when the answer
    // was not written whole.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return QString::fromUtf8(answer);
}

TEST(ProgramLocation, a_folder_this_account_may_not_change_is_said)
{
    test::TempProgramDir dir;
    const QString path = dir.path();
    const QString flags_path = path + u"flags"_s;
    const auto set_mode = [](const QString& p, mode_t mode) {
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), mode), 0);
    };
    // Open to everyone: nothing to say.
    set_mode(path, 0777);
    EXPECT_EQ(as_ordinary_account([&] { return flags_folder_problem(path); }), QString());
    EXPECT_EQ(as_ordinary_account([&] { return write_problem(path); }), QString());

    // Read only: no flags folder can be made, nothing written.
    set_mode(path, 0555);
    const QString flags = as_ordinary_account([&] { return flags_folder_problem(path); });
    EXPECT_TRUE(flags.contains(u"ne peut pas être modifié"_s)) << flags.toStdString();
    EXPECT_TRUE(flags.contains(path)) << flags.toStdString();
    EXPECT_TRUE(flags.contains(u"flags"_s)) << flags.toStdString();
    EXPECT_TRUE(as_ordinary_account([&] {
        return write_problem(path);
    }).contains(u"ne peut pas être modifié"_s));

    // Read only, as the shared folder's rights give it to pupils, with a flags folder they
    // may write: Dorvel32 works there, Fabrimot cannot save.
    set_mode(path, 0777);
    ASSERT_TRUE(QDir(path).mkdir(u"flags"_s));
    // The rights mkdir gives are narrowed by the umask and those of chmod are not, so the mode is
    // set outright. The parent folder is closed only afterwards, since making flags needs write
    // access to it.
    set_mode(flags_path, 0777);
    set_mode(path, 0555);
    EXPECT_EQ(as_ordinary_account([&] { return flags_folder_problem(path); }), QString());
    EXPECT_FALSE(as_ordinary_account([&] { return write_problem(path); }).isEmpty());

    // A flags folder they may not write.
    set_mode(flags_path, 0555);
    EXPECT_FALSE(as_ordinary_account([&] { return flags_folder_problem(path); }).isEmpty());
    // Gives the owner write access back, without which a run that is not root could not remove
    // entries from these folders.
    set_mode(flags_path, 0700);
    set_mode(path, 0700);
}

TEST(CommandLine, only_a_lone_option_is_an_option)
{
    struct Case {
        QStringList arguments;
        CommandLineRequest request;
    };
    // The lists leave out the program name, so an empty one is a plain start.
    const Case cases[] = {
        {{}, CommandLineRequest::run},
        {{u"--version"_s}, CommandLineRequest::version},
        {{u"--help"_s}, CommandLineRequest::help},
        {{u"-h"_s}, CommandLineRequest::help},
        // A start text whose name holds the words stays a start text.
        {{u"mon"_s, u"--help"_s}, CommandLineRequest::run},
        {{u"--version"_s, u"--help"_s}, CommandLineRequest::run},
        {{u"texte.txt"_s}, CommandLineRequest::run},
        {{u"--aide"_s}, CommandLineRequest::run},
    };
    for (const Case& c : cases)
        EXPECT_EQ(command_line_request(c.arguments), c.request)
            << c.arguments.join(u' ').toStdString();
    EXPECT_EQ(version_output(u"Fabrimot"_s, 1, 2, 15), u"Fabrimot 1.2.15\n"_s);
}

} // namespace
} // namespace dorvel
