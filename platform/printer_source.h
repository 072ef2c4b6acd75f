#pragma once
// Where print jobs come from. The running program asks the system print dialog (which
// also offers printing to a PDF file); tests hand out recording printers.

#include "platform/char_printer.h"

#include <QString>

#include <memory>

namespace dorvel {

class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // A new job named document_name, or null when the teacher cancels the print dialog.
    virtual std::unique_ptr<CharPrinter> open_job(const QString& document_name) = 0;
};

} // namespace dorvel
