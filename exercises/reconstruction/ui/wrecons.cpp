/*
 * Runs an exercise window in which a text is first read, then shown with words masked for one or
 * two pupils to find again. The constructor builds the controls and starts the clock; clock_ticked
 * counts the reading time down and calls start, as does the start button. A proposal then travels
 * from eventFilter through submit into run_, whose answer leads to a verdict or a hint. run_ is
 * null until start has built it, and turns_ is null with one pupil, so code reachable in those
 * states tests them first. fold_results finally turns the run into a score or announces the
 * winner.
 */
#include "exercises/reconstruction/ui/wrecons.h"
#include "core/ui/reading_font.h"
#include "platform/ui/wait_cursor.h"

#include "core/text_pipeline.h"
#include "core/ui/child_pictures.h"
#include "core/ui/window_look.h"
#include "exercises/hints/ui/aide_exo.h"
#include "pupils/result_slots.h"
#include "text/text_display.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Side of the verdict picture in logical pixels. The tick and cross in verdict_picture use fixed
// coordinates that suit 30, so changing this value alone would resize the disc but not the mark.
constexpr int verdict_size = 30;
constexpr int hint_joker_height_twips = 3500;
constexpr int hint_joker_message_points = 18;

ExerciseFrame::Setup reconstruction_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 2;
    s.window_name = u"Wrecons"_s;
    s.title = Str::reconstitution;
    s.help_window = u"recons_aide"_s;
    s.band_name = u"Etiquette1"_s;
    s.white_background = true;
    s.accent_keyboard = true;
    // The clock counts the reading time down before the start; nothing is timed after.
    s.timed = false;
    return s;
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A green disc with a tick for a found word, a red one with a cross for a miss.
QPixmap verdict_picture(bool right)
{
    const qreal ratio = qApp->devicePixelRatio();
    // The bitmap is allocated in device pixels and then given its ratio, so the drawing below
    // keeps to 30 by 30 coordinates. With a ratio of 2 the bitmap is 60 by 60 and stays sharp.
    QPixmap picture(QSize(verdict_size, verdict_size) * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new QPixmap holds undefined pixels, so the corners around the disc must be cleared.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = right ? QColor(46, 160, 67) : QColor(220, 53, 45);
    p.setPen(QPen(fill.darker(130), 1.5));
    p.setBrush(fill);
    // The inset leaves room for the outline: the circle runs from 1.5 to 28.5 and half the pen
    // adds 0.75, so nothing is clipped at the edge.
    p.drawEllipse(QRectF(1.5, 1.5, verdict_size - 3, verdict_size - 3));
    p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        QPainterPath tick;
        tick.moveTo(8.5, 15.5);
        tick.lineTo(13, 20.5);
        tick.lineTo(21.5, 9.5);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(10, 10), QPointF(20, 20));
        p.drawLine(QPointF(20, 10), QPointF(10, 20));
    }
    return picture;
}

QLabel* verdict_label(QWidget* parent, const QString& name, bool right)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(verdict_picture(right));
    label->setFixedSize(verdict_size, verdict_size);
    label->hide();
    return label;
}

} // namespace

