#pragma once
// The exercise windows the program knows, by exercise number (1 to 16), and the
// instruction windows shown before a start from the menu. Each exercise registers the
// function that opens its window; the launcher asks here, and a number nobody
// registered yet is refused with "Exercice pas encore disponible".

#include "core/app_context.h"
#include "core/ui/main_window_host.h"

#include <QString>

#include <functional>
#include <map>

class QWidget;

namespace dorvel {

// Opens the window of an exercise as a child of the frame's MDI area and returns it,
// or returns null when the exercise refuses to start (it has shown its message and
// left the text and the strip as they were).
using ExerciseOpener = std::function<QWidget*(AppContext& context, MainWindowHost& host)>;

// Shows an instruction window (closure_aide, recons_aide...) modally.
using InstructionsOpener
    = std::function<void(AppContext& context, MainWindowHost& host, const QString& window_name)>;

class ExerciseRegistry {
public:
    void add(int exercise, ExerciseOpener opener) { openers_[exercise] = std::move(opener); }
    bool has(int exercise) const { return openers_.count(exercise) != 0; }
    QWidget* open(int exercise, AppContext& context, MainWindowHost& host) const
    {
        const auto it = openers_.find(exercise);
        return it == openers_.end() ? nullptr : it->second(context, host);
    }

    void set_instructions(InstructionsOpener opener) { instructions_ = std::move(opener); }
    // Does nothing while no instruction windows are registered.
    void show_instructions(AppContext& context, MainWindowHost& host, const QString& name) const
    {
        if (instructions_)
            instructions_(context, host, name);
    }

private:
    std::map<int, ExerciseOpener> openers_;
    InstructionsOpener instructions_;
};

} // namespace dorvel
