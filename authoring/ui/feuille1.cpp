/*
 * Shows one question of a quiz series at a time and turns each button, key or typed letter into a
 * step on that series. A step is tried on a copy of the series held by the window: a refused step
 * drops the copy and tells the teacher why, an accepted one goes through change(). There it
 * becomes an undo step if the work differs, or is simply shown if it does not. Both ways end in
 * apply(), which stores the series and redraws the controls from it. Creating and opening replace
 * the series outside the undo history and then empty that history.
 */
#include "authoring/ui/feuille1.h"
#include "authoring/ui/state_edit.h"

#include "core/ui/window_look.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

namespace {

// A new value needs its own case in drawn_picture(), or its button gets an empty picture.
enum class Picture { first, previous, next, last, validate, cancel };

// The pictures of the arrows, the tick and the cross, drawn: a triangle pointing the way,
// with a bar for the first and the last question.
QIcon drawn_picture(Picture which)
{
    QPixmap picture(28, 28);
    // A new pixmap's contents are undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(30, 70, 160);
    // Each triangle is 9 wide and 18 high, centred on y = 14, with x as its left edge whichever
    // way it points. Two of them at 5 and 14 therefore touch and span 5 to 23.
    auto triangle = [&p](bool left, qreal x) {
        QPainterPath path;
        if (left) {
            path.moveTo(x + 9, 5);
            path.lineTo(x, 14);
            path.lineTo(x + 9, 23);
        } else {
            path.moveTo(x, 5);
            path.lineTo(x + 9, 14);
            path.lineTo(x, 23);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    p.setPen(QPen(blue.darker(130), 1));
    p.setBrush(blue);
    switch (which) {
    case Picture::first:
        p.drawRect(QRectF(5, 5, 3, 18));
        triangle(true, 10);
        break;
    case Picture::previous:
        triangle(true, 5);
        triangle(true, 14);
        break;
    case Picture::next:
        triangle(false, 5);
        triangle(false, 14);
        break;
    case Picture::last:
        triangle(false, 8);
        p.drawRect(QRectF(20, 5, 3, 18));
        break;
    case Picture::validate: {
        p.setPen(QPen(QColor(0, 130, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The blue brush set above would otherwise fill the open path of the tick.
        p.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(5, 15);
        tick.lineTo(11, 21);
        tick.lineTo(23, 7);
        p.drawPath(tick);
        break;
    }
    case Picture::cancel:
        p.setPen(QPen(QColor(200, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(21, 21));
        p.drawLine(QPointF(21, 7), QPointF(7, 21));
        break;
    }
    return QIcon(picture);
}

// Changes only the two text roles on a copy of the widget's palette, so its other colours stay.
// QLineEdit draws its text with the Text role.
void set_text_colour(QWidget& w, const QColor& colour)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::WindowText, colour);
    w.setPalette(p);
}

// Base of the merge ids for typing: box i uses 100 + i, so letters typed in box 0 (100) do not
// merge with those typed in box 1 (101). Other edits keep the default of -1, which for
// QUndoCommand means no merging.
constexpr int typing_id = 100;

} // namespace

// The controls must exist before refresh() runs, since it goes through the labels, boxes and
// buttons without testing their pointers.
Feuille1::Feuille1(AuthoringContext context, QWidget* parent)
    : AuthoringEditor(std::move(context), context.strings.quizz, parent)
{
    setObjectName(u"Feuille1"_s);
    // Without this, the yellow of the palette would not be painted when the window is shown as a
    // child of another widget.
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(yellow);
    build_controls();
    refresh();
}

// Creates the controls, connects them and lays them out, once. They are children of the window, so
// Qt deletes them with it and the member pointers own nothing.
void Feuille1::build_controls()
{
    const UtilStrings& s = ctx_.strings;
    auto* menu = new QMenuBar(this);
    menu->setObjectName(u"menu"_s);
    menu->setAccessibleName(s.aide);
    QAction* aide = menu->addAction(s.aide);
    aide->setObjectName(u"aide"_s);
    connect(aide, &QAction::triggered, this, &Feuille1::help);

    auto label = [this](const char* name, const QString& text, bool bold) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(arial(11, bold));
        return l;
    };
    QLabel* etiquette1 = label("Etiquette1", s.question_no, true);
    etiq_q_ = label("etiq_q", {}, true);
    etiq_q_->setAccessibleName(s.question_no);
    etiq_q_->setMinimumWidth(30);
    QLabel* etiquette4 = label("Etiquette4", s.serie_compte, true);
    etiq_nq_ = label("etiq_nq", {}, true);
    etiq_nq_->setAccessibleName(s.serie_compte);
    etiq_nq_->setMinimumWidth(30);
    QLabel* etiquette2 = label("Etiquette2", s.reponse_exacte, false);
    QLabel* etiquette3 = label("Etiquette3", s.reponses_fausses, false);

    // The names and the colours below are indexed like the boxes: 0 is the question, 1 the right
    // answer, 2 to 4 the wrong ones.
    const QString names[] = {s.question_texte, s.reponse_exacte, s.reponse_fausse + u'1',
        s.reponse_fausse + u'2', s.reponse_fausse + u'3'};
    const QColor colours[]
        = {Qt::black, QColor(0, 120, 0), QColor(190, 0, 0), QColor(190, 0, 0), QColor(190, 0, 0)};
    for (int i = 0; i < quiz_lines_per_question; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(u"Texte"_s + QString::number(i + 1));
        box->setAccessibleName(names[i]);
        box->setFont(arial(12, i == 0));
        box->setMaxLength(int(QuizLimits {}.max_line_length));
        // Takes away the box's own right-click menu, whose Undo would act on the box's private
        // history and not on the window's.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        set_text_colour(*box, colours[i]);
        // Lets eventFilter() see clicks and keys before the box does.
        box->installEventFilter(this);
        // textEdited comes only from the teacher's input, not from setText(), so the boxes that
        // refresh() fills do not come back here as new edits.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            // At this point the box already holds the new text while series_ still holds the old
            // one, which gives change() its before and after.
            QuizSeriesEdit after = series_;
            after.set_box(i, text);
            change(after, u"saisie"_s, typing_id + i);
        });
        boxes_[std::size_t(i)] = box;
    }
    etiquette1->setBuddy(boxes_[0]);
    etiquette2->setBuddy(boxes_[1]);
    etiquette3->setBuddy(boxes_[2]);

    // Creates the button and stores it in the member passed by reference. The button shows only a
    // picture, so its text goes to the tooltip and to screen readers.
    auto tool = [this](QToolButton*& b, const char* name, const QString& text, Picture picture) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(text);
        b->setToolTip(text);
        b->setIcon(drawn_picture(picture));
        b->setIconSize(QSize(28, 28));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoRaise(false);
    };
    tool(arrows_[0], "Commande10", s.premiere_question, Picture::first);
    tool(arrows_[1], "Commande3", s.question_precedente, Picture::previous);
    tool(arrows_[2], "Commande2", s.question_suivante, Picture::next);
    tool(arrows_[3], "Commande11", s.derniere_question, Picture::last);
    tool(valider_, "Commande9", s.valider, Picture::validate);
    tool(annuler_, "Commande12", s.annuler, Picture::cancel);
    // Must stay in the order of arrows_, because the loop below pairs the two by index.
    const QuizMove moves[] = {QuizMove::first, QuizMove::previous, QuizMove::next, QuizMove::last};
    for (int i = 0; i < 4; ++i)
        connect(arrows_[std::size_t(i)], &QToolButton::clicked, this,
            [this, move = moves[i]] { browse(move); });
    connect(valider_, &QToolButton::clicked, this, &Feuille1::validate);
    connect(annuler_, &QToolButton::clicked, this, &Feuille1::cancel);

    auto button = [this](QPushButton*& b, const char* name, const QString& text) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(90);
    };
    button(nouvelle_, "Commande4", s.nouvelle);
    button(effacer_, "Commande8", s.effacer);
    button(ouvrir_, "Commande6", s.ouvrir_serie);
    button(creer_, "commande5", s.creer_serie);
    button(sauver_, "Commande7", s.sauver_serie);
    button(imprimer_, "Commande13", s.imprimer_serie);
    button(fin_, "Commande1", s.fin);
    connect(nouvelle_, &QPushButton::clicked, this, &Feuille1::new_question);
    connect(effacer_, &QPushButton::clicked, this, &Feuille1::remove_question);
    connect(ouvrir_, &QPushButton::clicked, this, &Feuille1::open_series);
    connect(creer_, &QPushButton::clicked, this, &Feuille1::create);
    connect(sauver_, &QPushButton::clicked, this, [this] { save(); });
    connect(imprimer_, &QPushButton::clicked, this, &Feuille1::print);
    connect(fin_, &QPushButton::clicked, this, &Feuille1::close_window);

