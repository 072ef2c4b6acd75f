/*
 * Moves the teacher's preferences between the program state, the form a window edits and four
 * settings files. preference_form copies the state into a form and brings odd values into range;
 * save_preferences takes the edited form back. It stops early when nothing changed or the password
 * was wrong, and otherwise updates the state first and writes the files from it. A failed write
 * does not undo the change in the state. The external list helpers map an option to its file and
 * test whether that file can be read.
 */
#include "shell/preferences.h"

#include "platform/files.h"
#include "shell/settings_files.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

PreferenceForm preference_form(const ProgramState& state)
{
    PreferenceForm form;
    // Any value other than 1 shows as 0, so a stray 2 in the state appears as an unset option.
    form.results_saving_protected = state.results_saving_protected == 1 ? 1 : 0;
    form.text_modification_protected = state.text_modification_protected == 1 ? 1 : 0;
    form.error_correction = state.error_correction == 1 ? 1 : 0;
    form.error_type = state.error_type == 1 ? 1 : 0;
    form.two_pupils = state.two_pupils == 1 ? 1 : 0;
    form.intrus_list
        = state.intrus_list >= 1 && state.intrus_list <= 4 ? state.intrus_list : std::int16_t {1};
    form.instructions_mode = state.instructions_mode == 1 ? 1 : 0;
    form.identical_external_list = state.identical_external_list == 1 ? 1 : 0;
    form.default_group = state.default_group;
    return form;
}

void apply_preference_form(const PreferenceForm& form, ProgramState& state)
{
    state.results_saving_protected = form.results_saving_protected;
    state.text_modification_protected = form.text_modification_protected;
    state.error_correction = form.error_correction;
    state.error_type = form.error_type;
    state.two_pupils = form.two_pupils;
    state.intrus_list = form.intrus_list;
    state.instructions_mode = form.instructions_mode;
    state.identical_external_list = form.identical_external_list;
    // With an empty name the state keeps its current group, and write_preference_files then writes
    // that group to defaut.dat again.
    if (!form.default_group.isEmpty())
        state.default_group = form.default_group;
}

QStringList write_preference_files(const QString& program_dir, const ProgramState& state)
{
    QStringList failures;
    const auto note = [&failures](QStringView file, bool written, const QString& reason) {
        if (!written)
            failures.append(u"Le fichier "_s + file + u" n'a pas pu être écrit : "_s + reason);
    };
    QString reason;
    // note takes reason by reference, so it sees the text left by the write whichever argument is
    // evaluated first. Clearing reason between files keeps one file's message from being reported
    // for the next.
    note(preferences_file_name, write_preferences(program_dir, state, &reason), reason);
    reason.clear();
    note(instructions_file_name,
        write_instructions_mode(program_dir, state.instructions_mode, &reason), reason);
    reason.clear();
    note(identical_list_file_name,
        write_identical_list_option(program_dir, state.identical_external_list, &reason), reason);
    reason.clear();
    note(default_group_file_name, write_default_group(program_dir, state.default_group, &reason),
        reason);
    return failures;
}

QString external_list_name(std::int16_t intrus_list)
{
    switch (intrus_list) {
    case 2:
        return u"listea.itr"_s;
    case 3:
        return u"listeb.itr"_s;
    case 4:
        return u"listec.itr"_s;
    default:
        return {};
    }
}

bool external_list_present(const QString& program_dir, std::int16_t intrus_list)
{
    const QString name = external_list_name(intrus_list);
    // Option 1, the internal list, has no file to look for and counts as present, as does any
    // value outside 2 to 4.
    if (name.isEmpty())
        return true;
    const QString path = files::resolve(program_dir, name);
    // A regular file that can be read, never a link, a FIFO or a device.
    return files::read_file(path, 1).problem == files::FileProblem::none;
}

PreferencesSave save_preferences(const QString& program_dir, bool changed,
    const PreferenceForm& form, bool password_ok, ProgramState& state)
{
    PreferencesSave result;
    if (!changed)
        return result;
    if (!password_ok) {
        result.outcome = PreferencesOutcome::wrong_password;
        return result;
    }
    apply_preference_form(form, state);
    result.outcome = PreferencesOutcome::saved;
    result.failures = write_preference_files(program_dir, state);
    return result;
}

} // namespace dorvel
