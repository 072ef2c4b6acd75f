#pragma once
// The exercise windows the program knows, by exercise number (1 to 16), and the
// instruction windows shown before a start from the menu. Each exercise has a descriptor
// next to its window (its number, the function that opens its window and its start
// check); each subsystem gathers its descriptors in one list, and the shell adds the
// lists here. The launcher asks here: a number without an opener is refused with
// "Exercice pas encore disponible" once its start check has passed.

#include "core/app_context.h"
#include "core/exercise_start.h"
#include "core/ui/main_window_host.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace dorvel {

// Opens the window of an exercise as a child of the frame's MDI area and returns it,
// or returns null when the window could not be made (it has shown its message and left
// the text and the strip as they were).
using ExerciseOpener = std::function<QWidget*(AppContext& context, MainWindowHost& host)>;

// One exercise as the launcher sees it. An exercise whose window is still to come has
// no opener; its start check already holds.
struct ExerciseDescriptor {
    int number = 0;
    ExerciseOpener open;
    StartCheck start_check;
};

// The descriptors of one subsystem, in exercise order.
using ExerciseList = std::vector<ExerciseDescriptor>;

// Shows an instruction window (closure_aide, recons_aide...) modally.
using InstructionsOpener
    = std::function<void(AppContext& context, MainWindowHost& host, const QString& window_name)>;

class ExerciseRegistry {
public:
    void add(const ExerciseDescriptor& exercise);
    void add(const ExerciseList& exercises);

    bool has(int exercise) const { return openers_.count(exercise) != 0; }
    QWidget* open(int exercise, AppContext& context, MainWindowHost& host) const;
    const StartChecks& start_checks() const { return checks_; }

    void set_instructions(InstructionsOpener opener) { instructions_ = std::move(opener); }
    // Does nothing while no instruction windows are registered.
    void show_instructions(AppContext& context, MainWindowHost& host, const QString& name) const
    {
        if (instructions_)
            instructions_(context, host, name);
    }

private:
    std::map<int, ExerciseOpener> openers_;
    StartChecks checks_;
    InstructionsOpener instructions_;
};

} // namespace dorvel
