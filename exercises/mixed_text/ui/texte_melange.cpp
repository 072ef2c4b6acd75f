/*
 * Runs the mixed-text window: the constructor cuts the displayed text into fragments and
 * lay_out_group deals a group of them onto labels that are both the pieces to drag and the places
 * to drop them. A drop ends in move_bar, which brings the correction button back; correct colours
 * the bars and, on a right order, stops the clock and locks the group until next_group deals
 * another. group_first_, fragments_left_ and group_right_ carry the progress between these steps.
 * At the end fold_after_verdict writes the result into the pupil's record, unless the time ran
 * out.
 */
#include "exercises/mixed_text/ui/texte_melange.h"

#include "core/ui/window_look.h"
#include "exercises/frame/ui/answer_signs.h"
#include "exercises/frame/ui/drag_pieces.h"
#include "platform/numbers.h"
#include "platform/ui/wait_cursor.h"
#include "pupils/result_slots.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

ExerciseFrame::Setup mixed_text_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 15;
    s.window_name = u"texte_melange"_s;
    s.title = Str::texte_melange;
    s.help_window = u"texte_mel_aide"_s;
    s.band_name = u"Etiquette2"_s;
    s.white_background = true;
    s.timed = true;
    s.time_limit = mixed_text_time_limit_seconds;
    return s;
}

const QColor light_yellow {0xFF, 0xFF, 0xC0};
const QColor light_green {128, 255, 128};
// Pixels at 15 twips each: 108 / 15 = 7.2 is cut to 7, and 9000 / 15 = 600.
constexpr int bars_top = 4;    // 60 twips
constexpr int bar_gap = 7;     // 108 twips
constexpr int bar_width = 600; // 9000 twips
constexpr int bottom_band = 52;

} // namespace

// The order matters: the controls are made first, then the text is cut and the first group sized,
// and the layout comes last because it needs both.
texte_melange::texte_melange(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, mixed_text_setup())
{
    ProgramState& s = state();
    time_unit_label()->setObjectName(u"Etiquette4"_s);
    time_label()->setAccessibleName(u"Secondes passées sur ces morceaux"_s);

    pieces_ = new DragPieces(this);
    const QFont font = arial(12);
    for (int i = 0; i < bar_count; ++i) {
        auto* bar = new QLabel(this);
        bar->setObjectName(u"Etiquette1"_s + QString::number(i));
        bar->setFont(font);
        bar->setWordWrap(true);
        bar->setFrameShape(QFrame::Box);
        bar->setMargin(4);
        bar->setAutoFillBackground(true);
        bar->hide();
        // Each label is registered in both roles, since a bar that has given its fragment away
        // becomes the next place to drop one.
        pieces_->add_piece(bar);
        pieces_->add_place(bar);
        bars_.append(bar);
    }
    // Decides which places a drag may end on: a filled piece on an empty bar. move_bar tests this
    // again, because it can also be called directly.
    pieces_->set_accepts([](QWidget* piece, QWidget* place) {
        return !static_cast<QLabel*>(piece)->text().isEmpty()
            && static_cast<QLabel*>(place)->text().isEmpty();
    });
    // A widget that is not in bars_ gives the index -1, which move_bar refuses.
    connect(pieces_, &DragPieces::dropped, this, [this](QWidget* piece, QWidget* place) {
        move_bar(static_cast<int>(bars_.indexOf(static_cast<QLabel*>(piece))),
            static_cast<int>(bars_.indexOf(static_cast<QLabel*>(place))));
    });

    correction_ = new QPushButton(text(Str::correction), this);
    correction_->setObjectName(u"Commande2"_s);
    correction_->setAccessibleName(u"Correction de l'ordre"_s);
    connect(correction_, &QPushButton::clicked, this, &texte_melange::correct);
    encore_ = new QPushButton(text(Str::suivantes), this);
    encore_->setObjectName(u"encore"_s);
    encore_->setAccessibleName(u"Morceaux suivants"_s);
    encore_->hide();
    connect(encore_, &QPushButton::clicked, this, &texte_melange::next_group);
    fin_ = add_end_button(u"Commande1"_s);
    fin_->setAccessibleName(u"Fin de l'exercice"_s);
    fin_->setFocusPolicy(Qt::TabFocus);

    failed_caption_ = new QLabel(text(Str::nombre_essais), this);
    failed_caption_->setObjectName(u"Etiquette3"_s);
    failed_label_ = framed_digits(this, u"nessai"_s);
    failed_label_->setAccessibleName(u"Corrections manquées"_s);
    dessin1_ = new QLabel(this);
    dessin1_->setObjectName(u"Dessin1"_s);
    dessin1_->setPixmap(answer_sign(false));
    dessin1_->setAccessibleName(u"L'ordre n'est pas encore juste"_s);
    dessin2_ = new QLabel(this);
    dessin2_->setObjectName(u"Dessin2"_s);
    dessin2_->setPixmap(answer_sign(true));
    dessin2_->setAccessibleName(u"L'ordre est juste"_s);
    dessin1_->hide();
    dessin2_->hide();
    print_icon()->setAccessibleName(u"Imprimer la feuille"_s);

    // The results start at 0, so an exercise ended before a right order folds a score of 0 and not
    // the one of an earlier exercise.
    s.exercise_score = 0;
    s.exercise_speed = 0;
    s.exercise_percent = 0;
    s.text_content = host.display_text();
    fragments_ = mixed_text_fragments(host.display_text());
    const GroupStep first = first_group(fragments_.size());
    group_size_ = first.size;
    fragments_left_ = first.left;

    resize(634, 472);
    // The bars are still hidden here, so this places the controls around them; lay_out_group then
    // fills the bars and lays them out.
    place_controls();
    lay_out_group(group_size_);
}

