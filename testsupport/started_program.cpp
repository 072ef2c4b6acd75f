/*
 * Runs the whole program inside a test, on the fixture's folders and fakes, and clears leftover
 * quit requests before and after so that one test's exit does not reach the next.
 */
#include "testsupport/started_program.h"

#include "shell/ui/feuille1.h"
#include "testsupport/modal.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

namespace dorvel::test {

void clear_quit_request()
{
    // Queued before exec(), which blocks: the timer fires on the loop's first turn and ends it.
    QTimer::singleShot(0, []() { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

StartedProgram::StartedProgram()
{
    clear_quit_request();
}

StartedProgram::~StartedProgram()
{
    // Members outlive this body, so without the reset the loop below would run with the program
    // still alive.
    intro.reset();
    clear_quit_request();
}

StartupParameters StartedProgram::parameters(const QStringList& arguments) const
{
    StartupParameters p;
    p.executable_dir = dir.path();
    p.arguments = arguments;
    p.working_dir = dir.path();
    p.runtime_dir = runtime.path();
    p.station_dir = runtime.path() + QStringLiteral("/poste");
    p.version = {1, 2, 15};
    return p;
}

std::unique_ptr<Intro> StartedProgram::run_program(const QStringList& arguments)
{
    auto program = std::make_unique<Intro>(parameters(arguments), services());
    // Must precede run(), which a modal window would otherwise hold up.
    close_next_modal();
    EXPECT_TRUE(program->run());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "hourglass left on";
    return program;
}

void StartedProgram::start(const QStringList& arguments)
{
    // Assignment alone would build the new program while the old one still lived.
    intro.reset();
    intro = run_program(arguments);
}

QAction* StartedProgram::item(const QString& name) const
{
    QAction* action = main().menu_action(name);
    EXPECT_NE(action, nullptr) << name.toStdString();
    return action;
}

} // namespace dorvel::test
