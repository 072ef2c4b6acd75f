/*
 * Draws a row of numbered icons and turns mouse and keyboard input into signals, popup menus and a
 * name bubble. A press records its icon; for an exercise the signal waits for the release, while
 * the two list icons emit theirs on the press. The keyboard moves a separate current icon and acts
 * through activate() and pop_up_menu_of(). Receivers of the signals may run for long or destroy
 * the strip, which sets the order of several steps below.
 */
#include "shell/ui/picture_strip.h"

#include "core/ui/window_look.h"
#include "shell/launcher.h"
#include "shell/ui/strip_accessible.h"
#include "shell/ui/strip_icons.h"

#include <QAction>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

const QColor strip_grey(192, 192, 192);
const QColor bubble_yellow(255, 255, 128);

} // namespace

PictureStrip::PictureStrip(AppContext context, QWidget* bubble_parent, QWidget* parent)
    : QWidget(parent)
    , ctx_(context)
    , bubble_parent_(bubble_parent)
{
    setObjectName(u"Image1"_s);
    install_strip_accessibility();
    // Tab reaches the strip; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, Qt sends move events only while a button is held, and the bubble would not
    // follow a free pointer.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, strip_grey);
    setPalette(grey);

    // A child of the frame, not of the strip, so it is not clipped to the strip; in return it must
    // be hidden explicitly when the strip hides.
    bubble_ = new QLabel(bubble_parent_);
    bubble_->setObjectName(u"bulle"_s);
    bubble_->setFrameShape(QFrame::Box);
    bubble_->setLineWidth(1);
    bubble_->setMargin(0);
    bubble_->setAutoFillBackground(true);
    QPalette yellow = bubble_->palette();
    yellow.setColor(QPalette::Window, bubble_yellow);
    yellow.setColor(QPalette::WindowText, Qt::black);
    bubble_->setPalette(yellow);
    // 10 points at least: the pupil reads it.
    bubble_->setFont(arial(10));
    bubble_->setMouseTracking(true);
    bubble_->installEventFilter(this);
    bubble_->hide();
}

// The widget needs tracking as well as the filter, otherwise plain moves over it would never reach
// eventFilter.
void PictureStrip::hide_bubble_on_moves_over(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void PictureStrip::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The icons are fetched at the first paint, not when the strip is made: the main
    // window shows without waiting for the pictures.
    if (!icons_fetched_) {
        // Icon numbers start at 1 and array slots at 0, so icon 1 sits in slot 0. The array has 19
        // slots, which icon_count must not exceed.
        for (int icon = 1; icon <= strip::icon_count; ++icon)
            icons_[static_cast<std::size_t>(icon - 1)] = strip_icon(icon);
        icons_fetched_ = true;
    }
    QPainter p(this);
    for (int icon = 1; icon <= strip::icon_count; ++icon) {
        const QPixmap& pixmap = icons_[static_cast<std::size_t>(icon - 1)];
        if (!pixmap.isNull())
            p.drawPixmap(strip_icon_box(icon), pixmap);
    }
    if (inverted_icon_ != 0) {
        // The pressed look: the icon's box drawn in invert mode.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        // This mode ignores the fill colour and flips the pixels already drawn, so it must come
        // after the pictures: the grey 192 becomes 63.
        p.fillRect(strip_icon_box(inverted_icon_), Qt::black);
        // Restored so that the focus frame below is painted in its own colours.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (hasFocus()) {
        // The keyboard's icon: a black frame with a white one inside, seen on any tile.
        const QRect box = strip_icon_box(current_icon_);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 2));
        // In a box 40 pixels wide starting at 0, the two-pixel black pen covers columns 0-1 and
        // 38-39. The white one-pixel frame falls on columns 2 and 37, just inside it.
        p.drawRect(box.adjusted(1, 1, -1, -1));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(box.adjusted(2, 2, -3, -3));
    }
}

void PictureStrip::set_inverted(int icon)
{
    inverted_icon_ = icon;
    update();
}

// Only the x position selects the icon. Any button but the right one acts as a left click.
void PictureStrip::mousePressEvent(QMouseEvent* event)
{
    const int icon = strip_icon_at(event->position().toPoint().x());
    pressed_icon_ = icon;
    if (event->button() == Qt::RightButton) {
        pop_up_menu(icon, event->globalPosition().toPoint());
        return;
    }
    switch (strip_press_kind(icon)) {
    case StripPress::exercise:
        set_inverted(icon);
        break;
    case StripPress::pupil_list:
    case StripPress::group_list:
        request_list(icon);
        break;
    case StripPress::nothing:
        break;
    }
}

void PictureStrip::request_list(int icon)
{
    set_inverted(icon);
    // repaint() draws at once, where update() would wait for the event loop; the box is inverted
    // before the receiver starts.
    repaint();
    const QPointer<PictureStrip> alive(this);
    if (icon == strip::pupil_list_icon)
        Q_EMIT pupil_list_requested();
    else
        Q_EMIT group_list_requested();
    // The receiver may have deleted the strip, so its members are touched only if the guard still
    // holds.
    if (alive)
        set_inverted(0);
}