    auto* numbers = new QHBoxLayout;
    numbers->addWidget(etiquette1);
    numbers->addWidget(etiq_q_);
    numbers->addStretch(1);
    numbers->addWidget(etiquette4);
    numbers->addWidget(etiq_nq_);
    auto* moves_row = new QHBoxLayout;
    for (QToolButton* b : arrows_)
        moves_row->addWidget(b);
    moves_row->addStretch(1);
    // The validate and cancel buttons take the places of "Nouvelle" and "Effacer".
    moves_row->addWidget(nouvelle_);
    moves_row->addWidget(valider_);
    moves_row->addWidget(effacer_);
    moves_row->addWidget(annuler_);
    auto* files_row = new QHBoxLayout;
    files_row->addWidget(ouvrir_);
    files_row->addWidget(creer_);
    files_row->addWidget(sauver_);
    files_row->addWidget(imprimer_);
    files_row->addStretch(1);
    files_row->addWidget(fin_);
    auto* all = new QVBoxLayout(this);
    all->setMenuBar(menu);
    all->addLayout(numbers);
    all->addWidget(boxes_[0]);
    all->addSpacing(6);
    all->addWidget(etiquette2);
    all->addWidget(boxes_[1]);
    all->addSpacing(6);
    all->addWidget(etiquette3);
    for (int i = 2; i < quiz_lines_per_question; ++i)
        all->addWidget(boxes_[std::size_t(i)]);
    // The arrows and the question's buttons right under the question they act on.
    all->addSpacing(6);
    all->addLayout(moves_row);
    all->addStretch(1);
    all->addLayout(files_row);
}

