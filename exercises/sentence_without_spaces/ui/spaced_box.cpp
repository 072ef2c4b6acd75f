/*
 * Draws a text with a caret and turns mouse and key events into edits of it. A press is mapped to
 * a caret place, the rules compute the new text and caret, and change() stores them and asks for a
 * repaint. Wrapped lines are laid out only when painting or a place lookup needs them; laid_out_
 * tells whether they still fit the text and width. Whatever alters either must reset that flag.
 */
#include "exercises/sentence_without_spaces/ui/spaced_box.h"

#include "core/ui/window_look.h"
#include "exercises/sentence_without_spaces/sentence_without_spaces.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

SpacedBox::SpacedBox(QWidget* parent)
    : QWidget(parent)
    , layout_(new QTextLayout)
{
    setFocusPolicy(Qt::StrongFocus);
    // With input methods on, composed text could arrive without passing through keyPressEvent.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCursor(Qt::IBeamCursor);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setFont(arial(18, true));
}

SpacedBox::~SpacedBox()
{
    // QTextLayout is not a QObject, so no parent would delete it.
    delete layout_;
}

void SpacedBox::set_text(const QString& text)
{
    text_ = text;
    caret_ = 0;
    laid_out_ = false;
    update();
}

void SpacedBox::set_caret(qsizetype caret)
{
    // Callers may step past either end: Left at 0 asks for -1 and stays at 0.
    caret_ = std::clamp<qsizetype>(caret, 0, text_.size());
    update();
}

void SpacedBox::change(const QString& text, qsizetype caret)
{
    const bool changed = text != text_;
    text_ = text;
    // A change of caret alone keeps the lines; a new text discards them, and lines already stale
    // stay so.
    laid_out_ = laid_out_ && !changed;
    // Must follow the new text_, because the caret is limited by its length. The signal comes
    // last, so a listener reads text and caret that agree.
    set_caret(caret);
    if (changed)
        Q_EMIT text_changed();
}

void SpacedBox::lay_out() const
{
    // Const methods call this too, which is why the layout and its flag are mutable.
    if (laid_out_)
        return;
    layout_->clearLayout();
    layout_->setText(text_);
    layout_->setFont(font());
    QTextOption option;
    // Text without spaces has few places to break, so a line may also break inside a word instead
    // of running out of the box.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->beginLayout();
    qreal y = margin;
    // In a very narrow box the difference could be zero or negative, so a line keeps at least 10
    // pixels.
    const qreal width = std::max(10, this->width() - 2 * margin);
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(margin, y));
        y += line.height();
    }
    layout_->endLayout();
    laid_out_ = true;
}

qsizetype SpacedBox::place_at(QPoint point) const
{
    lay_out();
    if (layout_->lineCount() == 0)
        return 0;
    // The last line is the default, so a click below the text counts as one on that line.
    QTextLine line = layout_->lineAt(layout_->lineCount() - 1);
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine l = layout_->lineAt(i);
        if (point.y() < l.position().y() + l.height()) {
            line = l;
            break;
        }
    }
    // Gives the nearest gap between characters, so a click on the right half of a letter means the
    // place after it.
    return line.xToCursor(point.x() - line.position().x());
}

QPoint SpacedBox::point_of(qsizetype place) const
{
    lay_out();
    const QTextLine line = layout_->lineForTextPosition(static_cast<int>(place));
    if (!line.isValid())
        return {margin, margin};
    const qreal x = line.cursorToX(static_cast<int>(place));
    // The middle of the line's height is used, so that place_at finds the same line again from
    // this point.
    return QPointF(line.position().x() + x, line.position().y() + line.height() / 2).toPoint();
}

void SpacedBox::paintEvent(QPaintEvent*)
{
    lay_out();
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    layout_->draw(&p, QPointF(0, 0));
    if (hasFocus())
        layout_->drawCursor(&p, QPointF(0, 0), static_cast<int>(caret_), 2);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SpacedBox::resizeEvent(QResizeEvent* event)
{
    // The line breaks depend on the width.
    laid_out_ = false;
    QWidget::resizeEvent(event);
}

void SpacedBox::focusInEvent(QFocusEvent* event)
{
    // The caret is drawn only with the focus, so gaining it needs a repaint, as does losing it.
    update();
    QWidget::focusInEvent(event);
}

void SpacedBox::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void SpacedBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        Q_EMIT wrong_button();
        return;
    }
    // The place comes from the lines of the current text, so it must be found before change()
    // replaces that text.
    const SpacedText edited = click_at(text_, place_at(event->position().toPoint()));
    change(edited.text, edited.caret);
}

void SpacedBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is one more click.
    mousePressEvent(event);
}

void SpacedBox::keyPressEvent(QKeyEvent* event)
{
    // An accepted key does not travel on to the parent window, and this covers the refused keys as
    // well.
    event->accept();
    switch (event->key()) {
    case Qt::Key_Space:
        // Space with Ctrl or Alt does nothing.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ShiftModifier) {
            const SpacedText edited = insert_space(text_, caret_);
            change(edited.text, edited.caret);
        }
        return;
    case Qt::Key_Left:
        set_caret(caret_ - 1);
        return;
    case Qt::Key_Right:
        set_caret(caret_ + 1);
        return;
    case Qt::Key_Backspace: {
        const SpacedText edited = remove_space_before(text_, caret_);
        change(edited.text, edited.caret);
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT enter_pressed();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // QWidget moves the focus on Tab before this handler is reached; a Tab that still arrives
        // is passed on unaccepted.
        event->ignore();
        QWidget::keyPressEvent(event);
        return;
    default:
        return; // letters, Delete, Ctrl+V, Ctrl+X, Shift+Insert...: refused
    }
}

void SpacedBox::inputMethodEvent(QInputMethodEvent* event)
{
    event->ignore();
}

} // namespace dorvel
