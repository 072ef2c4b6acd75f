#pragma once
// The rules of the incomplete sentence (exercise 6): so far, what its start checks.

#include "core/exercise_start.h"

#include <optional>

namespace dorvel {

// Refused from the menu on a text without a sentence mark.
std::optional<StartRefusal> incomplete_sentence_start_check(const StartRequest& request);

} // namespace dorvel
