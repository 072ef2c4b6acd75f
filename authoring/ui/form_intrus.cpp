/*
 * Lets the user edit themes, each a list of words, and read, write or print them as a theme file.
 * The themes live in book_, and refresh() redraws the widgets from it whenever set_book()
 * exchanges the book. An edit copies book_, lets ThemeBook change or refuse the copy, then hands
 * the old and new states to the undo stack, which puts either back through set_book(). Opening,
 * creating and closing first pass through offer_to_save(); once a book is opened or created, the
 * undo stack is emptied. selected_word_ links the row chosen in the list to the replace and remove
 * actions, and each redraw drops it.
 */
#include "authoring/ui/form_intrus.h"
#include "authoring/ui/state_edit.h"

#include "core/ui/window_look.h"
#include "formats/theme_file.h"
#include "platform/cp1252.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

namespace {

// The picture of an arrow button: a dark blue arrow on a pale disc, pointing left or right.
QIcon arrow_picture(bool right)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 140), 1.5));
    p.setBrush(QColor(220, 232, 255));
    p.drawEllipse(QRectF(1, 1, 30, 30));
    // The points draw the left arrow, with its tip at x = 7 and its tail at x = 25.
    QPolygonF arrow {QPointF(7, 16), QPointF(16, 7), QPointF(16, 12), QPointF(25, 12),
        QPointF(25, 20), QPointF(16, 20), QPointF(16, 25)};
    // Mirrored in the 32-pixel width for the right arrow: the tip goes from 7 to 32 - 7 = 25 and
    // the tail from 25 to 7, while the heights stay.
    if (right)
        for (QPointF& point : arrow)
            point.setX(32 - point.x());
    p.setBrush(QColor(30, 60, 140));
    p.drawPolygon(arrow);
    return QIcon(picture);
}

} // namespace

Form_intrus::Form_intrus(AuthoringContext context, QWidget* parent)
    : AuthoringEditor(std::move(context), context.strings.intrus_titre, parent)
{
    setObjectName(u"Form_intrus"_s);
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(yellow);
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter() needs
    // the plain moves over the form to take a hint away.
    setMouseTracking(true);
    build_controls();
    // Must come after build_controls(), which creates the buttons. Until a file is opened or
    // created, only opening, creating and leaving are offered on the file side.
    enable_file_buttons(false);
    refresh();
}

