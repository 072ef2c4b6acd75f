/*
 * Lets the teacher open a text, pick words from it into a sorted list and save that list. Double
 * clicks and Enter in the read-only text lead through eventFilter() to pick_at(), which adds a
 * word; remove_selected() takes one out. Both build a new list and push it on the undo stack,
 * whose steps call set_words() to store and show it. Opening another text empties the list and the
 * history, since the words belong to the text they came from.
 */
#include "authoring/ui/feuille_outils.h"
#include "authoring/ui/state_edit.h"

#include "authoring/authoring_rules.h"
#include "core/ui/window_look.h"
#include "formats/tool_word_list_file.h"
#include "text/french_order.h"
#include "text/text_file.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

feuille_outils::feuille_outils(AuthoringContext context, QWidget* parent)
    : AuthoringEditor(std::move(context), context.strings.mots_outils_titre, parent)
{
    setObjectName(u"feuille_outils"_s);
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(yellow);
    // Without tracking, the window gets mouse moves only while a button is held, and eventFilter()
    // needs them to hide the hints when the pointer is over bare background.
    setMouseTracking(true);
    build_controls();
    // Shows a count of 0 and turns off the delete and save buttons from the start.
    set_words({});
}

void feuille_outils::build_controls()
{
    const UtilStrings& s = ctx_.strings;
    auto* menu = new QMenuBar(this);
    menu->setObjectName(u"menu"_s);
    menu->setAccessibleName(s.aide);
    QAction* aide = menu->addAction(s.aide);
    aide->setObjectName(u"aide"_s);
    connect(aide, &QAction::triggered, this,
        [this] { ctx_.services.prompter.inform(ctx_.strings.aide_outils, Icon::Information); });

    mots_ = new QListWidget(this);
    mots_->setObjectName(u"mots"_s);
    mots_->setAccessibleName(s.liste_mots);
    mots_->setFixedWidth(180);
    QPalette blue = mots_->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    mots_->setPalette(blue);
    connect(mots_, &QListWidget::itemDoubleClicked, this, &feuille_outils::remove_selected);
    nbmot_label_ = new QLabel(this);
    nbmot_label_->setObjectName(u"nbmot_label"_s);
    nbmot_label_->setAccessibleName(s.nombre_mots);

    texte_ = new QPlainTextEdit(this);
    texte_->setObjectName(u"texte"_s);
    texte_->setAccessibleName(s.hint_texte);
    texte_->setReadOnly(true);
    // Must follow setReadOnly(), which sets these flags itself. Selection by keyboard keeps a
    // caret that the arrow keys can move, and Enter picks the word at that caret.
    texte_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    texte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texte_->setContextMenuPolicy(Qt::NoContextMenu);
    texte_->setFont(arial(12));
    label4_ = new QLabel(this);
    label4_->setObjectName(u"Label4"_s);
    label4_->setAccessibleName(s.texte_ouvert);

    auto button = [this](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(110);
    };
    button(supp_mot_, "supp_mot", s.effacer_mot);
    button(enr_mot_, "enr_mot", s.sauver_fichier);
    button(command2_, "Command2", s.ouvrir_texte);
    button(command1_, "Command1", s.fin);
    connect(supp_mot_, &QPushButton::clicked, this, &feuille_outils::remove_selected);
    connect(enr_mot_, &QPushButton::clicked, this, [this] { save(); });
    connect(command2_, &QPushButton::clicked, this, &feuille_outils::open_text);
    connect(command1_, &QPushButton::clicked, this, &feuille_outils::close_window);

    // The hints start hidden, and show_hint() decides which one appears.
    auto hint = [this](QLabel*& l, const char* name, const QString& text) {
        l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        l->setStyleSheet(u"background: #ffffe0; border: 1px solid #808080; padding: 2px;"_s);
        l->hide();
    };
    hint(label1_, "Label1", s.hint_texte);
    hint(label2_, "Label2", s.hint_effacer);
    hint(label3_, "Label3", s.hint_liste);
    hint(label5_, "Label5", s.aide_outils);

    // The text needs two filters: mouse events arrive at its viewport, key events at the widget
    // itself. They are installed once the labels exist, because eventFilter() shows and hides
    // those.
    for (QObject* o : {static_cast<QObject*>(texte_), static_cast<QObject*>(texte_->viewport()),
             static_cast<QObject*>(mots_), static_cast<QObject*>(supp_mot_),
             static_cast<QObject*>(enr_mot_), static_cast<QObject*>(this)})
        o->installEventFilter(this);

    auto* left = new QVBoxLayout;
    left->addWidget(mots_, 1);
    left->addWidget(nbmot_label_);
    left->addWidget(supp_mot_);
    left->addWidget(enr_mot_);
    auto* right = new QVBoxLayout;
    right->addWidget(label4_);
    right->addWidget(texte_, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right, 1);
    auto* hints = new QHBoxLayout;
    for (QLabel* l : {label1_, label2_, label3_, label5_})
        hints->addWidget(l, 1);
    hints->addStretch(0);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(hints, 1);
    bottom->addWidget(command2_);
    bottom->addWidget(command1_);
    auto* all = new QVBoxLayout(this);
    all->setMenuBar(menu);
    all->addLayout(middle, 1);
    all->addLayout(bottom);
}

