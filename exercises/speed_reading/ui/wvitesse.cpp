/*
 * Runs one round of finding words in a text with the mouse. A left press reaches eventFilter,
 * becomes a text position in click_at, and goes to run_, which judges it and says when the round
 * is complete. Each answer leads to the next question or to the end. The ending either follows the
 * last answer or comes from clock_ticked; decide_result then fixes the time once, and the
 * overrides called by the frame read what it stored. Score, speed and percentage go into the
 * shared ProgramState.
 */
#include "exercises/speed_reading/ui/wvitesse.h"

#include "core/text_pipeline.h"
#include "core/ui/reading_font.h"
#include "core/ui/window_look.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"
#include "text/text_display.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

ExerciseFrame::Setup speed_reading_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 8;
    s.window_name = u"Wvitesse"_s;
    s.title = Str::lecture_rapide;
    s.help_window = u"vit_aide"_s;
    s.band_name = u"Label1"_s;
    s.white_background = true;
    s.accent_keyboard = false;
    s.timed = true;
    // The window's own tick closes it, without a result, after 600 seconds.
    s.time_limit = 0;
    return s;
}

} // namespace

// The order matters: the labels and run_ must exist before show_question, and the controls are
// placed before the clock starts.
Wvitesse::Wvitesse(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, speed_reading_setup())
{
    ProgramState& s = state();
    const QString& shown = host.display_text();
    set_text_size(exercise_text_size(shown.size()));

    texte1_ = new QPlainTextEdit(this);

    attach_reading_ruler(*texte1_);
    texte1_->setObjectName(u"Texte1"_s);
    texte1_->setAccessibleName(u"Texte"_s);
    texte1_->setAccessibleDescription(u"Clique sur le mot demandé."_s);
    texte1_->setFrameShape(QFrame::NoFrame);
    texte1_->setReadOnly(true);
    texte1_->setFont(text_font());
    texte1_->setPlainText(display_form(shown));
    texte1_->setFocusPolicy(Qt::NoFocus);
    // Set on the viewport, the part of the box under the mouse; a cursor set on the box itself
    // would leave the viewport's text cursor in view.
    texte1_->viewport()->setCursor(Qt::ArrowCursor);
    protect_text_box(texte1_);

    quest_ = new QLabel(this);
    quest_->setObjectName(u"quest"_s);
    quest_->setAccessibleDescription(u"Le mot à trouver dans le texte."_s);
    quest_->setFont(arial(12, true));
    // Without this the label would not paint the yellow Window colour set below.
    quest_->setAutoFillBackground(true);
    quest_->setMargin(4);
    quest_->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette yellow = quest_->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    yellow.setColor(QPalette::WindowText, palette_colour(0));
    quest_->setPalette(yellow);

    commande1_ = add_end_button(u"Commande1"_s);

    etiquette1_ = new QLabel(text(Str::reponses_justes), this);
    etiquette1_->setObjectName(u"Etiquette1"_s);
    score_ = framed_digits(this, u"score"_s);

    // "temps", the frame's elapsed seconds, and their unit "s" after them.
    etiquette3_ = new QLabel(text(Str::temps), this);
    etiquette3_->setObjectName(u"Etiquette3"_s);
    time_unit_label()->setObjectName(u"Etiquette2"_s);

    // Hidden at once; click_at writes into it the piece of text taken around the latest click.
    selection_ = new QLabel(this);
    selection_->setObjectName(u"selection"_s);
    selection_->hide();

    s.exercise_score = 0;
    run_ = std::make_unique<SpeedReadingRun>(s.tokens, s.token_count, context.services.random);
    // etiquette1_ has no place yet, so this first fit of the word is provisional; place_controls
    // fits it again from 12 points.
    show_question();

    resize(800, 560);
    place_controls();
    // No start button: the clock runs from the opening.
    clock().start();
}

Wvitesse::~Wvitesse() = default;

