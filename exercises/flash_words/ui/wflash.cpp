/*
 * Runs a word-reading game in one window, built in the constructor and then driven by clicks and
 * keys. flash() draws a letter from remaining_, shows the word it stands for, waits, and then
 * opens the way for one answer() by setting answer_awaited_. answer() counts the try, adapts
 * duration_ and, when right, takes the letter out of remaining_, so the game is over once the
 * string is empty. Mouse and keyboard end in the same three methods, flash(), answer() and
 * set_adaptive(). fold_results() turns the two counters into the pupil's score.
 */
#include "exercises/flash_words/ui/wflash.h"

#include "core/ui/speak_button.h"
#include "core/ui/window_look.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "pupils/result_slots.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

ExerciseFrame::Setup flash_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 4;
    s.window_name = u"Wflash"_s;
    s.title = Str::mots_eclairs;
    s.help_window = u"flash_aide"_s;
    s.white_background = false;
    return s;
}

const QColor light_yellow {0xFF, 0xFF, 0xC0};

// The window's pictures, drawn by us: a sign in a disc of its colour.
QPixmap sign(const QString& symbol, const QColor& colour)
{
    QPixmap pixmap(32, 32);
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

// The text colour carries the word's state: colour 0 at the start, colour 2 once chosen rightly,
// dark red after a wrong choice. A dark red word stays so until it is chosen again.
void paint_word(QPushButton* label, const QColor& text)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Button, light_yellow);
    p.setColor(QPalette::ButtonText, text);
    label->setPalette(p);
}

} // namespace

Wflash::Wflash(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, flash_setup())
{
    ProgramState& s = state();
    setFocusPolicy(Qt::StrongFocus);
    // The wait goes through a replaceable function, so set_wait can put another in place of the
    // clock without touching flash().
    wait_ = [this](double seconds) { wait_on_clock(seconds); };
    // The first duration comes from the pupil's record and not from set_adaptive(), which would
    // replace it with flash_adaptive_start.
    duration_ = initial_flash_duration(s.pupil);

    flash_ = new QPushButton(flash_stars.toString(), this);
    flash_->setObjectName(u"flash"_s);
    flash_->setAccessibleName(u"Montrer un mot"_s);
    flash_->setFocusPolicy(Qt::NoFocus);
    // The space bar and the digits are the game's keys (keyPressEvent).
    flash_->setAccessibleDescription(u"Touche Espace : montre un mot."_s);
    flash_->setFont(arial(12.75, true));
    paint_word(flash_, palette_colour(0));
    connect(flash_, &QPushButton::clicked, this, &Wflash::flash);

    // The teacher may let the pupil hear the word flashed, until it is found.
    if (s.card_words_aloud) {
        speak_ = new SpeakButton(
            speaker_or_silent(context.services.speaker), [this]() { return flashed_word_; },
            u"Écouter le mot montré"_s, this);
        // The space bar and the digits are the game's: the button has a key of its own.
        speak_->setFocusPolicy(Qt::NoFocus);
        speak_->setAccessibleDescription(u"Touche F2 : dit le mot montré."_s);
    }

    // Words drawn from the text come first, as the fallback: they stay when there is no list path
    // or the list can't be read. This has to be settled before the labels are made, since they
    // copy their captions from words_.
    words_ = flash_words_from_text(
        s.tokens, s.token_count, s.first_token_kind, context.services.random.next());
    if (const std::optional<QString> path
        = flash_list_path(s.program_dir, s.group_library, s.group_file, s.text_name)) {
        if (const std::optional<QStringList> list = read_flash_list(*path)) {
            words_ = *list;
            setWindowTitle(text(Str::mots_eclairs) + u": "_s + *path);
        }
    }

    const QFont word_font = arial(12, true);
    for (int i = 0; i < flash_word_count; ++i) {
        // value(i) gives an empty string past the end of words_, so a short list leaves blank
        // labels instead of reading out of range.
        auto* label = new QPushButton(words_.value(i), this);
        label->setObjectName(u"Etiquette1"_s + QString::number(i));
        label->setAccessibleName(u"Mot "_s + QString::number(i + 1) + u": "_s + words_.value(i));
        label->setFocusPolicy(Qt::NoFocus);
        // The modulo turns the tenth word's number into the key 0: i = 0 gives 1, i = 8 gives 9, i
        // = 9 gives 0. keyPressEvent does the reverse.
        label->setAccessibleDescription(
            u"Touche "_s + QString::number((i + 1) % 10) + u" : choisit ce mot."_s);
        label->setFont(word_font);
        paint_word(label, palette_colour(0));
        connect(label, &QPushButton::clicked, this, [this, i]() { answer(i); });
        labels_.append(label);
    }

    option1_ = new QRadioButton(u"adaptée"_s, this);
    option1_->setObjectName(u"Option1"_s);
    option1_->setAccessibleName(u"Durée adaptée"_s);
    option1_->setChecked(true);
    option2_ = new QRadioButton(u"1 s"_s, this);
    option2_->setObjectName(u"Option2"_s);
    option2_->setAccessibleName(u"Durée fixe d'une seconde"_s);
    for (QRadioButton* option : {option1_, option2_})
        option->setFocusPolicy(Qt::NoFocus);
    // The space bar would toggle a focused option: each has a key of its own instead.
    option1_->setAccessibleDescription(u"Touche A : durée adaptée."_s);
    option2_->setAccessibleDescription(u"Touche F : durée fixe d'une seconde."_s);
    // clicked is emitted by the user's click but not by setChecked, so set_adaptive can set both
    // buttons without calling itself again.
    connect(option1_, &QRadioButton::clicked, this, [this]() { set_adaptive(true); });
    connect(option2_, &QRadioButton::clicked, this, [this]() { set_adaptive(false); });

    // The order matters, as the pictures are reached by index: 0 to 3 are the game's states,
    // switched by show_state, and 4 and 5 stand beside the two duration options.
    const QList<QPair<QString, QPixmap>> pictures {
        {u"Image1"_s, sign(u"▶"_s, palette_colour(2))},
        {u"Image2"_s, sign(u"?"_s, QColor(0, 0, 160))},
        {u"Image3"_s, sign(u"✗"_s, palette_colour(12))},
        {u"Image4"_s, sign(u"✓"_s, palette_colour(2))},
        {u"Image5"_s, sign(u"≈"_s, QColor(128, 0, 128))},
        {u"Image6"_s, sign(u"1"_s, QColor(128, 0, 128))},
    };
    for (const auto& [name, pixmap] : pictures) {
        auto* picture = new QLabel(this);
        picture->setObjectName(name);
        picture->setPixmap(pixmap);
        picture->setFixedSize(32, 32);
        pictures_.append(picture);
    }
    pictures_.at(4)->setAccessibleName(u"Durée adaptée"_s);
    pictures_.at(5)->setAccessibleName(u"Durée fixe"_s);
    show_state(pictures_.at(0));

    score_caption_ = new QLabel(text(Str::reponses_exactes), this);
    score_caption_->setObjectName(u"texte1"_s);
    score_ = framed_digits(this, u"flashscore"_s);
    score_->setAccessibleName(u"Nombre de réponses exactes"_s);
    tries_caption_ = new QLabel(text(Str::nombre_essais), this);
    tries_caption_->setObjectName(u"etiquette3"_s);
    tries_label_ = framed_digits(this, u"nessais"_s);
    tries_label_->setAccessibleName(u"Nombre d'essais"_s);
    fin_ = add_end_button(u"Finflash"_s);

    resize(634, 472);
    // Comes last because it reads the size just set and places widgets that must all exist by
    // then.
    place_controls();
}

