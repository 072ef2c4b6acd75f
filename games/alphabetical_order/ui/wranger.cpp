/*
 * Plays the alphabetical-order game in a window and records its result. The constructor draws the
 * words and sorts them before it builds the buttons, whose texts and visibility depend on both
 * lists. A mouse drag, followed in the event filter, and a take-then-put by click or space bar
 * both end in drop(), where the placed words and the penalties are counted. labels_ and words_
 * share one index, order_ and slots_ another. Placing the last word stops the clock, and
 * fold_results() turns the counts into a score.
 */
#include "games/alphabetical_order/ui/wranger.h"

#include "core/ui/window_look.h"
#include "games/alphabetical_order/alphabetical_order.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Evaluated for the base constructor, before any member of Wranger exists, so it can use nothing
// of the window.
ExerciseFrame::Setup ranger_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 11;
    s.window_name = u"Wranger"_s;
    s.title = Str::ordre_alphabetique;
    s.help_window = u"ordalph_aide"_s;
    s.band_name = u"Etiquette2"_s;
    s.timed = true;
    s.time_limit = alphabetical_time_limit;
    return s;
}

// An empty slot shows 16 blanks.
const QString empty_slot = QString(16, u' ');
const QColor light_yellow {0xFF, 0xFF, 0xC0};
const QColor taken_blue {0xC8, 0xE0, 0xFF};

QFont word_font()
{
    return arial(12, true);
}

// Sets both colours at once. A caller that means to change one reads the other back from the
// button's palette first.
void paint(QPushButton* button, const QColor& background, const QColor& text)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Button, background);
    p.setColor(QPalette::ButtonText, text);
    button->setPalette(p);
}

// The pictures after a drop, drawn by us: a sign in a disc of its colour.
QPixmap sign(const QString& symbol, const QColor& colour)
{
    QPixmap pixmap(32, 32);
    // A new QPixmap holds undefined pixels; without the fill the corners around the disc could
    // show anything.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 30, 30);
    p.setPen(Qt::white);
    QFont font(u"Arial"_s);
    font.setBold(true);
    font.setPixelSize(18);
    p.setFont(font);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, symbol);
    return pixmap;
}

} // namespace

Wranger::Wranger(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, ranger_setup())
{
    ProgramState& s = state();
    // Decided once for the whole game: below an average of 7 a wrong drop brings a hint, from 7 up
    // it costs a penalty.
    host.set_tutor_on(average_of(s.pupil, ResultSlot::alphabetical_order) < 7);

    s.text_content = host.display_text();
    labels_
        = draw_alphabetical_words(alphabetical_candidates(s.text_content), context.services.random);
    order_ = alphabetical_order_of(labels_);
    s.exercise_score = 0;

    for (int g = 0; g < alphabetical_word_count; ++g) {
        // A hidden label still gets its button, with no text, so that index g means the same in
        // words_ and labels_.
        auto* word = new QPushButton(labels_.at(g).value_or(QString()), this);
        word->setObjectName(u"Etiquette1"_s + QString::number(g));
        word->setAccessibleName(u"Mot à ranger: "_s + labels_.at(g).value_or(QString()));
        word->setFont(word_font());
        word->setFocusPolicy(Qt::StrongFocus);
        word->setCursor(Qt::OpenHandCursor);
        paint(word, light_yellow, palette_colour(0));
        word->setVisible(labels_.at(g).has_value());
        word->installEventFilter(this);
        // Reached by a plain click or the space bar. The release that ends a drag is swallowed by
        // the event filter, so a drag does not also take the word.
        connect(word, &QPushButton::clicked, this, [this, g]() { take(g); });
        words_.append(word);
    }
    // Every word, then every slot: Tab walks down the left column, then the right one.
    for (int g = 0; g < alphabetical_word_count; ++g) {
        auto* slot = new QPushButton(empty_slot, this);
        slot->setObjectName(u"rang"_s + QString::number(g));
        slot->setAccessibleName(
            u"Case "_s + QString::number(g + 1) + u" de l'ordre alphabétique"_s);
        slot->setFont(word_font());
        slot->setFocusPolicy(Qt::StrongFocus);
        paint(slot, palette_colour(15), palette_colour(0));
        // Only as many slots as words drawn: with two words, slots 0 and 1 show and the ten others
        // stay hidden.
        slot->setVisible(g < order_.size());
        connect(slot, &QPushButton::clicked, this, [this, g]() { slot_clicked(g); });
        slots_.append(slot);
    }

    tile_ = new QLabel(this);
    tile_->setObjectName(u"glisse"_s);
    tile_->setFont(word_font());
    tile_->setAlignment(Qt::AlignCenter);
    tile_->setFrameStyle(QFrame::Box | QFrame::Plain);
    tile_->setLineWidth(2);
    // Without this the label would paint no background, and the controls it passes over would show
    // through the word.
    tile_->setAutoFillBackground(true);
    QPalette tp = tile_->palette();
    tp.setColor(QPalette::Window, light_yellow);
    tile_->setPalette(tp);
    // The tile lies right under the pointer during a drag, so it must let mouse events through.
    tile_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tile_->hide();

    just_ = new QLabel(this);
    just_->setObjectName(u"just"_s);
    just_->setPixmap(sign(u"✓"_s, palette_colour(2)));
    just_->setAccessibleName(u"Bien placé"_s);
    just_->hide();
    faux_ = new QLabel(this);
    faux_->setObjectName(u"faux"_s);
    faux_->setPixmap(sign(u"✗"_s, palette_colour(12)));
    faux_->setAccessibleName(u"Mal placé"_s);
    faux_->hide();

    temps_ = new QLabel(text(Str::temps), this);
    temps_->setObjectName(u"Etiquette4"_s);
    time_label()->setAccessibleName(u"Temps en secondes"_s);
    penalty_caption_ = new QLabel(text(Str::penalites), this);
    penalty_caption_->setObjectName(u"Etiquette5"_s);
    penalty_label_ = framed_digits(this, u"ptspenalites"_s);
    penalty_label_->setAccessibleName(u"Points de pénalité"_s);
    fin_ = add_end_button(u"Commande1"_s);
    fin_->setAccessibleName(u"Fin du jeu"_s);

    // The size comes first, because place_controls() computes the positions from it.
    resize(634, 472);
    place_controls();
}

