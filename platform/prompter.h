#pragma once
// Message boxes, input boxes and file dialogs, as the program asks for them.
// Rules and windows ask through this interface; tests replace it with a scripted one.

#include <QString>
#include <QStringList>

#include <optional>

namespace dorvel {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title; // empty: the program's name
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    Answer default_answer = Answer::Ok;
};

struct FileRequest {
    QString title;
    QString folder; // where the dialog opens
    QString filter; // "text files (*.txt)|*.txt": description and patterns (see file_filter.h)
    QString suggested_name;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual Answer ask(const Message& message) = 0;
    // An input box; empty optional when cancelled.
    virtual std::optional<QString> input(
        const QString& prompt, const QString& title, const QString& initial)
        = 0;
    // File dialogs; empty optional when cancelled. The result is a full path.
    virtual std::optional<QString> open_file(const FileRequest& request) = 0;
    virtual std::optional<QString> save_file(const FileRequest& request) = 0;

    // The common case: a plain message with an OK button.
    void inform(const QString& text, Icon icon = Icon::None, const QString& title = {})
    {
        ask(Message {text, title, Buttons::Ok, icon, Answer::Ok});
    }
};

} // namespace dorvel
