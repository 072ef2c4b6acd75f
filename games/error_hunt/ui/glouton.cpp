/*
 * Plays the error hunt in a window: the text is drawn on a scrolling canvas and a label carrying a
 * faulty spelling lies over each chosen word. The constructor builds the controls, places the
 * faults and lays out the band. Presses then arrive either from a label, through the event filter,
 * or from the canvas, and both count a try. The lists of right words, faulty words and labels
 * share one index, and a right word is emptied once its label has been dealt with. At the end
 * fold_results works out the score first, and the tutor and record steps use what it stored.
 */
#include "games/error_hunt/ui/glouton.h"

#include "core/ui/child_pictures.h"
#include "exercises/frame/ui/text_canvas.h"
#include "platform/numbers.h"
#include "platform/ui/wait_cursor.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The fixed description handed to the frame before the window's own controls exist: exercise
// number, names, title and the time limit of the rules.
ExerciseFrame::Setup error_hunt_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 16;
    s.window_name = u"glouton"_s;
    s.title = Str::texte_a_corriger;
    s.help_window = u"erreur_aide"_s;
    s.band_name = u"Etiquette2"_s;
    s.timer_name = u"Minuterie2"_s;
    s.white_background = true;
    s.timed = true;
    s.time_limit = error_hunt_time_limit_seconds;
    return s;
}

// Starts from the label's own palette, so the colour roles not set here keep their values.
void paint_label(QLabel* label, const QColor& text, const QFont& font)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, palette_colour(15));
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
    label->setFont(font);
}

// A faulty word: its text drawn on the baseline of the canvas's own lines (a label would
// centre it by its own metrics, a pixel or two off the line, and give the word away).
class FaultLabel final : public QLabel {
public:
    using QLabel::QLabel;

    // How far below the label's top the line's top lies, in pixels (under one).
    void set_line_offset(double pixels) { offset_ = pixels; }

protected:
    // Replaces QLabel's own painting entirely. drawText takes the baseline, so the ascent is added
    // to the line's top; the offset keeps the fraction of a pixel that the label's whole-number
    // position lost.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QPointF(0, offset_ + QFontMetricsF(font(), this).ascent()), text());
    }

private:
    double offset_ = 0;
};