Wranger::~Wranger() = default;

void Wranger::place_controls()
{
    // The words on the left, the slots on the right, each row as high as a finger needs;
    // the time, the penalties, the pictures and "Fin" on the band.
    const int w = width();
    const int h = height();
    const int band_top = place_band(52);
    // With the band at 420, (420 - 16) / 12 gives rows of 33: buttons 30 high with 3 between them,
    // the last ending at 401. Rows stay between 28 and 36 whatever the height.
    const int row = std::max(28, std::min(36, (band_top - 16) / alphabetical_word_count));
    // At a width of 634, (634 - 120) / 2 = 257 is capped at 240. Below 600 the columns shrink, and
    // at least 60 pixels stay free between them.
    const int column = std::min(240, (w - 120) / 2);
    for (int g = 0; g < alphabetical_word_count; ++g) {
        words_.at(g)->setGeometry(30, 8 + g * row, column, row - 3);
        slots_.at(g)->setGeometry(w - 30 - column, 8 + g * row, column, row - 3);
    }
    // Each control on the band starts from the right edge of the one before it, so the captions
    // must have their final size before the next is placed.
    temps_->adjustSize();
    temps_->move(20, band_top + 18);
    time_label()->setGeometry(temps_->geometry().right() + 8, band_top + 14, 50, 24);
    time_unit_label()->setGeometry(time_label()->geometry().right() + 4, band_top + 14, 20, 24);
    penalty_caption_->adjustSize();
    penalty_caption_->move(time_unit_label()->geometry().right() + 24, band_top + 18);
    penalty_label_->setGeometry(penalty_caption_->geometry().right() + 8, band_top + 14, 40, 24);
    just_->setGeometry(penalty_label_->geometry().right() + 30, band_top + 10, 32, 32);
    // Both pictures share one place; drop() hides one whenever it shows the other.
    faux_->setGeometry(just_->geometry());
    fin_->setGeometry(w - 110, h - 40, 90, 28);
}

