/*
 * Runs the memory game from the deal to the score. A click reaches card_down() and card_up(); the
 * second card begins a wait, and wait_tick() runs the step stored for its end, then the presses
 * held meanwhile. After a miss against the computer, the turn timer starts play_computer(), and
 * computer_tick() settles its two cards. The table says which cards remain and which were seen,
 * while the flags for waiting and for the computer's turn keep the pupil out. Each tick does
 * nothing once the game is ending or while a modal window is open.
 */
#include "games/memory/ui/memory_window.h"

#include "core/ui/child_pictures.h"
#include "core/ui/speak_button.h"
#include "games/memory/ui/memory_pictures.h"
#include "platform/numbers.h"
#include "platform/ui/wait_cursor.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The values in the comments have blue first and red last: &H80FFFF is blue 80, green FF, red FF,
// a light yellow.
const QColor back_colour(0xFF, 0xFF, 0x80); // &H80FFFF
const QColor marker_on(0xFF, 0xFF, 0x00);   // &HFFFF
const QColor marker_off(0xC0, 0xC0, 0xC0);  // &HC0C0C0
// Columns times rows must equal memory_card_count, as the layout and the arrow keys both work out
// a card's place from them.
constexpr int columns = 5;
constexpr int rows = 4;
// The wait is polled against the clock, so it ends at most about this long after its time.
constexpr int wait_check_ms = 20;

// The settings that tell the two games apart for the common frame. The numbers 12 and 13 must
// agree with the descriptors at the end.
ExerciseFrame::Setup memory_setup(bool words)
{
    ExerciseFrame::Setup s;
    s.exercise = words ? 12 : 13;
    s.window_name = words ? u"Wmemory"_s : u"mem_ico"_s;
    s.title = words ? Str::memory_mots : Str::memory_images;
    s.help_window = u"mem_aide"_s;
    s.band_name = u"Etiquette4"_s;
    s.timer_name = u"horloge"_s;
    s.white_background = true;
    s.timed = false;
    return s;
}

QLabel* caption(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Both halves are needed: the palette sets the colour, but a child widget does not paint its own
// background unless auto-fill is on.
void paint_background(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// ---------------------------------------------------------------------------------------
// MemoryCard

MemoryCard::MemoryCard(int index, QWidget* parent)
    : QAbstractButton(parent)
    , index_(index)
{
    // The index is appended directly, so card 12 is named "Etiquette112".
    setObjectName(u"Etiquette1"_s + QString::number(index));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    turning_ = new QVariantAnimation(this);
    turning_->setDuration(180);
    turning_->setStartValue(0.0);
    turning_->setEndValue(1.0);
    // Each step of the animation only stores the width factor and asks for a repaint; the card's
    // state does not depend on it.
    connect(turning_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        turn_ = v.toDouble();
        update();
    });
    update_name();
}

void MemoryCard::set_word(const QString& word)
{
    // A card shows either a word or a picture. The -1 marks a word card, and face_text() and
    // paintEvent() test for it.
    word_ = word;
    picture_ = -1;
    update_name();
    update();
}

void MemoryCard::set_picture(int picture)
{
    picture_ = picture;
    word_.clear();
    update_name();
    update();
}

QString MemoryCard::face_text() const
{
    // Words carry a space on each side from the choice, which must not be shown or spoken.
    return picture_ >= 0 ? memory_pictures::name(picture_) : word_.trimmed();
}

void MemoryCard::set_face_up(bool up)
{
    // A click asks for face up twice, on the press and on the release. Leaving here keeps the
    // second call from starting the turn again.
    if (up == face_up_)
        return;
    // The state changes at once and only the drawing is animated, so the game and the accessible
    // name do not wait for the turn.
    face_up_ = up;
    update_name();
    // A turn over: the card narrows to its edge and opens on its other side.
    turning_->stop();
    // Starts from the edge, so no frame shows the new side at full width first.
    turn_ = 0;
    turning_->start();
    update();
}

void MemoryCard::finish_turn()
{
    turning_->stop();
    turn_ = 1;
    update();
}

void MemoryCard::update_name()
{
    // Cards are counted from 1 for the pupil. While the card is down the name must not give the
    // face away, or a screen reader would spoil the game.
    const QString place = u"Carte "_s + QString::number(index_ + 1);
    setAccessibleName(
        face_up_ ? QString(place + u": "_s + face_text()) : QString(place + u", face cachée"_s));
}

void MemoryCard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // The card knows only its index, so it reports the direction and leaves the choice of the next
    // card to the window.
    case Qt::Key_Left:
        Q_EMIT moved(index_, -1, 0);
        return;
    case Qt::Key_Right:
        Q_EMIT moved(index_, 1, 0);
        return;
    case Qt::Key_Up:
        Q_EMIT moved(index_, 0, -1);
        return;
    case Qt::Key_Down:
        Q_EMIT moved(index_, 0, 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Sends the same two signals as a click, so keyboard and mouse share one path. A key held
        // down repeats, and without the test it would send a stream of presses.
        if (!event->isAutoRepeat()) {
            Q_EMIT pressed();
            Q_EMIT released();
        }
        return;
    default:
        // Leaves the other keys to the button, among them Space, which presses it.
        QAbstractButton::keyPressEvent(event);
    }
}

void MemoryCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF full = QRectF(rect()).adjusted(2, 2, -2, -2);
    // While turning, the card is drawn narrower about its middle (an edge-on card at 0).
    const double scale = std::max(0.06, std::abs(turn_));
    // The turning card keeps its full height and shrinks only in width. The minimum of 0.06 leaves
    // a thin line at the start of the turn instead of nothing.
    QRectF r = full;
    r.setWidth(full.width() * scale);
    r.moveCenter(full.center());
    // Drawn round the whole widget, not round the narrowed card, so the focus mark stays still
    // while the card turns.
    if (hasFocus()) {
        p.setPen(QPen(QColor(30, 90, 200), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
    }
    p.setPen(QPen(QColor(150, 120, 40), 1.5));
    if (!face_up_) {
        p.setBrush(back_colour);
        p.drawRoundedRect(r, 8, 8);
        // The back's pattern: a ring of small stars round a big one.
        p.save();
        // Stars are drawn near the edges, and on a narrow card they would spill over its outline.
        p.setClipRect(r);
        const QPointF c = r.center();
        const double s = std::min(full.width(), full.height());
        pictures::draw_star(p, c, s * 0.22 * scale, QColor(255, 190, 60));
        // Six stars at 60 degrees. The sideways offset and the size shrink with the card while the
        // height does not, so the ring flattens along with it.
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            pictures::draw_star(p,
                QPointF(c.x() + std::cos(a) * s * 0.36 * scale, c.y() + std::sin(a) * s * 0.33),
                s * 0.07 * scale, QColor(255, 220, 120));
        }
        p.restore();
        return;
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 8, 8);
    // Too narrow for a readable face. The animation takes 180 ms from 0 to 1, so roughly its first
    // 54 ms show a blank white card.
    if (scale < 0.3)
        return;
    p.save();
    // Painter transforms apply in reverse: the card's centre goes to the origin, is squeezed
    // sideways there, and is then moved back. Without the two shifts the face would slide as it
    // narrows.
    p.translate(r.center());
    p.scale(scale, 1);
    p.translate(-full.center());
    if (picture_ >= 0) {
        const double side = std::min(full.width(), full.height()) * 0.8;
        memory_pictures::draw(p, picture_,
            QRectF(full.center().x() - side / 2, full.center().y() - side / 2, side, side));
    } else {
        p.setFont(font());
        p.setPen(Qt::black);
        p.drawText(full, Qt::AlignCenter, word_.trimmed());
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------
// MemoryWindow

MemoryWindow::MemoryWindow(AppContext& context, MainWindowHost& host, bool words)
    : ExerciseFrame(context, host, memory_setup(words))
    , words_(words)
    , against_(context.state.memory_mode == 2)
    , level_(context.state.memory_level == 2 ? MemoryLevel::expert : MemoryLevel::beginner)
{
    ProgramState& s = state();
    // Cleared before play, because turn_tick() opens the end window only while it is 0; a value
    // left from an earlier game would block it.
    s.memory_over = 0;
    // The cards must exist before deal(), which measures words with the first card's font and then
    // puts the faces on them.
    for (int k = 0; k < memory_card_count; ++k) {
        auto* card = new MemoryCard(k, this);
        QFont font = text_font();
        font.setBold(true);
        card->setFont(font);
        // Each connection keeps its own copy of k, so a signal without arguments still says which
        // card it came from.
        connect(card, &MemoryCard::pressed, this, [this, k] { card_down(k); });
        connect(card, &MemoryCard::released, this, [this, k] { card_up(k); });
        connect(card, &MemoryCard::moved, this, &MemoryWindow::focus_card);
        cards_.append(card);
    }
    build_band();

    // The three timers are only set up here; each is started by the step that needs it.
    computer_timer_ = new QTimer(this);
    computer_timer_->setObjectName(u"Minuterie1"_s);
    computer_timer_->setInterval(memory_computer_ms);
    connect(computer_timer_, &QTimer::timeout, this, &MemoryWindow::computer_tick);
    turn_timer_ = new QTimer(this);
    turn_timer_->setObjectName(u"Minuterie2"_s);
    turn_timer_->setInterval(memory_turn_ms);
    connect(turn_timer_, &QTimer::timeout, this, &MemoryWindow::turn_tick);
    wait_timer_ = new QTimer(this);
    wait_timer_->setObjectName(u"attente"_s);
    wait_timer_->setInterval(wait_check_ms);
    connect(wait_timer_, &QTimer::timeout, this, &MemoryWindow::wait_tick);

    // During the game this field counts the pupil's pairs; fold_results() replaces it by the final
    // score.
    s.exercise_score = 0;
    deal();
    set_turn_marker(true);
    set_owl(static_cast<int>(pictures::Owl::watching));
    show_counts();
    resize(634, 472);
    place_controls();
}

MemoryWindow::~MemoryWindow() = default;

void MemoryWindow::build_band()
{
    // Makes one player's marker: a coloured label with the picture as its child, so the picture
    // moves with the marker and the colour shows as a border round it. The picture is handed back
    // through the last parameter.
    const auto marker = [this](const QString& name, const QString& picture_name,
                            const QPixmap& pixmap, const QString& accessible, QLabel** picture) {
        auto* m = new QLabel(this);
        m->setObjectName(name);
        paint_background(m, marker_off);
        auto* pic = new QLabel(m);
        pic->setObjectName(picture_name);
        pic->setPixmap(pixmap);
        pic->setFixedSize(pixmap.size());
        pic->setAccessibleName(accessible);
        *picture = pic;
        return m;
    };
    pupil_marker_ = marker(u"Etiquette5"_s, u"Dessin2"_s,
        memory_pictures::pupil_pixmap(QSize(40, 40)), u"Toi"_s, &pupil_picture_);
    pupil_score_ = framed_digits(this, u"scorjoueur"_s);
    pupil_score_->setAccessibleName(u"Tes paires"_s);
    computer_marker_ = marker(u"Etiquette3"_s, u"Dessin1"_s,
        pictures::owl_pixmap(pictures::Owl::watching, QSize(40, 40)), u"L'ordinateur"_s,
        &computer_picture_);
    computer_score_ = framed_digits(this, u"scordi"_s);
    computer_score_->setAccessibleName(u"Paires de l'ordinateur"_s);
    moves_caption_ = caption(this, text(Str::nombre_de_coups), u"lbl_ncoup"_s);
    moves_label_ = framed_digits(this, u"affncoup"_s);
    moves_label_->setAccessibleName(u"Nombre de coups"_s);
    // The wording depends on both the game and the level, so there are four texts.
    const Str level = words_
        ? (level_ == MemoryLevel::expert ? Str::memory_mots_confirme : Str::memory_mots_debutant)
        : (level_ == MemoryLevel::expert ? Str::memory_images_confirme
                                         : Str::memory_images_debutant);
    level_label_ = caption(this, text(level), u"niveau_jeu"_s);
    level_label_->setAccessibleName(u"Niveau: "_s + text(level));
    QFont bold = level_label_->font();
    bold.setBold(true);
    level_label_->setFont(bold);
    fin_ = add_end_button(u"Fin"_s);
    fin_->setAccessibleName(u"Fin de la partie"_s);
    // The teacher may let the pupil hear the words of the cards face up.
    if (words_ && state().card_words_aloud) {
        // The words are gathered when the button is clicked, not now. A taken card is skipped
        // because it is hidden. Without the teacher's leave speak_ stays null, which
        // place_controls() checks.
        speak_ = new SpeakButton(
            speaker_or_silent(context().services.speaker),
            [this]() {
                QStringList shown;
                for (const MemoryCard* card : std::as_const(cards_)) {
                    if (!card->isHidden() && card->face_up())
                        shown.append(card->face_text().trimmed().toLower());
                }
                return shown.join(u", "_s);
            },
            u"Écouter les cartes retournées"_s, this);
    }

    // Alone: the moves, no computer. Against it: its score and picture, the level.
    computer_marker_->setVisible(against_);
    // Both sets of controls are built in either mode and one is hidden, so show_counts() and
    // place_controls() need no case for a missing label.
    computer_score_->setVisible(against_);
    level_label_->setVisible(against_);
    moves_caption_->setVisible(!against_);
    moves_label_->setVisible(!against_);
}

void MemoryWindow::place_controls()
{
    const int w = width();
    const int band_top = place_band(band_height);
    // The cards above the band, five columns and four rows: card k in column k / 4, row
    // k % 4.
    const int gap = 8;
    // At a width of 634 the margins take 32 and the four gaps 32, which leaves 570 / 5 = 114 per
    // card. The minimum of 20 keeps sizes positive in a very small window.
    const int card_w = std::max(20, (w - 2 * 16 - (columns - 1) * gap) / columns);
    const int card_h = std::max(20, (band_top - 2 * 10 - (rows - 1) * gap) / rows);
    for (int k = 0; k < cards_.size(); ++k) {
        // Filled column by column. focus_card() steps by the number of rows for Left and Right, so
        // the two have to change together.
        const int col = k / rows;
        const int row = k % rows;
        cards_.at(k)->setGeometry(
            16 + col * (card_w + gap), 10 + row * (card_h + gap), card_w, card_h);
    }

    // The band: each player's marker round its picture (80 twips taller, 40 or 80 wider),
    // the pairs beside it; the moves or the level; "Fin" on the right.
    const int y = band_top + 14;
    const QSize pic = pupil_picture_->size();
    // With a picture 40 wide the marker covers 16 to 58, since right() is the last pixel inside;
    // the score then starts at 66 and ends at 105.
    pupil_marker_->setGeometry(16, y, pic.width() + 3, pic.height() + 5);
    pupil_picture_->move(1, 2);
    pupil_score_->setGeometry(pupil_marker_->geometry().right() + 8, y + 10, 40, 24);
    int x = pupil_score_->geometry().right() + 28;
    computer_marker_->setGeometry(x, y, pic.width() + 5, pic.height() + 5);
    computer_picture_->move(2, 2);
    computer_score_->setGeometry(computer_marker_->geometry().right() + 8, y + 10, 40, 24);
    moves_caption_->adjustSize();
    // Starts at the same x as the computer's marker. The two do not collide, because only one of
    // the groups is visible in a game.
    moves_caption_->move(x, y + 10 + (24 - moves_caption_->height()) / 2);
    moves_label_->setGeometry(moves_caption_->geometry().right() + 8, y + 10, 56, 24);
    level_label_->adjustSize();
    level_label_->move(
        computer_score_->geometry().right() + 28, y + 10 + (24 - level_label_->height()) / 2);
    fin_->setGeometry(w - 110, y + 8, 90, 28);
    if (speak_ != nullptr) {
        // Placed 44 pixels left of "Fin", which itself starts 110 from the right edge.
        speak_->move(w - 154, y + 5);
        speak_->raise();
    }
    for (QWidget* c : std::initializer_list<QWidget*> {pupil_marker_, pupil_score_,
             computer_marker_, computer_score_, moves_caption_, moves_label_, level_label_, fin_})
        c->raise();
    // Raised last: the controls have just been brought to the front, and the cover must stay above
    // them while it is shown.
    if (!cover()->isHidden())
        cover()->raise();
}

void MemoryWindow::deal()
{
    // Shows the busy cursor until the function returns, whichever way it leaves.
    const WaitCursor hourglass;
    Random& random = context().services.random;
    random.seed(clock_seed());
    std::array<int, memory_card_count> dealt {};
    if (words_) {
        // The choice comes before the deal because both draw from the same seeded sequence;
        // swapping them would change every game a test scripts.
        deal_words();
        dealt = deal_memory_cards(random);
        // The text's .fsh, when it holds ten words, deals again from them: a choice and a
        // deal of their own, from no used word, no redraw and no card dealt.
        const ProgramState& s = state();
        if (const auto path
            = memory_list_path(s.program_dir, s.group_library, s.group_file, s.text_name)) {
            if (const auto listed = read_memory_list(*path)) {
                random.seed(clock_seed());
                const QFontMetricsF metrics(cards_.first()->font());
                // The distinct word count is still that of the text, not of the list, so a rich
                // text also asks for longer words from its list.
                const MemoryWordChoice choice = choose_memory_words(
                    *listed, s.distinct_word_count,
                    [&](const QString& mark) { return metrics.horizontalAdvance(mark) * 15.0; },
                    random);
                // With fewer than ten words the list is dropped, and the words and the deal
                // already made from the text remain.
                if (choice.words.size() == memory_pair_count) {
                    chosen_words_ = choice.words;
                    dealt = deal_memory_cards(random);
                }
            }
        }
    } else {
        chosen_pictures_ = choose_memory_pictures(random);
        dealt = deal_memory_cards(random);
    }
    // Built once the final deal is known, with every card on the table.
    table_ = MemoryTable::dealt(dealt);
    for (int g = 0; g < memory_card_count; ++g) {
        // A reference, so the renumbering below changes the table itself. If words 2 and 7 are
        // both " LE ", face 7 becomes 2 and any two of those four cards make a pair.
        int& face = table_.face.at(static_cast<std::size_t>(g));
        // Cards are equal when they show the same word: a word taken twice after the
        // redraws ran out makes two pairs of one face.
        if (words_)
            face = static_cast<int>(chosen_words_.indexOf(chosen_words_.value(face)));
        if (words_)
            cards_.at(g)->set_word(chosen_words_.value(face));
        else
            cards_.at(g)->set_picture(chosen_pictures_.value(face));
    }
}

void MemoryWindow::deal_words()
{
    ProgramState& s = state();
    // The words of the text shown in the main window, which becomes the stored text.
    s.text_content = host().display_text();
    const QStringList candidates = memory_candidates(s.text_content);
    // Measured with the cards' own bold font, in twips at 15 to a pixel: a word 80 pixels wide
    // counts as 1200.
    const QFontMetricsF metrics(cards_.first()->font());
    const MemoryWordChoice choice = choose_memory_words(
        candidates, s.distinct_word_count,
        [&](const QString& mark) { return metrics.horizontalAdvance(mark) * 15.0; },
        context().services.random);
    // The choice is empty for a text without words. Equal marks share one face after the
    // renumbering in deal(), so any two cards showing them match.
    chosen_words_ = choice.words;
    // A text without a word (it cannot start, but a text box emptied meanwhile could) still
    // deals ten cards with a question mark each rather than nothing.
    while (chosen_words_.size() < memory_pair_count)
        chosen_words_.append(u" ? "_s);
}

bool MemoryWindow::under_modal() const
{
    // Asks about the whole application, so a dialog opened by another window holds the game up as
    // well.
    return QApplication::activeModalWidget() != nullptr;
}

// Only one wait can be open: a second call would replace the step stored by the first. Callers
// therefore begin one only when none is running.
void MemoryWindow::begin_wait(double seconds, std::function<void()> then)
{
    const Clock& clock = context().services.clock;
    waiting_ = true;
    // The time of day gives the part of the second already gone, and the monotonic clock gives the
    // deadline. A wait of 1.5 s begun at .75 ends 750 ms later, even if the system clock is set
    // meanwhile.
    wait_until_ = clock.monotonic_ms() + memory_wait_ms(clock.seconds_of_day(), seconds);
    after_wait_ = std::move(then);
    setCursor(Qt::WaitCursor);
    wait_timer_->start();
}

void MemoryWindow::wait_tick()
{
    // Nothing is cancelled here: the timer keeps running, so an expired wait ends at the first
    // tick after the modal window has closed.
    if (!waiting_ || ending() || under_modal())
        return;
    if (context().services.clock.monotonic_ms() < wait_until_)
        return;
    waiting_ = false;
    wait_timer_->stop();
    unsetCursor();
    // The step is moved out and the member cleared before the call, because the step may begin a
    // wait of its own; clearing afterwards would wipe out the new one.
    const std::function<void()> then = std::move(after_wait_);
    after_wait_ = nullptr;
    if (then)
        then();
    // The presses that came during the wait, in their order, until one begins a new wait.
    while (!held_.isEmpty() && !waiting_ && !ending()) {
        // Removed from the queue before it is handled. If this press completes a second card and
        // begins another wait, the loop stops and the rest stay queued for its end.
        const Held h = held_.takeFirst();
        if (h.down)
            card_down(h.card);
        else
            card_up(h.card);
    }
}

// Only turns the card, so the pupil sees the face as soon as the button goes down. The move is
// counted on release.
void MemoryWindow::card_down(int k)
{
    if (ending())
        return;
    if (waiting_) {
        // Kept rather than dropped, so a quick child does not lose a click made while two cards
        // are still showing.
        held_.append({k, true});
        return;
    }
    if (computer_turn_ || computer_busy_ || !table_.holds(k))
        return;
    cards_.at(k)->set_face_up(true);
}

void MemoryWindow::card_up(int k)
{
    if (ending())
        return;
    if (waiting_) {
        held_.append({k, false});
        return;
    }
    if (computer_turn_ || computer_busy_ || !table_.holds(k))
        return;
    // The same card twice is no move: without this a card would match itself and be taken alone.
    if (first_pending_ && k == first_card_)
        return;
    // Already up after a normal press; the call then changes nothing.
    cards_.at(k)->set_face_up(true);
    // The pupil has begun a move, so no tick for the turn should come between the two cards.
    turn_timer_->stop();
    computer_timer_->stop();
    moves_ += 0.5;
    show_counts();
    if (!first_pending_) {
        first_pending_ = true;
        // The first card only waits for its partner: it stays up with no time limit and no wait
        // begins.
        first_card_ = static_cast<std::int16_t>(k);
        return;
    }
    set_owl(static_cast<int>(pictures::Owl::searching));
    // Both cards stay visible during the wait. The second index travels in the lambda, while the
    // first stays in first_card_.
    begin_wait(words_ ? 1.5 : 1.0, [this, k] { finish_pupil_move(k); });
}

void MemoryWindow::finish_pupil_move(int second)
{
    const int first = first_card_;
    // Covered even when they match, since a pair is hidden just after.
    cover_card(first);
    cover_card(second);
    // Kept along with first_card_, which is not cleared: the computer looks for the partners of
    // these two cards first.
    last_second_card_ = static_cast<std::int16_t>(second);
    ProgramState& s = state();
    if (face_of(first) != face_of(second)) {
        // Only missed cards are remembered, as a pair leaves the table. The computer's memory is
        // these marks on cards still lying there.
        table_.seen[static_cast<std::size_t>(first)] = true;
        table_.seen[static_cast<std::size_t>(second)] = true;
        if (against_) {
            set_turn_marker(false);
            // Only sets the flag; the computer starts at the next tick of the turn timer, which
            // gives the pupil a moment to see the cards go down.
            computer_turn_ = true;
        } else {
            computer_turn_ = false;
        }
        set_owl(static_cast<int>(pictures::Owl::watching));
        turn_timer_->start();
    } else {
        take(first);
        take(second);
        s.exercise_score = saturate_i16(s.exercise_score + 1);
        set_owl(
            static_cast<int>(against_ ? pictures::Owl::talking_up : pictures::Owl::cheering_up));
        // A pair earns another move: the computer's flag stays off and no tick is needed.
        turn_timer_->stop();
        computer_timer_->stop();
    }
    show_counts();
    first_pending_ = false;
    // All ten pairs are gone, so the timer just stopped above is started again: turn_tick() is
    // what notices the empty table.
    if (s.exercise_score + computer_pairs_ > 9)
        turn_timer_->start();
}

void MemoryWindow::turn_tick()
{
    if (ending() || waiting_ || under_modal())
        return;
    if (computer_turn_) {
        // The turn changes from due to running. The pupil is shut out by either flag, so no click
        // can slip in between.
        computer_turn_ = false;
        computer_busy_ = true;
        play_computer();
        // The computer has shown its first card. Its wait and its own timer take over, and the end
        // is checked at a later tick.
        if (waiting_)
            return;
    }
    if (table_.pairs_left() == 0 && against_ && state().memory_over == 0) {
        // Set before the end window shows, with the timer stopped: one window, one result.
        state().memory_over = 1;
        turn_timer_->stop();
        computer_timer_->stop();
        // The end window reads the pair count from exercise_score, so it comes before
        // end_exercise().
        show_end_window();
        end_exercise();
    }
}

void MemoryWindow::play_computer()
{
    set_turn_marker(false);
    set_owl(static_cast<int>(pictures::Owl::searching));
    Random& random = context().services.random;
    random.seed(clock_seed());
    computer_ = choose_computer_move(table_, last_second_card_, first_card_, level_, random);
    // With fewer than two cards left there is no move, and the turn goes back to the pupil instead
    // of using an invalid index.
    if (!table_.holds(computer_.first) || !table_.holds(computer_.second)) {
        computer_busy_ = false;
        set_turn_marker(true);
        return;
    }
    setCursor(Qt::WaitCursor);
    cards_.at(computer_.first)->set_face_up(true);
    begin_wait(0.5, [this] {
        cards_.at(computer_.second)->set_face_up(true);
        // wait_tick() has just restored the normal cursor before running this step, so the busy
        // one is set again until computer_tick().
        setCursor(Qt::WaitCursor);
        // The second card stays up for this timer's interval. Computer_tick() then covers both
        // cards and settles the move.
        computer_timer_->start();
    });
}

void MemoryWindow::computer_tick()
{
    // The busy flag also guards against a tick that comes when the computer has no move open.
    if (ending() || waiting_ || under_modal() || !computer_busy_)
        return;
    // The timer repeats by itself; stopping it makes each start settle exactly one move.
    computer_timer_->stop();
    unsetCursor();
    const int a = computer_.first;
    const int b = computer_.second;
    cover_card(a);
    cover_card(b);
    if (face_of(a) != face_of(b)) {
        computer_busy_ = false;
        set_turn_marker(true);
        // The computer's own misses count as seen too, just like the pupil's.
        table_.seen[static_cast<std::size_t>(a)] = true;
        table_.seen[static_cast<std::size_t>(b)] = true;
        set_owl(static_cast<int>(pictures::Owl::talking_down));
    } else {
        ++computer_pairs_;
        take(a);
        take(b);
        // A pair gives the computer another go. The busy flag stays on, so the pupil remains shut
        // out until the turn timer, still running since the pupil's miss, starts the next move.
        computer_turn_ = true;
        set_owl(static_cast<int>(pictures::Owl::cheering_up));
    }
    show_counts();
    // Cancels the extra go just granted, as there is nothing left to turn. The next turn tick then
    // finds the table empty and ends the game.
    if (table_.pairs_left() == 0) {
        computer_turn_ = false;
        paint_background(computer_marker_, marker_off);
    }
}

void MemoryWindow::show_end_window()
{
    ProgramState& s = state();
    const MemoryOutcome outcome = memory_outcome(s.exercise_score, computer_pairs_);
    Random& random = context().services.random;
    random.seed(clock_seed());
    // below(11) gives 0..10, and the remarks are numbered 1 to 11.
    const int remark = random.below(11) + 1;
    MemoryEndWindow window(context().strings, outcome, s.pupil.name, remark, this);
    ++end_windows_;
    exec_modal(window);
}

void MemoryWindow::take(int k)
{
    // Off the table before the focus is moved, or focus_card() could choose the card that is being
    // hidden.
    table_.on_table[static_cast<std::size_t>(k)] = false;
    MemoryCard* c = cards_.at(k);
    // Read before hide(), because a hidden widget loses the focus and the answer would be false.
    // Moving it on keeps a keyboard player in the grid.
    const bool had_focus = c->hasFocus();
    c->hide();
    if (had_focus)
        focus_card(k, 0, 0);
}

void MemoryWindow::cover_card(int k)
{
    // An index outside the cards is ignored, so a move that holds no card can be covered without
    // harm.
    if (k >= 0 && k < cards_.size())
        cards_.at(k)->set_face_up(false);
}

void MemoryWindow::set_turn_marker(bool pupil)
{
    paint_background(pupil_marker_, pupil ? marker_on : marker_off);
    paint_background(computer_marker_, pupil ? marker_off : marker_on);
}

void MemoryWindow::set_owl(int pose)
{
    computer_picture_->setPixmap(
        pictures::owl_pixmap(static_cast<pictures::Owl>(pose), computer_picture_->size()));
}

void MemoryWindow::show_counts()
{
    // The number shown as pairs is exercise_score itself, which is why the final score must not be
    // written there before the game ends.
    pupil_score_->setText(QString::number(state().exercise_score));
    computer_score_->setText(QString::number(computer_pairs_));
    moves_label_->setText(memory_moves_text(moves_));
}

void MemoryWindow::focus_card(int from, int dx, int dy)
{
    // The next card on the table in that direction, the grid wrapping; without a
    // direction (the focused card was taken), the next card on the table.
    const int step = dx != 0 ? dx * rows : dy;
    int k = from;
    // Twenty tries bound the search. A sideways step visits just the five cards of its row, and
    // comes back to the starting card when the others are gone.
    for (int tries = 0; tries < memory_card_count; ++tries) {
        if (step == 0)
            k = (k + 1) % memory_card_count;
        else
            k = ((k + step) % memory_card_count + memory_card_count) % memory_card_count;
        if (table_.holds(k)) {
            cards_.at(k)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // No card was found, as after the last pair; "Fin" is then the useful control to have under
    // the keys.
    fin_->setFocus(Qt::TabFocusReason);
}

void MemoryWindow::fold_results()
{
    // Ending during a wait drops its step: the two cards still up are not settled, although their
    // moves are already counted.
    waiting_ = false;
    unsetCursor();
    ProgramState& s = state();
    // Too few cards turned for a result: the record and the dirty flag stay as they were.
    if (!memory_has_result(moves_))
        return;
    result_ = true;
    s.results_dirty = true;
    // Against the computer the score is the pairs won, 0 to 10. Alone the moves count too: 10
    // pairs in 11 moves give 10 - 1 = 9.
    const int score = against_ ? std::clamp<int>(s.exercise_score, 0, memory_pair_count)
                               : memory_alone_score(s.exercise_score, moves_);
    // Read above as a pair count and replaced here by the score, so the order of these lines
    // matters.
    s.exercise_score = saturate_i16(score);
    fold_memory_result(s.pupil, score, words_);
}

void MemoryWindow::clear_drawing()
{
    // Only the word game works from the main window's text, so only there is the text colour set
    // back to black.
    if (words_) {
        QPlainTextEdit* box = host().text_box();
        QPalette p = box->palette();
        p.setColor(QPalette::Text, Qt::black);
        box->setPalette(p);
    }
}

// ---------------------------------------------------------------------------------------
// MemoryEndWindow

MemoryEndWindow::MemoryEndWindow(const InterfaceStrings& strings, MemoryOutcome outcome,
    const QString& pupil_name, int remark, QWidget* parent)
    : QDialog(parent)
{
    // The remark depends on the outcome as well as on the number, so the same draw says something
    // else after a win than after a draw.
    const QString remark_text = strings[memory_remark(outcome, remark)];
    QStringList texts;
    // These two poses stay as they are for a drawn game, whose case below sets none.
    pictures::Owl first = pictures::Owl::watching;
    pictures::Owl second = pictures::Owl::winking;
    switch (outcome) {
    case MemoryOutcome::computer_won:
        setObjectName(u"ordi_gagne"_s);
        texts = {strings[Str::j_ai_gagne], remark_text, strings[Str::feras_mieux]};
        first = pictures::Owl::cheering_up;
        second = pictures::Owl::cheering_down;
        break;
    case MemoryOutcome::pupil_won:
        setObjectName(u"joueur_g"_s);
        // The name is trimmed because it may come padded with spaces, which would leave a gap
        // before the exclamation mark.
        texts = {strings[Str::bravo] + pupil_name.trimmed() + u" !"_s + strings[Str::tu_as_gagne],
            remark_text};
        first = pictures::Owl::talking_up;
        second = pictures::Owl::talking_down;
        break;
    case MemoryOutcome::draw:
        setObjectName(u"match_nul"_s);
        texts = {strings[Str::match_nul], remark_text};
        break;
    }
    setWindowTitle(strings[Str::memory]);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* pictures_row = new QHBoxLayout;
    const auto picture = [this](pictures::Owl pose, const QString& name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setPixmap(pictures::owl_pixmap(pose, QSize(72, 72)));
        label->setFixedSize(72, 72);
        label->setAccessibleName(u"Le hibou"_s);
        return label;
    };
    QLabel* one = picture(first, u"Image1"_s);
    QLabel* two = picture(second, u"Image2"_s);
    pictures_row->addStretch();
    pictures_row->addWidget(one);
    pictures_row->addWidget(two);
    pictures_row->addStretch();
    // One picture starts hidden, so the timer below always finds exactly one showing and can swap
    // them.
    two->hide();
    layout->addLayout(pictures_row);
    for (int i = 0; i < texts.size(); ++i) {
        // The labels are numbered from 1 without gaps, which is how lines() finds them again.
        QLabel* line = caption(this, texts.at(i), u"Label"_s + QString::number(i + 1));
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        if (i == 0) {
            QFont bold = line->font();
            bold.setBold(true);
            bold.setPointSize(bold.pointSize() + 3);
            line->setFont(bold);
        }
        layout->addWidget(line);
    }
    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Command1"_s);
    // Enter closes the window, so a pupil playing with the keys needs no mouse.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    // The two pictures take turns every 500 ms.
    auto* swap = new QTimer(this);
    swap->setObjectName(u"Minuterie1"_s);
    swap->setInterval(500);
    connect(swap, &QTimer::timeout, this, [one, two] {
        // Read before either picture changes, as both new states follow from it. Asking whether it
        // is hidden, not visible, gives the right answer even before the dialog is shown.
        const bool first_shown = !one->isHidden();
        one->setVisible(!first_shown);
        two->setVisible(first_shown);
    });
    swap->start();
    setMinimumWidth(340);
    adjustSize();
}

QStringList MemoryEndWindow::lines() const
{
    QStringList out;
    // Three is the most lines an outcome has; a missing third label is skipped, so the list has
    // two or three entries.
    for (int i = 1; i <= 3; ++i)
        if (const auto* l = findChild<QLabel*>(u"Label"_s + QString::number(i)))
            out.append(l->text());
    return out;
}

// ---------------------------------------------------------------------------------------

namespace {

// The common opening of both games. The window is already dealt when it comes in; the focus goes
// to the first card last, so the arrow keys work at once.
QWidget* open_memory(MemoryWindow* window)
{
    window->open_in_frame();
    window->start_exercise();
    window->print_icon()->hide(); // no sheet is printed from the memory games
    if (window->card(0) != nullptr)
        window->card(0)->setFocus(Qt::OtherFocusReason);
    return window;
}

} // namespace

QWidget* open_word_memory(AppContext& context, MainWindowHost& host)
{
    return open_memory(new Wmemory(context, host));
}

QWidget* open_picture_memory(AppContext& context, MainWindowHost& host)
{
    return open_memory(new mem_ico(context, host));
}

ExerciseDescriptor word_memory_exercise()
{
    // The word game needs words, so it has a check before it starts. The number is the one
    // memory_setup() gives the frame.
    return {12, open_word_memory, word_memory_start_check};
}

ExerciseDescriptor picture_memory_exercise()
{
    // No start check: the pictures do not depend on the text.
    return {13, open_picture_memory, {}};
}

} // namespace dorvel
