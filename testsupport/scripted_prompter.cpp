#include "testsupport/scripted_prompter.h"

#include <gtest/gtest.h>

namespace dorvel::test {

Answer ScriptedPrompter::ask(const Message& message)
{
    messages_.append(message);
    if (message.buttons == Buttons::Ok) {
        if (!answers_.empty() && answers_.front() == Answer::Ok)
            answers_.pop_front();
        return Answer::Ok;
    }
    if (answers_.empty()) {
        ADD_FAILURE() << "unscripted question: " << message.text.toStdString();
        return message.default_answer;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<QString> ScriptedPrompter::input(
    const QString& prompt, const QString& title, const QString& initial)
{
    messages_.append(Message {prompt, title, Buttons::OkCancel, Icon::None, Answer::Ok});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unscripted input box: " << prompt.toStdString();
        return std::nullopt;
    }
    auto v = inputs_.front();
    inputs_.pop_front();
    Q_UNUSED(initial);
    return v;
}

std::optional<QString> ScriptedPrompter::open_file(const FileRequest& request)
{
    return next_file(request, false);
}

std::optional<QString> ScriptedPrompter::next_file(const FileRequest& request, bool save)
{
    dialogs_.append(Dialog {save, request});
    if (files_.empty()) {
        ADD_FAILURE() << (save ? "unscripted save dialog: " : "unscripted open dialog: ")
                      << request.title.toStdString();
        return std::nullopt;
    }
    auto v = files_.front();
    files_.pop_front();
    return v;
}

std::optional<QString> ScriptedPrompter::save_file(const FileRequest& request)
{
    return next_file(request, true);
}

QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const auto& m : messages_)
        out.append(m.text);
    return out;
}

} // namespace dorvel::test