void Form_intrus::build_controls()
{
    const UtilStrings& s = ctx_.strings;
    auto* menu = new QMenuBar(this);
    menu->setObjectName(u"menu"_s);
    menu->setAccessibleName(s.aide);
    QAction* aide = menu->addAction(s.aide);
    aide->setObjectName(u"aide"_s);
    connect(aide, &QAction::triggered, this, [this] {
        // The callback may be unset, so it is tested before it is called; with hints off the menu
        // entry does nothing.
        if (ctx_.help_hints_on && ctx_.help_hints_on())
            tell(ctx_.strings.quatre_themes + u' ' + ctx_.strings.douze_mots);
    });

    // The button pointer is taken by reference, so the lambda fills the member itself. The same
    // holds for the label and button helpers below.
    auto arrow = [this](QToolButton*& b, const char* name, const QString& text, bool right) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(text);
        b->setToolTip(text);
        b->setIcon(arrow_picture(right));
        b->setIconSize(QSize(32, 32));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoRaise(true);
    };
    arrow(precedente_, "precedente", s.theme_precedent, false);
    arrow(suivante_, "suivante", s.theme_suivant, true);
    connect(precedente_, &QToolButton::clicked, this, [this] { move(&ThemeBook::previous); });
    connect(suivante_, &QToolButton::clicked, this, [this] { move(&ThemeBook::next); });

    auto label
        = [this](QLabel*& l, const char* name, const QString& accessible, const QFont& font) {
              l = new QLabel(this);
              l->setObjectName(QString::fromLatin1(name));
              l->setAccessibleName(accessible);
              l->setFont(font);
          };
    label(theme_, "theme", s.nom_theme, arial(14, true));
    theme_->setAlignment(Qt::AlignCenter);
    theme_->setMinimumWidth(200);
    theme_->setStyleSheet(u"background: white; border: 1px solid #808080;"_s);
    auto* label2 = new QLabel(s.theme_label, this);
    label2->setObjectName(u"Label2"_s);
    label2->setFont(arial(11, true));
    label(lig_courante_, "lig_courante", s.numero_theme, arial(11, true));
    auto* slash = new QLabel(u"/"_s, this);
    slash->setObjectName(u"sur"_s);
    slash->setAccessibleName(u"sur"_s);
    slash->setFont(arial(11, true));
    label(nombre_lig_, "nombre_lig", s.nombre_themes, arial(11, true));

    listmot_ = new QListWidget(this);
    listmot_->setObjectName(u"listmot"_s);
    listmot_->setAccessibleName(s.mots_theme);
    listmot_->setAccessibleDescription(
        s.hint_listmot + u" Les flèches choisissent un mot, Suppr le supprime, Ctrl+Z annule."_s);
    listmot_->setFixedWidth(220);
    listmot_->setFont(arial(11));
    // This signal covers the arrow keys, but it stays silent when the row clicked is already the
    // current one. The clicked signal below covers that case and puts the word back into the box
    // after its text was changed.
    connect(listmot_, &QListWidget::currentRowChanged, this, &Form_intrus::choose_word);
    connect(listmot_, &QListWidget::clicked, this,
        [this](const QModelIndex& index) { choose_word(index.row()); });
    connect(listmot_, &QListWidget::doubleClicked, this, [this](const QModelIndex& index) {
        // The word has to be chosen first: that sets selected_word_ and fills the box, and
        // remove_word() does nothing while the box is empty.
        choose_word(index.row());
        remove_word();
    });
    label(nombre_mots_, "nombre_mots", s.nombre_mots_theme, arial(10, true));

    mot_saisi_ = new QLineEdit(this);
    mot_saisi_->setObjectName(u"mot_saisi"_s);
    mot_saisi_->setAccessibleName(s.mot_saisi);
    mot_saisi_->setAccessibleDescription(s.hint_mot_saisi + u" Entrée ajoute le mot."_s);
    mot_saisi_->setFont(arial(12));
    mot_saisi_->setMaxLength(200);
    mot_saisi_->setFixedWidth(240);
    // textEdited comes only from the user's typing, not from setText() or clear(), so choosing a
    // word in the list does not enable the add button through here.
    connect(mot_saisi_, &QLineEdit::textEdited, this, [this] { ajouter_->setEnabled(true); });
    // Return goes straight to add_word(), so it works even while the add button is greyed.
    connect(mot_saisi_, &QLineEdit::returnPressed, this, &Form_intrus::add_word);

    auto button = [this](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, this);
        // One of the names below, "créer", holds an accent, so the bytes are read as UTF-8 here
        // and not as Latin-1 like the other names.
        b->setObjectName(QString::fromUtf8(name));
        b->setMinimumWidth(150);
    };
    button(ajouter_, "ajouter", s.ajouter);
    button(modifier_, "modifier", s.remplacer);
    button(supprimer_, "supprimer", s.supprimer);
    button(nouveau_theme_, "nouveau_theme", s.nouveau_theme);
    button(sup_theme_, "sup_theme", s.supprimer_theme);
    button(ouvrir_, "ouvrir", s.ouvrir_intrus);
    button(creer_, "créer", s.creer_intrus);
    button(sauver_, "sauver", s.sauver_intrus);
    button(imprimer_, "imprimer", s.imprimer_fichier);
    button(fin_, "fin", s.fin);
    connect(ajouter_, &QPushButton::clicked, this, &Form_intrus::add_word);
    connect(modifier_, &QPushButton::clicked, this, &Form_intrus::replace_word);
    connect(supprimer_, &QPushButton::clicked, this, &Form_intrus::remove_word);
    connect(nouveau_theme_, &QPushButton::clicked, this, &Form_intrus::new_theme);
    connect(sup_theme_, &QPushButton::clicked, this, &Form_intrus::remove_theme);
    connect(ouvrir_, &QPushButton::clicked, this, &Form_intrus::open_itr);
    connect(creer_, &QPushButton::clicked, this, &Form_intrus::create_itr);
    connect(sauver_, &QPushButton::clicked, this, [this] { save(); });
    connect(imprimer_, &QPushButton::clicked, this, &Form_intrus::print);
    connect(fin_, &QPushButton::clicked, this, &Form_intrus::close_window);
    ajouter_->setEnabled(false);

    // The order is fixed: eventFilter() picks hints by index, 0 for the list, 1 for the box, 2 to
    // 4 for add, replace and remove, 5 for the theme name.
    const QString hint_texts[6] = {s.hint_listmot, s.hint_mot_saisi, s.hint_ajouter,
        s.hint_remplacer, s.hint_supprimer, s.hint_theme};
    auto* hints = new QHBoxLayout;
    hints->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        QLabel* l = new QLabel(hint_texts[i], this);
        // Index 0 becomes Label3 and index 5 becomes Label8.
        l->setObjectName(u"Label"_s + QString::number(i + 3));
        l->setWordWrap(true);
        l->setStyleSheet(u"background: #ffffe0; border: 1px solid #808080; padding: 2px;"_s);
        l->hide();
        hints->addWidget(l, 1);
        hints_[i] = l;
    }
    auto* hint_row = new QWidget(this);
    hint_row->setObjectName(u"bulles"_s);
    hint_row->setLayout(hints);
    // The fixed height keeps the rest of the window from moving when a hint appears or goes.
    hint_row->setFixedHeight(44);
    for (QLabel* l : hints_)
        l->setParent(hint_row);

    // The list is watched twice because its keys reach the list itself while the mouse events
    // reach its viewport. The form watches itself to learn when the pointer is on bare background.
    for (QObject* o : {static_cast<QObject*>(listmot_), static_cast<QObject*>(listmot_->viewport()),
             static_cast<QObject*>(mot_saisi_), static_cast<QObject*>(ajouter_),
             static_cast<QObject*>(modifier_), static_cast<QObject*>(supprimer_),
             static_cast<QObject*>(theme_), static_cast<QObject*>(this)})
        o->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(precedente_);
    top->addWidget(theme_, 1);
    top->addWidget(suivante_);
    top->addSpacing(30);
    top->addWidget(label2);
    top->addWidget(lig_courante_);
    top->addWidget(slash);
    top->addWidget(nombre_lig_);
    top->addStretch(1);

    auto* count_row = new QHBoxLayout;
    auto* mots = new QLabel(s.nombre_mots_theme + u" :"_s, this);
    mots->setObjectName(u"Label1"_s);
    count_row->addWidget(mots);
    count_row->addWidget(nombre_mots_);
    count_row->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(listmot_, 1);
    left->addLayout(count_row);

    auto* words = new QVBoxLayout;
    words->addWidget(mot_saisi_);
    words->addWidget(ajouter_);
    words->addWidget(modifier_);
    words->addWidget(supprimer_);
    words->addSpacing(24);
    words->addWidget(nouveau_theme_);
    words->addWidget(sup_theme_);
    words->addStretch(1);

    auto* file = new QVBoxLayout;
    file->addWidget(ouvrir_);
    file->addWidget(creer_);
    file->addWidget(sauver_);
    file->addWidget(imprimer_);
    file->addStretch(1);
    file->addWidget(fin_);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addSpacing(16);
    middle->addLayout(words);
    middle->addStretch(1);
    middle->addLayout(file);

    auto* all = new QVBoxLayout(this);
    all->setMenuBar(menu);
    all->addLayout(top);
    all->addLayout(middle, 1);
    all->addWidget(hint_row);

    // The keyboard goes from the box through the word buttons to the list and the file.
    setTabOrder(mot_saisi_, ajouter_);
    setTabOrder(ajouter_, modifier_);
    setTabOrder(modifier_, supprimer_);
    setTabOrder(supprimer_, listmot_);
    setTabOrder(listmot_, precedente_);
    setTabOrder(precedente_, suivante_);
    setTabOrder(suivante_, nouveau_theme_);
    setTabOrder(nouveau_theme_, sup_theme_);
    setTabOrder(sup_theme_, ouvrir_);
    setTabOrder(ouvrir_, creer_);
    setTabOrder(creer_, sauver_);
    setTabOrder(sauver_, imprimer_);
    setTabOrder(imprimer_, fin_);
    // Focus given to the form as a whole lands in the word box.
    setFocusProxy(mot_saisi_);
}

