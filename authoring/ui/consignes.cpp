/*
 * Shows and edits the instruction text that belongs to each *.lec group of the program directory.
 * Choosing a group loads its text read-only, or opens it for editing at once when the group has
 * none; editing_ and the visible buttons then carry that state. The text box keeps its own undo
 * history, mirrored step by step on the editor's stack, so undo keys must pass through that stack.
 * Leaving a group or closing the window while editing can lead to offer_to_save(), whose refusal
 * keeps the user where they were.
 */
#include "authoring/ui/consignes.h"

#include "authoring/authoring_rules.h"
#include "core/ui/window_look.h"
#include "formats/instructions_file.h"
#include "platform/cp1252.h"
#include "platform/files.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QToolButton>
#include <QUndoCommand>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

namespace {

// One edit of the box's document on the editor's stack: the document keeps the edit itself,
// the stack only asks it to undo or redo it.
class DocumentEdit final : public QUndoCommand {
public:
    explicit DocumentEdit(QTextDocument& document)
        : QUndoCommand(u"modification de la consigne"_s)
        , document_(document)
    {
    }
    void undo() override { document_.undo(); }
    void redo() override
    {
        // The document has already done the edit when it is pushed.
        if (done_)
            done_ = false;
        else
            document_.redo();
    }

private:
    QTextDocument& document_;
    // Starts true because QUndoStack::push() calls redo() at once; that first call only clears the
    // flag, and later ones reach the document.
    bool done_ = true;
};

// The pictures of the clipboard buttons, drawn: scissors, two sheets, a clipboard.
QIcon clipboard_picture(int which)
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 90), 2));
    if (which == 0) {
        p.drawEllipse(QRectF(3, 15, 6, 6));
        p.drawEllipse(QRectF(15, 15, 6, 6));
        p.drawLine(QPointF(8, 15), QPointF(17, 3));
        p.drawLine(QPointF(16, 15), QPointF(7, 3));
    } else if (which == 1) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 3, 12, 14));
        p.drawRect(QRectF(9, 7, 12, 14));
    } else {
        p.setBrush(QColor(210, 170, 110));
        p.drawRect(QRectF(4, 4, 16, 18));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 2, 8, 5));
    }
    return QIcon(picture);
}

void set_colour(QLabel& label, const QColor& colour)
{
    QPalette p = label.palette();
    p.setColor(QPalette::WindowText, colour);
    label.setPalette(p);
}

} // namespace

// The caption is read from context.strings, a reference that moving the context leaves bound, so
// the order in which the two arguments are evaluated does not matter.
consignes::consignes(AuthoringContext context, QWidget* parent)
    : AuthoringEditor(std::move(context), context.strings.consigne, parent)
{
    setObjectName(u"consignes"_s);
    // Without it a child widget does not paint its palette's Window colour.
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(yellow);
    build_controls();
}