QLabel* caption(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// Order matters here: lay_out_text fills labels, canvas and the "/10" caption, which must exist by
// then, and place_controls measures the captions, so it comes last.
glouton::glouton(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, error_hunt_setup())
{
    setFocusPolicy(Qt::StrongFocus);
    clock().timer()->setInterval(error_hunt_tick_ms);
    if (QLabel* unit = time_unit_label())
        unit->setObjectName(u"Etiquette4"_s);
    if (QLabel* duree = time_label())
        duree->setAccessibleName(u"Temps écoulé en secondes"_s);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(u"defilement"_s);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Neither the scroll area nor the labels take the focus, so keys reach the window itself,
    // which swallows them.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas_ = new TextCanvas;
    canvas_->setAccessibleName(u"Texte à corriger"_s);
    // The canvas is created without a parent; setWidget makes it a child of the scroll area, which
    // then owns it.
    scroll_->setWidget(canvas_);
    // The canvas keeps the size lay_out_text computes; a resizable widget would be fitted to the
    // viewport.
    scroll_->setWidgetResizable(false);
    scroll_->viewport()->setAutoFillBackground(true);
    scroll_->viewport()->setPalette(canvas_->palette());
    // A press on a label is consumed by the event filter and does not reach the canvas, so one
    // press is not counted twice.
    connect(canvas_, &TextCanvas::pressed, this, &glouton::click_elsewhere);

    // Ten labels are enough for the largest game, whose last error number is 9. As children of the
    // canvas they scroll with the text, and they stay hidden until a fault is assigned.
    for (int k = 0; k < 10; ++k) {
        auto* label = new FaultLabel(canvas_);
        label->setObjectName(u"Etiquette1"_s + QString::number(k));
        label->setAccessibleName(u"Mot à vérifier "_s + QString::number(k + 1));
        label->setAutoFillBackground(true);
        label->setFocusPolicy(Qt::NoFocus);
        label->installEventFilter(this);
        label->hide();
        labels_.append(label);
    }

    tries_caption_ = caption(this, text(Str::nombre_essais), u"Etiquette5"_s);
    tries_label_ = framed_digits(this, u"aff_nessais"_s);
    tries_label_->setAccessibleName(u"Nombre d'essais"_s);
    found_caption_ = caption(this, text(Str::erreurs_trouvees), u"Etiquette3"_s);
    found_label_ = framed_digits(this, u"err_trouvee"_s);
    found_label_->setAccessibleName(u"Erreurs trouvées"_s);
    out_of_ = caption(this, QString(), u"Etiquette8"_s);
    out_of_->setAccessibleName(u"Erreurs à trouver"_s);
    // Any error_type other than 0 means wrong letters. lay_out_text makes the same test, and the
    // two must agree or the caption would name the wrong kind.
    const bool anagrams = state().error_type == static_cast<std::int16_t>(ErrorKind::anagram);
    kind_label_
        = caption(this, text(anagrams ? Str::anagrammes : Str::lettres_erronees), u"Label1"_s);
    kind_label_->setAccessibleName(u"Type d'erreurs: "_s + kind_label_->text());
    QFont bold = kind_label_->font();
    bold.setBold(true);
    kind_label_->setFont(bold);

    picture_ = new QLabel(this);
    picture_->setObjectName(u"Dessin1"_s);
    picture_->setAccessibleName(u"Toutes les erreurs sont trouvées"_s);
    picture_->setPixmap(pictures::owl_pixmap(pictures::Owl::cheering_up, QSize(34, 34)));
    picture_->setFixedSize(34, 34);
    picture_->hide();

    fin_ = add_end_button(u"Commande1"_s);

    resize(634, 472);
    lay_out_text();
    place_controls();
}

glouton::~glouton() = default;

// Picks the faults, makes their spellings, lays out the text with a box at each fault and puts a
// label on each box. It appends to tags_ and faulty_ without clearing them, so it is meant to run
// once per window.
void glouton::lay_out_text()
{
    const WaitCursor hourglass;
    ProgramState& s = state();
    Random& random = context().services.random;
    placement_ = place_errors(s.tokens, s.token_count, random.next());
    const auto kind = s.error_type == static_cast<std::int16_t>(ErrorKind::anagram)
        ? ErrorKind::anagram
        : ErrorKind::wrong_letter;
    for (const qsizetype index : std::as_const(placement_.faults)) {
        // Seeded anew for every word, from a clock that moves within the second.
        random.seed(clock_seed());
        // Both lists grow together, in the order of placement_.faults, so position k means the
        // same word in them, in the boxes and in the labels.
        tags_.append(s.tokens.at(index));
        faulty_.append(faulty_version(s.tokens.at(index), kind, random));
    }
    out_of_->setText(u"/"_s + QString::number(placed()));

    const QFont font = text_font();
    layout_ = lay_out_with_boxes(s.tokens, s.token_count, placement_.faults,
        box_layout_metrics(font, canvas_, exercise_line_gap(text_size())));
    // Layout lengths are in points, 72 to the inch: at 96 dots per inch the scale is 4/3.
    const double scale = canvas_->logicalDpiY() / 72.0;
    canvas_->set_drawing(font, layout_.texts, scale);
    canvas_->resize(static_cast<int>((box_layout_right + box_layout_left) * scale) + 8,
        static_cast<int>(layout_.height * scale) + 2 * TextCanvas::top_margin);
    for (int k = 0; k < labels_.size(); ++k) {
        QLabel* label = labels_.at(k);
        if (k >= placed()) {
            label->hide();
            continue;
        }
        paint_label(label, palette_colour(0), font);
        label->setText(faulty_.at(k));
        QRect at = canvas_->to_pixels(layout_.boxes.at(k));
        // A faulty word can be wider than the right one, "lot" for "lit" for instance; the label
        // grows so that its end is not cut off.
        const int needed = static_cast<int>(
            std::ceil(QFontMetricsF(font, label).horizontalAdvance(faulty_.at(k))));
        at.setWidth(std::max(at.width(), needed));
        label->setGeometry(at);
        // The exact top of the line less the label's whole-pixel top: a line at 30.4 under a label
        // at 30 gives 0.4.
        static_cast<FaultLabel*>(label)->set_line_offset(
            layout_.boxes.at(k).top() * scale + TextCanvas::top_margin - at.top());
        label->show();
        label->raise();
    }
}

// Lays out the band from left to right, each caption being measured before the next control is
// placed. The text takes the room above the band.
void glouton::place_controls()
{
    const int w = width();
    const int band_top = place_band(band_height);
    scroll_->setGeometry(0, 0, w, std::max(0, band_top));
    // Widened to the viewport so that presses to the right of the text still land on the canvas
    // and count as tries.
    canvas_->resize(std::max(scroll_->viewport()->width(), canvas_->width()), canvas_->height());

    // The counts on the upper row of the band, the kind of errors, the picture and "Fin"
    // below them.
    const int row1 = band_top + 8;
    const int row2 = band_top + 40;
    // Centres the label in a row 24 pixels high and returns where the next control may start: a
    // label 16 high is moved down by 4.
    const auto beside = [](QLabel* label, int x, int y) {
        label->adjustSize();
        label->move(x, y + (24 - label->height()) / 2);
        return label->geometry().right() + 8;
    };
    int x = beside(tries_caption_, 14, row1);
    tries_label_->setGeometry(x, row1, 40, 24);
    x = beside(found_caption_, tries_label_->geometry().right() + 24, row1);
    found_label_->setGeometry(x, row1, 40, 24);
    x = beside(out_of_, found_label_->geometry().right() + 4, row1);
    if (QLabel* duree = time_label()) {
        // Kept 110 pixels from the right edge unless the counts reach that far; then it moves
        // right, clear of them.
        duree->setGeometry(std::max(x + 16, w - 110), row1, 56, 24);
        beside(time_unit_label(), duree->geometry().right() + 6, row1);
    }
    beside(kind_label_, 14, row2 + 2);
    // Half the picture's 34 pixels are taken off the middle, giving x = 300 in a window 634 wide,
    // unless the caption of the kind needs the room.
    picture_->move(std::max(kind_label_->geometry().right() + 24, w / 2 - 17), row2 - 3);
    fin_->setGeometry(w - 110, row2, 90, 28);
    for (QWidget* control : std::initializer_list<QWidget*> {tries_caption_, tries_label_,
             found_caption_, found_label_, out_of_, kind_label_, picture_, fin_})
        control->raise();
    if (QLabel* duree = time_label()) {
        duree->raise();
        time_unit_label()->raise();
    }
    // The cover is raised after the controls; otherwise they would show through in front of it.
    if (!cover()->isHidden())
        cover()->raise();
}

// Finds the label by its position in labels_, which is also the fault's number. An object that is
// not a label casts to null and is not in the list. Presses of other buttons on a label are
// consumed as well, without counting a try.
bool glouton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const qsizetype k = labels_.indexOf(qobject_cast<QLabel*>(watched));
        if (k >= 0) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                click_fault(static_cast<int>(k));
            return true;
        }
    }
    return ExerciseFrame::eventFilter(watched, event);
}

