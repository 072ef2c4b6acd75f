/*
 * Edits the word series of one file, one series at a time in a column of text boxes. state_ holds
 * all the series, while text being typed lives only in the boxes until move, add or save hands it
 * to state_, which may refuse it. After a change the handlers call record, which compares a
 * snapshot of state and boxes with last_ and pushes both on the undo stack if they differ; undo
 * and redo come back through restore. The modified flag in state_ is kept beside the clean mark of
 * the stack, and may_close goes by the flag.
 */
#include "authoring/ui/mot_discr.h"
#include "authoring/ui/state_edit.h"

#include "core/ui/window_look.h"
#include "formats/series_file.h"
#include "platform/numbers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValidator>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

namespace {

// A box takes word letters and blanks, up to the longest word: anything else typed,
// pasted or dropped is refused whole.
class BoxValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // There is no Intermediate answer, because QLineEdit lets such text stay while it is being
        // typed, and a refused character would then get into the box.
        return series_box_text_valid(input) ? Acceptable : Invalid;
    }
};

} // namespace

mot_discr::mot_discr(AuthoringContext context, QWidget* parent)
    : AuthoringEditor(std::move(context), context.strings.mots_identiques, parent)
{
    setObjectName(u"mot_discr"_s);
    // A child widget does not paint its own background by default, so the yellow set below would
    // not show without this.
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(yellow);
    set_file_name(identical_series_file.toString());
    // Undone back to what the file holds: nothing is left to save.
    connect(&undo_stack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        // QUndoStack emits this after the command has run, so mark_saved comes after restore has
        // changed state_. Leaving the clean state needs nothing here, as the edit handlers deal
        // with the flag.
        if (clean)
            state_.mark_saved();
    });
    // The controls must exist before load, which writes into the boxes and the counter.
    build_controls();
    load();
}

void mot_discr::build_controls()
{
    const UtilStrings& s = ctx_.strings;
    auto* menu = new QMenuBar(this);
    menu->setObjectName(u"menu"_s);
    menu->setAccessibleName(s.aide);
    QAction* aide = menu->addAction(s.aide);
    aide->setObjectName(u"aide"_s);
    connect(aide, &QAction::triggered, this, &mot_discr::help);

    auto* label1 = new QLabel(s.serie, this);
    label1->setObjectName(u"Label1"_s);
    label1->setFont(arial(12, true));
    compteur_ = new QLabel(this);
    compteur_->setObjectName(u"compteur"_s);
    compteur_->setAccessibleName(s.serie);
    compteur_->setFont(arial(12, true));
    compteur_->setMinimumWidth(50);
    auto* label3 = new QLabel(s.fichier_externe, this);
    label3->setObjectName(u"Label3"_s);
    label3->setFont(arial(10));
    auto* label2 = new QLabel(identical_series_file.toString(), this);
    label2->setObjectName(u"Label2"_s);
    label2->setAccessibleName(s.fichier_externe);
    label2->setFont(arial(10, true));

    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(8);
    for (int i = 0; i < series_boxes; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(u"Text1(%1)"_s.arg(i));
        box->setAccessibleName(s.mot_numero + QString::number(i + 1));
        box->setFont(arial(14));
        box->setFixedWidth(320);
        box->setMaxLength(series_word_max_length);
        box->setValidator(new BoxValidator(box));
        box->installEventFilter(this);
        // textEdited is emitted for the user's edits only, not for setText, so show_current and
        // restore can fill the boxes without marking a change or recording an edit.
        connect(box, &QLineEdit::textEdited, this, [this, i] {
            state_.mark_modified();
            // The box index is the merge number: two letters typed in box 0 become one undo step,
            // and a letter in box 1 then starts another. QUndoStack does not merge into a step
            // that is marked clean, so typing after a save starts a new step too.
            record(u"saisie du mot "_s + QString::number(i + 1), i);
        });
        text1_[i] = box;
        boxes->addWidget(box, 0, Qt::AlignHCenter);
    }

    auto button = [this](QPushButton*& b, const char* name, const QString& text,
                      const QString& accessible = {}) {
        b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Buttons given an accessible name have a face of one or two signs, such as "<", so they
        // can be narrower but need the name and the tooltip to be understood.
        b->setMinimumWidth(accessible.isEmpty() ? 110 : 60);
        if (!accessible.isEmpty()) {
            b->setAccessibleName(accessible);
            b->setToolTip(accessible);
        }
    };
    button(command4_, "Command4", s.premiere_serie, s.nom_premiere);
    button(command3_, "Command3", s.serie_precedente, s.nom_precedente);
    button(command2_, "Command2", s.serie_suivante, s.nom_suivante);
    button(command5_, "Command5", s.derniere_serie, s.nom_derniere);
    button(command6_, "Command6", s.ajouter);
    button(command8_, "Command8", s.supprimer);
    button(command7_, "Command7", s.enregistrer);
    button(command1_, "Command1", s.fin);
    connect(command4_, &QPushButton::clicked, this, [this] { move(SeriesMove::first); });
    connect(command3_, &QPushButton::clicked, this, [this] { move(SeriesMove::previous); });
    connect(command2_, &QPushButton::clicked, this, [this] { move(SeriesMove::next); });
    connect(command5_, &QPushButton::clicked, this, [this] { move(SeriesMove::last); });
    connect(command6_, &QPushButton::clicked, this, &mot_discr::add);
    connect(command8_, &QPushButton::clicked, this, &mot_discr::remove_current);
    connect(command7_, &QPushButton::clicked, this, [this] { save(); });
    connect(command1_, &QPushButton::clicked, this, &mot_discr::close_window);

    // Besides Tab: the page keys browse, as the four arrows do.
    const struct {
        QKeySequence key;
        QPushButton* button;
    } keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Home), command4_},
        {QKeySequence(Qt::Key_PageUp), command3_},
        {QKeySequence(Qt::Key_PageDown), command2_},
        {QKeySequence(Qt::CTRL | Qt::Key_End), command5_},
    };
    for (const auto& k : keys) {
        auto* shortcut = new QShortcut(k.key, this);
        // This context lets the keys work while the focus is in one of the boxes, yet keeps them
        // from acting when it is outside this editor.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // Going through click() gives the keys the same path as the mouse, and a disabled button
        // would ignore them as well.
        connect(shortcut, &QShortcut::activated, k.button, &QPushButton::click);
        k.button->setAccessibleDescription(k.key.toString(QKeySequence::NativeText));
    }

    auto* top = new QHBoxLayout;
    top->addWidget(label1);
    top->addWidget(compteur_);
    top->addStretch(1);
    top->addWidget(label3);
    top->addWidget(label2);
    auto* browse = new QHBoxLayout;
    browse->addStretch(1);
    for (QPushButton* b : {command4_, command3_, command2_, command5_})
        browse->addWidget(b);
    browse->addStretch(1);
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {command6_, command8_, command7_})
        actions->addWidget(b);
    actions->addStretch(1);
    actions->addWidget(command1_);
    auto* all = new QVBoxLayout(this);
    all->setMenuBar(menu);
    all->setContentsMargins(20, 12, 20, 16);
    all->addLayout(top);
    all->addStretch(1);
    all->addLayout(boxes);
    all->addSpacing(16);
    all->addLayout(browse);
    all->addStretch(1);
    all->addLayout(actions);
    setTabOrder(text1_[series_boxes - 1], command4_);
}

