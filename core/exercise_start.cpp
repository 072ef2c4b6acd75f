/*
 * Keeps at most one start check per exercise number and runs it on request; no check means no
 * refusal.
 */
#include "core/exercise_start.h"

namespace dorvel {

void StartChecks::set(int exercise, StartCheck check)
{
    // An empty function is never stored, because calling one would throw std::bad_function_call.
    if (check)
        checks_[exercise] = std::move(check);
    else
        checks_.erase(exercise);
}

std::optional<StartRefusal> StartChecks::refusal(int exercise, const StartRequest& request) const
{
    const auto it = checks_.find(exercise);
    if (it == checks_.end())
        return std::nullopt;
    return it->second(request);
}

} // namespace dorvel
