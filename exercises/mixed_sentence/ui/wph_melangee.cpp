/*
 * Plays the mixed sentence: picks a sentence that suits, shows its words as movable labels above
 * one slot per item, and counts and scores the drops. The constructor makes all labels and slots
 * once, and prepare() fills and shows as many as the sentence needs. DragPieces reports a drop as
 * two widgets, which become indexes for drop_word(). next_sentence() folds the sentence into the
 * running score before it clears the window and prepares another, and fold_results() writes the
 * score to the pupil's record. current_ is empty when no sentence suits, so dropping and scoring
 * test it first.
 */
#include "exercises/mixed_sentence/ui/wph_melangee.h"

#include "core/ui/window_look.h"
#include "exercises/frame/sentence_choice.h"
#include "exercises/frame/ui/answer_signs.h"
#include "exercises/frame/ui/drag_pieces.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "pupils/result_slots.h"
#include "text/token_list.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

ExerciseFrame::Setup mixed_sentence_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 5;
    s.window_name = u"Wph_melangee"_s;
    s.title = Str::phrase_melangee;
    s.help_window = u"phrmel_aide"_s;
    s.band_name = u"Etiquette5"_s;
    s.white_background = false;
    return s;
}

const QColor light_yellow {0xFF, 0xFF, 0xC0};
const QColor olive_yellow {192, 192, 0};

// Geometry of the working area in pixels (15 twips each).
constexpr int row_left = 16;   // 240 twips
constexpr int words_top = 8;   // 120 twips
constexpr int slots_top = 192; // 2880 twips, or lower under many rows of words
constexpr int gap = 3;         // 50 twips
constexpr int row_end = 533;   // 8000 twips
constexpr int row_height = 32; // 480 twips
constexpr int bottom_band = 52;

QFont bold_arial(int points)
{
    return arial(points, true);
}

// Sets only the palette. The background colour shows on a label only while its autoFillBackground
// is on, which is why marks can be painted white and still let the area show through.
void paint(QLabel* label, const QColor& background, const QColor& text)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
}

// Places the shown labels in rows from (left, top); returns the bottom of the last row.
int lay_out_row(const QList<QLabel*>& labels, int top)
{
    int left = row_left;
    for (QLabel* label : labels) {
        // Hidden labels take no room. isHidden() is used because it holds before the window itself
        // is shown, when isVisible() would be false for every label, and the first layout runs in
        // the constructor.
        if (label->isHidden())
            continue;
        label->adjustSize();
        // A label that would pass x = 593 (row_end + 60) goes to the next row: at left 500 with a
        // width of 100 it would end at 600, so it moves to 16, 32 pixels lower. The first label of
        // a row stays there whatever its width, so a very long word leaves no empty row.
        if (left > row_left && left + label->width() > row_end + 60) {
            left = row_left;
            top += row_height;
        }
        label->move(left, top);
        left += label->width() + gap;
    }
    return top + row_height;
}

} // namespace

Wph_melangee::Wph_melangee(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, mixed_sentence_setup())
{
    ProgramState& s = state();
    area_ = new QLabel(this);
    area_->setObjectName(u"Etiquette2"_s);
    area_->setAutoFillBackground(true);
    paint(area_, olive_yellow, palette_colour(0));

    pieces_ = new DragPieces(this);
    // A label's place in labels_ is the index that drop_word() takes, and its object name carries
    // the same number. Slots follow the same rule below.
    for (int i = 0; i < mixed_sentence_max_items; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(u"Etiquette1"_s + QString::number(i));
        label->setFont(bold_arial(12));
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        paint(label, light_yellow, palette_colour(0));
        label->hide();
        pieces_->add_piece(label);
        labels_.append(label);
    }
    for (int i = 0; i < mixed_sentence_max_items; ++i) {
        auto* slot = new QLabel(this);
        slot->setObjectName(u"triee"_s + QString::number(i));
        slot->setAlignment(Qt::AlignCenter);
        slot->hide();
        pieces_->add_place(slot);
        slots_.append(slot);
    }
    // indexOf() gives -1 for a widget that is not in the list, and drop_word() turns that away.
    connect(pieces_, &DragPieces::dropped, this, [this](QWidget* piece, QWidget* place) {
        drop_word(static_cast<int>(labels_.indexOf(static_cast<QLabel*>(piece))),
            static_cast<int>(slots_.indexOf(static_cast<QLabel*>(place))));
    });

    suivante_ = new QPushButton(text(Str::suivante), this);
    suivante_->setObjectName(u"suivante"_s);
    suivante_->setAccessibleName(u"Phrase suivante"_s);
    suivante_->hide();
    connect(suivante_, &QPushButton::clicked, this, &Wph_melangee::next_sentence);
    fin_ = add_end_button(u"Finphmelangee"_s);
    fin_->setAccessibleName(u"Fin de l'exercice"_s);
    fin_->setFocusPolicy(Qt::TabFocus);

    drops_caption_ = new QLabel(text(Str::nombre_essais), this);
    drops_caption_->setObjectName(u"Etiquette3"_s);
    drops_label_ = framed_digits(this, u"score"_s);
    drops_label_->setAccessibleName(u"Nombre d'essais"_s);
    to_place_caption_ = new QLabel(text(Str::mots_a_ranger), this);
    to_place_caption_->setObjectName(u"Etiquette4"_s);
    to_place_label_ = framed_digits(this, u"nranger"_s);
    to_place_label_->setAccessibleName(u"Mots à ranger"_s);

    just_ = new QLabel(this);
    just_->setObjectName(u"just"_s);
    just_->setPixmap(answer_sign(true));
    just_->setAccessibleName(u"Bien placé"_s);
    faux_ = new QLabel(this);
    faux_->setObjectName(u"faux"_s);
    faux_->setPixmap(answer_sign(false));
    faux_->setAccessibleName(u"Pas à cette place"_s);
    just_->hide();
    faux_->hide();

    sentences_ = count_sentences(host.display_text()).sentences;
    s.text_content = host.display_text();
    // Only the place where the search starts. prepare() moves on from it when that sentence does
    // not suit.
    sentence_no_ = first_sentence(sentences_.size(), context.services.random.next());

    resize(634, 472);
    // The result is not read here. open_mixed_sentence() asks suits() once the constructor is
    // done.
    prepare();
    place_controls();
}