void Form_intrus::tell(const QString& text)
{
    ctx_.services.prompter.inform(text, Icon::Exclamation, ctx_.strings.intrus_titre);
}

void Form_intrus::set_book(const ThemeBook& book)
{
    book_ = book;
    refresh();
}

void Form_intrus::refresh()
{
    {
        // Clearing and filling the list can change its current row. Unblocked, that would call
        // choose_word(), which would overwrite the box and enable the replace and remove buttons.
        const QSignalBlocker blocker(listmot_);
        listmot_->clear();
        listmot_->addItems(book_.words());
        listmot_->setCurrentRow(-1);
    }
    // The old index belongs to the former list, so no word is chosen after a redraw and both
    // buttons that need one are greyed. The text in the box is left alone; the callers clear it
    // when they want to.
    selected_word_ = -1;
    modifier_->setEnabled(false);
    supprimer_->setEnabled(false);
    theme_->setText(book_.theme_name());
    nombre_mots_->setText(QString::number(book_.words().size()));
    lig_courante_->setText(QString::number(book_.current_theme()));
    nombre_lig_->setText(QString::number(book_.theme_count()));
}

void Form_intrus::enable_file_buttons(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             sauver_, imprimer_, nouveau_theme_, sup_theme_, precedente_, suivante_})
        w->setEnabled(on);
}

