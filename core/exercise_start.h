#pragma once
// What an exercise checks before it starts: a text it cannot work on, a list file that is
// missing. The launcher asks before anything is hidden or set, from the exo menu, the
// strip and the tutor alike, and shows the refusal's message instead of the window.

#include "core/interface_strings.h"
#include "core/program_state.h"
#include "platform/prompter.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace dorvel {

// A start being checked: the state it would start on, and where it comes from.
struct StartRequest {
    const ProgramState& state;
    const InterfaceStrings& strings;
    bool from_menu = false; // from an item of the exo menu, not the strip or the tutor
};

// Why an exercise does not start: the message and its icon.
struct StartRefusal {
    QString message;
    Icon icon = Icon::None;
};

// An exercise's own check: a refusal, or none when it can start.
using StartCheck = std::function<std::optional<StartRefusal>(const StartRequest&)>;

// The start checks of the exercises by number; an exercise without one always starts.
class StartChecks {
public:
    void set(int exercise, StartCheck check);
    std::optional<StartRefusal> refusal(int exercise, const StartRequest& request) const;

private:
    std::map<int, StartCheck> checks_;
};

} // namespace dorvel
