#pragma once
// The exercises on the text, as the launcher knows them. Adding an exercise is its folder
// and one line of this list.

#include "core/ui/exercise_registry.h"

namespace dorvel {

ExerciseList text_exercises();

} // namespace dorvel