// Order matters here. The labels must exist before ask_pupil_names fills them, the names must be
// known before place_controls measures them, and the clock starts last, when the reading time and
// its label are ready for a tick. Widgets created with this window as parent are deleted by Qt
// along with it.
Wrecons::Wrecons(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, reconstruction_setup())
{
    ProgramState& s = state();
    two_pupils_ = s.two_pupils != 0;
    // The text shown in the main window, CR LF kept: its length chooses the size.
    const QString& shown = host.display_text();
    // A text of 599 characters still gets size 14 and one of 600 gets 12; each CR LF counts as
    // two.
    set_text_size(shown.size() > 599 ? 12 : 14);

    texte_ = new QPlainTextEdit(this);

    attach_reading_ruler(*texte_);
    texte_->setObjectName(u"Texte"_s);
    texte_->setAccessibleName(u"Texte à reconstituer"_s);
    texte_->setFrameShape(QFrame::NoFrame);
    texte_->setReadOnly(true);
    texte_->setFont(text_font());
    texte_->setPlainText(display_form(shown));
    texte_->viewport()->setCursor(Qt::ArrowCursor);
    // Without this filter, keys typed after a click in the text would not reach the proposal box.
    texte_->installEventFilter(this);
    protect_text_box(texte_);

    reponse_ = new QLineEdit(this);
    reponse_->setObjectName(u"reponse"_s);
    reponse_->setFont(arial(10.5));
    QPalette dark_blue = reponse_->palette();
    dark_blue.setColor(QPalette::Text, palette_colour(1));
    reponse_->setPalette(dark_blue);
    reponse_->installEventFilter(this);
    // Room for any word of a text; a long paste is cut.
    reponse_->setMaxLength(2 * max_word_length);
    reponse_->hide();
    accent_keyboard()->set_answer_box(reponse_);

    quest_ = new QLabel(text(Str::propose_un_mot), this);
    quest_->setObjectName(u"quest"_s);
    quest_->setFont(arial(12, true));
    QPalette blue = quest_->palette();
    blue.setColor(QPalette::WindowText, palette_colour(9));
    quest_->setPalette(blue);
    quest_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    quest_->setBuddy(reponse_);
    quest_->hide();

    // The button and the end of the countdown share start; whichever comes first wins, as start
    // returns unless the phase is still loaded.
    commencer_ = add_start_button([this]() { start(); });

    joker_ = new QPushButton(text(Str::joker), this);
    joker_->setObjectName(u"joker"_s);
    joker_->hide();
    guard_against_double_click(joker_);
    connect(joker_, &QPushButton::clicked, this, &Wrecons::use_joker);

    fin_ = add_end_button(u"fin"_s);

    tessais_ = caption(this, u"tessais"_s, text(Str::nombre_essais));
    nessais_ = framed_digits(this, u"nessais"_s);
    etiq_score_ = caption(this, u"Etiq_score"_s, text(Str::reponses_justes));
    score_ = framed_digits(this, u"score"_s);
    label4_ = caption(this, u"Label4"_s, QString());
    label2_ = framed_digits(this, u"Label2"_s);
    label5_ = caption(this, u"Label5"_s, QString());
    label3_ = framed_digits(this, u"Label3"_s);
    for (QLabel* name : {label4_, label5_})
        name->setFont(arial(10, true));

    chrono_ = new QLabel(this);
    chrono_->setObjectName(u"chrono"_s);
    chrono_->setFont(arial(10, true));
    chrono_->setAlignment(Qt::AlignCenter);
    chrono_->setPalette(blue);
    chrono_->setToolTip(text(Str::temps));
    chrono_->setAccessibleName(text(Str::temps));

    just_ = verdict_label(this, u"just"_s, true);
    faux_ = verdict_label(this, u"faux"_s, false);

    // Kept as a member because offer_hint later draws the decoys of the word list from it.
    theme_ = cut_theme_words(reconstruction_theme_words());
    listemot_ = new QListWidget(this);
    listemot_->setObjectName(u"listemot"_s);
    listemot_->setAccessibleName(u"Mots du thème"_s);
    listemot_->addItems(theme_);
    listemot_->hide();

    if (two_pupils_)
        ask_pupil_names();

    // The flag is written in both branches, so a value already held by the host never carries over
    // into this exercise.
    if (reconstruction_tutor_wanted(s.pupil) && !two_pupils_)
        set_tutor(true);
    else
        set_tutor(false);
    // The counts and the two pupils' names and points occupy the same row, so one group has to be
    // hidden.
    if (two_pupils_) {
        for (QWidget* w : std::initializer_list<QWidget*> {etiq_score_, score_, nessais_, tessais_})
            w->hide();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*> {label4_, label5_, label2_, label3_})
            w->hide();
    }

    reading_seconds_ = reconstruction_reading_seconds(s.token_count, s.sentence_count);
    chrono_->setText(QString::number(reconstruction_countdown(reading_seconds_, 0)));

    resize(800, 560);
    place_controls();
    clock().start();
}

