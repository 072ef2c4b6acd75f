#pragma once
// The hourglass while the program works, and the arrow over a message shown meanwhile.
// Each one pushes an override cursor and pops it when it goes out of scope, so nested
// passes stay balanced.

#include "platform/prompter.h"

#include <QApplication>
#include <QCursor>

namespace dorvel {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

class ArrowCursor {
public:
    ArrowCursor() { QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
    ~ArrowCursor() { QApplication::restoreOverrideCursor(); }
    ArrowCursor(const ArrowCursor&) = delete;
    ArrowCursor& operator=(const ArrowCursor&) = delete;
};

// A Prompter that shows the arrow over every box it opens, even while the hourglass is
// up for the pass that asks.
class ArrowPrompter final : public Prompter {
public:
    explicit ArrowPrompter(Prompter& inner)
        : inner_(inner)
    {
    }
    Answer ask(const Message& message) override
    {
        const ArrowCursor arrow;
        return inner_.ask(message);
    }
    std::optional<QString> input(
        const QString& prompt, const QString& title, const QString& initial) override
    {
        const ArrowCursor arrow;
        return inner_.input(prompt, title, initial);
    }
    std::optional<QString> open_file(const FileRequest& request) override
    {
        const ArrowCursor arrow;
        return inner_.open_file(request);
    }
    std::optional<QString> save_file(const FileRequest& request) override
    {
        const ArrowCursor arrow;
        return inner_.save_file(request);
    }

private:
    Prompter& inner_;
};

} // namespace dorvel