// The only place where words_ is assigned, also called back by the undo steps, so it must not push
// on the stack. List rows follow words_ one for one, which remove_selected() relies on. Rebuilding
// the list deletes its items and drops the selection.
void feuille_outils::set_words(const QStringList& words)
{
    words_ = words;
    mots_->clear();
    mots_->addItems(words_);
    nbmot_label_->setText(QString::number(words_.size()));
    supp_mot_->setEnabled(!words_.isEmpty());
    enr_mot_->setEnabled(!words_.isEmpty());
}

// Adds the word around a position of the plain text. The bounds are half open: a start of 3 and an
// end of 7 take the four characters 3 to 6.
void feuille_outils::pick_at(qsizetype position)
{
    const QString text = texte_->toPlainText();
    const auto [start, end] = blank_run_at(text, position);
    if (start == end)
        return;
    QTextCursor cursor = texte_->textCursor();
    cursor.setPosition(int(start));
    // Keeps the anchor at the start and leaves the caret at the end of the word, which is also
    // where a following Enter begins.
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    texte_->setTextCursor(cursor);
    // Tested after the selection, so the teacher sees which word was meant even when the list is
    // full.
    if (words_.size() >= tool_word_list_max) {
        ctx_.services.prompter.inform(ctx_.strings.maxi_39);
        return;
    }
    // What is left of the run may be empty, and then nothing is added and no undo step is made.
    const QString word = picked_word(QStringView(text).sliced(start, end - start));
    if (word.isEmpty())
        return;
    QStringList after = words_;
    after.append(word);
    // Sorted before the push, so the stored list and the displayed rows have the same order.
    sort_french(after);
    undo_stack().push(new StateEdit<QStringList>(
        [this](const QStringList& w) { set_words(w); }, words_, after, u"ajout de "_s + word));
}

void feuille_outils::remove_selected()
{
    QListWidgetItem* item = mots_->currentItem();
    // An item can be current without being selected, for instance when only the focus is on it,
    // and then nothing is removed.
    if (!item || !item->isSelected())
        return;
    QStringList after = words_;
    after.removeAt(mots_->row(item));
    // The item's text is read before the push takes effect. The item must not be used afterwards,
    // since set_words() clears the list and deletes it.
    undo_stack().push(new StateEdit<QStringList>([this](const QStringList& w) { set_words(w); },
        words_, after, u"retrait de "_s + item->text()));
}

// True means the caller may go on. It looks at whether there are words, not at the undo stack, so
// the question also comes for a list already saved.
bool feuille_outils::offer_to_save()
{
    if (words_.isEmpty())
        return true;
    const Answer a = ctx_.services.prompter.ask(Message {ctx_.strings.enregistrer_mots,
        ctx_.strings.mots_outils_titre, Buttons::YesNo, Icon::Exclamation, Answer::Yes});
    // save() runs only after a Yes, and its failure or cancellation is what holds the caller back.
    return a != Answer::Yes || save();
}

