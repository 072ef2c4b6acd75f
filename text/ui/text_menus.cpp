/*
 * Connects the main window's menu actions to commands that type, load, save, print and inspect the
 * current text. The text box is either locked, showing a loaded text, or unlocked for typing; its
 * read-only flag is the mode that the other methods test. Opening a file and choosing from the
 * library both go through read_and_load, which locks the box again, and saving does the same after
 * its checks. The program state holds the text content, name and tokens, so printing works from
 * there and not from the box. An event filter on the box keeps pasting, dropping and clicking
 * within the rules of the current mode.
 */
#include "text/ui/text_menus.h"

#include "core/text_pipeline.h"
#include "platform/files.h"
#include "platform/ui/wait_cursor.h"
#include "pupils/group_library.h"
#include "text/text_document.h"
#include "text/text_print.h"
#include "text/ui/bibliotheque.h"
#include "text/ui/dictionn.h"
#include "text/ui/wanalyse.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

const QString text_filter = u"text files (*.txt)|*.txt"_s;

// The selection of a text box with its paragraph separators as line feeds.
QString plain_selection(const QTextCursor& cursor)
{
    // QTextCursor gives a selection with U+2029 between paragraphs, which other programs may not
    // take as a line end. Two lines "a" and "b" come out as "a", line feed, "b".
    QString text = cursor.selectedText();
    text.replace(QChar(QChar::ParagraphSeparator), u'\n');
    text.replace(QChar(QChar::LineSeparator), u'\n');
    return text;
}

} // namespace

// Every use of the box here is guarded because the host may have none; the menu actions are still
// connected in that case.
TextMenus::TextMenus(AppContext context, MainWindowHost& host, QObject* parent)
    : QObject(parent)
    , ctx_(context)
    , host_(host)
    , box_(host.text_box())
{
    const std::pair<const char16_t*, void (TextMenus::*)()> commands[] = {
        {u"nouveau", &TextMenus::nouveau},
        {u"open", &TextMenus::open},
        {u"modifier", &TextMenus::modifier},
        {u"enregistrer", &TextMenus::enregistrer},
        {u"bib", &TextMenus::bib},
        {u"imprimer", &TextMenus::imprimer},
        {u"edititem0", &TextMenus::couper},
        {u"edititem1", &TextMenus::copier},
        {u"edititem2", &TextMenus::coller},
        {u"nom_texte", &TextMenus::nom_texte},
        {u"dico", &TextMenus::dico},
    };
    // A name for which the host has no action is skipped, so a menu may leave out some of these
    // items.
    for (const auto& [name, command] : commands) {
        if (QAction* action = item(QString::fromUtf16(name)))
            connect(action, &QAction::triggered, this, command);
    }
    if (QAction* edition = item(u"edition"_s); edition != nullptr && edition->menu() != nullptr)
        connect(edition->menu(), &QMenu::aboutToShow, this, &TextMenus::edition_opened);
    if (box_ != nullptr) {
        box_object_ = box_;
        viewport_ = box_->viewport();
        box_->installEventFilter(this);
        box_->viewport()->installEventFilter(this);
        // Under the box, shown while a text is typed or modified.
        length_ = new QLabel(box_->parentWidget());
        length_->setObjectName(u"longueur_texte"_s);
        length_->hide();
        // The cast gives null when the parent has no layout or one of another kind; the label then
        // stays a plain child of the parent, with no place in a layout.
        if (auto* layout = qobject_cast<QBoxLayout*>(box_->parentWidget()->layout()))
            layout->insertWidget(layout->indexOf(box_) + 1, length_);
        connect(box_, &QPlainTextEdit::textChanged, this, &TextMenus::show_typed_length);
    }
}

// Runs on each change of the box and also from lock_text_box and unlock_text_box, so the label
// follows the mode. It measures the stored form, as the file will hold it, not the raw characters
// in the box.
void TextMenus::show_typed_length()
{
    if (length_ == nullptr)
        return;
    if (!editing()) {
        length_->hide();
        return;
    }
    const qsizetype bytes = saved_file_size(stored_form(box_->document()->toRawText()));
    length_->setText(typed_length_caption(bytes));
    QPalette colours = length_->palette();
    // The limit itself is still allowed: a text of exactly max_text_bytes stays black, and one
    // byte more turns the label red.
    colours.setColor(QPalette::WindowText, bytes > max_text_bytes ? Qt::red : Qt::black);
    length_->setPalette(colours);
    length_->show();
}

