/*
 * Plays one fill-in-the-gaps exercise in its window. The constructor builds the reading view;
 * start() chooses the words, draws the text again with boxes over them and creates run_, which
 * from then on holds the typed text, the marks and the current box. Keys and accent clicks change
 * run_ and the box is redrawn from it; next_word() marks the answer, and what run_ returns decides
 * between a hint, a closed box and the end. run_ is null until start(), so every input handler
 * tests it first. Scores and averages go to the shared ProgramState when the last box closes.
 */
#include "exercises/cloze/ui/newclosure.h"
#include "platform/ui/wait_cursor.h"

#include "core/text_pipeline.h"
#include "core/ui/reading_font.h"
#include "core/ui/window_look.h"
#include "exercises/frame/answer_check.h"
#include "exercises/frame/ui/answer_boxes.h"
#include "exercises/frame/ui/text_canvas.h"
#include "exercises/hints/ui/aide_exo.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Passed to the base class in the constructor's initialiser list, before any member of newclosure
// exists, so it is a free function that reads no window state.
ExerciseFrame::Setup cloze_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 1;
    s.window_name = u"newclosure"_s;
    s.title = Str::closure;
    s.help_window = u"closure_aide"_s;
    s.band_name = u"Etiquette2"_s;
    s.white_background = true;
    s.accent_keyboard = true;
    s.timed = true;
    s.time_limit = cloze_time_limit_seconds;
    return s;
}

// The drawn text as a screen reader reads it: the pieces in reading order, each covered
// word as the name of its box.
QString spoken_cloze(const BoxedText& layout)
{
    struct Piece {
        QPointF at;
        QString text;
    };
    QList<Piece> pieces;
    for (const DrawnText& t : layout.texts)
        pieces.append({t.position, t.text});
    // Boxes are numbered from 1 for the listener: index 0 is read as "[réponse 1]".
    for (qsizetype k = 0; k < layout.boxes.size(); ++k)
        pieces.append(
            {layout.boxes.at(k).topLeft(), u"[réponse "_s + QString::number(k + 1) + u']'});
    // Top to bottom, then left to right: pieces at (40, 0), (0, 20) and (0, 0) come out as (0, 0),
    // (40, 0), (0, 20). The sort is stable, so at one same point a text stays before a box.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.at.y() < b.at.y() || (a.at.y() == b.at.y() && a.at.x() < b.at.x());
    });
    QString out;
    // front() must not be called on an empty list; with no pieces the loop does not run and the
    // result is an empty string.
    double line = pieces.isEmpty() ? 0 : pieces.front().at.y();
    for (const Piece& p : std::as_const(pieces)) {
        // A new line starts whenever y differs at all from the last piece's, so pieces are read as
        // one line only if their y values are exactly equal.
        if (p.at.y() != line) {
            out += u'\n';
            line = p.at.y();
        }
        out += p.text;
    }
    return out;
}

} // namespace

newclosure::newclosure(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, cloze_setup())
{
    ProgramState& s = state();
    // The answer boxes are labels and take no typing: the window itself must hold the focus for
    // keyPressEvent() to receive the letters.
    setFocusPolicy(Qt::StrongFocus);

    // Only the starting value: tutor_on() asks the host again at each answer, so a change made
    // during the exercise counts from the next one.
    host.set_tutor_on(cloze_tutor_wanted(s.pupil));

    texte1_ = add_reading_text(*this, host.display_text());
    // Created once with the largest number of boxes; start() then draws and shows only those the
    // run will ask for.
    boxes_ = std::make_unique<AnswerBoxes>(this, cloze_max_boxes, u"réponse "_s, text_font());
    boxes_->canvas()->setAccessibleName(u"Texte à compléter"_s);

    commencer_ = add_start_button([this]() { start(); });

    commande2_ = add_next_word_button(*this, [this]() { next_word(); });
    commande2_->setAccessibleDescription(u"Entrée ou Tab"_s);
    guard_against_double_click(commande2_);

    commande1_ = add_end_button(u"commande1"_s);
    // "Fin" moves when the band grows at the start: a double click on "Commencer" must not
    // end the exercise it has just begun.
    guard_against_double_click(commande1_);

    score_caption_ = new QLabel(text(Str::reponses_exactes), this);
    score_caption_->setObjectName(u"Etiquette4"_s);
    // 10 points at least: the pupil reads it.
    score_caption_->setFont(arial(10));
    score_ = framed_digits(this, u"newclosure_sc"_s);

    connect(accent_keyboard(), &AccentKeyboard::key_clicked, this, &newclosure::type_accent);

    // The state outlives this window. Without the reset, closing before the end would let
    // fold_results() see an earlier exercise's score.
    s.exercise_score = 0;
    // The size comes first, because place_controls() computes every position from width() and
    // height().
    resize(634, 420);
    place_controls();
}

