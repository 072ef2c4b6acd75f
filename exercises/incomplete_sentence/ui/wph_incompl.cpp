/*
 * Plays the incomplete sentence on screen. The constructor builds the controls, cuts the text into
 * sentences and calls prepare, which picks a suitable sentence, fills the candidate buttons and
 * counts it as shown. Clicks go to answer; a right one reveals "suivante", whose next_sentence
 * sets the difficulty and calls prepare again. If no sentence suits, a message is shown and a
 * timer ends the exercise. The right answers are counted in the shared ProgramState, the tries and
 * sentences shown in the window, and fold_results combines them into the pupil's record.
 */
#include "exercises/incomplete_sentence/ui/wph_incompl.h"

#include "core/ui/window_look.h"
#include "exercises/frame/sentence_choice.h"
#include "exercises/frame/ui/answer_signs.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"
#include "text/token_list.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The exercise number is the same 6 that incomplete_sentence_exercise registers; keep the two
// equal.
ExerciseFrame::Setup incomplete_sentence_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 6;
    s.window_name = u"Wph_incompl"_s;
    s.title = Str::phrase_incomplete;
    s.help_window = u"phrinc_aide"_s;
    s.band_name = u"Etiquette1"_s;
    s.timer_name = u"horloge"_s; // Minuterie1 is the window's own closing timer
    s.white_background = false;
    return s;
}

const QColor light_yellow {0xFF, 0xFF, 0xC0};
const QColor light_green {0, 255, 0};

QFont bold_arial(int points)
{
    return arial(points, true);
}

void paint_candidate(QPushButton* b, const QColor& background)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, background);
    p.setColor(QPalette::ButtonText, palette_colour(0));
    b->setPalette(p);
}

} // namespace

Wph_incompl::Wph_incompl(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, incomplete_sentence_setup())
{
    ProgramState& s = state();
    // An average below 8 starts the exercise in tutor mode. next_sentence asks the host again each
    // time, so a later change counts from the next sentence on.
    host.set_tutor_on(average_of(s.pupil, ResultSlot::incomplete_sentence) < 8);

    question_ = new QLabel(this);
    question_->setObjectName(u"question"_s);
    question_->setAccessibleName(u"Phrase à compléter"_s);
    question_->setFont(bold_arial(12));
    question_->setWordWrap(true);
    question_->setFrameShape(QFrame::Box);
    question_->setMargin(6);
    question_->setAutoFillBackground(true);
    QPalette qp = question_->palette();
    qp.setColor(QPalette::Window, light_yellow);
    question_->setPalette(qp);

    // One button for the hidden word and one for each distractor, the most prepare can need.
    // Button i always shows candidate i, which is why its name and its click carry the same index.
    for (int i = 0; i < incomplete_sentence_distractors + 1; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(u"rep"_s + QString::number(i));
        b->setFont(bold_arial(12));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i]() { answer(i); });
        candidates_.append(b);
    }

    suivante_ = new QPushButton(text(Str::suivante), this);
    suivante_->setObjectName(u"suivante"_s);
    suivante_->setAccessibleName(u"Phrase suivante"_s);
    suivante_->hide();
    connect(suivante_, &QPushButton::clicked, this, &Wph_incompl::next_sentence);
    fin_ = add_end_button(u"Finphincompl"_s);
    fin_->setAccessibleName(u"Fin de l'exercice"_s);
    fin_->setFocusPolicy(Qt::TabFocus);

    tries_caption_ = new QLabel(text(Str::nombre_essais), this);
    tries_caption_->setObjectName(u"Etiquette2"_s);
    tries_label_ = framed_digits(this, u"score"_s);
    tries_label_->setAccessibleName(u"Nombre d'essais"_s);
    shown_caption_ = new QLabel(text(Str::nombre_phrases_rangees), this);
    shown_caption_->setObjectName(u"Etiquette3"_s);
    shown_label_ = framed_digits(this, u"nbrph"_s);
    shown_label_->setAccessibleName(u"Nombre de phrases trouvées"_s);

    just_ = new QLabel(this);
    just_->setObjectName(u"just"_s);
    just_->setPixmap(answer_sign(true));
    just_->setAccessibleName(u"Bonne réponse"_s);
    faux_ = new QLabel(this);
    faux_->setObjectName(u"faux"_s);
    faux_->setPixmap(answer_sign(false));
    faux_->setAccessibleName(u"Mauvaise réponse"_s);
    just_->hide();
    faux_->hide();

    // Started by prepare only when no sentence suits the text.
    stop_timer_ = new QTimer(this);
    stop_timer_->setObjectName(u"Minuterie1"_s);
    stop_timer_->setInterval(1000);
    connect(stop_timer_, &QTimer::timeout, this, [this]() {
        if (stop_pending_)
            end_exercise();
    });

    // The score in the shared state counts this exercise's right answers, so what an earlier
    // exercise left there must be cleared.
    s.exercise_score = 0;
    s.text_content = host.display_text();
    sentences_ = count_sentences(host.display_text()).sentences;
    // The search starts at a drawn sentence, so the exercise need not begin at the top of the
    // text.
    sentence_no_ = first_sentence(sentences_.size(), context.services.random.next());

    resize(634, 472);
    // Laid out before prepare, which returns without placing anything when no sentence suits.
    place_controls();
    prepare();
}

