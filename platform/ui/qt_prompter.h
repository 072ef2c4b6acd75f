#pragma once
// The Prompter of the running program: French message boxes, input boxes and file
// dialogs on Qt's standard dialogs.

#include "platform/prompter.h"

class QWidget;

namespace dorvel {

class QtPrompter final : public Prompter {
public:
    // parent: the window the dialogs belong to (none: centred on the screen).
    // program_name: the title of a box asked with an empty title.
    explicit QtPrompter(QWidget* parent = nullptr, QString program_name = QStringLiteral("Dorvel"));

    // The frame window, once it exists.
    void set_parent(QWidget* parent) { parent_ = parent; }

    Answer ask(const Message& message) override;
    std::optional<QString> input(
        const QString& prompt, const QString& title, const QString& initial) override;
    // Open and save dialogs start in request.folder and show request.filter; the save
    // dialog asks nothing about an existing file (the program asks itself) and adds no
    // extension.
    std::optional<QString> open_file(const FileRequest& request) override;
    std::optional<QString> save_file(const FileRequest& request) override;

private:
    QString title_or_name(const QString& title) const;
    std::optional<QString> file_dialog(const FileRequest& request, bool save);

    QWidget* parent_;
    QString program_name_;
};

} // namespace dorvel