void Form_intrus::edit(const ThemeBook& after, const QString& what)
{
    // A change that leaves the book equal adds no empty step to the undo stack.
    if (after == book_)
        return;
    // book_ is not assigned here: the push runs the command at once, and its callback brings the
    // new book in through set_book(). Each command holds whole books, so undoing also brings back
    // the theme that was current then.
    undo_stack().push(
        new StateEdit<ThemeBook>([this](const ThemeBook& b) { set_book(b); }, book_, after, what));
}

bool Form_intrus::can_hold(const QString& typed)
{
    // The file's text is Windows-1252. A Greek alpha, for example, has no place in it, so the
    // message names that character and the caller stops with the typed text still in the box.
    if (const auto bad = cp1252::first_unencodable(typed)) {
        tell(ctx_.strings.caractere_impossible + QString::fromUcs4(&*bad, 1));
        return false;
    }
    return true;
}

void Form_intrus::add_word()
{
    const QString typed = mot_saisi_->text();
    // An empty box or a full book ends the call without a message, and so does a word that
    // ThemeBook refuses below. The typed text stays in the box in these cases.
    if (typed.isEmpty() || book_.theme_count() >= theme_book_places)
        return;
    if (!can_hold(typed))
        return;
    ThemeBook after = book_;
    if (!after.add(typed))
        return;
    edit(after, u"ajout de "_s + typed);
    // clear() sends no textEdited, so the button has to be greyed by hand.
    mot_saisi_->clear();
    ajouter_->setEnabled(false);
}

void Form_intrus::choose_word(int row)
{
    // Row -1 means that the list has no current row. Rows match the indexes of book_.words()
    // because refresh() adds the words in that order.
    if (row < 0 || row >= book_.words().size())
        return;
    selected_word_ = row;
    mot_saisi_->setText(book_.words().at(row));
    modifier_->setEnabled(true);
    supprimer_->setEnabled(true);
    // The box now shows a word taken from the list, so adding waits until the user types in the
    // box or clicks it.
    ajouter_->setEnabled(false);
}

void Form_intrus::replace_word()
{
    const QString typed = mot_saisi_->text();
    if (typed.isEmpty() || !can_hold(typed))
        return;
    ThemeBook after = book_;
    if (!after.replace(selected_word_, typed))
        return;
    // The redraw inside edit() resets selected_word_, so another replacement needs a new choice in
    // the list.
    edit(after, u"remplacement par "_s + typed);
    mot_saisi_->clear();
}