// Defined here and not in the header, where AnswerBoxes is only declared: unique_ptr needs the
// complete type to delete it.
newclosure::~newclosure() = default;

QLabel* newclosure::box(int index) const
{
    return boxes_->box(index);
}

// Mapped through the canvas at each call, so the result stays right after place_controls() has
// moved it.
QPoint newclosure::canvas_origin() const
{
    return boxes_->canvas()->mapTo(this, QPoint(0, TextCanvas::top_margin));
}

// Lays out the window from the band's top edge, then along each row from left to right, where each
// control starts from the right edge of the one before. The order matters: a label must be sized
// and moved before its geometry() is read for the next.
void newclosure::place_controls()
{
    const int w = width();
    // While the text is read the band is one row, counts and buttons, and the text takes
    // the rest of the window's height; from the start it is two.
    const bool reading = phase() == ExercisePhase::loaded;
    const int band_top = place_band(reading ? reading_band_height : band_height);
    // A window smaller than the band would give negative sizes; they stop at 0.
    texte1_->setGeometry(8, 2, std::max(0, w - 16), std::max(0, band_top - 4));
    if (reading)
        fit_text_box(texte1_);
    boxes_->place(QRect(0, 0, w, std::max(0, band_top)));

    // Two rows in the band: the counts above, the accent keys and the buttons below (the
    // frame keeps the keys at the bottom left).
    const int row1 = reading ? band_top + (reading_band_height - 24) / 2 : band_top + 6;
    const int keys_top = height() - AccentKeyboard::panel_height - 8;
    const int row2 = keys_top + (AccentKeyboard::panel_height - 28) / 2;
    score_caption_->adjustSize();
    score_caption_->move(14, row1 + (24 - score_caption_->height()) / 2);
    score_->setGeometry(score_caption_->geometry().right() + 8, row1, 40, 24);
    // The time labels may be absent; the buttons of the reading row then start from the score
    // instead.
    if (QLabel* duree = time_label()) {
        duree->setGeometry(score_->geometry().right() + 40, row1, 56, 24);
        time_unit_label()->adjustSize();
        time_unit_label()->move(
            duree->geometry().right() + 6, row1 + (24 - time_unit_label()->height()) / 2);
    }
    print_icon()->move(w - print_icon()->width() - 12, band_top + 4);

    const int buttons_left = AccentKeyboard::key_left + AccentKeyboard::panel_width + 16;
    if (reading) {
        const int after_counts = time_label() != nullptr
            ? time_unit_label()->geometry().right() + 30
            : score_->geometry().right() + 30;
        commencer_->setGeometry(after_counts, row1 - 2, 130, 28);
        commande1_->setGeometry(after_counts + 140, row1 - 2, 90, 28);
    } else {
        // "Commencer" and "Mot suivant" share one rectangle, since start() hides the first before
        // it shows the second.
        commencer_->setGeometry(buttons_left, row2, 130, 28);
        commande2_->setGeometry(buttons_left, row2, 130, 28);
        commande1_->setGeometry(buttons_left + 140, row2, 90, 28);
    }
    // Once every box is answered the line that says so takes the keys' and the answer
    // button's place, left of "Fin".
    const int end_top = row1 + 24 + 4;
    // The rectangle starts at x = 14 and stops 10 pixels short of "Fin": with "Fin" at 500 it is
    // 476 wide and ends at 490.
    place_end_line(QRect(14, end_top, commande1_->x() - 10 - 14, height() - 4 - end_top));
    for (QWidget* control : std::initializer_list<QWidget*> {
             score_caption_, score_, commencer_, commande2_, commande1_, print_icon()})
        control->raise();
    if (QLabel* duree = time_label()) {
        duree->raise();
        time_unit_label()->raise();
    }
    accent_keyboard()->raise();
    // Raised last, to stay above the controls just raised. isHidden() is used because isVisible()
    // is also false while the window itself is not yet shown.
    if (!cover()->isHidden())
        cover()->raise();
}

bool newclosure::tutor_on()
{
    return host().tutor_on();
}