Wrecons::~Wrecons() = default;

// Builds turns_ and shows both names. The first name comes from the current pupil's record, unless
// pupil_name is the text for a new pupil, in which case it is asked for like the second. A missing
// answer is passed on as an empty optional, leaving player_name to settle the name.
void Wrecons::ask_pupil_names()
{
    ProgramState& s = state();
    inform(text(Str::option_deux_joueurs));
    const auto ask = [this](int number) {
        const QString prompt = text(Str::nom_de_l_eleve) + u' ' + QString::number(number) + u'?';
        std::optional<QString> typed;
        {
            // The inner braces limit the hold on the clock to the time the dialog is open.
            const ExerciseClock::Hold hold(clock());
            typed = context().services.prompter.input(prompt, text(Str::reconstitution), {});
        }
        return player_name(typed, number, context().strings);
    };
    QString first;
    if (s.pupil_name.trimmed() != text(Str::nouveau).trimmed())
        first = player_name(s.pupil.name, 1, context().strings);
    else
        first = ask(1);
    const QString second = ask(2);
    turns_ = std::make_unique<PupilTurns>(first, second);
    label4_->setText(turns_->name(0));
    label5_->setText(turns_->name(1));
    show_turn();
}

// The flag lives in the host and no copy is kept here, so each use reads its current value.
bool Wrecons::tutor_on()
{
    return host().tutor_on();
}

void Wrecons::set_tutor(bool on)
{
    host().set_tutor_on(on);
}

// Derives each position from the current window size, fonts and names, so it can be run again
// after a change; start does so once the controls have been switched.
void Wrecons::place_controls()
{
    const int w = width();
    const int band_top = place_band(band_height);
    // Leaves 6 pixels above and below the text: with the band at 400, the text covers 6 to 394.
    // The lower bound of 0 prevents a negative size in a tiny window.
    texte_->setGeometry(8, 6, std::max(0, w - 16), std::max(0, band_top - 12));

    // Three rows in the band, each control after the one before it, so that nothing
    // overlaps at the frame's design size: the proposal; the counts (alone) or the two
    // pupils' names and points; the accent keys (kept at the bottom left by the frame) and
    // the buttons.
    const int row1 = band_top + 8;
    const int row2 = row1 + 28 + 6;
    const int keys_top = height() - AccentKeyboard::panel_height - 4;
    const int row3 = keys_top + (AccentKeyboard::panel_height - 28) / 2;

    print_icon()->move(w - print_icon()->width() - 10, band_top + 4);
    // As wide as the longest text it shows, so that the proposal never moves with a turn.
    int quest_width = quest_->fontMetrics().horizontalAdvance(text(Str::propose_un_mot));
    if (turns_ != nullptr) {
        for (int pupil = 0; pupil < 2; ++pupil)
            quest_width = std::max(
                quest_width, quest_->fontMetrics().horizontalAdvance(turns_->name(pupil)));
    }
    quest_->setGeometry(10, row1, quest_width + 2 * quest_->margin() + 4, 28);
    // QRect::right() is left + width - 1, so adding 9 leaves a gap of 8: a label at 10 that is 100
    // wide has its right at 109, and the box starts at 118.
    const int reponse_left = quest_->geometry().right() + 9;
    const int verdict_room = verdict_size + 8;
    const int reponse_room = print_icon()->x() - 8 - verdict_room - reponse_left;
    // The box takes the room left before the verdict and the print icon, within limits. With the
    // icon at 740 and the box at 200, the room is 740 - 8 - 38 - 200 = 494, cut to 260; a room of
    // 50 would be raised to 80.
    reponse_->setGeometry(reponse_left, row1, std::clamp(reponse_room, 80, 260), 28);
    just_->move(reponse_->geometry().right() + 7, row1 - 1);
    faux_->move(just_->pos());

    // Places one caption with its digits and returns the x where the next pair begins, which is
    // why the calls below are nested: the inner one runs first and positions the left pair.
    // adjustSize comes first because the caption's width depends on its text.
    const auto place_count = [row2](QLabel* label, QLabel* digits, int x) {
        label->adjustSize();
        label->setGeometry(x, row2, label->width(), 26);
        digits->setGeometry(label->geometry().right() + 7, row2, 46, 26);
        return digits->geometry().right() + 25;
    };
    place_count(etiq_score_, score_, place_count(tessais_, nessais_, 10));
    place_count(label5_, label3_, place_count(label4_, label2_, 10));

    const int buttons_left = AccentKeyboard::key_left + AccentKeyboard::panel_width + 16;
    const int button_width
        = std::max({120, commencer_->sizeHint().width(), joker_->sizeHint().width()});
    commencer_->setGeometry(buttons_left, row3, button_width, 28);
    // Shares the start button's rectangle, so the two must not be visible together; start hides
    // the one before it shows the other.
    joker_->setGeometry(buttons_left, row3, button_width, 28);
    chrono_->setGeometry(commencer_->geometry().right() + 5, row3, 40, 28);
    fin_->setGeometry(chrono_->geometry().right() + 7, row3, 90, 28);
    // Once every word is found the line that says so takes the proposal's row.
    place_end_line(QRect(10, row1 - 2, print_icon()->x() - 8 - 10, 32));

    // Each raise puts a widget on top of its siblings, so the order counts: the keyboard comes
    // after these controls, and the cover, unless hidden, goes above them all.
    for (QWidget* control : std::initializer_list<QWidget*> {quest_, reponse_, just_, faux_,
             tessais_, nessais_, etiq_score_, score_, label4_, label2_, label5_, label3_,
             commencer_, joker_, chrono_, fin_, print_icon()})
        control->raise();
    accent_keyboard()->raise();
    if (!cover()->isHidden())
        cover()->raise();
}