void Form_intrus::remove_word()
{
    // Choosing a word fills the box, so an empty box is taken as nothing chosen. The Delete key
    // gets here without the button, so selected_word_ can still be -1; the answer of remove()
    // decides whether a step is pushed.
    if (mot_saisi_->text().isEmpty())
        return;
    ThemeBook after = book_;
    if (!after.remove(selected_word_))
        return;
    edit(after, u"retrait d'un mot"_s);
    mot_saisi_->clear();
}

void Form_intrus::move(ThemeCheck (ThemeBook::*step)())
{
    // The step runs on a copy, so a theme that is too short stays on screen, unchanged, after the
    // message. Any other answer shows the copy.
    ThemeBook after = book_;
    if ((after.*step)() == ThemeCheck::too_short) {
        tell(ctx_.strings.douze_mots);
        return;
    }
    // Going from one theme to another changes nothing of the file: it is no edit.
    set_book(after);
}

void Form_intrus::new_theme()
{
    ThemeBook after = book_;
    switch (after.new_theme()) {
    case ThemeCheck::too_short:
        tell(ctx_.strings.douze_mots);
        return;
    case ThemeCheck::ok:
        edit(after, ctx_.strings.nouveau_theme);
        mot_saisi_->setFocus();
        return;
    default:
        // 49 themes: the file holds no more.
        return;
    }
}

void Form_intrus::remove_theme()
{
    // Only a Yes goes on; any other answer leaves the theme in place. The removal is an undo step
    // like the word edits.
    if (ctx_.services.prompter.ask(Message {ctx_.strings.supprimer_question,
            ctx_.strings.intrus_titre, Buttons::YesNo, Icon::Exclamation, Answer::No})
        != Answer::Yes)
        return;
    ThemeBook after = book_;
    if (after.remove_theme())
        edit(after, ctx_.strings.supprimer_theme);
}

bool Form_intrus::save()
{
    // The check works on a copy, so a refusal leaves book_ as it was. An accepted copy becomes
    // book_ before the file name is asked, and stays so even if the dialog is cancelled or the
    // writing fails.
    ThemeBook checked = book_;
    switch (checked.check_save()) {
    case ThemeCheck::too_few_themes:
        tell(ctx_.strings.quatre_themes);
        return false;
    case ThemeCheck::too_short:
        tell(ctx_.strings.douze_mots);
        return false;
    default:
        break;
    }
    book_ = checked;
    const std::optional<QString> path = ctx_.services.prompter.save_file(
        FileRequest {ctx_.strings.sauver_intrus, ctx_.util_dir, ctx_.strings.filtre_intrus,
            itr_path_.isEmpty() ? QString() : QFileInfo(itr_path_).fileName()});
    if (!path)
        return false;
    QString error;
    if (!write_theme_file(*path, book_.file_lists(), &error)) {
        tell(ctx_.strings.erreur_enregistrement + u"\n"_s + error);
        return false;
    }
    // The path, the name shown and the clean mark change only after the writing succeeded, so a
    // failure keeps the former ones.
    itr_path_ = *path;
    set_file_name(QFileInfo(itr_path_).fileName());
    undo_stack().setClean();
    return true;
}

bool Form_intrus::offer_to_save()
{
    if (!book_.has_work())
        return true;
    const Answer a = ctx_.services.prompter.ask(Message {ctx_.strings.enregistrer_mots,
        ctx_.strings.intrus_titre, Buttons::YesNo, Icon::Exclamation, Answer::Yes});
    // No goes on without saving. Yes goes on only if save() returns true, so a failed check, a
    // cancelled dialog or a write error also stops the opening, creating or closing that asked.
    return a != Answer::Yes || save();
}

