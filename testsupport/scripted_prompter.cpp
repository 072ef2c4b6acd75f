/*
 * Plays the user's part in a test: each box or dialog is logged first, then answered from the
 * front of its own queue. When a question, input box or file dialog finds its queue empty,
 * ADD_FAILURE marks the test failed but lets the call return a fallback, so the program runs on.
 */
#include "testsupport/scripted_prompter.h"

#include <gtest/gtest.h>

namespace dorvel::test {

namespace {

// The first scripted reply, taken off the queue. Built from a plain QString rather than
// copied as an optional: an optimised build (gcc 12) otherwise warns that the copy's string
// "may be used uninitialized", which it never is.
std::optional<QString> take_front(std::deque<std::optional<QString>>& queue)
{
    // The queue must not be empty, as front() would then be undefined; both callers check before
    // they call.
    const bool given = queue.front().has_value();
    QString text = given ? *queue.front() : QString();
    queue.pop_front();
    if (!given)
        return std::nullopt;
    return text;
}

} // namespace

Answer ScriptedPrompter::ask(const Message& message)
{
    messages_.append(message);
    if (message.buttons == Buttons::Ok) {
        // A box with only Ok needs no script. An Ok at the front is used up here, while another
        // answer stays queued for the next real question.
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
    // Logged among the messages, so texts() and last_text() give the prompt too.
    messages_.append(Message {prompt, title, Buttons::OkCancel, Icon::None, Answer::Ok});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unscripted input box: " << prompt.toStdString();
        return std::nullopt;
    }
    Q_UNUSED(initial);
    return take_front(inputs_);
}

std::optional<QString> ScriptedPrompter::open_file(const FileRequest& request)
{
    return next_file(request, false);
}

std::optional<QString> ScriptedPrompter::next_file(const FileRequest& request, bool save)
{
    // Logged before the queue is checked, so dialogs() also shows a dialog nobody scripted.
    dialogs_.append(Dialog {save, request});
    if (files_.empty()) {
        ADD_FAILURE() << (save ? "unscripted save dialog: " : "unscripted open dialog: ")
                      << request.title.toStdString();
        return std::nullopt;
    }
    // A queued nullopt comes back as nullopt without failing the test, unlike the unscripted case
    // above.
    return take_front(files_);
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
