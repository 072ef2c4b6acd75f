#pragma once
// The word games, as the launcher knows them. Adding a game is its folder and one line of
// this list.

#include "core/ui/exercise_registry.h"

namespace dorvel {

ExerciseList word_games();

} // namespace dorvel
