#pragma once
// The rules of the identical-words game (exercise 9): so far, what it checks before it
// starts.

#include "core/exercise_start.h"

#include <optional>

namespace dorvel {

// With the external list selected, "discrim.lim" must exist and hold at least six series,
// from every start: with a shorter list the game could never draw its six distinct series.
std::optional<StartRefusal> identical_words_start_check(const StartRequest& request);

} // namespace dorvel