void Wvitesse::place_controls()
{
    const int w = width();
    const int band_top = place_band(band_height);
    // The box keeps 2 pixels clear above the band; the lower bound of 0 avoids negative sizes in a
    // very small window.
    texte1_->setGeometry(8, 2, std::max(0, w - 16), std::max(0, band_top - 4));
    // Every word asked must be in sight: the whole text fits the box.
    fit_text_box(texte1_);

    // From the right: "Fin", the time, the score; the word asked takes the room left.
    const int row = band_top + (band_height - 30) / 2;
    // With a band of 56, row lies 13 pixels below its top, which centres a height of 30. At a
    // width of 800 the button starts at 690 and leaves 20 pixels on its right.
    commande1_->setGeometry(w - 110, row, 90, 30);
    QLabel* duree = time_label();
    QLabel* unit = time_unit_label();
    // Each control is placed from the one on its right, so a label must have its final width
    // before its position is worked out.
    unit->adjustSize();
    unit->move(commande1_->x() - 24 - unit->width(), row + (30 - unit->height()) / 2);
    duree->setGeometry(unit->x() - 62, row + 2, 56, 26);
    etiquette3_->adjustSize();
    etiquette3_->move(
        duree->x() - 8 - etiquette3_->width(), row + (30 - etiquette3_->height()) / 2);
    score_->setGeometry(etiquette3_->x() - 24 - 46, row + 2, 46, 26);
    etiquette1_->adjustSize();
    etiquette1_->move(
        score_->x() - 8 - etiquette1_->width(), row + (30 - etiquette1_->height()) / 2);
    // Only now, because the room for the word is measured from etiquette1_'s final position.
    fit_question();
    // After the tenth click the line that says so takes the word's place.
    place_end_line(QRect(16, band_top + 4, etiquette1_->x() - 12 - 16, band_height - 8));
    for (QWidget* control : std::initializer_list<QWidget*> {
             quest_, commande1_, duree, unit, etiquette3_, score_, etiquette1_})
        control->raise();
    // The loop has just put the controls on top, so a cover still in use must be raised again
    // after them.
    if (!cover()->isHidden())
        cover()->raise();
}

void Wvitesse::show_question()
{
    state().pick_start = saturate_i16(static_cast<double>(run_->target_index()));
    quest_->setText(run_->target_word());
    fit_question();
}

void Wvitesse::fit_question()
{
    // In bold 12 points; a word too long for the room left of the score is shown smaller,
    // whole, rather than under the score.
    const int room = etiquette1_->x() - 16 - 12;
    // Starts again from full size each time, so a short word after a long one is not left small.
    QFont font = arial(12, true);
    quest_->setFont(font);
    quest_->adjustSize();
    // Half a point at a time from 12 to 7, so ten steps at most.
    while (quest_->width() > room && font.pointSizeF() > 7) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        quest_->setFont(font);
        quest_->adjustSize();
    }
    const int row = band()->y() + (band_height - quest_->height()) / 2;
    quest_->move(16, row);
}

// Returning true keeps an event from the text box, which therefore never starts a selection or
// moves the caret on a left press.
bool Wvitesse::eventFilter(QObject* watched, QEvent* event)
{
    // The frame's key filter sees the application's events from before the text exists.
    if (texte1_ != nullptr && watched == texte1_->viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Other buttons: the frame's "Texte protégé!".
            if (mouse->button() != Qt::LeftButton)
                return ExerciseFrame::eventFilter(watched, event);
            // Qt sends a double click as press, release, double click, release. The first press
            // has already counted as an answer, so the second gets only the message.
            if (type == QEvent::MouseButtonDblClick) {
                if (!run_->complete())
                    inform(text(Str::clic_simple));
                return true;
            }
            // The event's position is in viewport coordinates, which is what cursorForPosition
            // expects.
            click_at(texte1_->cursorForPosition(mouse->position().toPoint()).position());
            return true;
        }
        // No selection by dragging; the release leaves the caret at the start.
        if (type == QEvent::MouseMove)
            return true;
        if (type == QEvent::MouseButtonRelease) {
            QTextCursor start = texte1_->textCursor();
            start.setPosition(0);
            texte1_->setTextCursor(start);
            return true;
        }
    }
    return ExerciseFrame::eventFilter(watched, event);
}

