/*
 * Measures the live geometry of a window's widgets and describes, one line of text per fault,
 * pieces that overlap, children that leave the window and captions that do not fit. For the
 * overlap check, pieces are first mapped into the window's coordinates and clipped by their
 * ancestors, so rectangles from different depths compare directly. The checks only read the
 * widgets and return lists, which layout_faults joins. expect_sound_layout drives them: it resizes
 * the top-level window, lets events run, then turns a non-empty list into a test failure.
 */
#include "testsupport/layout_check.h"

#include "testsupport/control_kinds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::test {

namespace {

QString rect_text(const QRect& r)
{
    return u"(%1,%2 %3x%4)"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The piece by name and caption, with its place in window.
QString name_of(const QWidget* w, const QWidget* window)
{
    QString caption;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        caption = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        caption = button->text();
    const QString name = object_name_of(w);
    return (caption.isEmpty() ? name : name + u" \""_s + caption + u'"') + u' '
        + rect_text(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
}

// The part of w that shows in window: clipped by every widget around it.
QRect shown_part(const QWidget* w, const QWidget* window)
{
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    // Each ancestor can only shrink the part: a child from x 50 to 149 in a panel from x 0 to 79
    // is left with x 50 to 79, 30 pixels wide.
    for (const QWidget* up = w->parentWidget(); up != nullptr && up != window;
         up = up->parentWidget())
        shown &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    // The loop stops short of window, so its own edges cut here; a widget scrolled fully out of
    // view ends up empty.
    return shown & window->rect();
}

// A drawn box (a plain frame) around a piece that lies wholly inside it: a frame drawn
// around figures, not two controls in each other's way.
bool frames(const QWidget* box, const QRect& box_part, const QRect& inside)
{
    // The exact class is compared because labels and scroll areas derive from QFrame too, and a
    // cast would excuse their overlaps.
    return box->metaObject() == &QFrame::staticMetaObject && box_part.contains(inside);
}

// Borrows a child of the window, so it must not outlive it; shown is in window coordinates and
// never empty.
struct Piece {
    const QWidget* widget;
    QRect shown;
};

QList<Piece> pieces_of(const QWidget* window, const Behind& behind)
{
    QList<Piece> out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || is_backdrop(w) || behind.contains(w))
            continue;
        // A direct child counts whatever its class; deeper down, plain containers are passed over
        // so that only the controls inside them are compared.
        const bool direct = w->parentWidget() == window;
        if (!direct && (!is_control(w) || is_part_of_a_control(w, window)))
            continue;
        bool behind_something = false;
        // Leaving out a band or cover leaves out what it contains as well; null entries are
        // tolerated.
        for (const QWidget* b : behind)
            behind_something = behind_something || (b != nullptr && b->isAncestorOf(w));
        if (behind_something)
            continue;
        const QRect shown = shown_part(w, window);
        if (!shown.isEmpty())
            out.append({w, shown});
    }
    return out;
}

// A caption whose text needs more room than its control has.
bool caption_is_cut(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return false;
        // A wrapped label can trade width for height, so only the height its present width calls
        // for matters.
        if (label->wordWrap())
            return label->heightForWidth(label->width()) > label->height();
        const QSize needed = label->sizeHint();
        return needed.width() > label->width() || needed.height() > label->height();
    }
    if (qobject_cast<const QCheckBox*>(w) != nullptr
        || qobject_cast<const QRadioButton*>(w) != nullptr) {
        // The indicator and its gap come before the text.
        const QSize needed = w->sizeHint();
        return needed.width() > w->width() || needed.height() > w->height();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return false;
        const QFontMetrics metrics(button->font());
        const int margins = 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
            + button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        // The & marking a shortcut letter takes no room: &Quitter is measured as Quitter. With a
        // frame width of 2 and a button margin of 6, a text 60 pixels wide needs 70.
        const QString shown = QString(button->text()).remove(u'&');
        return metrics.horizontalAdvance(shown) + margins > button->width()
            || metrics.height() > button->height();
    }
    return false;
}

} // namespace

QStringList overlapping_controls(const QWidget* window, const Behind& behind)
{
    const QList<Piece> pieces = pieces_of(window, behind);
    QStringList faults;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        for (qsizetype j = i + 1; j < pieces.size(); ++j) {
            const Piece& a = pieces.at(i);
            const Piece& b = pieces.at(j);
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                continue;
            // Touching is no overlap: x 0 to 9 beside x 10 to 19 share no pixel. Either piece may
            // be the drawn box, hence both calls.
            if (!a.shown.intersects(b.shown) || frames(a.widget, a.shown, b.shown)
                || frames(b.widget, b.shown, a.shown))
                continue;
            faults.append(
                name_of(a.widget, window) + u" and "_s + name_of(b.widget, window) + u" overlap"_s);
        }
    }
    return faults;
}

QStringList controls_past_edge(const QWidget* window)
{
    QStringList faults;
    const QRect inside = window->rect();
    for (const QObject* child : window->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w == nullptr || w->isWindow() || !w->isVisibleTo(window) || w->size().isEmpty()
            || is_backdrop(w))
            continue;
        // geometry() is relative to the parent, which is window here, so no mapping is needed. In
        // a window 634 wide, a child at x 600 of width 40 ends at 639, past the last pixel, 633.
        if (!inside.contains(w->geometry()))
            faults.append(name_of(w, window) + u" passes the edge of "_s + rect_text(inside));
    }
    return faults;
}

QStringList cut_captions(const QWidget* window)
{
    QStringList faults;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || w->size().isEmpty())
            continue;
        if (caption_is_cut(w))
            faults.append(name_of(w, window) + u" is cut: its text needs "_s
                + QString::number(w->sizeHint().width()) + u" x "_s
                + QString::number(w->sizeHint().height()) + u" pixels"_s);
    }
    return faults;
}

QStringList layout_faults(const QWidget* window, const Behind& behind)
{
    return overlapping_controls(window, behind) + controls_past_edge(window) + cut_captions(window);
}

void save_layout_grab(QWidget* window)
{
    const QByteArray folder = qgetenv("DORVEL_LAYOUT_GRABS");
    if (folder.isEmpty())
        return;
    // Counts over the whole process, so several states grabbed at one size get different file
    // names.
    static int count = 0;
    const QString name = u"%1-%2x%3-%4.png"_s.arg(window->objectName())
                             .arg(window->window()->width())
                             .arg(window->window()->height())
                             .arg(++count);
    window->window()->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
}

void expect_sound_layout(QWidget* window, const QList<QSize>& sizes, const Behind& behind)
{
    ASSERT_NE(window, nullptr);
    QWidget* top = window->window();
    const QSize before = top->size();
    for (const QSize& size : sizes) {
        top->resize(size);
        // The MDI area passes its new size on through events.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        save_layout_grab(window);
        const QStringList faults = layout_faults(window, behind);
        // EXPECT rather than ASSERT: the remaining sizes are still checked and the old size is put
        // back after a failure.
        EXPECT_TRUE(faults.isEmpty())
            << window->objectName().toStdString() << " in a frame of " << size.width() << " x "
            << size.height() << " (" << window->width() << " x " << window->height() << "):\n  "
            << faults.join(u"\n  "_s).toStdString();
    }
    top->resize(before);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace dorvel::test