bool TextMenus::may_discard_typed_text()
{
    // Both sides are in stored form, so a difference that this form removes does not count as a
    // change. An edit undone by hand also compares equal and raises no question.
    if (!editing() || stored_form(box_->document()->toRawText()) == unedited_)
        return true;
    return ctx_.services.prompter.ask(Message {u"Le texte tapé n'est pas enregistré : il sera "
                                               u"perdu. Voulez-vous l'abandonner ?"_s,
               {}, Buttons::YesNo, Icon::Question, Answer::No})
        == Answer::Yes;
}

void TextMenus::set_enabled(std::initializer_list<const char16_t*> names, bool enabled) const
{
    for (const char16_t* name : names) {
        if (QAction* action = item(QString::fromUtf16(name)))
            action->setEnabled(enabled);
    }
}

bool TextMenus::editing() const
{
    // No separate flag records the mode, so code that changes the read-only state must go through
    // lock_text_box or unlock_text_box to keep the keys, the pointer and the length label in step.
    return box_ != nullptr && !box_->isReadOnly();
}

void TextMenus::lock_text_box()
{
    // Read-only must be set before show_typed_length runs, as that method asks editing() whether
    // to hide the label.
    box_->setReadOnly(true);
    box_->setEnabled(true);
    box_->viewport()->setCursor(Qt::ArrowCursor);
    host_.set_swallow_keys(true);
    show_typed_length();
}

void TextMenus::unlock_text_box()
{
    host_.set_swallow_keys(false);
    box_->setReadOnly(false);
    box_->setEnabled(true);
    box_->viewport()->setCursor(Qt::IBeamCursor);
    box_->setFocus();
    // Taken from the box as it stands, so a caller must put the starting text in place before
    // unlocking. Otherwise may_discard_typed_text would compare with the wrong text and ask about
    // changes nobody made.
    unedited_ = stored_form(box_->document()->toRawText());
    show_typed_length();
}

void TextMenus::show_titles(const QString& frame_name, const QString& window_name)
{
    host_.set_frame_caption(u"Dorvel - "_s + frame_name);
    host_.set_main_title(u"Dorvel: "_s + window_name);
}

bool TextMenus::read_and_load(const QString& path)
{
    ProgramState& state = ctx_.state;
    const QString previous_content = state.text_content;
    // Taken before anything is read, since a refused load has to put this text back. When the box
    // is locked it stays empty and is not used.
    const QString typed = editing() ? stored_form(box_->document()->toRawText()) : QString();
    if (!read_current_text(path, state, ctx_.strings, ctx_.services.prompter)) {
        state.text_content = previous_content;
        return false;
    }
    // A text being typed is what a refused text gives back, not the one shown before.
    if (editing())
        host_.set_display_text(typed);
    // Locking comes only after a successful load, so a refused text leaves the box in the mode it
    // had, with modifying_ and unedited_ unchanged.
    if (!host_.load_text())
        return false;
    lock_text_box();
    modifying_ = false;
    return true;
}

void TextMenus::nouveau()
{
    if (!may_discard_typed_text())
        return;
    host_.set_background_shown(false);
    // The box is emptied before unlock_text_box, which makes the empty text the one that later
    // changes are compared with.
    host_.set_display_text(QString());
    QPalette black = box_->palette();
    black.setColor(QPalette::Text, Qt::black);
    box_->setPalette(black);
    QFont font = box_->font();
    font.setPointSize(12);
    box_->setFont(font);
    box_->show();
    unlock_text_box();
    host_.set_main_title(u"Dorvel - "_s);
    host_.set_frame_caption(u"Dorvel - "_s);
    set_enabled({u"enregistrer", u"edition"}, true);
    // Printing would print the previous text, not the one being typed.
    set_enabled(
        {u"modifier", u"exo", u"dico", u"eleve", u"groupe", u"nom_texte", u"imprimer"}, false);
    host_.show_strip(false);
    // With this false, enregistrer proposes no file name, so a new text is not offered the name of
    // the previous one.
    modifying_ = false;
}

// Asks nothing about unsaved typing, because nouveau and this method both disable the item while a
// text is being edited. The box keeps the displayed text as the starting point.
void TextMenus::modifier()
{
    unlock_text_box();
    set_enabled(
        {u"exo", u"dico", u"modifier", u"eleve", u"bib", u"groupe", u"nom_texte", u"imprimer"},
        false);
    set_enabled({u"edition", u"enregistrer"}, true);
    host_.show_strip(false);
    modifying_ = true;
}

void TextMenus::open()
{
    ProgramState& state = ctx_.state;
    if (!may_discard_typed_text())
        return;
    const std::optional<QString> path = ctx_.services.prompter.open_file(
        FileRequest {ctx_.strings[Str::afficher_texte], state.program_dir, text_filter, {}});
    // A cancelled dialog and a failed load both leave before the name and titles change, so these
    // go on naming the text that is still current.
    if (!path || !read_and_load(*path))
        return;
    set_enabled({u"bib"}, true);
    state.text_name = file_name_of(*path);
    show_titles(state.text_name, state.text_name);
}

