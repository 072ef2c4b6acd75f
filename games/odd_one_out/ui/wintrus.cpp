/*
 * Runs the game in its window: it shows the columns as buttons, takes the clicks, keeps the counts
 * and hands the result to the pupil's record. A click goes to answer, which judges it, closes the
 * column and stops the clock after the third; next_screen reopens the cells, restarts the clock
 * and builds again. The counts of tries and right answers run over all the screens of a game,
 * while the answered columns are counted per screen. At the end the score must be folded first,
 * because the tutor's verdict and the pupil's averages read it from the program state.
 */
#include "games/odd_one_out/ui/wintrus.h"

#include "core/ui/window_look.h"
#include "exercises/hints/ui/aide_exo.h"
#include "formats/theme_file.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

ExerciseFrame::Setup intrus_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 10;
    s.window_name = u"Wintrus"_s;
    s.title = Str::intrus;
    s.help_window = u"intr_aide"_s;
    s.band_name = u"Etiquette1"_s;
    s.timed = true;
    // The same limit that result_due tests, so the time that ends the game and the time that still
    // earns a record agree.
    s.time_limit = odd_one_out_time_limit;
    return s;
}

// The hint's window: 3700 twips high.
constexpr int hint_height_twips = 3700;

// Changes two roles in a copy of the cell's own palette, so its other colours stay. Colour 15
// marks an open cell, 10 the intruder and 12 a wrong choice.
void paint(QPushButton* cell, int colour)
{
    QPalette p = cell->palette();
    p.setColor(QPalette::Button, palette_colour(colour));
    p.setColor(QPalette::ButtonText, palette_colour(0));
    cell->setPalette(p);
}

} // namespace

Wintrus::Wintrus(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, intrus_setup())
{
    ProgramState& s = state();
    // Decided once, on opening, from the average before this game: below 8 the tutor helps.
    host.set_tutor_on(average_of(s.pupil, ResultSlot::odd_one_out) < 8);
    // A copy of its own, since read_external_list writes into it.
    lists_ = builtin_theme_lists();
    list_label_ = text(Str::liste_interne_disponible);

    const QFont cell_font = arial(12, true);
    for (int c = 0; c < odd_one_out_columns; ++c) {
        for (int g = 0; g < odd_one_out_rows; ++g) {
            auto* cell = new QPushButton(this);
            cell->setObjectName(u"liste"_s + QString::number(c + 1) + QString::number(g));
            cell->setFont(cell_font);
            cell->setFocusPolicy(Qt::StrongFocus);
            // The column and row are captured by value, as the loop variables are gone when the
            // click comes.
            connect(cell, &QPushButton::clicked, this, [this, c, g]() { answer(c, g); });
            cells_[c].append(cell);
        }
    }

    niveau_ = new QGroupBox(this);
    niveau_->setObjectName(u"niveau"_s);
    niveau_->setAccessibleName(u"Niveau"_s);
    option3_ = new QRadioButton(text(Str::facile), niveau_);
    option3_->setObjectName(u"Option3"_s);
    option3_->setAccessibleName(u"Niveau facile"_s);
    option2_ = new QRadioButton(text(Str::difficile), niveau_);
    option2_->setObjectName(u"Option2"_s);
    option2_->setAccessibleName(u"Niveau difficile"_s);
    option3_->setGeometry(10, 12, 100, 24);
    option2_->setGeometry(10, 40, 100, 24);
    // clicked, not toggled: a level set by the program builds its one screen itself.
    connect(option3_, &QRadioButton::clicked, this, [this]() { select_level(OddLevel::easy); });
    connect(option2_, &QRadioButton::clicked, this, [this]() { select_level(OddLevel::hard); });

    suivant_ = new QPushButton(text(Str::suivante), this);
    suivant_->setObjectName(u"suivant"_s);
    suivant_->setAccessibleName(u"Écran suivant"_s);
    connect(suivant_, &QPushButton::clicked, this, &Wintrus::next_screen);
    fin_ = add_end_button(u"Commande1"_s);
    fin_->setAccessibleName(u"Fin du jeu"_s);

    score_caption_ = new QLabel(text(Str::reponses_exactes), this);
    score_caption_->setObjectName(u"Etiquette2"_s);
    score_ = framed_digits(this, u"Affscore"_s);
    score_->setAccessibleName(u"Nombre de réponses exactes"_s);
    tries_caption_ = new QLabel(text(Str::nombre_essais), this);
    tries_caption_->setObjectName(u"Etiquette3"_s);
    tries_ = framed_digits(this, u"nessais"_s);
    tries_->setAccessibleName(u"Nombre d'essais"_s);
    temps_ = new QLabel(text(Str::temps), this);
    temps_->setObjectName(u"Etiquette4"_s);
    time_label()->setAccessibleName(u"Temps en secondes"_s);
    print_icon()->setAccessibleName(u"Imprimer la feuille"_s);

    option3_->setChecked(true);
    suivant_->setVisible(host.print_exercises_on());
    // Values 2 to 4 each name a teacher's file; with others the built-in lists stay. The title is
    // set after this because reading can change both the level and the label.
    if (s.intrus_list >= 2 && s.intrus_list <= 4)
        read_external_list();
    if (level_ == OddLevel::external)
        setWindowTitle(text(Str::intrus) + text(Str::fichier_externe) + u": "_s + list_label_);
    else
        setWindowTitle(text(Str::intrus) + u": "_s + list_label_);

    // The size comes first, since place_controls works from the width and height of the window.
    // The first screen is built directly and not through next_screen, so it does not raise the
    // count of screens shown.
    resize(634, 472);
    place_controls();
    build_screen();
}