texte_melange::~texte_melange() = default;

QStringList texte_melange::bar_texts() const
{
    QStringList texts;
    for (const QLabel* bar : bars_)
        texts.append(bar->text());
    return texts;
}

// The background tells the extra bar from the five others; the text colour carries the verdict of
// the last correction.
void texte_melange::paint_bar(int i, const QColor& text)
{
    QLabel* bar = bars_.at(i);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, i == bar_count - 1 ? light_green : light_yellow);
    p.setColor(QPalette::WindowText, text);
    bar->setPalette(p);
}

// Deals n fragments from group_first_ on. The order holds offsets in the group: with group_first_
// 5 and the order 0, 1 the bars get fragments 5 and 6. The six bars are reset first, because the
// group before may have filled more of them.
void texte_melange::lay_out_group(int n)
{
    const QList<int> order = mixed_order(n, context().services.random);
    for (int i = 0; i < bar_count; ++i) {
        QLabel* bar = bars_.at(i);
        bar->clear();
        bar->hide();
        // correct() disables the last bar when a group is right, and the new group needs it again.
        bar->setEnabled(true);
        paint_bar(i, palette_colour(0));
    }
    for (int i = 0; i < n; ++i) {
        bars_.at(i)->setText(fragments_.value(group_first_ + order.at(i)));
        bars_.at(i)->show();
    }
    // Shown without a text: it is the free place without which no fragment could move.
    bars_.last()->show();
    group_right_ = false;
    relayout_bars();
}

void texte_melange::relayout_bars()
{
    // Every bar shown in its order, then the empty green bar, each as high as its text; long
    // fragments get a smaller font, down to 9 points, so the bars stay above the band.
    const int width = std::min(bar_width, this->width() - 80); // the signs stand right
    // At 634 by 472 the bars are min(600, 554) = 554 wide and should end by 472 - 52 - 4 = 416.
    const int bottom = height() - bottom_band - 4;
    // Starts again from 12 points at each call, so the font grows back when the texts get shorter.
    // The layout at 9 points is kept even if it is still too high.
    for (int points = 12; points >= 9; --points) {
        int top = bars_top;
        for (QLabel* bar : std::as_const(bars_)) {
            // isHidden tells a bar hidden on purpose from one whose window is not on the screen
            // yet, so the layout also works before the window is shown.
            if (bar->isHidden())
                continue;
            QFont font = bar->font();
            font.setPointSize(points);
            bar->setFont(font);
            // The second value keeps an empty bar at least one line high, a target one can still
            // hit.
            const int h = std::max(bar->heightForWidth(width), bar->fontMetrics().height() + 10);
            bar->setGeometry(16, top, width, h);
            bar->setAccessibleName(
                bar->text().isEmpty() ? u"Barre vide"_s : u"Morceau: "_s + bar->text());
            top += h + bar_gap;
        }
        // top already includes the gap after the last bar, so the gap is taken off before the
        // comparison.
        if (top - bar_gap <= bottom)
            break;
    }
}