void PictureStrip::activate(int icon)
{
    switch (strip_press_kind(icon)) {
    case StripPress::exercise:
        Q_EMIT exercise_chosen(icon);
        break;
    case StripPress::pupil_list:
    case StripPress::group_list:
        request_list(icon);
        break;
    case StripPress::nothing:
        break;
    }
}

void PictureStrip::pop_up_menu_of(int icon)
{
    const QRect box = strip_icon_box(icon);
    pop_up_menu(icon, mapToGlobal(box.bottomLeft()));
}

QString PictureStrip::icon_name(int icon) const
{
    return strip_icon_name(icon, ctx_.strings);
}

// Ignores numbers that strip_icons() does not list. The new icon is stored before the
// accessibility notice goes out, and the bubble moves only when the strip has the focus.
void PictureStrip::set_current_icon(int icon)
{
    if (!strip_icons().contains(icon) || icon == current_icon_)
        return;
    current_icon_ = icon;
    update();
    if (hasFocus()) {
        const QRect box = strip_icon_box(icon);
        show_bubble(box.center().x(), box.center().y());
        notify_strip_focus(*this);
    }
}

void PictureStrip::keyPressEvent(QKeyEvent* event)
{
    const QList<int> icons = strip_icons();
    // Arrows step through positions in the list, not icon numbers, so unlisted numbers are
    // skipped. An unknown current icon counts as position 0. There is no wrap: with 5 entries,
    // Right at position 4 gives min(4, 5) = 4.
    const qsizetype at = std::max<qsizetype>(0, icons.indexOf(current_icon_));
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        set_current_icon(icons.value(std::max<qsizetype>(0, at - 1)));
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        set_current_icon(icons.value(std::min(icons.size() - 1, at + 1)));
        break;
    case Qt::Key_Home:
        set_current_icon(icons.first());
        break;
    case Qt::Key_End:
        set_current_icon(icons.last());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate(current_icon_);
        break;
    case Qt::Key_Menu:
        pop_up_menu_of(current_icon_);
        break;
    case Qt::Key_F10:
        // Only Shift alone counts; plain F10 goes to the base class, which leaves it for the
        // parent widgets.
        if (event->modifiers() != Qt::ShiftModifier) {
            QWidget::keyPressEvent(event);
            return;
        }
        pop_up_menu_of(current_icon_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PictureStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    notify_strip_focus(*this);
}

void PictureStrip::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    bubble_->hide();
    update();
}

void PictureStrip::pop_up_menu(int icon, const QPoint& global)
{
    const QString name = strip_popup_menu(icon);
    // No menu name, no finder set or no menu found all end the same way: nothing opens.
    QMenu* menu = name.isEmpty() || !find_menu_ ? nullptr : find_menu_(name);
    if (menu == nullptr)
        return;
    // The item chosen runs its menu handler inside exec(); handlers that read
    // strip_popup_open skip their instructions window.
    const QPointer<PictureStrip> alive(this);
    ctx_.state.strip_popup_open = true;
    menu->exec(global);
    ctx_.state.strip_popup_open = false;
    if (alive)
        pressed_icon_ = 0;
}

void PictureStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // The icon is the one pressed, wherever the pointer is now: press on 3, release over 5, and 3
    // starts. The fields are reset before the signal, and nothing is touched after it.
    const int icon = pressed_icon_;
    pressed_icon_ = 0;
    if (event->button() == Qt::RightButton)
        return;
    set_inverted(0);
    if (strip_press_kind(icon) == StripPress::exercise)
        Q_EMIT exercise_chosen(icon);
}

// The base class is not called, because it would treat the event as another press.
void PictureStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click names no icon, so its release launches
    // nothing: the first click has already started the exercise.
    event->accept();
    pressed_icon_ = 0;
    set_inverted(0);
}

void PictureStrip::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    show_bubble(at.x(), at.y());
}

void PictureStrip::show_bubble(int x, int y)
{
    // The switch is a guarded pointer, so a deleted menu item counts as unchecked.
    const bool wanted = tooltip_switch_ != nullptr && tooltip_switch_->isChecked();
    const std::optional<QString> text
        = wanted ? bubble_text(x, y, ctx_.strings) : std::optional<QString>();
    if (!text) {
        bubble_->hide();
        return;
    }
    bubble_->setText(*text);
    bubble_->adjustSize();
    // In the frame's pixels: the pointer's x, and the top of the strip.
    const QPoint origin = mapTo(bubble_parent_, QPoint(0, 0));
    // The bubble's width must be known here, hence adjustSize() first. The x position is converted
    // to the frame's coordinates, the same ones move() uses.
    const int left = bubble_left(origin.x() + x, bubble_->width(), bubble_parent_->width());
    bubble_->move(left, origin.y());
    bubble_->show();
    bubble_->raise();
}

// A press cut short by hiding is forgotten, so a later release starts nothing and no box comes
// back inverted.
void PictureStrip::hideEvent(QHideEvent* event)
{
    bubble_->hide();
    pressed_icon_ = 0;
    inverted_icon_ = 0;
    QWidget::hideEvent(event);
}

bool PictureStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == bubble_) {
            // Over the bubble itself the text is emptied and the label shrunk instead of hidden.
            // The event is passed on in both cases.
            bubble_->clear();
            bubble_->adjustSize();
        } else {
            bubble_->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dorvel