Wintrus::~Wintrus() = default;

// Tries the teacher's file and leaves the window in one of two complete states: external level
// with the file's lists, or easy level with the built-in ones and the setting put back to 1. The
// level box is hidden both ways.
void Wintrus::read_external_list()
{
    ProgramState& s = state();
    const QString name = theme_file_name(s.intrus_list);
    if (const std::optional<QStringList> read = read_theme_file(s.program_dir, name)) {
        niveau_->hide();
        list_label_ = name;
        level_ = OddLevel::external;
        external_lists_ = static_cast<int>(read->size());
        // The file's lists go over the built-in ones from the front, and further ones are added at
        // the end. With 4 lists, positions 5 to 41 still hold built-in themes; the count given to
        // the draw is what keeps them out.
        for (int i = 0; i < external_lists_; ++i) {
            if (i < lists_.size())
                lists_[i] = read->at(i);
            else
                lists_.append(read->at(i));
        }
        return;
    }
    // A file the game cannot play with is told like one that cannot be read, and the game
    // goes on at "facile" with the built-in lists.
    inform(text(Str::fichier_externe) + u" <"_s + name + u"> "_s + text(Str::pas_disponible)
        + text(Str::activation_liste_interne));
    niveau_->hide();
    level_ = OddLevel::easy;
    s.intrus_list = 1;
    list_label_ = text(Str::liste_interne_disponible);
}

void Wintrus::place_controls()
{
    // The three columns on the left, the level and the counts on the right, "Suivante",
    // the print icon and "Fin" on the band.
    const int w = width();
    const int h = height();
    const int band_top = place_band(50);
    // The right column as wide as its longest caption needs in the font in force.
    const int widest = std::max({130, score_caption_->sizeHint().width(),
        tries_caption_->sizeHint().width(), temps_->sizeHint().width()});
    // At a width of 634 with captions no wider than 130, both bounds give 484, and the columns are
    // (484 - 40) / 3 = 148 wide. Wider captions push the edge left and narrow the columns.
    const int right = std::min(std::max(470, w - 150), w - widest - 20);
    const int column_width = (right - 20 - 2 * 10) / 3;
    // Rows stay between 28 and 38 high whatever the room above the band.
    const int row = std::max(28, std::min(38, (band_top - 12) / odd_one_out_rows));
    for (int c = 0; c < odd_one_out_columns; ++c)
        for (int g = 0; g < odd_one_out_rows; ++g)
            cells_[c].at(g)->setGeometry(
                10 + c * (column_width + 10), 8 + g * row, column_width, row - 4);
    // The right column top down: each control at its place, or under the one above when a
    // reading face makes that one taller.
    const int option_height
        = std::max({24, option3_->sizeHint().height(), option2_->sizeHint().height()});
    option3_->setGeometry(10, 12, 110, option_height);
    option2_->setGeometry(10, 16 + option_height, 110, option_height);
    niveau_->setGeometry(right + 10, 8, 130, 24 + 2 * option_height);
    // QRect's bottom() is the last row inside, hence the + 1. With options 24 high the box ends at
    // 79, and 79 + 1 + 16 = 96 is just the caption's normal place. Each control must be sized and
    // placed before the next one asks for its geometry.
    const auto below = [](const QWidget* above, int at, int gap) {
        return std::max(at, above->geometry().bottom() + 1 + gap);
    };
    score_caption_->adjustSize();
    score_caption_->move(right + 10, below(niveau_, 96, 16));
    score_->setGeometry(right + 10, below(score_caption_, 118, 2), 50, 24);
    tries_caption_->adjustSize();
    tries_caption_->move(right + 10, below(score_, 156, 14));
    tries_->setGeometry(right + 10, below(tries_caption_, 178, 2), 50, 24);
    temps_->adjustSize();
    temps_->move(right + 10, below(tries_, 216, 14));
    const int time_top = below(temps_, 238, 2);
    time_label()->setGeometry(right + 10, time_top, 50, 24);
    time_unit_label()->setGeometry(right + 64, time_top, 20, 24);
    print_icon()->setGeometry(20, band_top + 8, 34, 34);
    suivant_->setGeometry(w - 230, h - 40, 100, 28);
    fin_->setGeometry(w - 110, h - 40, 90, 28);
}