void TextMenus::bib()
{
    ProgramState& state = ctx_.state;
    if (!may_discard_typed_text())
        return;
    // A bare ".txt" stands for no choice. It is set before the window opens, so closing the window
    // without choosing leaves it there and the test below stops the command.
    state.library_choice = u".txt"_s;
    const QString folder = library_folder(state.program_dir, state.group_file, state.group_library);
    if (!QFileInfo(folder).isDir() || !QDir(folder).isReadable()) {
        ctx_.services.prompter.inform(u"La bibliothèque ne peut pas être ouverte : le dossier "_s
                + QDir(folder).dirName() + u" est introuvable ou illisible."_s,
            Icon::Exclamation);
        return;
    }
    {
        bibliotheque window(ctx_, folder, host_.frame_window());
        window.exec();
    }
    if (state.library_choice == u".txt"_s)
        return;
    // The two parts are joined without a separator, so the folder must already end with one.
    if (!read_and_load(folder + state.library_choice))
        return;
    state.text_name = state.library_choice;
    show_titles(state.text_name, state.text_name);
}

void TextMenus::enregistrer()
{
    ProgramState& state = ctx_.state;
    Prompter& prompter = ctx_.services.prompter;
    // The checks come before the file dialog, and a refused text stays in the box, still editable.
    // From here on check.text is used for both the file and the current text, not the box's own
    // content.
    const SaveCheck check = check_text_for_saving(stored_form(box_->document()->toRawText()));
    switch (check.problem) {
    case SaveProblem::none:
        break;
    case SaveProblem::no_punctuation:
        prompter.inform(ctx_.strings[Str::ponctuation_absente]);
        return;
    case SaveProblem::no_sentence:
        prompter.inform(ctx_.strings[Str::texte_incorrect]);
        return;
    case SaveProblem::too_short:
        prompter.inform(ctx_.strings[Str::texte_tres_court]);
        return;
    case SaveProblem::too_long:
        prompter.inform(ctx_.strings[Str::texte_trop_long]);
        return;
    case SaveProblem::reserved_character:
        prompter.inform(ctx_.strings[Str::caractere_reserve]);
        return;
    case SaveProblem::unsavable_character:
        prompter.inform(unsavable_character_message(check.character), Icon::Exclamation);
        return;
    }

    const std::optional<QString> chosen
        = prompter.save_file(FileRequest {ctx_.strings[Str::enregistrer_texte], state.program_dir,
            text_filter, modifying_ ? state.text_name : QString()});
    if (!chosen)
        return;
    // A file already there in another letter case is the one replaced, so the library
    // never lists two texts that differ only by case.
    const QString wanted = with_text_extension(*chosen);
    const QString path
        = files::resolve(QFileInfo(wanted).absolutePath(), QFileInfo(wanted).fileName());

    bool write = true;
    if (files::exists(path)) {
        write = prompter.ask(Message {ctx_.strings[Str::ecraser_fichier_existant], {},
                    Buttons::YesNo, Icon::Question, Answer::No})
            == Answer::Yes;
    }
    if (write) {
        // A failed save keeps the text in the box, still being edited, so nothing typed is
        // lost and the teacher can save it elsewhere.
        if (const std::optional<FileError> error = write_text_file(path, check.text)) {
            prompter.inform(file_error_message(*error), Icon::Exclamation);
            return;
        }
    }

    // The current text is set from memory and not read back from the file. load_text must follow,
    // as the box and the state have to agree before the box is locked.
    state.text_content = check.text;
    if (!host_.load_text())
        return;
    lock_text_box();
    set_enabled({u"bib"}, true);
    modifying_ = false;
    state.text_name = file_name_of(path);
    show_titles(state.text_name, saved_title_name(state.text_name));
}

void TextMenus::imprimer()
{
    ProgramState& state = ctx_.state;
    const Answer go = ctx_.services.prompter.ask(Message {ctx_.strings[Str::impression_du_texte],
        state.text_name, Buttons::OkCancel, Icon::None, Answer::Ok});
    // Ok is the default here, unlike the questions that could lose a text, where No is.
    if (go != Answer::Ok)
        return;
    std::unique_ptr<CharPrinter> job = ctx_.services.printers.open_job(state.text_name);
    if (!job)
        return;
    bool printed = false;
    {
        // The inner block ends the wait cursor before a failure message is shown.
        const WaitCursor hourglass;
        printed = print_text(state.tokens, state.text_name, *job);
    }
    if (!printed)
        ctx_.services.prompter.inform(
            u"L'impression n'a pas pu se faire : vérifiez l'imprimante."_s, Icon::Exclamation);
}

