#include "exercises/mixed_text/mixed_text.h"

namespace dorvel {

std::optional<StartRefusal> mixed_text_start_check(const StartRequest& request)
{
    if (request.state.sentence_count <= 1)
        return StartRefusal {request.strings[Str::deux_phrases_minimum]};
    return std::nullopt;
}

} // namespace dorvel