// Opens the columns again for a new screen. The counts of tries and right answers are left alone,
// as they belong to the whole game.
void Wintrus::reset_cells()
{
    for (auto& column : cells_)
        for (QPushButton* cell : column) {
            cell->setEnabled(true);
            paint(cell, 15);
        }
    // In print mode the next screen can be asked for without answering this one; otherwise the
    // button waits for the third column.
    suivant_->setVisible(host().print_exercises_on());
    columns_answered_ = 0;
}

void Wintrus::build_screen()
{
    context().services.random.seed(clock_seed());
    const ThemeLetters letters = theme_letters_of(level_, external_lists_);
    std::optional<OddScreen> screen = build_odd_screen(lists_, letters, context().services.random);
    // The second try leaves level_ and lists_ as they are, so the next screen starts from the
    // chosen lists again.
    if (!screen) // only a list shorter than a column could do this; the file reader refuses it
        screen = build_odd_screen(
            builtin_theme_lists(), theme_letters_of(OddLevel::easy, 0), context().services.random);
    // Should the second try give nothing either, the cells are blank rather than the empty
    // optional being read.
    screen_ = screen.value_or(OddScreen {});
    ++screens_built_;
    for (int c = 0; c < odd_one_out_columns; ++c)
        for (int g = 0; g < odd_one_out_rows; ++g) {
            QPushButton* cell = cells_[c].at(g);
            const QString word = screen_.words[c][g];
            // The blanks become part of the text that answer() later compares with the intruder.
            cell->setText(u" "_s + word + u" "_s);
            cell->setAccessibleName(u"Colonne "_s + QString::number(c + 1) + u", mot "_s
                + QString::number(g + 1) + u": "_s + word);
        }
}

void Wintrus::select_level(OddLevel level)
{
    if (ending() || level == OddLevel::external)
        return;
    level_ = level;
    // setChecked does not emit clicked, so this cannot come back into select_level and build a
    // second screen.
    option3_->setChecked(level == OddLevel::easy);
    option2_->setChecked(level == OddLevel::hard);
    next_screen();
}

void Wintrus::next_screen()
{
    if (ending())
        return;
    reset_cells();
    // Started from the seconds already counted, so the time goes on where the third answer stopped
    // it. When the clock still runs, after a level change for instance, it is left alone.
    if (!clock().running())
        clock().start(clock().elapsed_seconds());
    // The speed takes 30 words for each screen shown, so a screen passed over without answers
    // counts as well.
    ++screens_shown_;
    build_screen();
}

