/*
 * Looks for a sentence mark in a text and, for a start from the menu only, turns its absence into
 * a refusal carrying the message.
 */
#include "exercises/frame/start_checks.h"

#include <algorithm>

namespace dorvel {

bool has_sentence_mark(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c == u'.' || c == u'?' || c == u'!' || c == u';'; });
}

std::optional<StartRefusal> sentence_mark_check(const StartRequest& request)
{
    if (request.from_menu && !has_sentence_mark(request.state.text_content))
        return StartRefusal {request.strings[Str::pas_de_phrase]};
    return std::nullopt;
}

} // namespace dorvel