// Loads a text and starts a new list for it. The offer comes first, then the file choice, so
// cancelling either leaves the window as it was.
void feuille_outils::open_text()
{
    if (!offer_to_save())
        return;
    const std::optional<QString> path = ctx_.services.prompter.open_file(
        FileRequest {ctx_.strings.ouvrir_texte, ctx_.util_dir, u"text files (*.txt)|*.txt"_s, {}});
    if (!path)
        return;
    const TextRead read = read_text_file(*path);
    switch (read.status) {
    case TextReadStatus::ok:
        break;
    case TextReadStatus::too_long:
    case TextReadStatus::ok_short:
        // A text of the wrong length or with bytes that are not text empties the box, while a file
        // that cannot be read leaves the displayed text.
        texte_->clear();
        ctx_.services.prompter.inform(read.status == TextReadStatus::too_long
                ? ctx_.strings.texte_trop_long
                : ctx_.strings.texte_trop_court);
        return;
    case TextReadStatus::not_text:
        texte_->clear();
        ctx_.services.prompter.inform(
            not_text_message(read.bad_byte), Icon::Exclamation, ctx_.strings.editeur_de_texte);
        return;
    case TextReadStatus::unreadable:
        ctx_.services.prompter.inform(
            ctx_.strings.erreur_ouverture, Icon::Exclamation, ctx_.strings.editeur_de_texte);
        return;
    }
    // Each pair of carriage return and line feed becomes one line feed. The replacement works in
    // place, hence the copy of the constant result.
    texte_->setPlainText(QString(read.content).replace(u"\r\n"_s, u"\n"_s));
    text_name_ = text_file_label(*path);
    label4_->setText(text_name_);
    set_file_name(text_name_);
    set_words({});
    // Steps from the previous text would put its words back into the new list.
    undo_stack().clear();
}

// Returns true only once the list is written. An empty list, a cancelled dialog or a failed write
// returns false and leaves the title and the clean mark untouched.
bool feuille_outils::save()
{
    if (words_.isEmpty()) {
        ctx_.services.prompter.inform(ctx_.strings.aucun_mot);
        return false;
    }
    // The suggested name comes from the open text's name; without one, the dialog starts with no
    // name.
    const QString suggested = text_name_.isEmpty() ? QString() : tool_word_list_name(text_name_, 1);
    const std::optional<QString> path = ctx_.services.prompter.save_file(FileRequest {
        ctx_.strings.sauver_fichier, ctx_.util_dir, u"text files (*.da*)|*.da*"_s, suggested});
    if (!path)
        return false;
    QString error;
    if (!write_tool_word_list(*path, words_, &error)) {
        ctx_.services.prompter.inform(
            ctx_.strings.erreur_enregistrement + u"\n"_s + error, Icon::Exclamation);
        return false;
    }
    // text_name_ itself stays as it is, so the next save still builds its suggestion from the
    // text.
    set_file_name(text_name_ + u" → "_s + text_file_label(*path));
    undo_stack().setClean();
    return true;
}

// Shows at most one hint and hides the others; a null pointer hides them all. A missing callback
// counts as hints switched off.
void feuille_outils::show_hint(QLabel* hint)
{
    const bool on = hint && ctx_.help_hints_on && ctx_.help_hints_on();
    for (QLabel* l : {label1_, label2_, label3_, label5_})
        l->setVisible(on && l == hint);
}

bool feuille_outils::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || (watched == this && type == QEvent::MouseMove)) {
        if (watched == texte_)
            show_hint(label1_);
        else if (watched == mots_)
            show_hint(label3_);
        else if (watched == supp_mot_)
            show_hint(label2_);
        else if (watched == enr_mot_)
            show_hint(label5_);
        else if (watched == this)
            show_hint(nullptr);
        // The event is only observed, so the widget under the pointer still receives it.
        return false;
    }
    if (watched == texte_->viewport()) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                // Release and double click of the right button are swallowed too, but only the
                // press shows the message, so one click gives it once.
                if (type == QEvent::MouseButtonPress)
                    ctx_.services.prompter.inform(ctx_.strings.bouton_droit);
                return true;
            }
            // The X selection is never pasted into the text.
            if (mouse->button() == Qt::MiddleButton)
                return true;
            if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
                // The mouse position is relative to the viewport, as cursorForPosition() expects.
                // Returning true replaces the usual double-click selection with that of pick_at().
                pick_at(texte_->cursorForPosition(mouse->position().toPoint()).position());
                return true;
            }
        }
    }
    if (watched == texte_ && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (undo_redo_key(*key))
            return true;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const int at = texte_->textCursor().position();
            const QString text = texte_->toPlainText();
            // With the caret on a blank or at the end of the text, the character before it is
            // taken. In "le chat", caret 2 is on the space and gives 1, in "le"; caret 7 is the
            // end and gives 6, in "chat".
            pick_at(at < text.size() && !text[at].isSpace() ? at : at - 1);
            return true;
        }
    }
    if (watched == mots_ && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The Delete key does what the delete button and a double click on a word do.
        if (key->key() == Qt::Key_Delete) {
            remove_selected();
            return true;
        }
    }
    return AuthoringEditor::eventFilter(watched, event);
}

bool feuille_outils::may_close()
{
    return offer_to_save();
}

} // namespace dorvel::authoring