void consignes::build_controls()
{
    const UtilStrings& s = ctx_.strings;
    auto* label1 = new QLabel(s.liste_groupes, this);
    label1->setObjectName(u"Label1"_s);
    file1_ = new QListWidget(this);
    file1_->setObjectName(u"File1"_s);
    file1_->setAccessibleName(s.liste_groupes);
    file1_->addItems(files::list_matching(ctx_.util_dir, u"*.lec"_s));
    file1_->setFixedWidth(180);
    file1_->setFont(arial(11));
    label1->setBuddy(file1_);
    connect(file1_, &QListWidget::currentRowChanged, this, &consignes::choose_group);

    auto* label2 = new QLabel(s.nom_fichier_consignes, this);
    label2->setObjectName(u"Label2"_s);
    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(u"etiquette1"_s);
    etiquette1_->setAccessibleName(s.nom_fichier_consignes);
    etiquette1_->setFont(arial(10, true));

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(u"Text1"_s);
    text1_->setAccessibleName(s.consigne);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setContextMenuPolicy(Qt::NoContextMenu);
    text1_->setReadOnly(true);
    text1_->setFont(arial(12));
    // Both are watched because key presses go to the text box itself while mouse presses go to its
    // viewport.
    text1_->installEventFilter(this);
    text1_->viewport()->installEventFilter(this);
    label2->setBuddy(text1_);
    // Sent for each new undo step of the document, not for its undo or redo, so the stack gets one
    // command per step and the two histories stay aligned.
    connect(text1_->document(), &QTextDocument::undoCommandAdded, this,
        [this] { undo_stack().push(new DocumentEdit(*text1_->document())); });

    message_ = new QLabel(this);
    message_->setObjectName(u"message"_s);
    message_->setAccessibleName(u"message"_s);
    message_->setFont(arial(10, true));

    auto button = [this](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(100);
    };
    button(command2_, "Command2", s.enregistrer);
    button(command3_, "Command3", s.modifier);
    button(command4_, "Command4", s.supprimer);
    button(command1_, "Command1", s.fin);
    connect(command2_, &QPushButton::clicked, this, [this] { save(); });
    connect(command3_, &QPushButton::clicked, this, &consignes::modify);
    connect(command4_, &QPushButton::clicked, this, &consignes::remove_file);
    connect(command1_, &QPushButton::clicked, this, &consignes::close_window);

    auto tool = [this](QToolButton*& b, const char* name, const QString& text, int picture) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setAccessibleName(text);
        b->setToolTip(text);
        b->setIcon(clipboard_picture(picture));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFocusPolicy(Qt::StrongFocus);
        b->hide();
    };
    tool(couper_, "couper", s.couper, 0);
    tool(copier_, "copier", s.copier, 1);
    tool(coller_, "coller", s.coller, 2);
    connect(couper_, &QToolButton::clicked, this, [this] { copy(true); });
    connect(copier_, &QToolButton::clicked, this, [this] { copy(false); });
    connect(coller_, &QToolButton::clicked, this, &consignes::paste);
    // No group is chosen yet: choose_group() shows the buttons that apply.
    command2_->hide();
    command3_->hide();
    command4_->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(label1);
    left->addWidget(file1_, 1);
    auto* name_row = new QHBoxLayout;
    name_row->addWidget(label2);
    name_row->addWidget(etiquette1_, 1);
    auto* tools = new QHBoxLayout;
    tools->addWidget(couper_);
    tools->addWidget(copier_);
    tools->addWidget(coller_);
    tools->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command2_);
    buttons->addWidget(command3_);
    buttons->addWidget(command4_);
    buttons->addStretch(1);
    buttons->addWidget(command1_);
    auto* right = new QVBoxLayout;
    right->addLayout(name_row);
    right->addLayout(tools);
    right->addWidget(text1_, 1);
    right->addWidget(message_);
    right->addLayout(buttons);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addLayout(right, 1);
}

// Copying changes nothing in the text, so its button is shown in both states. Command3 is left to
// choose_group().
void consignes::show_editing_buttons(bool shown)
{
    command2_->setVisible(shown);
    command4_->setVisible(shown);
    couper_->setVisible(shown);
    coller_->setVisible(shown);
    copier_->setVisible(true);
}

bool consignes::save_offered() const
{
    // isHidden() reports the button's own state even while the window is not on screen, which
    // isVisible() would not. The clean state of the undo stack plays no part.
    return !command2_->isHidden() && !text1_->document()->isEmpty();
}

// True means the caller may go on: after any answer but Yes the text is given up, after Yes only a
// successful save() returns true. A failed save has already told the user why.
bool consignes::offer_to_save()
{
    const Answer a = ctx_.services.prompter.ask(Message {ctx_.strings.enregistrer_consigne,
        ctx_.strings.consigne, Buttons::YesNo, Icon::Exclamation, Answer::No});
    return a != Answer::Yes || save();
}

void consignes::choose_group(int row)
{
    // A row below 0 means the list has no current item; group_row_ is already loaded, and reading
    // it again would discard edits.
    if (row == group_row_ || row < 0)
        return;
    if (save_offered() && !offer_to_save()) {
        // The text stays with its group: the list goes back to it.
        const QSignalBlocker blocker(file1_);
        file1_->setCurrentRow(group_row_);
        return;
    }
    group_row_ = row;
    editing_ = false;
    text1_->setReadOnly(true);
    command3_->show();
    show_editing_buttons(false);

    const QString group_file = file1_->item(row)->text();
    cns_name_ = group_instructions_file_name(group_file);
    etiquette1_->setText(cns_name_);
    set_colour(*etiquette1_, Qt::black);
    set_file_name(cns_name_);

    const GroupInstructions read = read_group_instructions(ctx_.util_dir, group_file);
    if (!read.present)
        ctx_.services.prompter.inform(
            ctx_.strings.pas_de_consignes, Icon::None, ctx_.strings.consigne);
    text1_->setPlainText(QString(read.text).replace(u"\r\n"_s, u"\n"_s));
    // setPlainText() starts a new undo history, so the old commands would act on edits the
    // document no longer has. Clearing also makes the stack clean, which removes the asterisk.
    undo_stack().clear();
    // With no file yet, editing opens without passing by Command3, and the grey name turns black
    // once save() succeeds.
    if (!read.present) {
        set_colour(*etiquette1_, QColor(128, 128, 128));
        text1_->setReadOnly(false);
        show_editing_buttons(true);
        editing_ = true;
    }
    if (read.cut) {
        // What is shown is not the whole file: saving it would lose the rest.
        command3_->hide();
        ctx_.services.prompter.inform(
            ctx_.strings.consigne_trop_longue, Icon::Exclamation, ctx_.strings.consigne);
    }
    if (cns_name_.compare(u"inconnue.cns"_s, Qt::CaseInsensitive) == 0) {
        message_->setText(ctx_.strings.consigne_lancement);
        set_colour(*message_, QColor(255, 80, 80));
    } else {
        message_->setText(ctx_.strings.consigne_groupe);
        set_colour(*message_, QColor(0, 128, 0));
    }
}

