#pragma once
// Start checks more than one exercise makes on the current text.

#include "core/exercise_start.h"

#include <QString>

#include <optional>

namespace dorvel {

// Whether the text has a sentence mark (. ? ! or ;).
bool has_sentence_mark(const QString& text);

// The sentence exercises cut the text at its sentence marks. From the menu they refuse a
// text without one; a loaded text always has a sentence, so the strip and the tutor need
// no such check.
std::optional<StartRefusal> sentence_mark_check(const StartRequest& request);

} // namespace dorvel
