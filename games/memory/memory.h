#pragma once
// The rules of the memory games, with words (exercise 12) and with pictures (exercise 13):
// so far, what the word memory checks before it starts.

#include "core/exercise_start.h"

#include <optional>

namespace dorvel {

// The word memory draws ten pairs of distinct words of the text: a text of 9 distinct
// words or fewer is refused. The picture memory needs no text.
std::optional<StartRefusal> word_memory_start_check(const StartRequest& request);

} // namespace dorvel