void glouton::keyPressEvent(QKeyEvent* event)
{
    // Every key is swallowed: the hunt is played with the pointer.
    event->accept();
}

void glouton::count_try()
{
    // Stops at 32767, the largest signed 16-bit number.
    tries_ = std::min(tries_ + 1, 32767);
    tries_label_->setText(QString::number(tries_));
}

void glouton::click_elsewhere()
{
    if (finished_ || !started())
        return;
    count_try();
}

// The hold lasts until the prompter has answered, since it is released when the function returns.
// A cancelled question gives an empty string, which matches no word still to be found and so
// counts as a wrong correction.
QString glouton::ask_correction()
{
    const ExerciseClock::Hold hold(clock());
    return context()
        .services.prompter.input(text(Str::correction_proposee), text(Str::correction), QString())
        .value_or(QString());
}

// Counts the try first, then settles the word: a label already dealt with costs a try and changes
// nothing else. With corrections on, the typed word must equal the right one exactly, capitals
// included.
void glouton::click_fault(int k)
{
    if (finished_ || !started() || k < 0 || k >= placed())
        return;
    count_try();
    if (tags_.at(k).isEmpty())
        return;
    // Copied, because the entry in tags_ is emptied before the label gets its text.
    const QString right = tags_.at(k);
    bool found = true;
    if (state().error_correction != 0) {
        found = ask_correction() == right;
        // The exercise may have started to end while the question was open; the word and the
        // counts are then left alone.
        if (ending())
            return;
    }
    // Emptied for a wrong correction too, so a word cannot be tried again for a point.
    tags_[k].clear();
    if (found)
        ++found_;
    found_label_->setText(QString::number(found_));
    QLabel* label = labels_.at(k);
    QFont font = text_font();
    font.setBold(false);
    paint_label(label, palette_colour(found ? 2 : 12), font);
    label->setText(right);
    // The right word may be wider than the faulty one; the label grows if needed and does not
    // shrink.
    label->resize(
        std::max(label->width(),
            static_cast<int>(std::ceil(QFontMetricsF(font, label).horizontalAdvance(right)))),
        label->height());
    // Over once no faulty word is left to click: found, or revealed by a wrong correction.
    if (std::all_of(tags_.cbegin(), tags_.cend(), [](const QString& t) { return t.isEmpty(); })) {
        clock().stop();
        finished_ = true;
        picture_->show();
        picture_->raise();
    }
}