// Only matters during the reading phase; a tick arriving later must not overwrite the display or
// start the exercise again.
void Wrecons::clock_ticked(std::int32_t elapsed_seconds)
{
    if (phase() != ExercisePhase::loaded)
        return;
    if (reconstruction_reading_over(reading_seconds_, elapsed_seconds)) {
        start();
        return;
    }
    chrono_->setText(QString::number(reconstruction_countdown(reading_seconds_, elapsed_seconds)));
}

// Moves from reading to proposing. The run is built before start_exercise, so that handlers which
// test started() find it ready.
void Wrecons::start()
{
    if (phase() != ExercisePhase::loaded)
        return;
    ProgramState& s = state();
    clock().stop();
    chrono_->hide();
    {
        const WaitCursor hourglass;
        const QString shown = host().display_text();
        // The run gets the plain text and its masked form, both made from the same string so that
        // they correspond.
        run_
            = std::make_unique<ReconstructionRun>(shown, mask_text(shown, s.tokens, s.token_count));
        nessais_->setText(u"0"_s);
        score_->setText(u"0"_s);
        show_masked_text();
    }
    commencer_->hide();
    start_exercise();
    for (QWidget* w :
        std::initializer_list<QWidget*> {reponse_, quest_, tessais_, nessais_, etiq_score_, score_})
        w->show();
    // With the tutor on, the joker stays hidden until offer_hint brings it out.
    joker_->setVisible(!tutor_on());
    if (two_pupils_) {
        // Repeated from the constructor because the flag belongs to the host and may have changed
        // since. submit passes it to propose, so it must be off for two pupils.
        set_tutor(false);
        for (QWidget* w :
            std::initializer_list<QWidget*> {joker_, etiq_score_, score_, nessais_, tessais_})
            w->hide();
        show_turn();
    }
    if (run_->all_found()) {
        // Nothing long enough to mask: there is nothing to propose.
        reponse_->hide();
        quest_->hide();
        joker_->hide();
    }
    place_controls();
    reponse_->setFocus();
}

