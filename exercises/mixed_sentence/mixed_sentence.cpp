#include "exercises/mixed_sentence/mixed_sentence.h"

#include "exercises/frame/start_checks.h"

namespace dorvel {

std::optional<StartRefusal> mixed_sentence_start_check(const StartRequest& request)
{
    return sentence_mark_check(request);
}

} // namespace dorvel