// Taking a second word releases the first, and taking the same word again puts it down.
void Wranger::take(int word)
{
    if (word < 0 || word >= words_.size() || !words_.at(word)->isVisible() || ending())
        return;
    // Only the background goes back. The text colour may carry the tutor's hint and is passed
    // through unchanged.
    if (taken_ >= 0 && taken_ < words_.size())
        paint(words_.at(taken_), light_yellow,
            words_.at(taken_)->palette().color(QPalette::ButtonText));
    taken_ = taken_ == word ? -1 : word;
    if (taken_ >= 0)
        paint(words_.at(taken_), taken_blue,
            words_.at(taken_)->palette().color(QPalette::ButtonText));
}

void Wranger::slot_clicked(int slot)
{
    if (taken_ < 0)
        return;
    // Copied first, because a right drop resets taken_ to -1. After a wrong one the word stays
    // visible and taken, ready for another slot.
    const int word = taken_;
    drop(word, slot);
    if (!words_.at(word)->isVisible()) {
        taken_ = -1;
    }
}

void Wranger::drop(int word, int slot)
{
    // The slot is checked against the twelve buttons, not against order_: a slot past the words of
    // a short text passes here and is then judged wrong.
    if (ending() || word < 0 || word >= words_.size() || slot < 0 || slot >= slots_.size())
        return;
    // A placed word is a hidden one, so this also stops it from being counted twice.
    if (!labels_.at(word) || !words_.at(word)->isVisible())
        return;
    // The blanks mark a free slot; a drop on a filled one is no try and costs nothing.
    if (slots_.at(slot)->text() != empty_slot)
        return;
    const QString w = *labels_.at(word);
    if (alphabetical_drop_right(order_, slot, w)) {
        slots_.at(slot)->setText(w);
        slots_.at(slot)->setAccessibleName(
            u"Case "_s + QString::number(slot + 1) + u" de l'ordre alphabétique: "_s + w);
        words_.at(word)->hide();
        if (taken_ == word)
            taken_ = -1;
        ++placed_count_;
        just_->show();
        faux_->hide();
    } else {
        // Kept with or without the tutor, although only the branch without it adds a penalty.
        wrong_word_ = w;
        if (host().tutor_on()) {
            paint_words(w);
        } else {
            ++penalties_;
            penalty_label_->setText(QString::number(penalties_));
            faux_->show();
            just_->hide();
        }
    }
    // Compared with the words shown, so a short text can be completed too.
    if (placed_count_ == order_.size())
        clock().stop();
}

// Repaints every word, so the hint of an earlier drop is cleared as the new one appears. The
// background is kept, and a taken word stays marked as taken.
void Wranger::paint_words(const QString& dropped)
{
    for (int g = 0; g < words_.size(); ++g) {
        const bool before = labels_.at(g) && alphabetical_hint_before(*labels_.at(g), dropped);
        QPushButton* word = words_.at(g);
        paint(word, word->palette().color(QPalette::Button),
            before ? palette_colour(10) : palette_colour(0));
    }
}