void Wvitesse::click_at(qsizetype shown_offset)
{
    // Clicks made after the last answer or during the ending must not reach the run.
    if (ending() || run_->complete())
        return;
    ProgramState& s = state();
    const QString& stored = host().display_text();
    // The box holds display_form of the text, so the offset is converted before it is used on the
    // stored text.
    const QString window = click_window(stored, stored_offset(stored, shown_offset));
    selection_->setText(window);
    if (run_->click(window)) {
        s.exercise_score = saturate_i16(run_->right_count());
        score_->setText(QString::number(s.exercise_score));
    }
    // Asked after a wrong click as well as a right one, since either leads on to the next question
    // or the end.
    if (!run_->complete()) {
        quest_->clear();
        show_question();
        return;
    }
    clock().stop();
    quest_->hide();
    announce_end();
}

void Wvitesse::clock_ticked(std::int32_t elapsed_seconds)
{
    // The comparison is strict: with a limit of 600, a tick at 600 does nothing and one at 601
    // closes the exercise. timed_out_ is set before end_exercise because decide_result reads it.
    if (elapsed_seconds > speed_reading_time_limit_seconds) {
        timed_out_ = true;
        say_time_is_up(u"Le temps est écoulé : l'exercice s'arrête sans garder de résultat."_s);
        end_exercise();
    }
}

void Wvitesse::decide_result()
{
    // Tests whether a time is present, not its value, so a stored 0 also counts as decided.
    // Whichever override comes first decides for the others.
    if (end_seconds_)
        return;
    // Closed by the clock, the run has no result: its time counts as 0.
    end_seconds_ = timed_out_ ? 0 : clock().elapsed_seconds();
    recorded_ = run_->recorded(*end_seconds_);
}

bool Wvitesse::tutor_verdict_due()
{
    decide_result();
    return recorded_ && host().tutor_on();
}

// Only marks the results as changed; the pupil's record is filled in fold_after_verdict.
void Wvitesse::fold_results()
{
    decide_result();
    if (recorded_)
        state().results_dirty = true;
}

// Needs end_seconds_ to be set already: it reads the value without calling decide_result, which
// tutor_verdict_due does.
void Wvitesse::prepare_tutor_verdict()
{
    ProgramState& s = state();
    s.exercise_speed
        = speed_reading_sample(run_->position_sum(), *end_seconds_, speed_reading_tutor_factor);
    // Ten questions make each right answer worth 10 percent: 7 right give 70.
    s.exercise_percent = saturate_i16(run_->right_count() * 10.0);
}

void Wvitesse::fold_after_verdict()
{
    decide_result();
    if (!recorded_)
        return;
    ProgramState& s = state();
    // Computed afresh with the record's factor; the sample in exercise_speed uses the tutor's.
    const std::int32_t sample
        = speed_reading_sample(run_->position_sum(), *end_seconds_, speed_reading_record_factor);
    // Receives the count of exercises done before this one, so the increment must stay after the
    // call.
    fold_speed_reading_result(
        s.pupil, run_->right_count(), sample, s.exercises_done, s.readability);
    s.exercises_done = one_more(s.exercises_done);
}

QWidget* open_speed_reading(AppContext& context, MainWindowHost& host)
{
    auto* window = new Wvitesse(context, host);
    window->open_in_frame();
    return window;
}

ExerciseDescriptor speed_reading_exercise()
{
    // The same number 8 is given to the frame in speed_reading_setup; the two must agree.
    return {8, open_speed_reading, speed_reading_start_check};
}

} // namespace dorvel