Wflash::~Wflash() = default;

void Wflash::place_controls()
{
    // Two columns of five words under the stars, the duration options and the counts on
    // the right, "Fin" at the bottom.
    const int w = width();
    flash_->setGeometry(150, 12, 240, 34);
    if (speak_ != nullptr)
        speak_->move(106, 12);
    // Pictures 0 and 1 share one place and 2 and 3 another, so two of the same pair must not be
    // visible together. After an answer, 0 stands next to 2 or 3.
    pictures_.at(0)->move(400, 13);
    pictures_.at(1)->move(400, 13);
    pictures_.at(2)->move(440, 13);
    pictures_.at(3)->move(440, 13);
    for (int i = 0; i < labels_.size(); ++i) {
        // Words fill the first column before the second: i = 7 gives column 1, row 2, so x = 270
        // and y = 182.
        const int column = i / 5;
        const int row = i % 5;
        labels_.at(i)->setGeometry(40 + column * 230, 70 + row * 56, 200, 40);
    }
    const int right = std::max(500, w - 124);
    // The options as wide and tall as their captions need in the font in force.
    const QSize option(std::max({84, option1_->sizeHint().width(), option2_->sizeHint().width()}),
        std::max({24, option1_->sizeHint().height(), option2_->sizeHint().height()}));
    option1_->setGeometry(right + 36, 80, option.width(), option.height());
    pictures_.at(4)->move(right, 76);
    // bottom() is the last row inside the rectangle, hence the + 1 before the gap of 20. An option
    // 24 high ends at 103 and gives 124, the minimum; one 30 high pushes the second option to 130.
    const int second = std::max(124, option1_->geometry().bottom() + 1 + 20);
    option2_->setGeometry(right + 36, second, option.width(), option.height());
    pictures_.at(5)->move(right, second - 4);
    score_caption_->adjustSize();
    score_caption_->move(40, 366);
    score_->setGeometry(score_caption_->geometry().right() + 8, 362, 40, 24);
    tries_caption_->adjustSize();
    tries_caption_->move(score_->geometry().right() + 30, 366);
    tries_label_->setGeometry(tries_caption_->geometry().right() + 8, 362, 40, 24);
    fin_->setGeometry(w - 110, height() - 44, 90, 28);
}

void Wflash::show_state(QLabel* picture)
{
    for (int i = 0; i < 4; ++i)
        pictures_.at(i)->setVisible(pictures_.at(i) == picture);
}