Wph_melangee::~Wph_melangee() = default;

// Finds the next sentence that suits and fills the window with it. When there is none it shows the
// message, leaves current_ empty and returns false.
bool Wph_melangee::prepare()
{
    current_.reset();
    const std::optional<SentenceChoice> choice
        = choose_sentence(sentences_.size(), sentence_no_, [this](qsizetype i) {
              // Each try overwrites current_, so the sentence chosen has to be the last one tried.
              current_ = prepare_mixed_sentence(sentences_.at(i));
              return current_.has_value();
          });
    if (!choice) {
        current_.reset();
        inform(u"Ce texte n'est pas compatible avec cet exercice!"_s);
        return false;
    }
    // Where the next search will start, not the number of the sentence now shown.
    sentence_no_ = choice->next;
    drops_ = 0;
    placed_ = 0;
    drops_label_->setText(u"0"_s);
    // Shows just the labels in use. The others are still hidden from the constructor or from
    // clear_sentence().
    for (qsizetype i = 0; i < current_->labels.size(); ++i) {
        QLabel* label = labels_.at(i);
        label->setText(current_->labels.at(i));
        label->setAccessibleName(u"Mot à ranger:"_s + current_->labels.at(i));
        label->show();
    }
    for (qsizetype i = 0; i < current_->slots.size(); ++i) {
        QLabel* slot = slots_.at(i);
        const QString& start = current_->slots.at(i);
        // Whatever is not the eight spaces is a mark. For "Le chat dort." slots 0 to 2 become
        // white boxes, and slot 3 shows its dot larger, without frame or fill.
        const bool mark = start != mixed_sentence_empty_slot;
        slot->setText(start);
        slot->setFont(bold_arial(mark ? 18 : 12));
        slot->setFrameShape(mark ? QFrame::NoFrame : QFrame::Box);
        slot->setAutoFillBackground(!mark);
        paint(slot, Qt::white, mark ? palette_colour(0) : palette_colour(2));
        slot->setAccessibleName(
            u"Case "_s + QString::number(i + 1) + u": "_s + (mark ? start : u"vide"_s));
        slot->show();
        slot->raise();
    }
    to_place_label_->setText(QString::number(current_->to_place));
    // Five rows of words end at 8 + 5 x 32 = 168, and with 16 more that is 184, so the slots stay
    // at 192. Six rows give 216 and push them down. This is worked out once per sentence, so the
    // slots do not climb as words leave their rows.
    slots_top_ = std::max(slots_top, lay_out_row(labels_, words_top) + 16);
    lay_out_slots();
    return true;
}

// Needed after each drop as well: a filled slot takes the width of its word and shifts those after
// it.
void Wph_melangee::lay_out_slots()
{
    lay_out_row(slots_, slots_top_);
}

