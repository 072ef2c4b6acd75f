#pragma once
// Print jobs for tests: every job is a RecordingPrinter whose record the test reads
// after the program has ended the job, or, when the test says so, the teacher cancels
// the print dialog.

#include "platform/printer_source.h"
#include "platform/recording_printer.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace dorvel::test {

class RecordingPrinters final : public PrinterSource {
public:
    explicit RecordingPrinters(
        int width = RecordingPrinter::default_width, int height = RecordingPrinter::default_height)
        : width_(width)
        , height_(height)
    {
    }

    std::unique_ptr<CharPrinter> open_job(const QString& document_name) override
    {
        names_.append(document_name);
        if (cancel_next_) {
            cancel_next_ = false;
            return nullptr;
        }
        auto printer = std::make_unique<RecordingPrinter>(width_, height_);
        jobs_.push_back(printer->record());
        return printer;
    }

    // The next print dialog is cancelled.
    void cancel_next() { cancel_next_ = true; }

    int job_count() const { return static_cast<int>(jobs_.size()); }
    const PrintRecord& job(int index) const { return *jobs_.at(index); }
    const PrintRecord& last_job() const { return *jobs_.back(); }
    // Every document name asked for, cancelled jobs included.
    const QStringList& document_names() const { return names_; }

private:
    int width_;
    int height_;
    std::vector<std::shared_ptr<const PrintRecord>> jobs_;
    QStringList names_;
    bool cancel_next_ = false;
};

} // namespace dorvel::test
