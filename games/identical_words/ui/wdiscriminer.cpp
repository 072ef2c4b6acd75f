/*
 * Runs a word-matching game on one fixed set of labels and buttons, refilled for each screen
 * rather than created anew. A click goes to answer(), which marks the line and counts it;
 * completion is noticed only at the next clock tick, where screen_complete() changes the level,
 * builds the next screen or leaves that to the pupil. The seconds carry over from screen to
 * screen. At the end fold_results() turns the count of right answers in the shared program state
 * into a score, so it has to run before the verdict and the final fold read it.
 */
#include "games/identical_words/ui/wdiscriminer.h"

#include "core/ui/window_look.h"
#include "formats/series_file.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

ExerciseFrame::Setup discriminer_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 9;
    s.window_name = u"Wdiscriminer"_s;
    s.title = Str::mots_identiques;
    s.help_window = u"motid_aide"_s;
    s.band_name = u"Etiquette1"_s;
    s.timed = true;
    s.time_limit = identical_time_limit;
    return s;
}

// 50 twips between two cells.
constexpr int cell_gap = 4;
constexpr int line_height = 44;

// The roles are set for all colour groups at once, so a cell keeps its verdict colour and its text
// colour after answer() has disabled it.
void paint(QPushButton* cell, int colour)
{
    QPalette p = cell->palette();
    p.setColor(QPalette::Button, palette_colour(colour));
    p.setColor(QPalette::ButtonText, palette_colour(0));
    cell->setPalette(p);
}

// The blanks are for display only; the comparison uses the bare words, kept in the cell's property
// and in models_.
QString framed(const QString& word)
{
    return u" "_s + word + u" "_s;
}

QFont word_font(int points)
{
    return arial(points, true);
}

} // namespace

Wdiscriminer::Wdiscriminer(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, discriminer_setup())
{
    ProgramState& s = state();
    setWindowTitle(text(Str::mots_identiques));
    if (s.identical_external_list == 1) {
        // Read here too: the strip and the tutor start the game without the launcher's file
        // check, and a file of fewer than six series could never fill a screen.
        const std::optional<QStringList> lines = read_series_file(s.program_dir);
        if (lines && table_.load_external(*lines))
            setWindowTitle(text(Str::mots_identiques) + u" :"_s + text(Str::fichier_externe));
        else
            inform(text(Str::fichier_externe) + text(Str::pas_disponible));
    }
    // Starts as a plain count of right answers: answer() adds to it and fold_results() later
    // replaces it by the score.
    s.exercise_score = 0;

    for (int k = 0; k < identical_lines; ++k) {
        auto* model = new QLabel(this);
        model->setObjectName(u"ql"_s + QString::number(k + 1));
        model->setFrameStyle(QFrame::Box | QFrame::Plain);
        model->setAutoFillBackground(true);
        model->setAlignment(Qt::AlignCenter);
        QPalette yellow = model->palette();
        yellow.setColor(QPalette::Window, palette_colour(14));
        model->setPalette(yellow);
        models_labels_[k] = model;
        for (int j = 0; j < identical_words_per_series; ++j) {
            auto* cell = new QPushButton(this);
            cell->setObjectName(u"ligne"_s + QString::number(k + 1) + QString::number(j));
            cell->setFocusPolicy(Qt::StrongFocus);
            connect(cell, &QPushButton::clicked, this, [this, k, j]() { answer(k, j); });
            cells_[k].append(cell);
        }
    }

    cadre_ = new QGroupBox(text(Str::niveaux), this);
    cadre_->setObjectName(u"Cadre1"_s);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::number(i + 1), cadre_);
        option->setObjectName(u"Option"_s + QString::number(i + 1));
        option->setAccessibleName(u"Niveau "_s + QString::number(i + 1));
        option->setGeometry(12 + i * 56, 22, 50, 24);
        // clicked, not toggled: a level set by the program builds its one screen itself.
        connect(option, &QRadioButton::clicked, this, [this, i]() { select_level(i + 1); });
        options_[i] = option;
    }
    options_[0]->setChecked(true);

    suivant_ = new QPushButton(text(Str::suivant), this);
    suivant_->setObjectName(u"suivant"_s);
    suivant_->setAccessibleName(u"Écran suivant"_s);
    suivant_->hide();
    connect(suivant_, &QPushButton::clicked, this, &Wdiscriminer::new_screen);
    fin_ = add_end_button(u"Commande1"_s);
    fin_->setAccessibleName(u"Fin du jeu"_s);
    score_caption_ = new QLabel(text(Str::reponses_justes), this);
    score_caption_->setObjectName(u"Etiquette2"_s);
    score_ = framed_digits(this, u"Discrimscore"_s);
    score_->setAccessibleName(u"Nombre de réponses justes"_s);
    temps_ = new QLabel(text(Str::temps), this);
    temps_->setObjectName(u"Etiquette4"_s);
    time_label()->setAccessibleName(u"Temps en secondes"_s);

    resize(634, 472);
    build_screen();
    place_controls();
}