void Wph_melangee::clear_sentence()
{
    // Ends any drag in progress before its label is hidden.
    pieces_->cancel();
    for (QLabel* label : std::as_const(labels_)) {
        label->hide();
        label->clear();
    }
    // Resets all 32 slots, so a shorter sentence after a longer one leaves no old words behind.
    for (QLabel* slot : std::as_const(slots_)) {
        slot->hide();
        slot->setText(mixed_sentence_empty_slot.toString());
        slot->setFont(bold_arial(12));
    }
}

void Wph_melangee::show_sign(bool right)
{
    just_->setVisible(right);
    faux_->setVisible(!right);
}

void Wph_melangee::drop_word(int label, int slot)
{
    // The slot is checked against the items of this sentence, since slots_ holds 32 whatever its
    // length. A hidden label is a word already placed. Drops refused here are not counted.
    if (!current_ || ending() || label < 0 || label >= labels_.size() || slot < 0
        || slot >= current_->items.size() || labels_.at(label)->isHidden())
        return;
    // Counts before the test, so a drop on a filled slot or on a mark also costs a point, though
    // it leaves the sign as it was.
    ++drops_;
    QLabel* target = slots_.at(slot);
    const QString caption = labels_.at(label)->text();
    if (fills_slot(*current_, target->text(), slot, caption)) {
        target->setText(caption);
        target->setAccessibleName(u"Case "_s + QString::number(slot + 1) + u":"_s + caption);
        labels_.at(label)->hide();
        show_sign(true);
        ++placed_;
    } else if (target->text() == mixed_sentence_empty_slot) {
        show_sign(false);
    }
    // Marks are not in to_place, so "Le chat dort." is complete at 3 words.
    if (placed_ >= current_->to_place) {
        suivante_->show();
        suivante_->setFocus();
    }
    drops_label_->setText(QString::number(drops_));
    lay_out_slots();
}

void Wph_melangee::next_sentence()
{
    if (!current_ || ending())
        return;
    // Has to come before prepare(), which sets placed_ and drops_ back to 0. The newest sentence
    // weighs half: after a running 8, a 10 gives 9, however many sentences made up the 8.
    running_score_ = mixed_sentence_score(placed_, current_->to_place, drops_, running_score_);
    clear_sentence();
    suivante_->hide();
    just_->hide();
    faux_->hide();
    prepare();
}

// True from the first counted drop, and from then on once a sentence has been scored, even if the
// next one is untouched.
bool Wph_melangee::result_due() const
{
    return drops_ > 0 || running_score_ != mixed_sentence_no_score;
}

void Wph_melangee::fold_results()
{
    pieces_->cancel();
    if (!result_due())
        return;
    ProgramState& s = state();
    // Reached also in the middle of a sentence, whose unplaced words then lower the score: 2 of 4
    // placed without a mistake gives 5.
    s.results_dirty = true;
    // Without a current sentence (none suited after "Suivante") the running score stands.
    const int score = current_
        ? mixed_sentence_score(placed_, current_->to_place, drops_, running_score_)
        : running_score_;
    s.exercise_score = saturate_i16(score);
    fold_slot_score(s.pupil, ResultSlot::mixed_sentence, score, SlotRounding::truncate);
    fold_readability(s.pupil, s.readability, ReadabilityTest::on_average);
}

void Wph_melangee::place_controls()
{
    const int w = width();
    const int h = height();
    const int band_top = place_band(bottom_band);
    area_->setGeometry(0, 0, w, band_top);
    area_->lower();
    // Both signs share one spot, as show_sign() shows one and hides the other.
    just_->move(w / 2 + 40, band_top + 6);
    faux_->move(w / 2 + 40, band_top + 6);
    const int y = band_top + 14;
    // Each control starts from the right edge of the one before, so the captions must get their
    // size first.
    drops_caption_->adjustSize();
    drops_caption_->move(16, y + 4);
    drops_label_->setGeometry(drops_caption_->geometry().right() + 6, y, 40, 24);
    to_place_caption_->adjustSize();
    to_place_caption_->move(drops_label_->geometry().right() + 20, y + 4);
    to_place_label_->setGeometry(to_place_caption_->geometry().right() + 6, y, 40, 24);
    suivante_->setGeometry(w - 220, y - 2, 100, 28);
    fin_->setGeometry(w - 110, y - 2, 90, 28);
    (void)h;
}

QWidget* open_mixed_sentence(AppContext& context, MainWindowHost& host)
{
    auto* window = new Wph_melangee(context, host);
    // An unsuited window is deleted before it enters the frame, so the exercise never starts and
    // the caller gets null.
    if (!window->suits()) {
        delete window;
        return nullptr;
    }
    window->open_in_frame();
    window->start_exercise();
    return window;
}

ExerciseDescriptor mixed_sentence_exercise()
{
    return {5, open_mixed_sentence, mixed_sentence_start_check};
}

} // namespace dorvel