// Decides whether the game counts and stores the score and speed sample in the window. The pupil's
// averages are not touched yet; that is left to fold_after_verdict.
void glouton::fold_results()
{
    ProgramState& s = state();
    const std::int32_t elapsed = clock().elapsed_seconds();
    result_ = error_hunt_has_result(elapsed, tries_);
    if (!result_)
        return;
    score_ = error_hunt_score(found_, tries_, placement_.five());
    speed_sample_ = error_hunt_speed_sample(s.token_count, elapsed);
    s.exercise_score = saturate_i16(score_);
    // The record is changed below: it is marked for saving, a score of 0 included.
    s.results_dirty = true;
}

// Tests the time and the tries directly instead of reading result_, so the answer does not depend
// on fold_results having run.
bool glouton::tutor_verdict_due()
{
    return error_hunt_has_result(clock().elapsed_seconds(), tries_) && host().tutor_on();
}

void glouton::prepare_tutor_verdict()
{
    state().exercise_speed = speed_sample_;
    // A score out of ten as a percentage: 9 gives 90.
    state().exercise_percent = saturate_i16(score_ * 10.0);
}

// Needs the values left by fold_results. A game without a result leaves the averages and the
// number of exercises done unchanged.
void glouton::fold_after_verdict()
{
    if (!result_)
        return;
    ProgramState& s = state();
    fold_error_hunt_result(s.pupil, score_, speed_sample_, s.exercises_done, s.readability);
}

// The labels are separate widgets over the canvas, so clearing its drawing alone would leave the
// words standing.
void glouton::clear_drawing()
{
    canvas_->clear_drawing();
    for (QLabel* label : std::as_const(labels_))
        label->hide();
    picture_->hide();
}

// Clicks are ignored until start_exercise has run, since both click handlers test started().
QWidget* open_error_hunt(AppContext& context, MainWindowHost& host)
{
    auto* window = new glouton(context, host);
    window->open_in_frame();
    window->start_exercise();
    // No sheet is printed from the error hunt.
    window->print_icon()->hide();
    return window;
}

ExerciseDescriptor error_hunt_exercise()
{
    // The number is the same 16 that error_hunt_setup gives the frame.
    return {16, open_error_hunt, error_hunt_start_check};
}

} // namespace dorvel
