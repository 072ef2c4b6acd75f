#pragma once
// Starts the exercises: the items of the exo menu, and launch_exercise for the picture
// strip and the tutor. A refused start shows its message and leaves the text and the
// strip as they were; otherwise the text and the strip are hidden, the start's settings
// applied, its instructions window shown (menu starts) and the exercise's window opened
// through the registry.

#include "core/app_context.h"
#include "core/ui/exercise_registry.h"
#include "core/ui/main_window_host.h"
#include "shell/launcher.h"

#include <QObject>

namespace dorvel {

class ExerciseLauncher : public QObject {
    Q_OBJECT

public:
    ExerciseLauncher(AppContext context, MainWindowHost& host, const ExerciseRegistry& registry,
        QObject* parent = nullptr);

    // Connects every item of the exo menu and its submenus to its start.
    void attach_menu();

    // A start from a menu item ("closure", "a_deux"...). True when a window opened.
    bool start_from_menu(const QString& item);
    // A start from the strip or by the tutor (1..16). True when a window opened.
    bool launch_exercise(int exercise);

private:
    bool start(const LaunchPlan& plan, bool from_menu);
    void refuse(const QString& message, Icon icon);

    AppContext ctx_;
    MainWindowHost& host_;
    const ExerciseRegistry& registry_;
};

} // namespace dorvel
