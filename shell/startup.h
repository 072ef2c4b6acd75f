#pragma once
// The start-up of the main program outside its windows: version text, program folder,
// the settings read before and after the about window, the state the main window sets
// up when it loads, the start text, and the tutor timer's rule.

#include "core/interface_strings.h"
#include "core/program_state.h"

#include <QString>
#include <QStringList>

namespace dorvel {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
};

// Major, ".", minor on 2 digits, ".", revision on 4: 1.2.15 gives "1.02.0015".
QString version_text(int major, int minor, int patch);

// The program directory from the executable's folder, always ending in "/" (the root
// gets no second one).
QString program_dir_of(const QString& executable_dir);

// There are no drives: the program drive is always empty and making it current does
// nothing.
QString program_drive_of(const QString& program_dir);

// First steps, before any window: version text, text language, advice allowed, program
// folder and drive, instructions closed and off, network mode on.
void begin_program_state(ProgramState& state, const InterfaceStrings& strings,
    const QString& executable_dir, ProgramVersion version);

// The teacher password: the installation settings (created with their defaults when
// missing) give the default password's hash, then pw.dat the hash or code in force. Also
// keeps the installation's site number and name.
void read_teacher_password(ProgramState& state);

// After the about window: passe.dat, consigne.dat, then traduc.dat.
void read_start_settings(ProgramState& state);

// What the main window sets up when it loads, before its start text: launcher and
// results flags, no pupil chosen, the default group and its library, the "flags"
// folder, the group file counted (created empty when missing), the pupil reset.
void prepare_main_window_state(ProgramState& state, const InterfaceStrings& strings);

// The averages of the current group file, shown beside a pupil's results, and its pupil
// count. Run at start and whenever the current group changes; a group file that cannot
// be read gives averages of 0 and keeps the count.
void update_group_averages(ProgramState& state);

// The start text: the whole command line (the arguments after the program's name joined
// by spaces) taken as one path, or "intro.txt" of the program directory in whatever
// letter case it exists.
struct StartText {
    QString path; // what is read; a relative command line is taken from working_dir
    QString name; // what titles show: the command line as given, or the file's name
    bool from_command_line = false;
};
StartText start_text_of(
    const QStringList& arguments, const QString& program_dir, const QString& working_dir);

// The tutor's timer offers advice only when a text is shown, a pupil is chosen, the
// group's instructions are closed, the tutor is on and advice is not suppressed.
bool advice_due(const ProgramState& state, const InterfaceStrings& strings, bool text_visible,
    bool tutor_checked);

// The advice numbers skip the two exercises that have no advice: above 12 they are two
// further on. 0 means no advice.
int exercise_for_advice(int advised_exercise);

} // namespace dorvel