void newclosure::start()
{
    // A second call would replace run_ and lose the answers already given.
    if (phase() != ExercisePhase::loaded)
        return;
    ProgramState& s = state();
    help_action()->setEnabled(false);
    {
        const WaitCursor hourglass;
        texte1_->hide();
        // The stored text, CR LF counted, not what a text box holds.
        const qsizetype length = host().display_text().size();
        // Must come before text_font() and text_size() are read below, or the layout would be
        // measured at the old size.
        set_text_size(exercise_text_size(length));
        run_ = std::make_unique<ClozeRun>(choose_cloze_words(s.tokens, s.token_count,
            s.first_token_kind, cloze_slot_last(length), context().services.random));
        // The layout takes the choice held by the run, so the boxes drawn and the answers expected
        // come from the same words.
        const ClozeChoice& choice = run_->choice();
        s.pick_start = saturate_i16(choice.pick_start);
        s.pick_step = saturate_i16(choice.pick_step);

        const QFont font = text_font();
        layout_ = lay_out_cloze(s.tokens, s.token_count, choice,
            box_layout_metrics(font, boxes_->canvas(), exercise_line_gap(text_size())));
        // A box that covers no word (a very short text) is not answered: never shown.
        boxes_->draw(font, layout_, run_->answered_boxes());
        boxes_->canvas()->setAccessibleDescription(spoken_cloze(layout_));
        if (QLabel* band = this->band())
            band->lower();
    }
    commencer_->hide();
    // Before place_controls(), which picks the one-row or two-row band from phase().
    start_exercise();
    place_controls();
    boxes_->show_used(run_->answered_boxes());
    show_current_box();
    commande2_->show();
    // A click may have left the focus on "Commencer", now hidden; the window takes it so that the
    // first letter typed reaches the first box.
    setFocus();
}

bool newclosure::event(QEvent* e)
{
    // Tab answers, as "Mot suivant" does, before focus handling sees it.
    if (e->type() == QEvent::KeyPress && started() && run_ != nullptr) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Shift+Tab arrives as Key_Backtab and answers too. The event is consumed even when
        // next_word() refuses an empty box, so the focus does not leave the window during the
        // exercise.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            next_word();
            return true;
        }
    }
    return ExerciseFrame::event(e);
}

void newclosure::keyPressEvent(QKeyEvent* e)
{
    // Keys typed before the start are accepted and dropped, so that they do not travel on to the
    // parent widget.
    if (!started() || run_ == nullptr) {
        e->accept();
        return;
    }
    type_key(e);
}

// Needs a non-null run_, which keyPressEvent() has checked. Each key changes the run first, then
// the box is redrawn from it.
void newclosure::type_key(QKeyEvent* e)
{
    e->accept();
    if (run_->complete())
        return;
    const int slot = run_->current_slot();
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // No refresh of slot here: next_word() may have closed it and moved on, and does its own
        // drawing.
        next_word();
        return;
    case Qt::Key_Backspace:
        run_->erase_last();
        refresh_box(slot);
        return;
    default:
        break;
    }
    // text() is empty for keys such as Shift or the arrows, and the loop then does nothing. A star
    // is not typed: it asks for the first letter of the word.
    for (const QChar c : e->text()) {
        if (c == u'*')
            run_->show_first_letter();
        else
            run_->type_character(c);
    }
    refresh_box(slot);
}

void newclosure::type_accent(const QString& letter)
{
    // The accent keys can be clicked at any time, before the start or after the last box, and
    // at(0) needs a letter to read.
    if (!started() || run_ == nullptr || run_->complete() || letter.isEmpty())
        return;
    run_->type_accent(letter.at(0));
    refresh_box(run_->current_slot());
    // Takes the focus back after a click on the accent keys, so that typing goes on in the same
    // box.
    setFocus();
}

void newclosure::next_word()
{
    if (!started() || run_ == nullptr || run_->complete())
        return;
    ProgramState& s = state();
    // Kept before answer(), which may move the run to the next box: close_box() must paint the one
    // just answered.
    const int slot = run_->current_slot();
    // Nothing typed is no answer: the box stays open.
    if (run_->box_text(slot).isEmpty())
        return;
    const QString reply = run_->box_text(slot);
    // Red stands when the run has no expected word for this box; the reply is then not checked.
    MarkColour mark = MarkColour::red;
    if (const std::optional<qsizetype> index = run_->expected_index())
        mark = mark_colour_of(check_typed_answer(reply, *index, s));

    const ClozeRun::Next next = run_->answer(mark, tutor_on());
    switch (next) {
    case ClozeRun::Next::nothing:
        return;
    case ClozeRun::Next::first_hint:
    case ClozeRun::Next::second_hint:
        offer_hint(next);
        return;
    // The last box is painted like the others before the exercise ends.
    case ClozeRun::Next::closed:
    case ClozeRun::Next::complete:
        close_box(slot);
        break;
    }
    if (next == ClozeRun::Next::complete)
        finish_run();
    else
        show_current_box();
}