void Wintrus::answer(int c, int g)
{
    if (ending() || c < 0 || c >= odd_one_out_columns || g < 0 || g >= odd_one_out_rows)
        return;
    QPushButton* cell = cells_[c].at(g);
    if (!cell->isEnabled())
        return;
    const bool right = odd_answer_right(cell->text(), screen_.intruders[c]);
    // Returns before any count changes, so with the tutor on a wrong click costs nothing and the
    // column stays open. Right clicks are counted with or without the tutor.
    if (!right && host().tutor_on()) {
        WordListHint hint;
        hint.words = {screen_.column_themes[c]};
        hint.message = text(Str::intrus_theme);
        hint.height_twips = hint_height_twips;
        offer_word_list(context(), hint, this, [this](QDialog& d) { return exec_modal(d); });
        return;
    }
    ++columns_answered_;
    ++try_count_;
    if (right) {
        paint(cell, 10);
        ++right_count_;
    } else {
        paint(cell, 12);
        paint(cells_[c].at(screen_.intruder_rows[c]), 10);
    }
    // Closing the whole column allows one counted answer in it. The as_const keeps the loop from
    // detaching the shared list.
    for (QPushButton* other : std::as_const(cells_[c]))
        other->setEnabled(false);
    show_counts();
    if (columns_answered_ == odd_one_out_columns) {
        clock().stop();
        suivant_->show();
    }
}

void Wintrus::show_counts()
{
    score_->setText(QString::number(right_count_));
    tries_->setText(QString::number(try_count_));
}

// A result needs three tries, as many as one screen has columns, and a time up to and including
// the limit.
bool Wintrus::result_due() const
{
    return try_count_ > 2 && clock().elapsed_seconds() <= odd_one_out_time_limit;
}

std::int32_t Wintrus::seconds_for_speed() const
{
    // "Fin" before the first second has passed: 1 second, never a division by 0.
    return std::max<std::int32_t>(clock().elapsed_seconds(), 1);
}

// Sets the score that prepare_tutor_verdict and fold_after_verdict read, so it has to run before
// them. The slot average is cut: 9 and then 8 give 8.
void Wintrus::fold_results()
{
    if (!result_due())
        return;
    ProgramState& s = state();
    s.results_dirty = true;
    s.exercise_score = saturate_i16(odd_one_out_score(right_count_, try_count_));
    fold_slot_score(s.pupil, ResultSlot::odd_one_out, s.exercise_score, SlotRounding::truncate);
}

bool Wintrus::tutor_verdict_due()
{
    return result_due() && host().tutor_on();
}

void Wintrus::prepare_tutor_verdict()
{
    ProgramState& s = state();
    // The tutor's figure is cut to whole words a second whatever speed the pupil has, unlike the
    // one recorded in fold_after_verdict.
    s.exercise_speed = odd_one_out_speed(screens_shown_, seconds_for_speed(), true);
    s.exercise_percent = saturate_i16(s.exercise_score * 10.0);
}

void Wintrus::fold_after_verdict()
{
    if (!result_due())
        return;
    ProgramState& s = state();
    fold_comprehension(s.pupil, s.exercise_score, s.exercises_done);
    // The test for a speed of 0 is worked out before fold_speed changes the record, so a pupil's
    // first sample is the one cut to whole words a second.
    fold_speed(s.pupil, odd_one_out_speed(screens_shown_, seconds_for_speed(), s.pupil.speed == 0),
        s.exercises_done);
    // Raised last, because both folds above work with the number of exercises done before this
    // one.
    s.exercises_done = one_more(s.exercises_done);
}

void Wintrus::print_clicked()
{
    std::unique_ptr<CharPrinter> job;
    {
        // The clock is held only while the job is being opened, so that wait does not count as
        // playing time; the block ends the hold before printing starts.
        const ExerciseClock::Hold hold(clock());
        job = context().services.printers.open_job(windowTitle());
    }
    // Without a job nothing is printed and the game goes on.
    if (job)
        print_odd_one_out_sheet(*job, screen_, text(Str::entoure_intrus));
}

// The constructor has already built the first screen; the window is then put in the frame, and the
// exercise starts last.
QWidget* open_odd_one_out(AppContext& context, MainWindowHost& host)
{
    auto* window = new Wintrus(context, host);
    window->open_in_frame();
    window->start_exercise();
    return window;
}

ExerciseDescriptor odd_one_out_exercise()
{
    // The number 10 is the one given in intrus_setup; the two name the same exercise and have to
    // change together.
    return {10, open_odd_one_out, {}};
}

} // namespace dorvel
