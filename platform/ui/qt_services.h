#pragma once
// The platform services of the running program: Qt dialogs, the system clock and the
// program's one random generator.

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/ui/qt_char_printer.h"
#include "platform/ui/qt_prompter.h"

#include <QPointer>
#include <QWidget>

namespace dorvel {

// Print jobs through the system print dialog, over the frame once it exists.
class QtPrinterSource final : public PrinterSource {
public:
    std::unique_ptr<CharPrinter> open_job(const QString& document_name) override
    {
        return open_print_job(parent_, document_name);
    }
    void set_parent(QWidget* parent) { parent_ = parent; }

private:
    QPointer<QWidget> parent_;
};

class QtServices {
public:
    QtServices() = default;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    Services services() { return Services {prompter_, clock_, random_, printers_}; }
    // Message boxes belong to the frame once it exists.
    void set_dialog_parent(QWidget* parent)
    {
        prompter_.set_parent(parent);
        printers_.set_parent(parent);
    }

private:
    QtPrompter prompter_;
    SystemClock clock_;
    SystemRandom random_;
    QtPrinterSource printers_;
};

} // namespace dorvel
