/*
 * Turns the mouse and key events of registered pieces into drops on landing places. An event
 * filter on each piece sends them to a mouse or a key handler; both choose among the places that
 * pass one acceptance test and finish through the same drop step. Pointer positions and outlines
 * are kept in the area's coordinates, while a piece moves in those of its parent. The carried
 * piece, the pressed piece and the outlined place are shared state, which putting back clears
 * before a drop is reported.
 */
#include "exercises/frame/ui/drag_pieces.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The object name doubles as the style selector, so the border applies to this frame alone. Mouse
// events pass through it to the widgets below.
QFrame* outline_frame(QWidget* area, const QString& name, const QString& style)
{
    auto* frame = new QFrame(area);
    frame->setObjectName(name);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setStyleSheet(u"QFrame#"_s + name + u" { background: transparent; "_s + style + u" }"_s);
    frame->hide();
    return frame;
}

QRect rect_in(QWidget* area, QWidget* w)
{
    return {w->mapTo(area, QPoint(0, 0)), w->size()};
}

} // namespace

DragPieces::DragPieces(QWidget* area)
    : QObject(area)
    , area_(area)
{
    place_outline_
        = outline_frame(area, u"place_marquee"_s, u"border: 4px solid rgb(0, 90, 255);"_s);
    focus_outline_
        = outline_frame(area, u"piece_marquee"_s, u"border: 2px dashed rgb(0, 0, 128);"_s);
}

DragPieces::~DragPieces() = default;

void DragPieces::add_piece(QWidget* piece)
{
    pieces_.append(piece);
    piece->setFocusPolicy(Qt::StrongFocus);
    piece->setCursor(Qt::OpenHandCursor);
    piece->installEventFilter(this);
}

void DragPieces::add_place(QWidget* place)
{
    places_.append(place);
}

QWidget* DragPieces::outlined_place() const
{
    return place_outline_->isVisible() ? place_.data() : nullptr;
}

// The null test also covers a place that was destroyed, since its guarded pointer then reads null.
// The exercise's own test runs last, on visible and enabled places only.
bool DragPieces::accepts(QWidget* piece, QWidget* place) const
{
    if (place == nullptr || place == piece || !place->isVisible() || !place->isEnabled())
        return false;
    return !accepts_ || accepts_(piece, place);
}

QList<QWidget*> DragPieces::open_places(QWidget* piece) const
{
    QList<QWidget*> open;
    for (const QPointer<QWidget>& place : places_)
        if (accepts(piece, place))
            open.append(place);
    return open;
}

// Where places overlap, the one added first wins.
QWidget* DragPieces::place_at(QWidget* piece, QPoint area_pos) const
{
    for (const QPointer<QWidget>& place : places_)
        if (accepts(piece, place) && rect_in(area_, place).contains(area_pos))
            return place;
    return nullptr;
}

void DragPieces::outline(QFrame* frame, QWidget* around)
{
    if (around == nullptr) {
        frame->hide();
        return;
    }
    // The margin keeps the border outside the widget: a place of 100 by 30 at (10, 20) gets a
    // frame of 108 by 38 at (6, 16).
    const int margin = frame == place_outline_ ? 4 : 3;
    frame->setGeometry(rect_in(area_, around).adjusted(-margin, -margin, margin, margin));
    frame->raise();
    frame->show();
}

void DragPieces::show_place(QWidget* place)
{
    // A null place counts as unchanged only if the outline is already hidden, so an outline left
    // by a destroyed place still goes.
    if (place == place_ && place_outline_->isVisible() == (place != nullptr))
        return; // the same place: nothing to repaint
    place_ = place;
    outline(place_outline_, place);
    // Showing the outline raised it above the carried piece, which must come back on top.
    if (carried_ != nullptr)
        carried_->raise();
}

void DragPieces::put_back()
{
    if (carried_ != nullptr) {
        // Move first: the focus outline below is placed from the piece's current position.
        carried_->move(home_);
        carried_->setCursor(Qt::OpenHandCursor);
        if (carried_->hasFocus())
            outline(focus_outline_, carried_);
    }
    carried_ = nullptr;
    pressed_ = nullptr;
    show_place(nullptr);
}

void DragPieces::cancel()
{
    put_back();
}

void DragPieces::drop(QWidget* piece, QWidget* place)
{
    // Guarded, so that a place destroyed while the piece goes back is not reported.
    QPointer<QWidget> target = place;
    put_back();
    if (target != nullptr)
        Q_EMIT dropped(piece, target);
}

bool DragPieces::eventFilter(QObject* watched, QEvent* event)
{
    auto* piece = qobject_cast<QWidget*>(watched);
    if (piece == nullptr || !pieces_.contains(piece))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouse_event(piece, event);
    case QEvent::KeyPress:
        return key_event(piece, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (piece != carried_)
            outline(focus_outline_, piece);
        return false;
    // A keyboard choice ends with the focus, but a piece carried by the mouse keeps its outlined
    // place.
    case QEvent::FocusOut:
        focus_outline_->hide();
        if (carried_ == nullptr)
            show_place(nullptr);
        return false;
    case QEvent::Hide:
        if (piece == carried_ || piece == pressed_)
            put_back();
        return false;
    default:
        return false;
    }
}

bool DragPieces::mouse_event(QWidget* piece, QEvent* event)
{
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint at = area_->mapFromGlobal(e->globalPosition().toPoint());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it must start a drag too.
    case QEvent::MouseButtonDblClick:
        if (e->button() != Qt::LeftButton)
            return true;
        put_back();
        pressed_ = piece;
        press_pos_ = at;
        grab_offset_ = e->position().toPoint();
        piece->setFocus(Qt::MouseFocusReason);
        return true;
    case QEvent::MouseMove:
        if (pressed_ != piece || !(e->buttons() & Qt::LeftButton))
            return true;
        if (carried_ == nullptr) {
            // The distance adds both axes: 2 pixels right and 2 down lift the piece, 3 right alone
            // do not.
            if ((at - press_pos_).manhattanLength() < lift_distance || open_places(piece).isEmpty())
                return true; // not moved enough, or nowhere to go
            carried_ = piece;
            home_ = piece->pos();
            focus_outline_->hide();
            piece->setCursor(Qt::ClosedHandCursor);
            piece->raise();
        }
        // With the pointer at (50, 40) and a grab offset of (5, 6), the piece's corner goes to
        // (45, 34) in the area.
        piece->move(piece->parentWidget()->mapFrom(area_, at - grab_offset_));
        show_place(place_at(piece, at));
        return true;
    case QEvent::MouseButtonRelease:
        if (e->button() != Qt::LeftButton)
            return true;
        if (carried_ == piece)
            drop(piece, place_at(piece, at));
        else
            put_back();
        return true;
    default:
        return false;
    }
}

bool DragPieces::key_event(QWidget* piece, QKeyEvent* event)
{
    const QList<QWidget*> open = open_places(piece);
    // This is -1 when nothing acceptable is outlined. With three open places, Right then goes to 0
    // and Left to 2; from 2, Right wraps to 0.
    const qsizetype here = open.indexOf(outlined_place());
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!open.isEmpty())
            show_place(open.at(here < 0 ? 0 : (here + 1) % open.size()));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!open.isEmpty())
            show_place(open.at(here <= 0 ? open.size() - 1 : here - 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The first press only outlines a place if none is chosen; the next one drops.
        if (here >= 0)
            drop(piece, open.at(here));
        else if (!open.isEmpty())
            show_place(open.first());
        return true;
    case Qt::Key_Escape:
        show_place(nullptr);
        return true;
    default:
        return false;
    }
}

} // namespace dorvel