// Shows a list of words in a modal dialog and puts the chosen one in the current box. Nothing is
// marked here: the pupil still has to confirm with next_word().
void newclosure::offer_hint(ClozeRun::Next hint_kind)
{
    const int slot = run_->current_slot();
    WordListHint hint;
    Random& random = context().services.random;
    if (hint_kind == ClozeRun::Next::first_hint) {
        hint.words = first_hint_words(run_->choice(), random);
    } else {
        // The second hint also depends on the box and the text's tokens, and brings its own
        // message and height.
        hint.words = second_hint_words(run_->choice(), slot, state().tokens, random);
        hint.message = text(Str::encore_trompe_trois_mots);
        hint.height_twips = cloze_second_hint_height_twips;
    }
    // Window pixels divided by the canvas scale: a box 300 pixels down at scale 1.5 gives 200.
    const double box_top_points
        = box(slot)->mapTo(this, QPoint(0, 0)).y() / boxes_->canvas()->scale();
    hint.top_twips = cloze_hint_top_twips(box_top_points);
    const QString word = offer_word_list(
        context(), hint, this, [this](QDialog& dialog) { return exec_modal(dialog); });
    // The dialog runs its own event loop, during which the exercise may have begun to end; the run
    // must not be touched then.
    if (ending() || run_ == nullptr)
        return;
    run_->take_hint_word(word);
    refresh_box(slot);
    take_keys_back(*this);
}

// Called after answer(), which has recorded the mark that box_mark() returns; red is used if there
// is none.
void newclosure::close_box(int index)
{
    ProgramState& s = state();
    QFont underlined = text_font();
    underlined.setUnderline(true);
    // The mark's colour, in a shade the pupil reads on white (red and olive are too pale).
    const QColor mark = palette_colour(run_->box_mark(index).value_or(MarkColour::red));
    boxes_->paint(index, palette_colour(15), readable_on(mark, palette_colour(15)), underlined);
    refresh_box(index);
    score_->setText(QString::number(s.exercise_score));
}

void newclosure::show_current_box()
{
    // start() calls this without a test of its own, and a completed run has no current box to
    // highlight.
    if (run_->complete())
        return;
    const int slot = run_->current_slot();
    boxes_->show_current(slot, run_->box_text(slot), text_font());
}

void newclosure::refresh_box(int index)
{
    // The run owns the text and the label only shows it, so every change goes through run_ and
    // then here.
    boxes_->set_text(index, run_->box_text(index));
}

void newclosure::finish_run()
{
    // The score, the time and the speed are set in this order because the fold at the end reads
    // them. It also takes exercises_done as it stands; the count goes up only in
    // fold_after_verdict().
    ProgramState& s = state();
    // The speed never divides by 0: an answer in the first second counts as one second.
    run_seconds_ = std::max<std::int32_t>(1, clock().elapsed_seconds());
    clock().stop();
    commande2_->hide();
    announce_end();
    s.exercise_score = saturate_i16(run_->score());
    speed_sample_ = cloze_speed_sample(s.token_count, run_seconds_);
    fold_cloze_result(s.pupil, s.exercise_score, speed_sample_, s.exercises_done);
}

void newclosure::fold_results()
{
    // A score of 0 leaves the flag as it is and does not clear it, since something else may have
    // set it.
    if (state().exercise_score > 0)
        state().results_dirty = true;
}

bool newclosure::tutor_verdict_due()
{
    // The window can also close before the start, with run_ still null, or with boxes left open:
    // no verdict in either case.
    return run_ != nullptr && run_->complete() && tutor_on();
}

void newclosure::prepare_tutor_verdict()
{
    state().exercise_speed = speed_sample_;
    // Ten points per unit of score: 7 gives 70. Both this score and speed_sample_ come from
    // finish_run(), which must have run before.
    state().exercise_percent = saturate_i16(state().exercise_score * 10.0);
}

void newclosure::fold_after_verdict()
{
    ProgramState& s = state();
    fold_readability(s.pupil, s.readability, ReadabilityTest::on_average);
    s.exercises_done = one_more(s.exercises_done);
}

void newclosure::clear_drawing()
{
    boxes_->clear();
}

void newclosure::print_clicked()
{
    // Before the start no words are chosen, so there are no gaps to print.
    if (run_ == nullptr)
        return;
    SheetLayout sheet;
    sheet.header = text(Str::trouve_mots_manquants);
    // A copy, which the callback then copies again: the sheet does not depend on run_ staying
    // alive while it prints.
    const ClozeChoice choice = run_->choice();
    print_sheet(sheet, [choice](qsizetype index) { return cloze_sheet_gap(choice, index); });
    take_keys_back(*this);
}

QWidget* open_cloze(AppContext& context, MainWindowHost& host)
{
    // No delete is needed from the caller: the window becomes a child of the frame's MDI area.
    auto* window = new newclosure(context, host);
    window->open_in_frame();
    return window;
}

ExerciseDescriptor cloze_exercise()
{
    // The same number as the exercise field in cloze_setup().
    return {1, open_cloze, {}};
}

} // namespace dorvel
