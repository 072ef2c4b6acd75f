/*
 * Runs the window in which the pupil fills in the covered words, from the choice of a list to the
 * folding of the result. choose() sets the list in force, and start() turns it into covered token
 * indices, a layout and one typed string per box. Keys, accent clicks and next_word() then work on
 * the box at current_slot_, which only moves forward. The answer to the last box leads to
 * finish_run(), and the verdict overrides use the score and speed it leaves behind. covered_ and
 * typed_ run in parallel, so a slot number indexes both.
 */
#include "exercises/tool_words/ui/newoutils.h"

#include "core/ui/reading_font.h"
#include "exercises/frame/answer_check.h"
#include "exercises/frame/ui/answer_boxes.h"
#include "exercises/frame/ui/text_canvas.h"
#include "formats/tool_word_list_file.h"
#include "platform/numbers.h"
#include "platform/ui/wait_cursor.h"
#include "pupils/result_slots.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

ExerciseFrame::Setup tool_words_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 3;
    s.window_name = u"newoutils"_s;
    s.title = Str::mots_outils;
    s.help_window = u"outils_aide"_s;
    s.band_name = u"Etiquette2"_s;
    s.white_background = true;
    s.accent_keyboard = true;
    s.timed = true;
    s.time_limit = tool_words_time_limit_seconds;
    return s;
}

} // namespace

newoutils::newoutils(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, tool_words_setup())
{
    setFocusPolicy(Qt::StrongFocus);

    texte1_ = add_reading_text(*this, host.display_text());
    // Created for the largest number of boxes choose_tool_words() can return, so start() needs no
    // further check on the count.
    boxes_
        = std::make_unique<AnswerBoxes>(this, tool_word_max_boxes, u"Case réponse "_s, text_font());

    liste_ = new QComboBox(this);
    liste_->setObjectName(u"ListeModif1"_s);
    liste_->setAccessibleName(u"Type de mots à trouver"_s);
    // The items must be added in the order of the ToolWordChoice values, because choose() casts
    // the row straight to the enum: rows 2 to 4 are the teacher's lists and row 5 is the
    // punctuation.
    liste_->addItem(text(Str::articles_pronoms));
    liste_->addItem(text(Str::prepositions_adverbes_conjonctions));
    for (int n = 1; n <= 3; ++n)
        liste_->addItem(list_file_text(n));
    liste_->addItem(text(Str::ponctuation));

    commencer_ = add_start_button([this]() { start(); });

    commande2_ = add_next_word_button(*this, [this]() { next_word(); });

    commande1_ = add_end_button(u"Commande1"_s);

    score_caption_ = new QLabel(text(Str::reponses_exactes), this);
    score_caption_->setObjectName(u"Etiquette5"_s);
    score_ = framed_digits(this, u"newoutils_sc"_s);
    score_->setAccessibleName(u"Nombre de réponses exactes"_s);

    connect(accent_keyboard(), &AccentKeyboard::key_clicked, this, &newoutils::type_accent);
    choose(0);
    connect(liste_, &QComboBox::activated, this, &newoutils::choose);

    state().exercise_score = 0;
    resize(634, 472);
    place_controls();
}

// Defined here because the header only declares AnswerBoxes, and the unique_ptr needs the complete
// type to delete it.
newoutils::~newoutils() = default;

QLabel* newoutils::box(int index) const
{
    return boxes_->box(index);
}

QString newoutils::list_file_text(int n)
{
    return tool_word_list_name(state().text_name, n) + u" ("_s + text(Str::fichier_externe)
        + u")"_s;
}

QString newoutils::choice_text() const
{
    return liste_->currentText();
}

// Has an effect only before the start: once the boxes are drawn, changing list_ would no longer
// match covered_. An index out of range is brought to the nearest valid row.
void newoutils::choose(int index)
{
    if (phase() != ExercisePhase::loaded)
        return;
    const auto choice
        = static_cast<ToolWordChoice>(std::clamp(index, 0, tool_word_choice_count - 1));
    // This does not call choose() a second time, since activated is emitted for the user's choices
    // and not for changes made by code. It is what moves the combo box back when the fallback
    // below is taken.
    liste_->setCurrentIndex(static_cast<int>(choice));
    list_ = built_in_tool_words(choice);
    if (!list_.isEmpty())
        return;
    const ProgramState& s = state();
    std::optional<QString> read;
    if (const std::optional<QString> path
        = tool_word_list_path(s.program_dir, s.text_name, teacher_list_number(choice)))
        read = read_tool_word_list(*path);
    // A file that was read is accepted even if its list is empty; start() then finds nothing to
    // cover and says so.
    if (read) {
        list_ = *read;
        return;
    }
    inform(
        text(Str::fichier) + tool_word_base(s.text_name) + u".da_"_s + text(Str::pas_disponible));
    // The recursion ends after one step, because choice 0 has a built-in list that is not empty
    // and returns early.
    choose(0);
}

