/*
 * Shows a stuck pupil a modal list of words and hands back the one picked. offer_word_list empties
 * state.transfert, runs the window and returns its chosen word. Each label turns mouse and
 * keyboard events into two signals: hovered moves the single highlight, clicked stores the word
 * and closes the window. A choice is written to both chosen_ and state.transfert before the window
 * closes, and leaving by "ok", Escape or the close button empties both, so an empty result means
 * that no word was picked.
 */
#include "exercises/hints/ui/aide_exo.h"

#include "core/ui/child_pictures.h"
#include "core/ui/window_look.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// A twip is 1/1440 inch, so this holds for 96 pixels to the inch.
constexpr int twips_per_pixel = 15;
constexpr int picture_size = 96;
constexpr int rows_per_column = 5;

QString word_style(bool highlighted)
{
    return u"QLabel { color: rgb(0, 128, 0); background: %1; border: 1px solid rgb(160, 160, 160);"
           u" padding: 2px 6px; }"_s.arg(highlighted ? u"rgb(255, 255, 0)"_s : u"white"_s);
}

} // namespace

HintWordLabel::HintWordLabel(QWidget* parent)
    : QLabel(parent)
{
    setFont(arial(12, true));
    // Moves without a button pressed also count as hovering, so the word under the pointer regains
    // the highlight after Tab has taken it elsewhere.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(u"Entrée choisit ce mot."_s);
    setStyleSheet(word_style(false));
}

void HintWordLabel::set_highlighted(bool on)
{
    if (on == highlighted_)
        return;
    highlighted_ = on;
    setStyleSheet(word_style(on));
}

void HintWordLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    Q_EMIT hovered();
}

void HintWordLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    Q_EMIT hovered();
}

// Reaching a word with Tab lights it just as the mouse does, which shows the pupil what Enter
// would choose.
void HintWordLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    Q_EMIT hovered();
}

void HintWordLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Accepted so that the key stops here and does not go on to the dialog. Other keys take
        // the default path, by which Escape reaches the dialog.
        event->accept();
        Q_EMIT clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void HintWordLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The label that took the press also gets the release, wherever the pointer is by then.
    // Sliding off the word before letting go therefore cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

aide_exo::aide_exo(AppContext& context, const WordListHint& hint, QWidget* above)
    : QDialog(above)
    , ctx_(context)
    , hint_(hint)
    , above_(above)
{
    setObjectName(u"aide_exo"_s);
    setWindowTitle(ctx_.strings[Str::aide]);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    message_ = new QLabel(this);
    message_->setObjectName(u"Etiquette1"_s);
    message_->setWordWrap(true);
    message_->setFont(arial(10, true));
    message_->setText(
        hint_.message.isEmpty() ? ctx_.strings[Str::pas_bonne_reponse_liste] : hint_.message);

    picture_ = new QLabel(this);
    picture_->setObjectName(u"Dessin2"_s);
    picture_->setPixmap(
        pictures::owl_pixmap(pictures::Owl::searching, QSize(picture_size, picture_size)));
    picture_->setFixedSize(picture_size, picture_size);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (int i = 0; i < hint_word_labels; ++i) {
        auto* label = new HintWordLabel(this);
        label->setObjectName(u"Etiquette2"_s + QString::number(i));
        // Words fill a column downwards before starting the next: number 7 goes to row 2 of column
        // 1, both counted from 0. Words beyond the last label are ignored, and labels without a
        // word stay hidden and outside the grid.
        if (i < hint_.words.size()) {
            label->setText(hint_label_text(hint_.words.at(i)));
            grid->addWidget(label, i % rows_per_column, i / rows_per_column);
        } else {
            label->hide();
        }
        connect(label, &HintWordLabel::hovered, this, [this, label]() { highlight(label); });
        connect(label, &HintWordLabel::clicked, this, [this, label]() { choose(label); });
        words_.append(label);
    }

    ok_ = new QPushButton(u"ok"_s, this);
    ok_->setObjectName(u"Command1"_s);
    // Otherwise Enter pressed elsewhere in the dialog could trigger "ok" and leave without a word.
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &aide_exo::leave_without_word);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addWidget(picture_, 0, Qt::AlignTop);
    middle->addLayout(grid, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(message_);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    // A height of zero or less means the standard one. The size is fixed only here, after the
    // layouts are filled, because minimumSizeHint depends on their contents and may enlarge the
    // window.
    const int height
        = hint_.height_twips > 0 ? hint_.height_twips / twips_per_pixel : window_height;
    setFixedSize(QSize(window_width, height).expandedTo(minimumSizeHint()));
}

// The window is centred across the widget above it, or across the primary screen when there is
// none. A top of zero or more counts from that widget's top: 3000 twips under a widget at y 80
// puts the window at y 280. A negative top, or no widget, centres it in height too.
void aide_exo::showEvent(QShowEvent* event)
{
    QRect area;
    if (above_ != nullptr)
        area = QRect(above_->mapToGlobal(QPoint(0, 0)), above_->size());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    const int x = area.left() + (area.width() - width()) / 2;
    const int y = hint_.top_twips >= 0 && above_ != nullptr
        ? area.top() + hint_.top_twips / twips_per_pixel
        : area.top() + (area.height() - height()) / 2;
    // Moved before the base handler runs, since QDialog places a window itself when no position
    // has been set.
    move(x, y);
    QDialog::showEvent(event);
    // No word looks chosen before the pupil goes to one: Tab goes from "ok" to the words.
    ok_->setFocus();
}

// At most one label is lit, and it stays lit after the pointer leaves it, until another takes
// over. highlighted_ is null until a first word is reached.
void aide_exo::highlight(HintWordLabel* label)
{
    if (highlighted_ == label)
        return;
    if (highlighted_ != nullptr)
        highlighted_->set_highlighted(false);
    highlighted_ = label;
    label->set_highlighted(true);
}

void aide_exo::choose(HintWordLabel* label)
{
    // The label's text is padded for display, so the word has to be stripped of its outer spaces
    // again.
    chosen_ = hint_label_word(label->text());
    ctx_.state.transfert = chosen_;
    accept();
}

void aide_exo::leave_without_word()
{
    chosen_.clear();
    ctx_.state.transfert.clear();
    // Named with its class on purpose: a plain reject() would call the override below, which comes
    // back here without end.
    QDialog::reject();
}

void aide_exo::reject()
{
    // Escape and the window's close button leave as "ok" does.
    leave_without_word();
}

QString offer_word_list(AppContext& context, const WordListHint& hint, QWidget* above,
    const std::function<int(QDialog&)>& exec)
{
    // Emptied before the window opens, so that a word from an earlier list cannot pass for this
    // answer.
    context.state.transfert.clear();
    aide_exo window(context, hint, above);
    // A caller may supply its own way of running the dialog. The result code is ignored either
    // way: the chosen word alone tells how the window was left.
    if (exec)
        exec(window);
    else
        window.exec();
    return window.chosen();
}

} // namespace dorvel