// Needs run_ to exist. setPlainText sends the scroll bar back to the top, hence the value saved
// before it and restored after.
void Wrecons::show_masked_text()
{
    // The pupil may have scrolled to the place being worked on: it stays in view.
    const int scrolled = texte_->verticalScrollBar()->value();
    texte_->setPlainText(display_form(run_->masked_text()));
    texte_->verticalScrollBar()->setValue(scrolled);
}

// Takes over key presses once the exercise has started; other events go to the base class. In the
// proposal box, Enter submits a non-empty word and Space is swallowed, since a proposal is a
// single word.
bool Wrecons::eventFilter(QObject* watched, QEvent* event)
{
    if (started() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == texte_) {
            // The text takes no key: the key goes to the proposal, which keeps the focus,
            // so that "gris" typed after a click in the text is "gris", not "ris".
            if (!reponse_->isHidden()) {
                reponse_->setFocus();
                // sendEvent delivers at once and does not take ownership, so a local event is
                // enough. The copy passes through this same filter with the box as target, so
                // Enter typed in the text also submits and Space is still dropped.
                QKeyEvent forwarded(key->type(), key->key(), key->modifiers(), key->text(),
                    key->isAutoRepeat(), static_cast<quint16>(key->count()));
                QCoreApplication::sendEvent(reponse_, &forwarded);
            }
            return true;
        }
        if (watched == reponse_) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (!reponse_->text().isEmpty())
                    submit();
                return true;
            case Qt::Key_Space:
                return true;
            default:
                break;
            }
        }
    }
    return ExerciseFrame::eventFilter(watched, event);
}

// Handles one proposal with three outcomes: found, missed, or missed with a hint. The number of
// tries is refreshed before they part, so it is up to date in each case.
void Wrecons::submit()
{
    if (!started() || run_ == nullptr || run_->all_found())
        return;
    const QString word = reponse_->text();
    if (word.isEmpty())
        return;
    const ProposalResult result = run_->propose(word, tutor_on());
    nessais_->setText(QString::number(run_->tries()));
    reponse_->clear();
    if (!result.found) {
        // A hint replaces the verdict, and the early return also skips pass_turn.
        if (result.hint != ProposalHint::none) {
            offer_hint(result.hint);
            return;
        }
        show_verdict(false);
        pass_turn(false);
        return;
    }
    show_masked_text();
    score_->setText(QString::number(run_->right_count()));
    show_verdict(true);
    pass_turn(true);
    if (run_->all_found()) {
        // The end line is placed over this row, so the controls there make way for it, including
        // the tick that show_verdict has just shown.
        reponse_->hide();
        quest_->hide();
        joker_->hide();
        just_->hide();
        // With two pupils nothing is kept: "Fin" tells who won.
        announce_end(two_pupils_
                ? u"Tous les mots sont trouvés ! Clique sur Fin pour voir qui a gagné."_s
                : default_end_line());
    }
}

void Wrecons::show_verdict(bool right)
{
    just_->setVisible(right);
    faux_->setVisible(!right);
}

// Does nothing with one pupil, so submit can call it without asking how many are playing.
void Wrecons::pass_turn(bool right)
{
    if (turns_ == nullptr)
        return;
    turns_->proposal_done(right);
    show_turn();
}

// Index 0 goes with label4_ and label2_, index 1 with label5_ and label3_. The prompt is replaced
// by the name of the pupil whose turn it is.
void Wrecons::show_turn()
{
    if (turns_ == nullptr)
        return;
    label2_->setText(QString::number(turns_->score(0)));
    label3_->setText(QString::number(turns_->score(1)));
    quest_->setText(turns_->name(turns_->turn()));
}