Wdiscriminer::~Wdiscriminer() = default;

void Wdiscriminer::place_controls()
{
    // The six lines at the top, the levels, the count and the time under them, "Suivant"
    // and "Fin" on the band.
    const int w = width();
    const int h = height();
    const int band_top = place_band(50);
    place_lines();
    // First free row under the lines: 8 + 6 x 44 + 8 = 280.
    const int y = 8 + identical_lines * line_height + 8;
    // The levels' buttons as tall as their font needs, the frame around them.
    int option_height = 24;
    for (QRadioButton* option : cadre_->findChildren<QRadioButton*>())
        option_height = std::max(option_height, option->sizeHint().height());
    for (QRadioButton* option : cadre_->findChildren<QRadioButton*>())
        option->resize(option->width(), option_height);
    cadre_->setGeometry(10, y, 184, 30 + option_height);
    // Each item starts from the right edge of the one before, so a caption must be sized before
    // that edge is read.
    score_caption_->adjustSize();
    score_caption_->move(214, y + 26);
    score_->setGeometry(score_caption_->geometry().right() + 8, y + 22, 40, 24);
    temps_->adjustSize();
    temps_->move(score_->geometry().right() + 30, y + 26);
    time_label()->setGeometry(temps_->geometry().right() + 8, y + 22, 50, 24);
    time_unit_label()->setGeometry(time_label()->geometry().right() + 4, y + 22, 20, 24);
    suivant_->setGeometry(w - 230, std::max(band_top + 10, h - 40), 100, 28);
    fin_->setGeometry(w - 110, std::max(band_top + 10, h - 40), 90, 28);
}

// Measures a whole line before placing it, and again one point smaller until it fits. In a window
// 634 wide, 614 is available: a model of 60 takes 76 + 16 = 92, six words of 80 take 6 x (94 + 4)
// = 588, and the total of 680 calls for a smaller font. Each line shrinks by itself.
void Wdiscriminer::place_lines()
{
    // Each cell as wide as its word; a line too long for the window takes a smaller font
    // rather than running out of it.
    const int available = width() - 20;
    for (int k = 0; k < identical_lines; ++k) {
        int points = font_size_;
        QList<int> widths;
        int model_width = 0;
        while (true) {
            const QFontMetrics fm(word_font(points));
            widths.clear();
            model_width = fm.horizontalAdvance(models_labels_[k]->text()) + 16;
            int total = model_width + 16;
            for (QPushButton* cell : std::as_const(cells_[k])) {
                widths.append(fm.horizontalAdvance(cell->text()) + 14);
                total += widths.last() + cell_gap;
            }
            // At 7 points the line is accepted even when too wide, which is what ends the loop.
            if (total <= available || points <= 7)
                break;
            --points;
        }
        const int y = 8 + k * line_height;
        models_labels_[k]->setFont(word_font(points));
        models_labels_[k]->setGeometry(10, y, model_width, line_height - 10);
        int x = 10 + model_width + 16;
        for (int j = 0; j < cells_[k].size(); ++j) {
            QPushButton* cell = cells_[k].at(j);
            cell->setFont(word_font(points));
            cell->setGeometry(x, y, widths.at(j), line_height - 10);
            x += widths.at(j) + cell_gap;
        }
    }
}

// Draws the series for the current level and refills the existing widgets. The clock and the
// counts of answers are left alone: new_screen() sees to those.
void Wdiscriminer::build_screen()
{
    const DrawRange range = draw_range(table_, level_);
    font_size_ = range.font_size;
    Random& random = context().services.random;
    series_ = draw_screen_series(range, random);
    for (int k = 0; k < identical_lines; ++k) {
        // Series are numbered from 1 and the table's entries from 0.
        const auto words = series_words(table_.entries.value(series_[k] - 1));
        const int m = model_index(words, random.next());
        models_[k] = words[static_cast<std::size_t>(m)];
        models_labels_[k]->setText(framed(models_[k]));
        models_labels_[k]->setAccessibleName(
            u"Modèle de la ligne "_s + QString::number(k + 1) + u": "_s + models_[k]);
        for (int j = 0; j < identical_words_per_series; ++j) {
            QPushButton* cell = cells_[k].at(j);
            const QString& word = words[static_cast<std::size_t>(j)];
            cell->setText(framed(word));
            cell->setProperty("word", word);
            cell->setAccessibleName(u"Ligne "_s + QString::number(k + 1) + u", mot "_s
                + QString::number(j + 1) + u": "_s + (word.isEmpty() ? u"vide"_s : word));
            // The same buttons serve each screen, so the disabling and the colour left by answer()
            // have to be undone.
            cell->setEnabled(true);
            paint(cell, 15);
        }
    }
    ++screens_built_;
    place_lines();
}

void Wdiscriminer::new_screen()
{
    if (ending())
        return;
    // The time of the screen left is carried first, whether or not it was complete.
    carried_seconds_ = clock().elapsed_seconds();
    suivant_->hide();
    // Kept before the reset because result_due() judges the last screen left, not the one on show.
    last_screen_lines_ = lines_answered_;
    lines_answered_ = 0;
    complete_handled_ = false;
    build_screen();
    // Resumes from the time already carried, so the clock runs on over the screens; a level chosen
    // before the start builds a screen without launching it.
    if (started())
        clock().start(carried_seconds_);
}