// Draws the window from series_ and changes nothing in it, so it can run after any step. A series
// not started leaves both numbers blank; a started one without questions shows a count of 0 and no
// current number.
void Feuille1::refresh()
{
    const QuizSeriesEdit& s = series_;
    const bool editing = s.editing();
    const bool started = s.series_started();
    const bool any = s.question_count() > 0;
    etiq_q_->setText(any ? QString::number(s.current_question()) : QString());
    etiq_nq_->setText(started ? QString::number(s.question_count()) : QString());
    for (int i = 0; i < quiz_lines_per_question; ++i) {
        QLineEdit* box = boxes_[std::size_t(i)];
        // Only what differs is set, so the caret stays where the teacher types.
        if (box->text() != s.boxes()[std::size_t(i)])
            box->setText(s.boxes()[std::size_t(i)]);
        box->setEnabled(started && s.current_question() > 0);
    }
    // While a question is being edited, browsing, files, printing and the end button are off, and
    // the tick and the cross replace the add and delete buttons. The teacher has to validate or
    // cancel first.
    for (QToolButton* b : arrows_)
        b->setEnabled(!editing && any);
    nouvelle_->setVisible(!editing);
    effacer_->setVisible(!editing);
    valider_->setVisible(editing);
    annuler_->setVisible(editing);
    // Not switched off when the series is full: new_question() asks the series, and refuse() then
    // shows the reason.
    nouvelle_->setEnabled(started);
    effacer_->setEnabled(any);
    for (QPushButton* b : {ouvrir_, creer_, fin_})
        b->setEnabled(!editing);
    sauver_->setEnabled(!editing && started);
    imprimer_->setEnabled(!editing && any);
}

