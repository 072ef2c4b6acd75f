#pragma once
// The rules of the mixed sentence (exercise 5): so far, what its start checks.

#include "core/exercise_start.h"

#include <optional>

namespace dorvel {

// Refused from the menu on a text without a sentence mark.
std::optional<StartRefusal> mixed_sentence_start_check(const StartRequest& request);

} // namespace dorvel
