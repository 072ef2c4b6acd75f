#pragma once
// A Prompter for tests: records every message and answers the questions queued by the
// test. A question nobody scripted fails the test instead of blocking it.

#include "platform/prompter.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace dorvel::test {

class ScriptedPrompter final : public Prompter {
public:
    Answer ask(const Message& message) override;
    std::optional<QString> input(
        const QString& prompt, const QString& title, const QString& initial) override;
    std::optional<QString> open_file(const FileRequest& request) override;
    std::optional<QString> save_file(const FileRequest& request) override;

    // Scripting, in the order the program will ask.
    void answer(Answer a) { answers_.push_back(a); }
    void type(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    void choose_file(std::optional<QString> path) { files_.push_back(std::move(path)); }

    // The file dialogs shown, in order: which kind and what they asked.
    struct Dialog {
        bool save = false;
        FileRequest request;
    };
    const QList<Dialog>& dialogs() const { return dialogs_; }

    // What the program said.
    const QList<Message>& messages() const { return messages_; }
    QStringList texts() const;
    QString last_text() const { return messages_.isEmpty() ? QString() : messages_.last().text; }
    void clear() { messages_.clear(); }

    // True when every scripted answer was used.
    bool all_used() const { return answers_.empty() && inputs_.empty() && files_.empty(); }

private:
    std::optional<QString> next_file(const FileRequest& request, bool save);

    QList<Message> messages_;
    QList<Dialog> dialogs_;
    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::optional<QString>> files_;
};

} // namespace dorvel::test
