#pragma once
// What every window of the main program receives: the shared state, the interface
// texts and the platform services.

#include "platform/services.h"
#include "shell/common/interface_strings.h"
#include "shell/common/program_state.h"

namespace dorvel {

struct AppContext {
    ProgramState& state;
    const InterfaceStrings& strings;
    Services services;
};

} // namespace dorvel