// Refuses a drop while the window is ending, after a right order, outside the six bars, on a
// hidden, disabled or filled bar, or from an empty one. So a fragment is neither overwritten nor
// lost, and one shown bar stays empty.
void texte_melange::move_bar(int from, int to)
{
    if (ending() || group_right_ || from < 0 || to < 0 || from >= bar_count || to >= bar_count
        || from == to || bars_.at(to)->isHidden() || !bars_.at(to)->isEnabled()
        || !bars_.at(to)->text().isEmpty() || bars_.at(from)->text().isEmpty())
        return;
    bars_.at(to)->setText(bars_.at(from)->text());
    bars_.at(from)->clear();
    relayout_bars();
    // Hidden by the last correction: a new one has to follow a move.
    correction_->show();
    // The focus goes along with the fragment, so the keyboard can move it on.
    bars_.at(to)->setFocus();
}

// Judges bars 0 to 4. In a group of two, bars 2 to 4 are empty and count as right.
void texte_melange::correct()
{
    if (ending() || group_right_)
        return;
    QStringList bars = bar_texts();
    // The extra bar has no place in the order. A fragment left in it leaves one of the five empty,
    // and that bar is then wrong.
    bars.removeLast();
    const QList<bool> right = mixed_text_check(fragments_, group_first_, bars);
    const bool all = std::all_of(right.begin(), right.end(), [](bool r) { return r; });
    for (int i = 0; i < mixed_text_group; ++i)
        paint_bar(i, right.at(i) ? palette_colour(2) : palette_colour(12));
    if (all) {
        clock().stop();
        // failed_ is not reset between groups: one failure in the first group still gives 9 after
        // the second. The score is set at each right group, so ending in the middle of a later one
        // keeps the last.
        state().exercise_score = saturate_i16(mixed_text_score(failed_));
        dessin1_->hide();
        dessin2_->show();
        for (int i = 0; i < bar_count; ++i)
            paint_bar(i, palette_colour(0));
        bars_.last()->setEnabled(false);
        group_right_ = true;
    } else {
        ++failed_;
        dessin2_->hide();
        dessin1_->show();
    }
    failed_label_->setText(QString::number(failed_));
    correction_->hide();
    // A single fragment left over would give nothing to put in order, so it is not offered: with
    // six fragments the exercise ends after the first five.
    if (all && fragments_left_ > 1) {
        encore_->show();
        encore_->setFocus();
    }
}

// Works once the current group is right. group_first_ has to move on before lay_out_group reads
// it, and lay_out_group clears group_right_ and so opens the bars to drops again.
void texte_melange::next_group()
{
    if (ending() || !group_right_)
        return;
    dessin1_->hide();
    dessin2_->hide();
    // The prefix picks the free function; without it the member of the same name would hide it.
    const GroupStep step = dorvel::next_group(fragments_left_);
    fragments_left_ = step.left;
    // A full group is added even though the new one may be smaller, since a group has a successor
    // only when it held five.
    group_first_ += mixed_text_group;
    group_size_ = step.size;
    lay_out_group(step.size);
    clock().start();
    if (time_label() != nullptr)
        time_label()->setText(u"0"_s);
    encore_->hide();
    correction_->show();
}

// next_group starts the clock again, so these are the seconds of the last group shown, up to its
// right order if it has one.
std::int32_t texte_melange::group_seconds()
{
    return clock().elapsed_seconds();
}

