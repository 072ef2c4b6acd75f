#pragma once
// The platform services of the running program: Qt dialogs, the system clock and the
// program's one random generator.

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/ui/qt_prompter.h"

namespace dorvel {

class QtServices {
public:
    QtServices() = default;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    Services services() { return Services {prompter_, clock_, random_}; }
    // Message boxes belong to the frame once it exists.
    void set_dialog_parent(QWidget* parent) { prompter_.set_parent(parent); }

private:
    QtPrompter prompter_;
    SystemClock clock_;
    SystemRandom random_;
};

} // namespace dorvel