Wph_incompl::~Wph_incompl() = default;

// Loads the next suitable sentence into the window. Used for the first sentence and, through
// next_sentence, for the later ones.
void Wph_incompl::prepare()
{
    Random& random = context().services.random;
    random.seed(clock_seed());
    answered_ = false;
    // Cleared first, so that if no sentence is found answer has nothing to act on.
    current_.reset();
    // The test must accept only sentences that prepare_incomplete_sentence accepts too, because
    // its result is dereferenced below without another check.
    const std::optional<SentenceChoice> choice = choose_sentence(sentences_.size(), sentence_no_,
        [this](qsizetype i) { return suits_incomplete_sentence(sentences_.at(i)); });
    if (!choice) {
        inform(u"Ce texte ne permet pas de faire cet exercice!"_s);
        // Ending is left to the timer: on the first call the constructor is still running, and
        // open_in_frame and start_exercise are yet to come.
        stop_pending_ = true;
        stop_timer_->start();
        return;
    }
    // The index is the sentence to show now; next is kept as the starting point of the following
    // search.
    sentence_no_ = choice->next;
    const ProgramState& s = state();
    current_ = prepare_incomplete_sentence(
        sentences_.at(choice->index), s.tokens, s.token_count, distractors_, random);
    // Counted as soon as it is shown. Leaving with the second sentence unanswered after one right
    // answer makes the share 1 / 2.
    ++sentences_shown_;
    question_->setText(current_->with_gap);
    // There may be fewer candidates than buttons, with easier sentences or a short text; the spare
    // buttons are hidden.
    for (qsizetype i = 0; i < candidates_.size(); ++i) {
        QPushButton* b = candidates_.at(i);
        const bool used = i < current_->candidates.size();
        b->setVisible(used);
        if (!used)
            continue;
        const QString word = current_->candidates.at(i);
        b->setText(u" "_s + word + u" "_s);
        // The same word may be drawn from two places of the text: the number tells them apart.
        b->setAccessibleName(u"Mot proposé "_s + QString::number(i + 1) + u": "_s + word);
        // Clears the red or green left from the previous sentence.
        paint_candidate(b, Qt::white);
    }
    // Button widths follow their captions, so the new words call for a new layout.
    place_controls();
}