void Form_intrus::open_itr()
{
    if (!offer_to_save())
        return;
    const std::optional<QString> path = ctx_.services.prompter.open_file(
        FileRequest {ctx_.strings.ouvrir_intrus, ctx_.util_dir, ctx_.strings.filtre_intrus, {}});
    if (!path)
        return;
    // The file is read before anything is replaced, so one that cannot be read or is not text
    // leaves the present book, path and undo steps as they were.
    const ThemeTexts read = read_theme_texts(*path);
    if (read.status == ThemeTextsStatus::unreadable) {
        tell(ctx_.strings.le_fichier + *path + ctx_.strings.n_existe_pas);
        return;
    }
    if (read.status == ThemeTextsStatus::not_text) {
        tell(ctx_.strings.le_fichier + *path + ctx_.strings.pas_un_fichier_intrus);
        return;
    }
    ThemeBook opened;
    opened.load(read.lists);
    set_book(opened);
    // The old steps hold books of the former file; undoing one would put those themes under the
    // new file's name.
    undo_stack().clear();
    itr_path_ = *path;
    set_file_name(QFileInfo(itr_path_).fileName());
    enable_file_buttons(true);
    // Up to three remarks about the reading are gathered into a single message, shown once the
    // book is already on screen.
    QStringList notes;
    if (read.lists_cut)
        notes.append(ctx_.strings.plus_de_49_themes);
    if (!read.cut_note.isEmpty())
        notes.append(read.cut_note);
    if (read.utf8)
        notes.append(ctx_.strings.lu_en_utf8);
    if (!notes.isEmpty())
        ctx_.services.prompter.inform(
            notes.join(u'\n'), Icon::Information, ctx_.strings.intrus_titre);
}

void Form_intrus::create_itr()
{
    if (!offer_to_save())
        return;
    set_book(ThemeBook());
    undo_stack().clear();
    // With no path, the next save proposes no file name.
    itr_path_.clear();
    set_file_name({});
    mot_saisi_->clear();
    enable_file_buttons(true);
    mot_saisi_->setFocus();
}

void Form_intrus::print()
{
    std::unique_ptr<CharPrinter> printer
        = ctx_.services.printers.open_job(u"Mots du fichier Intrus"_s);
    if (!printer)
        return;
    // Printing takes the book as it stands, without the checks of save(), so unsaved work can be
    // printed. The path is still empty for a book that was created and not yet saved.
    if (!print_theme_file(*printer, itr_path_, book_.lists_with_current()))
        tell(ctx_.strings.impression_impossible);
}

void Form_intrus::show_hint(QLabel* hint)
{
    // The setting is asked each time, so switching hints off takes effect at the next call. A null
    // hint hides all six, and otherwise at most one is shown.
    const bool on = hint && ctx_.help_hints_on && ctx_.help_hints_on();
    for (QLabel* l : hints_)
        l->setVisible(on && l == hint);
}

bool Form_intrus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Coming back from a child widget to the bare form sends the form no new Enter, since the
    // pointer never left it. Its mouse moves are used instead to hide the hint.
    if (type == QEvent::Enter || (watched == this && type == QEvent::MouseMove)) {
        if (watched == listmot_ || watched == listmot_->viewport())
            show_hint(hints_[0]);
        else if (watched == mot_saisi_)
            show_hint(hints_[1]);
        else if (watched == ajouter_)
            show_hint(hints_[2]);
        else if (watched == modifier_)
            show_hint(hints_[3]);
        else if (watched == supprimer_)
            show_hint(hints_[4]);
        else if (watched == theme_)
            show_hint(hints_[5]);
        else if (watched == this)
            show_hint(nullptr);
        // The event is only observed; false lets the widget handle it as usual.
        return false;
    }
    // Clicking the box after choosing a word makes that word available for adding again, without
    // typing.
    if (watched == mot_saisi_ && type == QEvent::MouseButtonPress)
        ajouter_->setEnabled(true);
    if ((watched == mot_saisi_ || watched == listmot_) && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Asked before the widget sees the key, because QLineEdit has a text undo of its own that
        // would otherwise take Ctrl+Z.
        if (undo_redo_key(*key))
            return true;
        // Limited to the list: in the box, Delete must go on erasing characters.
        if (watched == listmot_ && key->key() == Qt::Key_Delete) {
            remove_word();
            return true;
        }
    }
    return AuthoringEditor::eventFilter(watched, event);
}

bool Form_intrus::may_close()
{
    return offer_to_save();
}

} // namespace dorvel::authoring
