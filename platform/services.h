#pragma once
// The platform services a window or a rule may need, handed in rather than reached for.

#include "platform/clock.h"
#include "platform/printer_source.h"
#include "platform/prompter.h"
#include "platform/random.h"

namespace dorvel {

struct Services {
    Prompter& prompter;
    Clock& clock;
    Random& random;
    PrinterSource& printers;
};

} // namespace dorvel