// Choosing the current level again also gives a new screen. The score and the errors are kept.
void Wdiscriminer::select_level(int level)
{
    if (ending() || level < 1 || level > 3)
        return;
    level_ = level;
    // setChecked() does not emit clicked, so this cannot call select_level() again.
    for (int i = 0; i < 3; ++i)
        options_[i]->setChecked(i + 1 == level);
    new_screen();
}

void Wdiscriminer::answer(int k, int j)
{
    if (ending() || k < 0 || k >= identical_lines || j < 0 || j >= identical_words_per_series)
        return;
    QPushButton* cell = cells_[k].at(j);
    // A disabled cell means its line has had its answer; this also covers direct calls, which no
    // button filters.
    if (!cell->isEnabled())
        return;
    ProgramState& s = state();
    if (identical_answer_right(cell->property("word").toString(), models_[k])) {
        paint(cell, 10);
        s.exercise_score = saturate_i16(s.exercise_score + 1.0);
        score_->setText(QString::number(s.exercise_score));
    } else {
        paint(cell, 12);
        ++error_count_;
    }
    // The whole line is closed, right or wrong: one try per line, which also keeps lines_answered_
    // from passing six on a screen.
    for (QPushButton* other : std::as_const(cells_[k]))
        other->setEnabled(false);
    ++lines_answered_;
}

void Wdiscriminer::clock_ticked(std::int32_t elapsed_seconds)
{
    // The flag makes sure a screen is handled once, even if another tick comes before the next
    // screen is built.
    if (lines_answered_ == identical_lines && !complete_handled_)
        screen_complete(elapsed_seconds);
}

void Wdiscriminer::screen_complete(std::int32_t elapsed_seconds)
{
    complete_handled_ = true;
    // The clock counts over the whole game: with 40 seconds carried and 65 now, this screen took
    // 25.
    const std::int32_t screen_seconds = elapsed_seconds - carried_seconds_;
    clock().stop();
    suivant_->show();
    ++screens_done_;
    carried_seconds_ = elapsed_seconds;
    const ScreenEnd end = end_of_screen(level_, error_count_, screen_seconds, host().tutor_on());
    error_count_ = end.error_count;
    // A change of level comes first and excludes the other branch, as select_level() already
    // builds a screen; with neither, the button shown above waits for the pupil.
    if (end.new_level != 0)
        select_level(end.new_level);
    else if (end.next_at_once)
        new_screen();
}

bool Wdiscriminer::result_due() const
{
    const std::int32_t elapsed = clock().elapsed_seconds();
    // More than 5 means all six lines of the last screen left were answered; a time exactly at the
    // limit still counts.
    return elapsed != 0 && elapsed <= identical_time_limit && last_screen_lines_ > 5;
}

void Wdiscriminer::fold_results()
{
    ProgramState& s = state();
    if (clock().elapsed_seconds() > identical_time_limit)
        return; // the limit: nothing is recorded
    // Set even when no result is due below, but not past the time limit.
    s.results_dirty = true;
    if (!result_due())
        return;
    // Right answers of a screen dropped by a level change stay counted, so the share can
    // pass one screen's six: the score is kept within 0..10.
    const int right = s.exercise_score;
    // Stored for prepare_tutor_verdict() and fold_after_verdict(). Both this and the score work
    // from the copy in right, because exercise_score changes meaning just below.
    speed_sample_ = identical_words_speed(
        identical_words_screens(right, screens_done_), clock().elapsed_seconds());
    s.exercise_score = saturate_i16(identical_words_score(right, screens_done_));
}

bool Wdiscriminer::tutor_verdict_due()
{
    return result_due() && host().tutor_on();
}

void Wdiscriminer::prepare_tutor_verdict()
{
    ProgramState& s = state();
    s.exercise_speed = speed_sample_;
    // The score is by now out of 10: 7 gives 70.
    s.exercise_percent = saturate_i16(s.exercise_score * 10.0);
}

void Wdiscriminer::fold_after_verdict()
{
    if (!result_due())
        return;
    ProgramState& s = state();
    fold_slot_score(s.pupil, ResultSlot::identical_words, s.exercise_score, SlotRounding::truncate);
    fold_comprehension(s.pupil, s.exercise_score, s.exercises_done);
    fold_speed(s.pupil, speed_sample_, s.exercises_done);
    // Raised last: the two folds above take the number of exercises done before this one.
    s.exercises_done = one_more(s.exercises_done);
}

QWidget* open_identical_words(AppContext& context, MainWindowHost& host)
{
    auto* window = new Wdiscriminer(context, host);
    window->open_in_frame();
    window->start_exercise();
    return window;
}

ExerciseDescriptor identical_words_exercise()
{
    return {9, open_identical_words, identical_words_start_check};
}

} // namespace dorvel
