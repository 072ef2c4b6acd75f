#include "shell/ui/intro.h"

#include "core/reading_display.h"
#include "core/ui/program_icon.h"
#include "core/ui/reading_font.h"
#include "platform/program_location.h"
#include "platform/ui/wait_cursor.h"
#include "shell/ui/apropos.h"
#include "shell/ui/features.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/mdi1.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

Intro::Intro(StartupParameters parameters, Services services)
    : parameters_(std::move(parameters))
    , services_(services)
    , instance_(u"Dorvel32"_s, parameters_.runtime_dir)
{
}

Intro::~Intro()
{
    // The windows go first: they still read the state and the texts while they close.
    frame_.reset();
}

bool Intro::run()
{
    if (!instance_.acquire())
        return false;
    // Every window, the about window first, shows the program's icon, not Qt's.
    use_program_icon();

    strings_.emplace(fill_interface_strings());
    const ProgramDirChoice location = choose_program_dir(
        {parameters_.executable_dir, parameters_.program_dir_variable, parameters_.settings_file});
    begin_program_state(state_, *strings_, location.dir, parameters_.version);
    state_.station_dir = parameters_.station_dir;
    // The station's reading display, before the first window.
    set_reading_display(read_reading_display(state_.station_dir));
    context_.emplace(AppContext {state_, *strings_, services_});
    // A setting that names no folder, or a folder this account may not change, is said
    // before anything else; the program goes on, reading what it can.
    if (!location.problem.isEmpty())
        services_.prompter.inform(location.problem, Icon::Exclamation);
    if (const QString problem = flags_folder_problem(state_.program_dir); !problem.isEmpty())
        services_.prompter.inform(problem, Icon::Exclamation);
    read_teacher_password(state_);

    {
        apropos about(*context_);
        about.exec();
    }

    read_start_settings(state_);

    {
        const WaitCursor hourglass;
        frame_ = std::make_unique<MDI1>(*context_);
        main_window_ = new Feuille1(*context_, *frame_);
        new Features(*context_, *main_window_, *frame_);
        QObject::connect(
            main_window_, &Feuille1::program_ending, frame_.get(), [this]() { end_program(); });
        QObject::connect(
            frame_.get(), &MDI1::closing, frame_.get(), []() { QCoreApplication::exit(0); });
        main_window_->load(
            start_text_of(parameters_.arguments, state_.program_dir, parameters_.working_dir));
        frame_->show();
        main_window_->show();
        main_window_->apply_instructions_mode();
    }
    return true;
}

void Intro::end_program()
{
    frame_->hide();
    QCoreApplication::exit(0);
}

} // namespace dorvel
