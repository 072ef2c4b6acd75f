#include "games/memory/memory.h"

#include "platform/numbers.h"

namespace dorvel {

std::optional<StartRefusal> word_memory_start_check(const StartRequest& request)
{
    const std::int16_t words = request.state.distinct_word_count;
    if (words <= 9)
        return StartRefusal {request.strings[Str::texte_ne_contient_que] + number_text(words)
            + request.strings[Str::mots_differents_fin]};
    return std::nullopt;
}

} // namespace dorvel
