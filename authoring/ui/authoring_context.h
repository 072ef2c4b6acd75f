#pragma once
// What every window of Fabrimot receives: its texts, the platform services, the program
// directory and the start window's help switch.

#include "authoring/util_strings.h"
#include "platform/services.h"

#include <QString>

#include <functional>

namespace dorvel::authoring {

struct AuthoringContext {
    const UtilStrings& strings;
    Services services;
    QString util_dir;                    // ends with "/"
    std::function<bool()> help_hints_on; // read at the moment a hint would show
};

} // namespace dorvel::authoring