void newoutils::place_controls()
{
    const int w = width();
    const int band_top = place_band(band_height);
    texte1_->setGeometry(8, TextCanvas::top_margin, std::max(0, w - 16),
        std::max(0, band_top - 2 * TextCanvas::top_margin));
    boxes_->place(QRect(0, 0, w, std::max(0, band_top)));

    // Two rows in the band: the counts and the choice of words above, the accent keys and
    // the buttons below.
    const int row1 = band_top + 6;
    const int keys_top = height() - AccentKeyboard::panel_height - 8;
    // Centres the 28-pixel buttons on the height of the accent keys.
    const int row2 = keys_top + (AccentKeyboard::panel_height - 28) / 2;
    score_caption_->adjustSize();
    score_caption_->move(14, row1 + (24 - score_caption_->height()) / 2);
    score_->setGeometry(score_caption_->geometry().right() + 8, row1, 40, 24);
    int right_of_counts = score_->geometry().right();
    if (QLabel* duree = time_label()) {
        duree->setGeometry(score_->geometry().right() + 24, row1, 56, 24);
        time_unit_label()->adjustSize();
        time_unit_label()->move(
            duree->geometry().right() + 6, row1 + (24 - time_unit_label()->height()) / 2);
        right_of_counts = time_unit_label()->geometry().right();
    }
    print_icon()->move(w - print_icon()->width() - 12, band_top + 4);
    const int list_left = right_of_counts + 16;
    liste_->setGeometry(list_left, row1, std::max(80, print_icon()->x() - 12 - list_left), 24);

    const int buttons_left = AccentKeyboard::key_left + AccentKeyboard::panel_width + 16;
    commencer_->setGeometry(buttons_left, row2, 130, 28);
    // Shares the rectangle of the start button: start() hides that one when it shows this one.
    commande2_->setGeometry(buttons_left, row2, 130, 28);
    commande1_->setGeometry(buttons_left + 140, row2, 90, 28);
    // The boxes' area spans the whole width above the band, and the stacking is set again at each
    // placement. The cover, when shown, is raised last so that it stays above the controls.
    for (QWidget* control : std::initializer_list<QWidget*> {
             score_caption_, score_, liste_, commencer_, commande2_, commande1_, print_icon()})
        control->raise();
    if (QLabel* duree = time_label()) {
        duree->raise();
        time_unit_label()->raise();
    }
    accent_keyboard()->raise();
    if (!cover()->isHidden())
        cover()->raise();
}

// Turns the list in force into a run. When no token is covered it returns before changing anything
// on screen, so the pupil can pick another kind and try again.
void newoutils::start()
{
    if (phase() != ExercisePhase::loaded)
        return;
    ProgramState& s = state();
    {
        // The inner block ends the wait cursor before the message below can open.
        const WaitCursor hourglass;
        covered_ = choose_tool_words(s.tokens, s.token_count, list_);
    }
    if (covered_.isEmpty()) {
        inform(text(Str::pas_de_mots_du_type) + choice_text());
        return;
    }
    help_action()->setEnabled(false);
    {
        const WaitCursor hourglass;
        texte1_->hide();
        // The size is set before the font is fetched, so that the layout metrics and the drawn
        // boxes use the same font.
        set_text_size(exercise_text_size(host().display_text().size()));
        const QFont font = text_font();
        layout_ = lay_out_with_boxes(s.tokens, s.token_count, covered_,
            box_layout_metrics(font, boxes_->canvas(), exercise_line_gap(text_size())));
        // One empty string for each covered token, which lets the key handlers index typed_ by
        // slot without growing it.
        typed_ = QStringList(covered_.size());
        boxes_->draw(font, layout_, covered_.size());
        if (QLabel* band = this->band())
            band->lower();
    }
    liste_->hide();
    commencer_->hide();
    start_exercise();
    boxes_->show_used(covered_.size());
    show_current_box();
    commande2_->show();
    // Gives the window the keyboard, since typing is handled in keyPressEvent() and not in an
    // input field.
    setFocus();
}

void newoutils::keyPressEvent(QKeyEvent* e)
{
    // Accepted before the checks, so that a key pressed outside a run is swallowed here and does
    // not go on to the parent widget.
    e->accept();
    if (!started() || complete() || covered_.isEmpty())
        return;
    const int slot = current_slot_;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        next_word();
        return;
    case Qt::Key_Backspace:
        typed_[slot].chop(1);
        refresh_box(slot);
        return;
    default:
        break;
    }
    // Typing stops at the length of the expected word: a box over "dans" takes four characters.
    // Backspace on an empty answer does nothing.
    const qsizetype limit = state().tokens.at(covered_.at(slot)).size();
    // One event can carry several characters or none, so each is tested separately, both for its
    // kind and for the room left.
    for (const QChar c : e->text()) {
        if (tool_word_typeable(c) && typed_.at(slot).size() < limit)
            typed_[slot].append(c);
    }
    refresh_box(slot);
}