// Opens the hint window and puts the word chosen there in the proposal box without submitting it;
// the pupil still has to press Enter.
void Wrecons::offer_hint(ProposalHint kind)
{
    WordListHint hint;
    if (kind == ProposalHint::word_list) {
        hint.words = reconstruction_decoys(theme_, run_->hidden(), context().services.random);
    } else {
        hint.message = text(Str::mot_absent_du_texte);
        hint.height_twips = hint_joker_height_twips;
    }
    state().transfert.clear();
    aide_exo window(context(), hint, this);
    if (kind == ProposalHint::joker) {
        window.message()->setFont(arial(hint_joker_message_points, true));
        // The owl points at the joker instead of searching the list.
        if (auto* picture = window.findChild<QLabel*>(u"Dessin2"_s))
            picture->setPixmap(pictures::owl_pixmap(pictures::Owl::talking_up, picture->size()));
    }
    exec_modal(window);
    // The modal window runs its own event loop, so the exercise may be ending by the time it
    // returns; the controls are then left alone.
    if (ending() || run_ == nullptr)
        return;
    reponse_->setText(window.chosen());
    just_->hide();
    faux_->hide();
    if (kind == ProposalHint::joker) {
        joker_->show();
        joker_->setFocus();
    } else {
        reponse_->setFocus();
        // Moves the cursor to the end without selecting, so that further typing adds to the word
        // instead of replacing it.
        reponse_->end(false);
    }
}

// Fills in a word but does not submit it, and moves the focus so that Enter will. With the tutor
// on, the button disappears after use until another joker hint shows it. If the run has no word to
// give, nothing changes.
void Wrecons::use_joker()
{
    if (!started() || run_ == nullptr)
        return;
    const std::optional<QString> word = run_->joker();
    if (!word)
        return;
    reponse_->setText(*word);
    reponse_->setFocus();
    reponse_->end(false);
    if (tutor_on())
        joker_->hide();
}

// Records a score when the run qualifies, and otherwise announces the winner if there are two
// pupils. With one pupil and no qualifying run, the pupil's results stay untouched.
void Wrecons::fold_results()
{
    ProgramState& s = state();
    if (run_ != nullptr
        && reconstruction_scored(two_pupils_, run_->words_to_find(), run_->tries())) {
        s.results_dirty = true;
        const int score
            = reconstruction_score(run_->right_count(), run_->words_to_find(), run_->tries());
        fold_slot_score(s.pupil, ResultSlot::reconstruction, score, SlotRounding::truncate);
        fold_readability(s.pupil, s.readability, ReadabilityTest::on_average);
        return;
    }
    // Nothing is recorded with two pupils: the winner is announced.
    if (two_pupils_ && turns_ != nullptr)
        inform(two_pupils_end_message(*turns_, context().strings));
}

// Uses the same condition as the scoring branch of fold_results; the two must change together.
bool Wrecons::enables_advice_timer() const
{
    return run_ != nullptr
        && reconstruction_scored(two_pupils_, run_->words_to_find(), run_->tries());
}

// Does nothing before start, because the run decides the gap for each token of the sheet. The
// focus returns to the proposal box only while that box is in use.
void Wrecons::print_clicked()
{
    if (run_ == nullptr)
        return;
    SheetLayout sheet;
    sheet.header = text(Str::reconstitution);
    sheet.extra_empty_lines = 1;
    const TokenList& tokens = state().tokens;
    print_sheet(
        sheet, [this, &tokens](qsizetype index) { return run_->sheet_gap(tokens.value(index)); });
    if (!reponse_->isHidden())
        reponse_->setFocus();
}

QWidget* open_reconstruction(AppContext& context, MainWindowHost& host)
{
    auto* window = new Wrecons(context, host);
    window->open_in_frame();
    return window;
}

// The number 2 matches the exercise number set in reconstruction_setup; keep them equal.
ExerciseDescriptor reconstruction_exercise()
{
    return {2, open_reconstruction, reconstruction_start_check};
}

} // namespace dorvel