// The only place where series_ is assigned. The undo steps call it back, so it must not push
// anything on the stack itself.
void Feuille1::apply(const QuizSeriesEdit& state)
{
    series_ = state;
    refresh();
}

// Takes the result of an accepted step. The text in what becomes the name of the undo step, and
// merge_id lets successive typing in one box join into a single step.
void Feuille1::change(const QuizSeriesEdit& after, const QString& what, int merge_id)
{
    if (after.same_work(series_)) {
        // Only the state of the window moved (a question shown, the editing left).
        apply(after);
        return;
    }
    // QUndoStack::push() runs the command at once, which is how the new series reaches apply(),
    // and the stack then owns the command.
    undo_stack().push(new StateEdit<QuizSeriesEdit>(
        [this](const QuizSeriesEdit& s) { apply(s); }, series_, after, what, merge_id));
}

// Starts the editing of the shown question when a box is clicked. It goes straight to apply(), so
// a click leaves no undo step, and nothing is redrawn when the series declines.
void Feuille1::begin_edit()
{
    QuizSeriesEdit after = series_;
    if (after.begin_edit())
        apply(after);
}

// Turns the reason of a refused step into a message. With question 7 a second line gives the
// question label and 7; with 0 the message concerns the question in view and has no such line.
void Feuille1::refuse(const QuizStep& step, int question)
{
    const UtilStrings& s = ctx_.strings;
    QString text;
    switch (step.refusal) {
    case QuizRefusal::none:
        return;
    case QuizRefusal::incomplete:
        text = s.fiche_incorrecte;
        break;
    case QuizRefusal::character:
        // The character is a full code point, and fromUcs4 gives two UTF-16 units where one is not
        // enough, as for U+1F600.
        text = s.caractere_impossible + QString::fromUcs4(&step.character, 1);
        break;
    case QuizRefusal::too_many:
        text = s.maxi_50;
        break;
    }
    if (question > 0)
        text += u"\n"_s + s.question_no + u' ' + QString::number(question);
    ctx_.services.prompter.inform(text, Icon::Exclamation, s.quizz);
}

void Feuille1::browse(QuizMove move)
{
    // The step works on a copy, so returning after a refusal leaves the series and the boxes as
    // they were. validate() and new_question() follow the same pattern.
    QuizSeriesEdit after = series_;
    const QuizStep step = after.browse(move);
    if (!step.ok()) {
        refuse(step);
        return;
    }
    change(after, u"question affichée"_s);
}

// Called by the tick, by Enter in a box and by offer_to_save(). It returns nothing: a caller that
// needs the outcome looks at series_.editing(), which stays true after a refusal.
void Feuille1::validate()
{
    QuizSeriesEdit after = series_;
    const QuizStep step = after.validate();
    if (!step.ok()) {
        refuse(step);
        return;
    }
    change(after, u"question validée"_s);
}

void Feuille1::cancel()
{
    QuizSeriesEdit after = series_;
    after.cancel();
    // Goes through change() as well, so when cancelling alters the work, that can itself be
    // undone.
    change(after, u"modification annulée"_s);
}

void Feuille1::new_question()
{
    QuizSeriesEdit after = series_;
    const QuizStep step = after.new_question();
    if (!step.ok()) {
        refuse(step);
        return;
    }
    change(after, u"nouvelle question"_s);
    // Must follow change(): a disabled box does not take the focus, and it is refresh() that
    // enables the boxes for the new question.
    boxes_[0]->setFocus();
}

