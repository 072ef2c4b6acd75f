#pragma once
// The platform services a window or a rule may need, handed in rather than reached for.

#include "platform/clock.h"
#include "platform/prompter.h"
#include "platform/random.h"

namespace dorvel {

struct Services {
    Prompter& prompter;
    Clock& clock;
    Random& random;
};

} // namespace dorvel