void mot_discr::load()
{
    const UtilStrings& s = ctx_.strings;
    const QString name = u"<"_s + identical_series_file.toString() + u">"_s;
    const std::optional<SeriesRead> read = read_series_file_with_cuts(ctx_.util_dir);
    if (!read) {
        ctx_.services.prompter.inform(
            s.le_fichier + name + s.n_existe_pas, Icon::Exclamation, s.mots_identiques);
    } else if (read->cut() || read->utf8) {
        // The remarks are gathered into one message, so a file that is both in UTF-8 and past the
        // maximum is reported in a single box, closed by the line saying that the file is
        // unchanged.
        QStringList said;
        if (read->utf8)
            said.append(s.le_fichier + name + s.ecrit_en_utf8);
        if (read->past_maximum)
            said.append(s.le_fichier + name + s.plus_de_400);
        if (read->lines_cut)
            said.append(s.le_fichier + name + s.lignes_coupees);
        said.append(s.fichier_inchange);
        ctx_.services.prompter.inform(said.join(u'\n'), Icon::Exclamation, s.mots_identiques);
    }
    // A file that could not be read gives an empty list, and the editor stays usable.
    state_ = SeriesEditorState(read ? read->series : QStringList());
    show_current();
    // This is the starting point for the first record. Nothing is pushed, so the undo stack stays
    // empty and clean after loading.
    last_ = snapshot();
}

SeriesBoxes mot_discr::boxes() const
{
    SeriesBoxes out;
    for (int i = 0; i < series_boxes; ++i)
        out[i] = text1_[i]->text();
    return out;
}

mot_discr::Snapshot mot_discr::snapshot() const
{
    // The boxes are kept beside the series because their text may not have been stored in state_
    // yet; without them, undo would lose typed words.
    return {state_.texts(), state_.current(), boxes()};
}

void mot_discr::record(const QString& what, int merge)
{
    Snapshot now = snapshot();
    // Actions that changed nothing, such as a refused move, leave no empty step on the stack.
    if (now == last_)
        return;
    // The push must come before last_ is replaced, because last_ is the state that undo goes back
    // to.
    undo_stack().push(new StateEdit<Snapshot>(
        [this](const Snapshot& s) { restore(s); }, last_, now, what, merge, EditShown::already));
    last_ = std::move(now);
}

