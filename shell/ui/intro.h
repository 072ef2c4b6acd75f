#pragma once
// INTRO: the start-up of the main program. Runs the start-up sequence and then owns what
// lives until the program ends: the program state, the interface texts and the windows.

#include "core/app_context.h"
#include "core/interface_strings.h"
#include "core/program_state.h"
#include "platform/services.h"
#include "platform/single_instance.h"
#include "shell/startup.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace dorvel {

class Feuille1;
class MDI1;

struct StartupParameters {
    QString executable_dir;       // the program directory, unless a setting names another
    QString program_dir_variable; // DORVEL_PROGRAM_DIR's value; empty: not set
    QString settings_file;        // the system-wide settings file; empty: none
    QStringList arguments;        // the command line after the program's name
    QString working_dir;          // where a relative command-line path is taken from
    QString runtime_dir;          // where the single-instance lock lives; empty: the user's
    QString station_dir;          // the station's own settings (poste.dat); empty: none
    ProgramVersion version;
};

class Intro {
public:
    Intro(StartupParameters parameters, Services services);
    ~Intro();
    Intro(const Intro&) = delete;
    Intro& operator=(const Intro&) = delete;

    // The start-up sequence: ends at once, returning false, when another copy of the
    // program is running; otherwise the main windows are shown when it returns.
    bool run();

    ProgramState& state() { return state_; }
    MDI1* frame() const { return frame_.get(); }
    Feuille1* main_window() const { return main_window_; }

private:
    void end_program();

    StartupParameters parameters_;
    Services services_;
    SingleInstance instance_;
    ProgramState state_;
    std::optional<InterfaceStrings> strings_;
    std::optional<AppContext> context_;
    std::unique_ptr<MDI1> frame_;
    Feuille1* main_window_ = nullptr; // owned by the frame's MDI area
};

} // namespace dorvel
