/*
 * Keeps openers by exercise number; the last descriptor added for a number decides whether it can
 * be opened.
 */
#include "core/ui/exercise_registry.h"

namespace dorvel {

void ExerciseRegistry::add(const ExerciseDescriptor& exercise)
{
    // An empty opener is never stored: has() looks only for the key, and open() would throw on
    // calling it.
    if (exercise.open)
        openers_[exercise.number] = exercise.open;
    else
        openers_.erase(exercise.number);
    checks_.set(exercise.number, exercise.start_check);
}

void ExerciseRegistry::add(const ExerciseList& exercises)
{
    for (const ExerciseDescriptor& exercise : exercises)
        add(exercise);
}

QWidget* ExerciseRegistry::open(int exercise, AppContext& context, MainWindowHost& host) const
{
    const auto it = openers_.find(exercise);
    return it == openers_.end() ? nullptr : it->second(context, host);
}

} // namespace dorvel