// Choosing an option restarts the duration, so what the earlier answers had adapted is lost, even
// when the same option is chosen again.
void Wflash::set_adaptive(bool adaptive)
{
    duration_ = adaptive ? flash_adaptive_start : flash_fixed;
    step_ = adaptive ? flash_adaptive_step : 0;
    option1_->setChecked(adaptive);
    option2_->setChecked(!adaptive);
}

// Blocks the caller while timers and painting go on. The clock decides when the time is up, not
// the timer: if the timer fires with 3 ms left, it is started again for 3 ms. A duration of zero
// or less returns at once.
void Wflash::wait_on_clock(double seconds)
{
    const Clock& clock = context().services.clock;
    const qint64 end = clock.monotonic_ms() + static_cast<qint64>(seconds * 1000 + 0.5);
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (qint64 left = end - clock.monotonic_ms(); left > 0; left = end - clock.monotonic_ms()) {
        timer.start(static_cast<int>(left));
        // User input is held back, not dropped: a click made during the flash is delivered after
        // it.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

// Calling it again before an answer draws a new word and counts no try.
void Wflash::flash()
{
    if (remaining_.isEmpty() || ending())
        return;
    Random& random = context().services.random;
    random.seed(clock_seed());
    // k counts from 1. With "ABDEFGHIJ" left, k = 3 picks D, which is word 3 in words_; the
    // letters keep each word's original index although the string shrinks.
    const int k = flash_draw(static_cast<int>(remaining_.size()), random.next());
    flash_pos_ = k;
    const int word = remaining_.at(k - 1).unicode() - u'A';
    const QString flashed = words_.value(word);
    flash_->setText(flashed);
    // Paints the word now, so that it is on screen before the wait begins.
    flash_->repaint();
    wait_(duration_);
    // The event loop ran during the wait, so the exercise may have begun to end meanwhile; the
    // game's state is then left alone.
    if (ending())
        return;
    flashed_word_ = flashed;
    flash_->setText(flash_stars.toString());
    flash_->repaint();
    show_state(pictures_.at(1));
    // Set only once the stars are back, as this is what lets answer() count a choice.
    answer_awaited_ = true;
}

void Wflash::answer(int i)
{
    // Each flash allows one answer: a choice before the first flash, or a second one after it,
    // counts for nothing.
    if (!answer_awaited_ || i < 0 || i >= labels_.size())
        return;
    ++tries_;
    tries_label_->setText(QString::number(tries_));
    // Texts are compared, not indices, so a word that stands twice in the list may be chosen at
    // either place. The letter removed below is the one drawn, found by flash_pos_, whichever
    // label was chosen.
    const bool right = labels_.at(i)->text() == flashed_word_;
    duration_ = next_flash_duration(duration_, step_, right);
    if (right) {
        ++right_count_;
        paint_word(labels_.at(i), palette_colour(2));
        remaining_.remove(flash_pos_ - 1, 1);
    } else {
        paint_word(labels_.at(i), QColor(128, 0, 0));
    }
    show_state(pictures_.at(right ? 3 : 2));
    pictures_.at(0)->show();
    // The speaker button reads this string, so after an answer it no longer has the word to say.
    flashed_word_.clear();
    score_->setText(QString::number(right_count_));
    // At the tenth right answer remaining_ is empty. The pictures shown just above are hidden
    // again here, so this block must follow them.
    if (right_count_ > 9) {
        flash_->hide();
        for (int p = 0; p < 4; ++p)
            pictures_.at(p)->hide();
        for (QPushButton* label : std::as_const(labels_))
            label->setEnabled(false);
    }
    answer_awaited_ = false;
}

void Wflash::keyPressEvent(QKeyEvent* e)
{
    // Accepted before the lock is checked, so a key pressed while locked does not pass on to the
    // parent widget either.
    e->accept();
    if (keys_locked())
        return;
    if (e->key() == Qt::Key_Space) {
        flash();
        return;
    }
    if (e->key() == Qt::Key_A || e->key() == Qt::Key_F) {
        set_adaptive(e->key() == Qt::Key_A);
        return;
    }
    if (e->key() == Qt::Key_F2 && speak_ != nullptr) {
        speak_->click();
        return;
    }
    // Key 1 gives index 0, key 9 gives 8, and key 0 gives 9, the last word.
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
        answer(e->key() == Qt::Key_0 ? 9 : e->key() - Qt::Key_1);
}

void Wflash::fold_results()
{
    ProgramState& s = state();
    // Without a try the record and results_dirty stay untouched, so opening and closing the window
    // leaves no score of zero.
    if (tries_ <= 0)
        return;
    s.results_dirty = true;
    s.exercise_score = saturate_i16(flash_score(right_count_, tries_));
    fold_slot_score(s.pupil, ResultSlot::flash_words, s.exercise_score, SlotRounding::truncate);
}

QWidget* open_flash_words(AppContext& context, MainWindowHost& host)
{
    // Nothing here deletes the window; the caller gets a plain pointer to it.
    auto* window = new Wflash(context, host);
    window->open_in_frame();
    window->start_exercise();
    return window;
}

ExerciseDescriptor flash_words_exercise()
{
    // The same number as s.exercise in flash_setup.
    return {4, open_flash_words, {}};
}

} // namespace dorvel
