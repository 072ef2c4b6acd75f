#pragma once
// What every window of the main program receives: the shared state, the interface
// texts and the platform services.

#include "core/interface_strings.h"
#include "core/program_state.h"
#include "platform/services.h"

namespace dorvel {

struct AppContext {
    ProgramState& state;
    const InterfaceStrings& strings;
    Services services;
};

} // namespace dorvel