void newoutils::type_accent(const QString& letter)
{
    if (!started() || complete() || covered_.isEmpty() || letter.isEmpty())
        return;
    typed_[current_slot_].append(letter.at(0));
    refresh_box(current_slot_);
    // Takes the focus back after the click, so that the pupil can go on typing at the keyboard.
    setFocus();
}

void newoutils::next_word()
{
    if (!started() || complete() || covered_.isEmpty())
        return;
    ProgramState& s = state();
    const int slot = current_slot_;
    const qsizetype index = covered_.at(slot);
    // The answer has to be checked before the next line replaces it with the expected word, which
    // the box shows from then on. Nothing is counted here: the number displayed below is read back
    // from the state that was passed to the check.
    const MarkColour mark = mark_colour_of(check_typed_answer(typed_.at(slot), index, s));
    typed_[slot] = s.tokens.at(index);
    QFont font = text_font();
    font.setBold(liste_->currentIndex() == static_cast<int>(ToolWordChoice::punctuation));
    boxes_->paint(slot, palette_colour(15), palette_colour(mark), font);
    refresh_box(slot);
    // Must come before complete(), which compares the slot with the number of boxes: with 3 boxes,
    // the third answer moves it from 2 to 3 and ends the run. show_current_box() is then skipped,
    // as typed_ has no entry 3.
    ++current_slot_;
    score_->setText(QString::number(s.exercise_score));
    if (complete())
        finish_run();
    else
        show_current_box();
}

void newoutils::show_current_box()
{
    boxes_->show_current(current_slot_, typed_.at(current_slot_), text_font());
}

void newoutils::refresh_box(int index)
{
    boxes_->set_text(index, typed_.at(index));
}

void newoutils::finish_run()
{
    ProgramState& s = state();
    // The time is read before the clock is stopped, and is at least 1, which tutor_verdict_due()
    // uses as proof that a run was finished.
    run_seconds_ = std::max<std::int32_t>(1, clock().elapsed_seconds());
    clock().stop();
    commande2_->hide();
    // Until here exercise_score holds the number of right answers; from the next line it holds a
    // score out of 10. With 25 right out of 40 it goes from 25 to 6, while the label keeps showing
    // 25.
    const int right = s.exercise_score;
    s.exercise_score = saturate_i16(tool_words_score(right, static_cast<int>(covered_.size())));
    speed_sample_ = tool_words_speed_sample(s.token_count, run_seconds_);
    fold_tool_words_result(s.pupil, s.exercise_score, speed_sample_, s.exercises_done);
}

// A completed run has already been folded into the pupil's record by finish_run(), so only the
// flag is set here.
void newoutils::fold_results()
{
    if (state().exercise_score > 0)
        state().results_dirty = true;
}

bool newoutils::tutor_verdict_due()
{
    return complete() && run_seconds_ > 0 && host().tutor_on();
}

void newoutils::prepare_tutor_verdict()
{
    state().exercise_speed = speed_sample_;
    // Turns the score out of 10 into a percentage, so 6 becomes 60.
    state().exercise_percent = saturate_i16(state().exercise_score * 10.0);
}

void newoutils::fold_after_verdict()
{
    ProgramState& s = state();
    // Raised only now because finish_run() needed the count without this exercise.
    s.exercises_done = one_more(s.exercises_done);
    fold_readability(s.pupil, s.readability, ReadabilityTest::on_count);
}

void newoutils::clear_drawing()
{
    boxes_->clear();
}

void newoutils::print_clicked()
{
    if (covered_.isEmpty())
        return;
    SheetLayout sheet;
    sheet.header = text(Str::trouve_les) + choice_text() + text(Str::qui_manquent_dans_texte);
    const QList<qsizetype> covered = covered_;
    const TokenList& tokens = state().tokens;
    // A covered token is printed as a row of underscores of its own length, "dans" as four of
    // them; for other tokens no replacement is given. The indices are captured by value, the
    // tokens by reference to the program state.
    print_sheet(sheet, [covered, &tokens](qsizetype index) -> std::optional<QString> {
        if (!covered.contains(index))
            return std::nullopt;
        return QString(tokens.at(index).size(), u'_');
    });
    take_keys_back(*this);
}

QWidget* open_tool_words(AppContext& context, MainWindowHost& host)
{
    auto* window = new newoutils(context, host);
    window->open_in_frame();
    return window;
}

ExerciseDescriptor tool_words_exercise()
{
    // The number is the same 3 that tool_words_setup() gives the frame.
    return {3, open_tool_words, {}};
}

} // namespace dorvel