int Wranger::slot_at(QPoint p) const
{
    // A child's drop is forgiving: the slot under the pointer, else the nearest visible slot
    // within a quarter of a row around it.
    int best = -1;
    int best_distance = 0;
    for (int i = 0; i < slots_.size(); ++i) {
        const QPushButton* slot = slots_.at(i);
        if (!slot->isVisible())
            continue;
        const QRect r = slot->geometry();
        if (r.contains(p))
            return i;
        // The margin is a full slot height to the left and right but only a quarter above and
        // below: 30 and 7 pixels for a slot 30 high.
        const QRect near = r.adjusted(-r.height(), -r.height() / 4, r.height(), r.height() / 4);
        if (!near.contains(p))
            continue;
        // The margins of neighbouring slots overlap, so the nearest centre wins, with 8 pixels
        // sideways weighing as much as 1 up or down. With slots 0 and 1 centred at 22 and 55, a
        // pointer at 39 is 17 from the first and 16 from the second, and slot 1 is chosen. On a
        // tie the upper slot stays.
        const int distance
            = std::abs(p.y() - r.center().y()) + std::abs(p.x() - r.center().x()) / 8;
        if (best < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

void Wranger::light_slot(int slot)
{
    // Called on each move of a drag; nothing is repainted until the slot changes. -1 means no slot
    // is lit.
    if (slot == lit_slot_)
        return;
    if (lit_slot_ >= 0)
        paint(slots_.at(lit_slot_), palette_colour(15), palette_colour(0));
    lit_slot_ = slot;
    if (lit_slot_ >= 0)
        paint(slots_.at(lit_slot_), light_yellow, palette_colour(0));
}

void Wranger::end_drag(QPoint p)
{
    // The word and slot are held in locals because the drag state is cleared before drop() runs.
    const int word = drag_word_;
    const int slot = slot_at(p);
    light_slot(-1);
    tile_->hide();
    dragging_ = false;
    drag_word_ = -1;
    // The button saw the press but will not see the release, which the event filter swallows; it
    // would otherwise stay drawn as pressed.
    words_.at(word)->setDown(false);
    // The drag emptied the label; a word dropped wrongly or beside the slots must show again in
    // its place.
    words_.at(word)->setText(*labels_.at(word));
    if (slot >= 0)
        drop(word, slot);
}

bool Wranger::eventFilter(QObject* watched, QEvent* event)
{
    // The event type first: only the mouse events of a live word label are looked at.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return ExerciseFrame::eventFilter(watched, event);
    // The cast pointer is only compared with the stored ones, so an object that is not a word
    // label simply gives -1.
    const int word = static_cast<int>(words_.indexOf(static_cast<QPushButton*>(watched)));
    if (word < 0 || ending())
        return ExerciseFrame::eventFilter(watched, event);
    auto* button = words_.at(word);
    switch (type) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            drag_word_ = word;
            dragging_ = false;
            // The press is kept in window coordinates to measure the movement, and in the label's
            // own to place the tile. A word at (30, 8) pressed at (40, 10) has its press point at
            // (70, 18); with the pointer at (200, 100) the tile goes to (160, 90), held by the
            // same spot.
            press_point_ = button->mapTo(this, e->position().toPoint());
            grab_offset_ = e->position().toPoint();
        }
        // The press is passed on, so the button can still turn it into a click if no drag follows.
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (drag_word_ != word || !(e->buttons() & Qt::LeftButton))
            break;
        const QPoint p = button->mapTo(this, e->position().toPoint());
        // Until the pointer has gone the platform's drag distance, a small tremor of the hand
        // still counts as a click.
        if (!dragging_
            && (p - press_point_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            // The tile takes the text before the label is emptied below.
            tile_->setText(button->text());
            tile_->resize(button->size());
            tile_->raise();
            tile_->show();
            button->setText(QString());
            button->setCursor(Qt::ClosedHandCursor);
        }
        if (dragging_) {
            tile_->move(p - grab_offset_);
            light_slot(slot_at(p));
            // Swallowed, so the button does not change its pressed look as the pointer leaves and
            // enters it.
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Only the release of a real drag is handled and swallowed here. Any other goes on to the
        // button, whose click then calls take().
        if (drag_word_ == word && dragging_ && e->button() == Qt::LeftButton) {
            button->setCursor(Qt::OpenHandCursor);
            end_drag(button->mapTo(this, e->position().toPoint()));
            return true;
        }
        drag_word_ = -1;
        break;
    }
    default:
        break;
    }
    return ExerciseFrame::eventFilter(watched, event);
}

void Wranger::fold_results()
{
    ProgramState& s = state();
    // With no result due, the pupil's record is left untouched and the score stays at the 0 set by
    // the constructor.
    if (!result_due())
        return;
    s.results_dirty = true;
    // Scored over the words shown, not over twelve: two of two with one penalty is 10 - 1 = 9.
    s.exercise_score = saturate_i16(
        alphabetical_score(placed_count_, static_cast<int>(order_.size()), penalties_));
    fold_slot_score(
        s.pupil, ResultSlot::alphabetical_order, s.exercise_score, SlotRounding::truncate);
}

bool Wranger::result_due() const
{
    // Wrong drops made with the tutor on add no penalty, so they alone do not make a result. The
    // second 600 still counts, 601 does not.
    return clock().elapsed_seconds() <= alphabetical_time_limit
        && (penalties_ > 0 || placed_count_ > 0);
}

QWidget* open_alphabetical_order(AppContext& context, MainWindowHost& host)
{
    auto* window = new Wranger(context, host);
    window->open_in_frame();
    window->start_exercise();
    return window;
}

ExerciseDescriptor alphabetical_order_exercise()
{
    // The same exercise number as in ranger_setup(); the two must agree.
    return {11, open_alphabetical_order, {}};
}

} // namespace dorvel