// Handles one click on a candidate: every accepted click is a try, and a right one closes the
// sentence to further clicks.
void Wph_incompl::answer(int i)
{
    if (!current_ || answered_ || ending() || i < 0 || i >= current_->candidates.size())
        return;
    ++tries_;
    QPushButton* b = candidates_.at(i);
    // Compares captions, not indices, since the same word can stand on two buttons and either is
    // right. The padding must match the one prepare puts round the word; upper and lower case
    // count as different.
    if (b->text() != u" "_s + current_->hidden + u" "_s) {
        // This sign stays up until the next sentence, even beside the sign for the right answer.
        faux_->show();
        ++wrong_here_;
        paint_candidate(b, palette_colour(12));
    } else {
        question_->setText(current_->sentence);
        answered_ = true;
        ++state().exercise_score;
        just_->show();
        paint_candidate(b, light_green);
        // A sentence must be answered before the next one comes, so at this point the number shown
        // is also the number found.
        shown_label_->setText(QString::number(sentences_shown_));
        suivante_->show();
        // Lets a keyboard user go on at once with the next key press.
        suivante_->setFocus();
    }
    tries_label_->setText(QString::number(tries_));
}

void Wph_incompl::next_sentence()
{
    if (!answered_ || ending())
        return;
    // Tutor off always means the full seven distractors. With tutor on, a wrong click lowers them
    // to three, and a faultless sentence leaves the number as it was: once lowered, it stays so
    // while the tutor is on.
    if (!host().tutor_on())
        distractors_ = incomplete_sentence_distractors;
    else if (wrong_here_ > 0)
        distractors_ = incomplete_sentence_easy_distractors;
    for (QPushButton* b : std::as_const(candidates_))
        b->hide();
    suivante_->hide();
    just_->hide();
    faux_->hide();
    // Reset only after the choice above has read it.
    wrong_here_ = 0;
    prepare();
}

// Writes the exercise into the pupil's record. With no click at all nothing is written and the
// results are not marked as changed.
void Wph_incompl::fold_results()
{
    ProgramState& s = state();
    if (tries_ <= 0)
        return;
    s.results_dirty = true;
    const int score = incomplete_sentence_score(s.exercise_score, sentences_shown_, tries_);
    fold_slot_score(s.pupil, ResultSlot::incomplete_sentence, score, SlotRounding::truncate);
    fold_readability(s.pupil, s.readability, ReadabilityTest::on_average);
}

// Places everything from the current width and the captions' own sizes, so it must run again
// whenever either changes.
void Wph_incompl::place_controls()
{
    const int w = width();
    const int band_top = place_band(52);
    question_->setGeometry(16, 16, w - 32, 150);
    // Two columns of four, from 240 and 2640 twips, rows from 3675 twips, 480 apart.
    for (int i = 0; i < candidates_.size(); ++i) {
        QPushButton* b = candidates_.at(i);
        // Fills downwards first: button 5 is column 1, row 1, at x = 16 + 236 = 252 and y = 200 +
        // 40 = 240.
        const int column = i / 4;
        const int row = i % 4;
        // The upper limit of 220 is below the column step of 236, so a long word cannot push a
        // button into the next column.
        const int width = std::min(std::max(b->sizeHint().width(), 120), 220);
        b->setGeometry(16 + column * 236, 200 + row * 40, width, 34);
    }
    just_->move(w - 70, 200);
    faux_->move(w - 70, 250);
    const int y = band_top + 14;
    // Each counter starts at the right edge of its caption, so the captions must take their size
    // first.
    tries_caption_->adjustSize();
    tries_caption_->move(16, y + 4);
    tries_label_->setGeometry(tries_caption_->geometry().right() + 6, y, 40, 24);
    shown_caption_->adjustSize();
    shown_caption_->move(tries_label_->geometry().right() + 16, y + 4);
    shown_label_->setGeometry(shown_caption_->geometry().right() + 6, y, 40, 24);
    suivante_->setGeometry(w - 210, y - 2, 96, 28);
    fin_->setGeometry(w - 106, y - 2, 90, 28);
}

// The first sentence is already prepared by the constructor when the window is put in the frame
// and the exercise is started.
QWidget* open_incomplete_sentence(AppContext& context, MainWindowHost& host)
{
    auto* window = new Wph_incompl(context, host);
    window->open_in_frame();
    window->start_exercise();
    return window;
}

ExerciseDescriptor incomplete_sentence_exercise()
{
    return {6, open_incomplete_sentence, incomplete_sentence_start_check};
}

} // namespace dorvel