void mot_discr::restore(const Snapshot& snapshot)
{
    state_.restore(snapshot.texts, snapshot.current);
    for (int i = 0; i < series_boxes; ++i)
        text1_[i]->setText(snapshot.boxes[i]);
    compteur_->setText(QString::number(state_.current()));
    // The next edit must start from what is now shown. After typing "a", undoing it and typing
    // "b", the step for "b" goes back to the state without "a".
    last_ = snapshot;
}

void mot_discr::show_current()
{
    // An empty series (a new one, or the only one left) shows empty boxes.
    const SeriesBoxes words = state_.shown();
    for (int i = 0; i < series_boxes; ++i)
        text1_[i]->setText(words[i]);
    compteur_->setText(QString::number(state_.current()));
}

bool mot_discr::accepted(const SeriesResult& result)
{
    // Each refusal is explained to the user here, so callers need only test the result; they leave
    // the boxes as typed when it is false.
    const UtilStrings& s = ctx_.strings;
    switch (result.outcome) {
    case SeriesOutcome::done:
        return true;
    case SeriesOutcome::words_missing:
        ctx_.services.prompter.inform(
            s.mots_manquants + number_text(result.missing), Icon::None, s.mots_identiques);
        break;
    case SeriesOutcome::too_few:
        ctx_.services.prompter.inform(s.six_series_minimum, Icon::None, s.mots_identiques);
        break;
    case SeriesOutcome::full:
        ctx_.services.prompter.inform(s.maxi_400, Icon::None, s.mots_identiques);
        break;
    }
    return false;
}

void mot_discr::move(SeriesMove where)
{
    if (accepted(state_.move(where, boxes())))
        show_current();
    record(u"changement de série"_s);
}

void mot_discr::add()
{
    if (accepted(state_.add(boxes())))
        show_current();
    record(u"ajout d'une série"_s);
    text1_[0]->setFocus();
}

void mot_discr::remove_current()
{
    const UtilStrings& s = ctx_.strings;
    if (ctx_.services.prompter.ask(Message {
            s.supprimer_question, s.mots_identiques, Buttons::YesNo, Icon::Exclamation, Answer::No})
        != Answer::Yes)
        return;
    // The boxes are not passed on, so words typed in the deleted series are not stored first. Undo
    // still brings them back, since last_ holds the boxes as they were before the deletion.
    state_.remove_current();
    show_current();
    record(u"suppression d'une série"_s);
}

bool mot_discr::save()
{
    const bool ready = accepted(state_.store_for_saving(boxes()));
    // Recorded before the file is written: a push after setClean would make the stack unclean
    // again at once.
    record(u"série enregistrée"_s);
    if (!ready)
        return false;
    QString error;
    if (!write_series_file(ctx_.util_dir, state_.texts(), &error)) {
        ctx_.services.prompter.inform(ctx_.strings.erreur_enregistrement + u"\n"_s + error,
            Icon::Exclamation, ctx_.strings.mots_identiques);
        return false;
    }
    // setClean emits cleanChanged only if the stack was not clean already. A click in a box sets
    // the modified flag without pushing an edit, so the flag has to be cleared directly as well.
    state_.mark_saved();
    undo_stack().setClean();
    return true;
}

void mot_discr::help()
{
    // The function is tested before it is called, because a context may come without one and
    // calling an empty std::function throws.
    if (!ctx_.help_hints_on || !ctx_.help_hints_on())
        return;
    const UtilStrings& s = ctx_.strings;
    QString text = s.le_fichier + u"<"_s + identical_series_file.toString() + u">"_s;
    if (state_.count() == 1)
        text += u"\n"_s + s.six_series_minimum;
    else
        text += s.contient + number_text(state_.count()) + s.series_mot + u"!"_s;
    text += u"\n"_s + s.maxi_400;
    ctx_.services.prompter.inform(text, Icon::Information, s.mots_identiques);
}

bool mot_discr::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps these keys from the box, whose own undo would otherwise act on its text
    // alone, past the window's stack.
    if (event->type() == QEvent::KeyPress && undo_redo_key(*static_cast<QKeyEvent*>(event)))
        return true;
    // A click in a box counts as a change, as typing does.
    if (event->type() == QEvent::MouseButtonPress)
        state_.mark_modified();
    return AuthoringEditor::eventFilter(watched, event);
}

bool mot_discr::may_close()
{
    if (!state_.modified())
        return true;
    const Answer a = ctx_.services.prompter.ask(Message {ctx_.strings.enregistrer_mots,
        ctx_.strings.mots_identiques, Buttons::YesNo, Icon::Exclamation, Answer::Yes});
    // Any answer but Yes closes without saving. After Yes the window closes only if save succeeds,
    // so a refused series or a write error keeps it open.
    return a != Answer::Yes || save();
}

} // namespace dorvel::authoring