void consignes::modify()
{
    text1_->setReadOnly(false);
    show_editing_buttons(true);
    // Read-only stops typing but not edits made through a QTextCursor, so copy() and paste() test
    // this flag.
    editing_ = true;
    text1_->setFocus();
}

// Both text checks come before the write, so a refused text never touches the file. Each failure
// is shown here, so callers need only the result. Editing stays open afterwards.
bool consignes::save()
{
    const QString text = text1_->toPlainText();
    if (!instructions_text_valid(text)) {
        ctx_.services.prompter.inform(
            ctx_.strings.consigne_incorrecte, Icon::None, ctx_.strings.consigne);
        return false;
    }
    if (const auto bad = cp1252::first_unencodable(text)) {
        // The character found is a whole code point, so fromUcs4() can show it even when it takes
        // two UTF-16 units.
        ctx_.services.prompter.inform(
            ctx_.strings.caractere_impossible + QString::fromUcs4(&*bad, 1), Icon::Exclamation,
            ctx_.strings.consigne);
        return false;
    }
    QString error;
    if (!write_group_instructions(ctx_.util_dir, cns_name_, text, &error)) {
        ctx_.services.prompter.inform(
            ctx_.strings.ecriture_impossible + cns_name_ + u"\n"_s + error, Icon::Exclamation,
            ctx_.strings.consigne);
        return false;
    }
    // Marks this point as saved: the asterisk goes, and returns as soon as the user undoes or
    // edits past it.
    undo_stack().setClean();
    set_colour(*etiquette1_, Qt::black);
    return true;
}

void consignes::remove_file()
{
    const QString question = ctx_.strings.supprimer_question + u":\n\r"_s + cns_name_ + u"?"_s;
    if (ctx_.services.prompter.ask(
            Message {question, ctx_.strings.consigne, Buttons::YesNo, Icon::Question, Answer::No})
        != Answer::Yes)
        return;
    QFile::remove(files::resolve(ctx_.util_dir, cns_name_));
    // Emptied as an edit, so Ctrl+Z brings the text back to be saved again.
    QTextCursor all(text1_->document());
    // A cursor edit stays in the document's undo history and so reaches the stack, whereas
    // setPlainText() would wipe that history. cns_name_ is kept, so a later save writes under the
    // same name.
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

void consignes::copy(bool cut)
{
    QTextCursor cursor = text1_->textCursor();
    // selectedText() separates paragraphs with U+2029, not with line feeds.
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    if (selected.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(selected);
    // paste() inserts this copy, not the clipboard: "chat" comes back with a blank after it, and
    // text copied in another program is not seen by the button.
    presse_papier_ = QGuiApplication::clipboard()->text() + u' ';
    if (cut && editing_)
        cursor.removeSelectedText();
}

void consignes::paste()
{
    if (editing_ && !presse_papier_.isEmpty())
        text1_->textCursor().insertText(presse_papier_);
}

bool consignes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ctx_.services.prompter.inform(ctx_.strings.bouton_droit, Icon::None, ctx_.strings.consigne);
        return true;
    }
    // Left to itself, the text box would answer Ctrl+Z by undoing its document alone, leaving the
    // stack a step off. Other keys return false and reach the box.
    if (watched == text1_ && event->type() == QEvent::KeyPress)
        return undo_redo_key(*static_cast<QKeyEvent*>(event));
    return AuthoringEditor::eventFilter(watched, event);
}

bool consignes::may_close()
{
    // Nothing asked when "Enregistrer" is hidden; an empty text gives nothing to save.
    if (command2_->isHidden())
        return true;
    // A failed save after Yes returns false, and closeEvent() then keeps the window open.
    return offer_to_save();
}

} // namespace dorvel::authoring
