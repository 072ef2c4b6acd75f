#pragma once
// The whole program, started for a test as Dorvel32 starts: Intro on a temporary program
// directory, with the test's scripted prompter, fake clock, scripted random source and
// recording printers, "Ok" pressed in the about window. Tests write the settings and
// texts they need into dir, then call start().

#include "core/app_context.h"
#include "core/interface_strings.h"
#include "shell/ui/intro.h"
#include "testsupport/fake_speaker.h"
#include "testsupport/fakes.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"
#include "testsupport/temp_program_dir.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class QAction;

namespace dorvel {

class Feuille1;
class MDI1;

namespace test {

// A test that ended the program (QCoreApplication::exit without a running loop) leaves a
// quit request that makes every later modal window return at once; running the
// application's loop once clears it.
void clear_quit_request();

class StartedProgram : public ::testing::Test {
protected:
    // Both clear a quit request left behind (see clear_quit_request), the destructor
    // after the program has ended.
    StartedProgram();
    ~StartedProgram() override;

    // The start-up parameters of a program installed in dir, started there with these
    // arguments, as version 1.2.15.
    StartupParameters parameters(const QStringList& arguments = {}) const;
    Services services() { return Services {prompter, clock, random, printers, &speaker}; }

    // Runs the start-up and presses "Ok" in the about window; expects the program to start
    // and to leave no hourglass behind.
    std::unique_ptr<Intro> run_program(const QStringList& arguments = {});
    // The same, into intro; a program started before ends first.
    void start(const QStringList& arguments = {});

    // The started program's parts.
    ProgramState& state() const { return intro->state(); }
    Feuille1& main() const { return *intro->main_window(); }
    MDI1* frame() const { return intro->frame(); }
    AppContext context() { return AppContext {state(), strings, services()}; }
    // A menu item of the main window; fails the test when there is none of that name.
    QAction* item(const QString& name) const;

    const InterfaceStrings strings = fill_interface_strings();
    TempProgramDir dir;
    QTemporaryDir runtime;
    ScriptedPrompter prompter;
    FakeClock clock;
    ScriptedRandom random;
    RecordingPrinters printers;
    FakeSpeaker speaker; // a French voice without sound
    std::unique_ptr<Intro> intro;
};

} // namespace test
} // namespace dorvel