// A limit of 0 means none. With 600, the second 600 is still in time and 601 is not.
bool texte_melange::timed_out()
{
    return clock().limit() > 0 && group_seconds() > clock().limit();
}

// Ends a drag still under way; the results wait for fold_after_verdict.
void texte_melange::fold_results()
{
    pieces_->cancel();
}

// A score of 0, which includes a run without a right order, goes without a verdict.
bool texte_melange::tutor_verdict_due()
{
    return !timed_out() && state().exercise_score > 0 && host().tutor_on();
}

// Fills the shared state the verdict reads: a score of 9 becomes 90 percent. With 12 tokens in 5
// seconds the sample is 1800 and the speed set here 5400; the record gets the single sample
// afterwards.
void texte_melange::prepare_tutor_verdict()
{
    ProgramState& s = state();
    s.exercise_speed = saturate_i32(mixed_text_speed(s.token_count, group_seconds()) * 3);
    s.exercise_percent = saturate_i16(s.exercise_score * 10.0);
}

void texte_melange::fold_after_verdict()
{
    if (timed_out())
        return; // the limit closes the window without a result
    ProgramState& s = state();
    fold_slot_score(s.pupil, ResultSlot::mixed_text, s.exercise_score, SlotRounding::truncate);
    s.results_dirty = true;
    // The folds are given the number of exercises done before this one, so the count goes up last.
    fold_speed(s.pupil, mixed_text_speed(s.token_count, group_seconds()), s.exercises_done);
    fold_comprehension(s.pupil, s.exercise_score, s.exercises_done);
    fold_readability(s.pupil, s.readability, ReadabilityTest::on_average);
    s.exercises_done = one_more(s.exercises_done);
}

void texte_melange::print_clicked()
{
    // Takes the bars of the group in their present order; a fragment waiting in the extra bar is
    // not printed.
    QStringList bars = bar_texts().mid(0, group_size_);
    std::unique_ptr<CharPrinter> job;
    {
        // The clock is held while the job is opened, and runs on at the end of the block. job is
        // declared outside it to stay alive for the printing.
        const ExerciseClock::Hold hold(clock());
        job = context().services.printers.open_job(windowTitle());
    }
    // Without a job the icon stays, so the pupil can ask again.
    if (!job)
        return;
    const WaitCursor hourglass;
    print_mixed_text_sheet(*job, text(Str::range_morceaux_texte), bars);
    print_icon()->hide();
}

// The counters are placed from the left, each from the right edge of the one before, so the
// caption gets its size first. The buttons are placed from the right edge: at a width of 634 they
// start at 304, 414 and 524, with gaps of 10.
void texte_melange::place_controls()
{
    const int w = width();
    const int band_top = place_band(bottom_band);
    relayout_bars();
    const int y = band_top + 14;
    failed_caption_->adjustSize();
    failed_caption_->move(16, y + 4);
    failed_label_->setGeometry(failed_caption_->geometry().right() + 6, y, 40, 24);
    if (time_label() != nullptr) {
        time_label()->setGeometry(failed_label_->geometry().right() + 16, y, 50, 24);
        time_unit_label()->setGeometry(time_label()->geometry().right() + 4, y, 16, 24);
    }
    dessin1_->move(w - 56, band_top - 50);
    dessin2_->move(w - 56, band_top - 50);
    print_icon()->move(w - 56, band_top - 100);
    correction_->setGeometry(w - 330, y - 2, 100, 28);
    encore_->setGeometry(w - 220, y - 2, 100, 28);
    fin_->setGeometry(w - 110, y - 2, 90, 28);
}

QWidget* open_mixed_text(AppContext& context, MainWindowHost& host)
{
    auto* window = new texte_melange(context, host);
    window->open_in_frame();
    window->start_exercise();
    return window;
}

// The number is the one mixed_text_setup gives the frame; the two have to stay equal.
ExerciseDescriptor mixed_text_exercise()
{
    return {15, open_mixed_text, mixed_text_start_check};
}

} // namespace dorvel