// Runs each time the edition menu is about to show, including when eventFilter opens it as the
// box's context menu, so cutting and copying follow the selection of that moment.
void TextMenus::edition_opened()
{
    const bool selected = box_->textCursor().hasSelection();
    set_enabled({u"edititem0", u"edititem1"}, selected);
    set_enabled({u"edititem2"}, true);
}

void TextMenus::couper()
{
    QTextCursor cursor = box_->textCursor();
    if (!cursor.hasSelection() || box_->isReadOnly())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The clipboard is filled before the text is removed, as the cursor has no selection
    // afterwards. textCursor() returns a copy, so the changed cursor is handed back to the box.
    clipboard->setText(plain_selection(cursor));
    cursor.removeSelectedText();
    box_->setTextCursor(cursor);
}

// Has no read-only test, unlike couper, since copying leaves the text as it is.
void TextMenus::copier()
{
    const QTextCursor cursor = box_->textCursor();
    if (!cursor.hasSelection())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(plain_selection(cursor));
}

void TextMenus::coller()
{
    if (box_->isReadOnly())
        return;
    Prompter& prompter = ctx_.services.prompter;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        if (data != nullptr && data->hasImage())
            prompter.inform(u"Le presse-papiers contient une image : seul du texte peut être "
                            u"collé dans le texte."_s,
                Icon::Exclamation);
        else
            prompter.inform(u"Le presse-papiers ne contient pas de texte."_s, Icon::Exclamation);
        return;
    }
    QTextCursor cursor = box_->textCursor();
    // What remains once the paste has replaced the selection. With 1650 characters in the box and
    // 100 of them selected, kept is 1550, so the selected part does not use up room.
    const qsizetype kept = stored_form(box_->document()->toRawText()).size()
        - stored_form(cursor.selectedText()).size();
    const PasteFit fit = fit_paste(data->text(), kept);
    // Stops before insertText, which would delete the selection and put nothing in its place.
    if (fit.text.isEmpty() && fit.cut) {
        prompter.inform(u"Rien n'a été collé : le texte a déjà la taille maximale "
                        u"(1700 octets)."_s,
            Icon::Exclamation);
        return;
    }
    cursor.insertText(fit.text);
    box_->setTextCursor(cursor);
    if (fit.cut)
        prompter.inform(u"Le texte du presse-papiers était trop long : seul son début a été "
                        u"collé (taille maxi=1700 octets)."_s,
            Icon::Exclamation);
}

void TextMenus::nom_texte()
{
    if (host_.display_text().isEmpty())
        return;
    Wanalyse window(ctx_, host_.display_text(), host_.main_widget());
    window.exec();
}

void TextMenus::dico()
{
    dictionn window(ctx_, host_.main_widget());
    window.exec();
}

// Takes any button but the left one. An enabled "modifier" item means the text is displayed and
// not edited: the user is told it is protected, the selection is dropped, and true tells
// eventFilter to consume the click. The event must be a mouse event, as the cast is unchecked.
bool TextMenus::right_button_on_text(QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton)
        return false;
    const QAction* modifier_item = item(u"modifier"_s);
    if (modifier_item == nullptr || !modifier_item->isEnabled())
        return false;
    ctx_.services.prompter.inform(ctx_.strings[Str::texte_protege]);
    QTextCursor cursor = box_->textCursor();
    cursor.clearSelection();
    box_->setTextCursor(cursor);
    return true;
}

// Returning true stops an event before the box sees it; whatever is not handled goes on to the
// base class.
bool TextMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_object_ && watched != viewport_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == viewport_ && right_button_on_text(event))
            return true;
        break;
    case QEvent::ContextMenu:
        // The box's own menu would paste past the checks of "Coller": while the text is
        // edited the edition menu stands in for it; a displayed text has none.
        if (editing()) {
            if (QAction* edition = item(u"edition"_s); edition != nullptr && edition->menu())
                edition->menu()->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        }
        return true;
    case QEvent::KeyPress:
        // The paste shortcut is sent to coller so that the length limit applies to it as it does
        // to the menu item.
        if (watched == box_object_ && editing()
            && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            coller();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Text dropped from elsewhere would bypass the paste checks; moving text inside
        // the box is still allowed.
        auto* drop = static_cast<QDropEvent*>(event);
        // A drag begun in the box has the box or its viewport as source, and only that passes.
        // Drag enter and move are refused like the drop itself.
        if (drop->source() != box_object_ && drop->source() != viewport_) {
            drop->ignore();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace dorvel