void Feuille1::remove_question()
{
    // The same conditions as on the button, kept here so that the method holds them whoever calls
    // it.
    if (series_.question_count() < 1 || series_.editing())
        return;
    // Only Yes deletes; any other answer leaves the question in place.
    if (ctx_.services.prompter.ask(Message {ctx_.strings.effacer_question, ctx_.strings.quizz,
            Buttons::YesNo, Icon::Exclamation, Answer::No})
        != Answer::Yes)
        return;
    QuizSeriesEdit after = series_;
    after.remove_question();
    change(after, u"question effacée"_s);
}

// Starts an empty series with no file. Nothing is touched until the teacher has answered the
// offer, and a Yes whose save fails stops here.
void Feuille1::create()
{
    if (unsaved_work() && !offer_to_save())
        return;
    QuizSeriesEdit created;
    created.create();
    // A new series starts the history: what came before was offered to be saved.
    apply(created);
    // The old steps hold whole copies of the previous series, and undoing one would bring it back
    // into the new work. Clearing also returns the stack to its clean state.
    undo_stack().clear();
    // With no path, the next save starts in the util folder and suggests no name.
    quiz_path_.clear();
    set_file_name({});
    boxes_[0]->setFocus();
}

// Reads and checks the chosen file completely before apply(), so a cancelled dialog, an unreadable
// file or a binary text leaves the present series, its path and its history as they were.
void Feuille1::open_series()
{
    const UtilStrings& s = ctx_.strings;
    if (unsaved_work() && !offer_to_save())
        return;
    // A series from /a/b/x.qcm opens the dialog in /a/b; without a file it starts in the util
    // folder.
    const QString folder
        = quiz_path_.isEmpty() ? ctx_.util_dir : QFileInfo(quiz_path_).absolutePath();
    const std::optional<QString> path
        = ctx_.services.prompter.open_file(FileRequest {s.ouvrir_serie, folder, s.filtre_qcm, {}});
    if (!path)
        return;
    const QuizLimits limits;
    const std::optional<QuizSeries> read = read_quiz_file(*path, limits);
    if (!read) {
        ctx_.services.prompter.inform(s.serie_illisible, Icon::Exclamation, s.quizz);
        return;
    }
    // One binary text among all the questions is enough to refuse the whole file.
    for (const QuizQuestion& q : read->questions)
        for (const QString& text : q.texts)
            if (quiz_text_is_binary(text)) {
                ctx_.services.prompter.inform(s.serie_binaire, Icon::Exclamation, s.quizz);
                return;
            }
    QuizSeriesEdit loaded;
    loaded.load(read->questions);
    apply(loaded);
    undo_stack().clear();
    quiz_path_ = *path;
    set_file_name(quiz_path_);
    // The two notes are independent and come after loading, so the teacher reads them with the new
    // series already in the window.
    if (read->cut())
        ctx_.services.prompter.inform(quiz_cut_note(*read, limits), Icon::Exclamation, s.quizz);
    if (read->questions.isEmpty())
        ctx_.services.prompter.inform(s.serie_vide, Icon::Information, s.quizz);
}

// Checks the number of questions, then their contents, and only then asks for a file name. Path,
// title and clean mark change after a successful write only, so each earlier return leaves them
// alone.
bool Feuille1::save()
{
    const UtilStrings& s = ctx_.strings;
    if (series_.question_count() < quiz_min_questions) {
        ctx_.services.prompter.inform(s.au_moins_5, Icon::Exclamation, s.quizz);
        return false;
    }
    if (const auto fault = series_.first_fault()) {
        // The faulty question is shown, so the teacher can mend it.
        QuizSeriesEdit shown = series_;
        shown.show_question(fault->first);
        // Uses apply() and not change(), so bringing the faulty question into view adds no undo
        // step. The fault holds the question's number first and the refusal second.
        apply(shown);
        refuse(fault->second, fault->first);
        return false;
    }
    const QString folder
        = quiz_path_.isEmpty() ? ctx_.util_dir : QFileInfo(quiz_path_).absolutePath();
    const QString suggested = quiz_path_.isEmpty() ? QString() : QFileInfo(quiz_path_).fileName();
    const std::optional<QString> chosen = ctx_.services.prompter.save_file(
        FileRequest {s.sauver_serie, folder, s.filtre_qcm, suggested});
    if (!chosen)
        return false;
    // The path from quiz_save_name() is the one written and remembered, and it may differ from the
    // one chosen.
    const QString path = quiz_save_name(*chosen);
    QString error;
    if (!files::write_atomically(path, write_quiz_series(series_.stored()), &error)) {
        ctx_.services.prompter.inform(
            s.erreur_enregistrement + u"\n"_s + error, Icon::Exclamation, s.quizz);
        return false;
    }
    quiz_path_ = path;
    set_file_name(quiz_path_);
    // Marks this point of the history as saved; undoing or redoing back to it makes the stack
    // clean again.
    undo_stack().setClean();
    return true;
}

