#pragma once
// Where the program directory is. A program installed by a package sits in a folder no
// user may write, so the folder every station shares can be named instead:
//   1. the environment variable DORVEL_PROGRAM_DIR, or else
//   2. the key "dossier_programme" of the system-wide settings file dorvel/dorvel.conf
//      under the system configuration folder (/etc/xdg/dorvel/dorvel.conf);
//   3. without either, the executable's folder, as a program copied to a share has it.
// A name that is not a full path, or names nothing, a file or a folder this account
// cannot open, is refused with a French message and the executable's folder is used.

#include <QString>

namespace dorvel {

inline constexpr char program_dir_variable[] = "DORVEL_PROGRAM_DIR";
inline constexpr char program_dir_key[] = "dossier_programme";

struct ProgramDirSources {
    QString executable_dir;
    QString environment;   // the variable's value; empty: not set
    QString settings_file; // the system-wide settings file; empty or missing: none
};

struct ProgramDirChoice {
    QString dir;     // the program directory, ending in "/"
    QString problem; // a French message for the start, empty when the setting was sound
    bool from_setting = false;
};

// The system-wide settings file (Qt's system settings folder, /etc/xdg on Debian).
QString system_settings_file();

// The sources as this process sees them: its environment and the system-wide file.
ProgramDirSources program_dir_sources(const QString& executable_dir);

ProgramDirChoice choose_program_dir(const ProgramDirSources& sources);

// What a start in dir cannot do, in French, or empty when nothing stops it. Dorvel32 needs
// the in-use flags' folder "flags" (made at start when missing) to take pupils and keep
// their results; Fabrimot needs to write files into the folder itself.
QString flags_folder_problem(const QString& dir);
QString write_problem(const QString& dir);

} // namespace dorvel
