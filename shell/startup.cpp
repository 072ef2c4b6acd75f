/*
 * Fills the program state at start and answers a few questions that depend on it.
 * begin_program_state must run first: it sets program_dir, which the other readers use to find
 * their files, and resets instructions_mode, which read_start_settings then loads.
 * prepare_main_window_state chooses the default group and gathers its pupil count and averages.
 * The remaining functions choose the text to open and decide when advice is shown and for which
 * exercise.
 */
#include "shell/startup.h"

#include "core/text_pipeline.h"
#include "platform/files.h"
#include "pupils/group_averages.h"
#include "pupils/group_file.h"
#include "pupils/group_library.h"
#include "pupils/pupil_record.h"
#include "shell/installation_settings.h"
#include "shell/password.h"
#include "shell/settings_files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

// Pads minor to at least 2 digits and patch to at least 4: 1, 2, 3 gives "1.02.0003". Longer
// numbers are not cut.
QString version_text(int major, int minor, int patch)
{
    return QString::number(major) + u'.' + u"%1"_s.arg(minor, 2, 10, QLatin1Char('0')) + u'.'
        + u"%1"_s.arg(patch, 4, 10, QLatin1Char('0'));
}

QString program_dir_of(const QString& executable_dir)
{
    QString dir = QDir::cleanPath(QDir::fromNativeSeparators(executable_dir));
    // An empty or "." directory means the current one. The slash is added only when absent, since
    // a cleaned root path already ends with one.
    if (dir.isEmpty() || dir == u"."_s)
        dir = QDir::currentPath();
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

QString program_drive_of(const QString& program_dir)
{
    Q_UNUSED(program_dir);
    return {};
}

void begin_program_state(ProgramState& state, const InterfaceStrings& strings,
    const QString& executable_dir, ProgramVersion version)
{
    state.version_text = version_text(version.major, version.minor, version.patch);
    state.text_language = strings.text_language();
    state.advice_suppressed = false;
    state.program_dir = program_dir_of(executable_dir);
    state.program_drive = program_drive_of(state.program_dir);
    state.instructions_mode = 0;
    state.instructions_open = false;
    state.network_mode = true;
}

void read_teacher_password(ProgramState& state)
{
    const InstallationSettings installation = read_installation_settings(state.program_dir);
    apply_installation_settings(installation, state);
    // The default is hashed now only when neither pw.dat nor installation.dat gives one.
    TeacherPassword password
        = read_password_file(state.program_dir, {0, installation.default_password_hash});
    // The fallback passed above has code 0, so an empty hash with no positive code means that
    // neither file gave a password. A positive code from pw.dat is kept.
    if (password.hash.isEmpty() && password.code <= 0)
        password = installation_password(installation);
    apply_teacher_password(password, state);
}

void read_start_settings(ProgramState& state)
{
    read_preferences(state.program_dir, state);
    read_instructions_mode(state.program_dir, state);
    read_identical_list_option(state.program_dir, state);
}

void prepare_main_window_state(ProgramState& state, const InterfaceStrings& strings)
{
    state.launch_mode = 1;
    state.results_dirty = false;
    state.pupil_name = strings[Str::nouveau];

    // The order matters: group_file is copied from the default group just read, and the library
    // check and the pupil count below depend on group_file.
    read_default_group(state.program_dir, state);
    state.group_file = state.default_group;
    state.group_library = has_group_library(state.program_dir, state.group_file);

    // The in-use flags of the pupils live there; a file of that name is left alone and
    // the flags will report their own trouble.
    if (!files::is_dir(files::resolve(state.program_dir, u"flags"_s)))
        QDir(state.program_dir).mkdir(u"flags"_s);

    const std::int32_t count
        = count_group_records(files::resolve(state.program_dir, state.group_file));
    // A negative count is stored as 0, so pupil_count never goes below zero here.
    state.pupil_count = std::max<std::int32_t>(count, 0);

    state.pupil = new_pupil_record(strings[Str::nouveau]);
    update_group_averages(state);
}

void update_group_averages(ProgramState& state)
{
    const GroupAveragesResult result
        = compute_group_averages(GroupFile(files::resolve(state.program_dir, state.group_file)));
    state.group_averages = result.averages;
    // The averages are replaced in every case, but after a file error the earlier pupil_count
    // stays.
    if (result.outcome != GroupAveragesOutcome::file_error) {
        state.pupil_count = std::max<std::int32_t>(result.record_count, 0);
    }
}

StartText start_text_of(
    const QStringList& arguments, const QString& program_dir, const QString& working_dir)
{
    StartText start;
    // Joining with spaces lets an unquoted file name survive: "my" and "text.txt" become "my
    // text.txt". The list must not include the program's own name, or intro.txt would never be
    // chosen.
    const QString command_line = arguments.join(u' ');
    if (command_line.isEmpty()) {
        start.path = files::resolve(program_dir, u"intro.txt"_s);
        start.name = QFileInfo(start.path).fileName();
        return start;
    }
    start.from_command_line = true;
    start.name = command_line;
    // A relative name is taken from working_dir, not from the program directory; an absolute one
    // is kept.
    start.path = QDir(working_dir).absoluteFilePath(command_line);
    return start;
}

bool advice_due(const ProgramState& state, const InterfaceStrings& strings, bool text_visible,
    bool tutor_checked)
{
    // The name comparison holds advice back while pupil_name is still the text set by
    // prepare_main_window_state, so both calls need the same strings.
    return text_visible && state.pupil_name != strings[Str::nouveau] && !state.instructions_open
        && tutor_checked && !state.advice_suppressed;
}

int exercise_for_advice(int advised_exercise)
{
    // Numbers up to 12 stay as they are and later ones move up by 2: 12 gives 12 and 13 gives 15,
    // so 13 and 14 are never returned.
    if (advised_exercise > 12)
        return advised_exercise + 2;
    return advised_exercise;
}

} // namespace dorvel
