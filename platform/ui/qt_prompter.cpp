/*
 * Puts the program's questions to the user in modal Qt dialogs and turns the outcome back into the
 * program's own types. A message box gets its icon, buttons and default through small mapping
 * helpers, and the clicked button is mapped back to an Answer. Text and file questions give an
 * empty optional when the dialog is not accepted. Each dialog lives on the stack of its call,
 * which blocks in exec() until the user is done.
 */
#include "platform/ui/qt_prompter.h"

#include "platform/file_filter.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

QMessageBox::Icon box_icon(Icon icon)
{
    // Without a default case, compilers that check switches can point out an Icon added later;
    // None falls through to NoIcon.
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons box_buttons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        // Ok shares the return after the switch, so a value outside the enumeration still gives a
        // box with a button to close it.
        break;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton box_button(Answer answer)
{
    // The result need not be a button of the box at hand; ask() checks that.
    switch (answer) {
    case Answer::Ok:
        break;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Messages are assembled with carriage returns as line breaks.
QString plain_lines(QString text)
{
    // The pair must go first: replacing single returns first would turn "a\r\nb" into "a\n\nb",
    // with an empty line between.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QtPrompter::QtPrompter(QWidget* parent, QString program_name)
    : parent_(parent)
    , program_name_(std::move(program_name))
{
}

QString QtPrompter::title_or_name(const QString& title) const
{
    return title.isEmpty() ? program_name_ : title;
}

Answer QtPrompter::ask(const Message& message)
{
    QMessageBox box(box_icon(message.icon), title_or_name(message.title), plain_lines(message.text),
        box_buttons(message.buttons), parent_);
    // Qt would otherwise guess the format, and a text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    // Set by hand, these captions are French even when Qt's translation could not be installed.
    const struct {
        QMessageBox::StandardButton button;
        QString text;
    } captions[] = {
        {QMessageBox::Ok, u"OK"_s},
        {QMessageBox::Cancel, u"Annuler"_s},
        {QMessageBox::Yes, u"Oui"_s},
        {QMessageBox::No, u"Non"_s},
    };
    for (const auto& c : captions) {
        // button() gives null for a button this box does not have, so one table serves every set
        // of buttons.
        if (QAbstractButton* b = box.button(c.button))
            b->setText(c.text);
    }
    // A default answer the box does not offer gives null here and leaves the choice to Qt: Yes
    // asked of a box with only Ok changes nothing.
    if (auto* preferred
        = qobject_cast<QPushButton*>(box.button(box_button(message.default_answer))))
        box.setDefaultButton(preferred);
    box.exec();

    // Escape counts as a click on the box's escape button when Qt finds one; with no clicked
    // button this gives NoButton and goes on to the second switch.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        break;
    }
    // Closed without a button: the answer that declines.
    switch (message.buttons) {
    // A box with only Ok has nothing to decline, so closing it is Ok. YesNo gives No, because its
    // caller offered no Cancel.
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}

std::optional<QString> QtPrompter::input(
    const QString& prompt, const QString& title, const QString& initial)
{
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(title_or_name(title));
    dialog.setLabelText(plain_lines(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(u"OK"_s);
    dialog.setCancelButtonText(u"Annuler"_s);
    // Cancelling gives nullopt, while an empty field that was accepted gives an empty string, so
    // callers can tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtPrompter::open_file(const FileRequest& request)
{
    return file_dialog(request, false);
}

std::optional<QString> QtPrompter::save_file(const FileRequest& request)
{
    return file_dialog(request, true);
}

std::optional<QString> QtPrompter::file_dialog(const FileRequest& request, bool save)
{
    const QString title
        = request.title.isEmpty() ? (save ? u"Enregistrer sous"_s : u"Ouvrir"_s) : request.title;
    QFileDialog dialog(parent_, title, request.folder, qt_file_filter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // ExistingFile makes the open dialog insist on a file that is there; AnyFile lets the save
    // dialog take a new name.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setLabelText(QFileDialog::LookIn, u"Dossier :"_s);
    dialog.setLabelText(QFileDialog::FileName, u"Nom du fichier :"_s);
    dialog.setLabelText(QFileDialog::FileType, u"Type :"_s);
    dialog.setLabelText(QFileDialog::Accept, save ? u"Enregistrer"_s : u"Ouvrir"_s);
    dialog.setLabelText(QFileDialog::Reject, u"Annuler"_s);
    // selectFile() fills in the name, which the user can still change.
    if (!request.suggested_name.isEmpty())
        dialog.selectFile(request.suggested_name);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog without a usable path counts as cancelled, so a path that is returned is
    // never empty.
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return std::nullopt;
    return chosen.front();
}

} // namespace dorvel
