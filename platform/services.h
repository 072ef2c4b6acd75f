#pragma once
// The platform services a window or a rule may need, handed in rather than reached for.

#include "platform/clock.h"
#include "platform/printer_source.h"
#include "platform/prompter.h"
#include "platform/random.h"
#include "platform/speaker.h"

namespace dorvel {

struct Services {
    Prompter& prompter;
    Clock& clock;
    Random& random;
    PrinterSource& printers;
    // The station's reading aloud; null where none is composed (speaker_or_silent).
    Speaker* speaker = nullptr;
};

} // namespace dorvel