// Prints the stored questions, and does nothing during an edit. Without a print job it returns
// silently; a job that fails at its end is reported.
void Feuille1::print()
{
    if (series_.editing())
        return;
    std::unique_ptr<CharPrinter> job = ctx_.services.printers.open_job(ctx_.strings.quizz);
    if (!job)
        return;
    print_quiz_sheet(*job, ctx_.strings.questions_de_la_serie + quiz_path_, series_.stored());
    if (!job->end_document())
        ctx_.services.prompter.inform(
            ctx_.strings.impression_impossible, Icon::Exclamation, ctx_.strings.quizz);
}

void Feuille1::help()
{
    // A context without this callback still shows the help; only a callback that answers false
    // holds it back.
    if (ctx_.help_hints_on && !ctx_.help_hints_on())
        return;
    ctx_.services.prompter.inform(ctx_.strings.au_moins_5 + u". "_s + ctx_.strings.bouton_quiz,
        Icon::Information, ctx_.strings.quizz);
}

// A modified window counts only if some text exists: a new question whose boxes are all empty is
// left without asking. The boxes are looked at too, since a question still being typed may not be
// among the stored ones.
bool Feuille1::unsaved_work() const
{
    if (!isWindowModified())
        return false;
    for (const QuizQuestion& q : series_.stored())
        for (const QString& text : q.texts)
            if (!text.isEmpty())
                return true;
    for (const QString& text : series_.boxes())
        if (!text.isEmpty())
            return true;
    return false;
}

// True means the caller may go on and drop the work, either because the answer was not Yes or
// because the save succeeded.
bool Feuille1::offer_to_save()
{
    const UtilStrings& s = ctx_.strings;
    if (ctx_.services.prompter.ask(
            Message {s.enregistrer_serie, s.quizz, Buttons::YesNo, Icon::Exclamation, Answer::Yes})
        != Answer::Yes)
        return true;
    if (series_.editing()) {
        // The question being typed is validated first, as its button would.
        validate();
        // Still editing means that validate() refused the question and has already said why, so no
        // second message is needed.
        if (series_.editing())
            return false;
    }
    return save();
}

// Sees the events of the boxes first; returning true keeps an event from the box. Clicks are
// passed on, so the caret still moves where the teacher clicked.
bool Feuille1::eventFilter(QObject* watched, QEvent* event)
{
    const auto box = std::find(boxes_.begin(), boxes_.end(), watched);
    if (box != boxes_.end()) {
        if (event->type() == QEvent::MouseButtonPress)
            begin_edit();
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Comes before the other keys so that undo and redo go to the window's history and not
            // to the box's own.
            if (undo_redo_key(*key))
                return true;
            // Enter and Escape stand for the tick and the cross only during an edit; otherwise
            // they go on to the box.
            if (series_.editing()
                && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                validate();
                return true;
            }
            if (series_.editing() && key->key() == Qt::Key_Escape) {
                cancel();
                return true;
            }
        }
    }
    return AuthoringEditor::eventFilter(watched, event);
}

// Closing goes on when there is nothing to lose, or when offer_to_save() lets the work go. It is
// refused only after a Yes that saved nothing.
bool Feuille1::may_close()
{
    return !unsaved_work() || offer_to_save();
}

} // namespace dorvel::authoring
