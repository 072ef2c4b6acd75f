#pragma once
// The rules of the mixed text (exercise 15): so far, what its start checks.

#include "core/exercise_start.h"

#include <optional>

namespace dorvel {

// The pupil puts the text's sentences back in order: a text of one sentence is refused.
std::optional<StartRefusal> mixed_text_start_check(const StartRequest& request);

} // namespace dorvel
