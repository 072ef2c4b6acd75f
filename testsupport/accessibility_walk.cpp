/*
 * Collects the accessibility faults of a window as lines of text. Walk first goes down the tree of
 * accessible interfaces, checking the names of what a user can reach, then goes over the widgets,
 * checking labels, keyboard access, contrast and, on request, text size. Both passes add to the
 * same list. Contrast is measured on one picture of the window, taken when the Walk is built, so
 * the window must already be shown in the state to be judged. unnamed_controls is a separate check
 * that looks at widgets alone.
 */
#include "testsupport/accessibility_walk.h"

#include "core/ui/window_look.h"
#include "testsupport/control_kinds.h"
#include "testsupport/modal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::test {

namespace {

// The words a control keeps when nobody gave it a French name.
const QSet<QString> english_words = {u"cancel"_s, u"close"_s, u"open"_s, u"save"_s, u"print"_s,
    u"yes"_s, u"help"_s, u"apply"_s, u"back"_s, u"forward"_s, u"next"_s, u"previous"_s, u"file"_s,
    u"quit"_s, u"delete"_s, u"browse"_s, u"ok button"_s};

// These roles call for a name even when the interface does not report itself focusable;
// reachable() accepts either sign.
bool is_interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::HotkeyField:
        return true;
    default:
        return false;
    }
}

// The parts of a list or a scroll bar: named by the list's own rows, reached through it.
bool is_part_of_a_whole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::Row:
    case QAccessible::Column:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
    case QAccessible::TreeItem:
    case QAccessible::ScrollBar:
        return true;
    default:
        return false;
    }
}

// Gives null for an interface with no object behind it, as a list's row may be, and for an object
// that is not a widget. Callers must test the result.
QWidget* widget_of(QAccessibleInterface* i)
{
    return i->object() != nullptr && i->object()->isWidgetType()
        ? static_cast<QWidget*>(i->object())
        : nullptr;
}

// Parts of a list are refused first, since a row can be focusable and would otherwise pass the
// next test. The last test finds a widget, such as a label, whose only sign of being clickable is
// a pointing hand. WA_SetCursor is needed there because cursor() falls back on the parent's
// cursor, and a plain child of such a widget would count too.
bool reachable(QAccessibleInterface* i)
{
    const QAccessible::Role role = i->role();
    if (is_part_of_a_whole(role))
        return false;
    if (is_interactive(role) || i->state().focusable)
        return true;
    const QWidget* w = widget_of(i);
    return w != nullptr && w->testAttribute(Qt::WA_SetCursor)
        && w->cursor().shape() == Qt::PointingHandCursor;
}

// A name as a reader compares it: trimmed, without a closing colon, in small letters.
QString plain(QString name)
{
    name = name.trimmed();
    while (name.endsWith(u':'))
        name.chop(1);
    // The second trim removes the space before a French colon: "Voix :" loses its colon, becomes
    // "Voix " and ends as "voix".
    return name.trimmed().toLower();
}

// Climbs to the nearest widget and adds the child's index, from 0, at each level below it: the
// third child of liste_voix is "liste_voix/2", and the first child of that one "liste_voix/2/0".
// An interface with neither widget nor parent gives "?/-1".
QString where(QAccessibleInterface* i)
{
    if (const QWidget* w = widget_of(i)) {
        const QString name = w->objectName();
        return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
    }
    QAccessibleInterface* parent = i->parent();
    const QString owner = parent != nullptr ? where(parent) : u"?"_s;
    return owner + u"/"_s + QString::number(parent != nullptr ? parent->indexOfChild(i) : -1);
}

QString name_fault(QAccessibleInterface* i)
{
    const QString name = i->text(QAccessible::Name).trimmed();
    if (name.isEmpty())
        return u"no name"_s;
    // Matches letters followed by digits and nothing else, or an underscore anywhere: "Command1"
    // and "etat_voix" are caught, while "Groupe 1" passes because of its space.
    static const QRegularExpression identifier(u"^[A-Za-z]+[0-9]+$|_"_s);
    const QWidget* w = widget_of(i);
    if ((w != nullptr && name == w->objectName()) || identifier.match(name).hasMatch())
        return u"named by its object name \""_s + name + u'"';
    // The set holds small letters only, so the name has to go through plain() first; "Close:" is
    // then found as "close".
    if (english_words.contains(plain(name)))
        return u"an English name \""_s + name + u'"';
    return {};
}

double point_size(const QWidget& w)
{
    const QFont font = w.font();
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    // A font set in pixels reports no point size. A point is 1/72 inch, so 20 pixels at 96 dots
    // per inch make 15 points; max keeps a zero resolution from dividing.
    return font.pixelSize() * 72.0 / std::max(1, w.logicalDpiY());
}

bool shows_text(const QWidget& w)
{
    // A label that holds a pixmap is left out: its pixels would be measured as if they were text.
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->pixmap().isNull() && !label->text().trimmed().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return !button->text().trimmed().isEmpty();
    return false;
}

// Sliders and check boxes are not among these kinds, so check_label is not run on them.
bool is_input(const QWidget& w)
{
    return qobject_cast<const QLineEdit*>(&w) != nullptr
        || qobject_cast<const QAbstractSpinBox*>(&w) != nullptr
        || qobject_cast<const QComboBox*>(&w) != nullptr
        || qobject_cast<const QAbstractItemView*>(&w) != nullptr
        || qobject_cast<const QPlainTextEdit*>(&w) != nullptr
        || qobject_cast<const QTextEdit*>(&w) != nullptr;
}

// Finds the contrast of a text without locating its letters: the most frequent colour is taken as
// the background, and the result is the highest ratio between it and a colour in the area. The
// paler pixels at the edges of smoothed letters therefore do not lower the result. An area wholly
// outside the picture returns 21 before any counting.
double contrast_in(const QImage& picture, const QRect& area)
{
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty())
        return 21;
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double farthest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        farthest = std::max(farthest, contrast_ratio(QColor(it.key()), QColor(background)));
    return farthest;
}

// The window as drawn, and where a widget of it lies in that picture.
struct WindowPicture {
    explicit WindowPicture(QWidget& any)
        : window(any.window())
        , ratio(window->devicePixelRatioF())
        , picture(window->grab().toImage())
    {
    }
    // grab() gives a picture in device pixels while widgets are placed in logical ones. At a ratio
    // of 1.5, a widget at (10, 20) measuring 100 by 30 lies at (15, 30) and measures 150 by 45.
    // The widget must belong to this window, as mapTo requires an ancestor.
    QRect area_of(const QWidget& w) const
    {
        const QPoint at = w.mapTo(window, QPoint(0, 0));
        return QRect(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)),
            QSize(qRound(w.width() * ratio), qRound(w.height() * ratio)));
    }
    // The order of these members matters: they are initialised as declared, and both ratio and
    // picture use window.
    QWidget* window;
    qreal ratio;
    QImage picture;
};

// Serves for one run: faults_ is not emptied, so a second run() would report the same faults
// again. It keeps a reference to the root, which must outlive it.
class Walk {
public:
    Walk(QWidget& root, WalkRules rules)
        : root_(root)
        , rules_(rules)
        , picture_(root)
    {
    }

    QStringList run()
    {
        if (QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&root_))
            visit(top);
        check_widgets();
        return faults_;
    }

private:
    void fault(const QString& where, const QString& what)
    {
        faults_.append(where + u": "_s + what);
    }

    // Checks the interface's own name, then looks for names shared between its children, then goes
    // down into them. An invisible interface ends the descent, so nothing below it is reported.
    void visit(QAccessibleInterface* i)
    {
        if (i == nullptr || !i->isValid() || i->state().invisible)
            return;
        if (reachable(i)) {
            if (const QString f = name_fault(i); !f.isEmpty())
                fault(where(i), f);
        }
        // The map is made anew for each parent, so equal names under different parents are no
        // fault. The first holder stays in it: three siblings with one name give two faults, both
        // pointing to the first. Empty names are skipped here because the visit to the child
        // reports them.
        QHash<QString, QString> seen; // name -> first control with it
        for (int k = 0; k < i->childCount(); ++k) {
            QAccessibleInterface* c = i->child(k);
            if (c == nullptr || !c->isValid() || c->state().invisible || !reachable(c))
                continue;
            const QString name = plain(c->text(QAccessible::Name));
            if (name.isEmpty())
                continue;
            if (const auto other = seen.constFind(name); other != seen.cend())
                fault(where(c), u"shares its name \""_s + name + u"\" with "_s + *other);
            else
                seen.insert(name, where(c));
        }
        for (int k = 0; k < i->childCount(); ++k) {
            QAccessibleInterface* c = i->child(k);
            // The descent also takes children that are not reachable themselves, since a plain
            // container may hold controls. Rows and cells are left out together with what lies
            // below them.
            if (c != nullptr && !is_part_of_a_whole(c->role()))
                visit(c);
        }
    }

    void check_widgets()
    {
        QList<QWidget*> widgets = root_.findChildren<QWidget*>();
        // findChildren does not return the widget it is called on.
        widgets.prepend(&root_);
        QList<const QLabel*> labels;
        // The labels are gathered before the inputs are checked, because a label can come after
        // its input in the list.
        for (const QWidget* w : std::as_const(widgets)) {
            if (const auto* l = qobject_cast<const QLabel*>(w); l != nullptr && l->isVisible())
                labels.append(l);
        }
        for (QWidget* w : std::as_const(widgets)) {
            // A child window is not in the picture, and area_of could not place its widgets there.
            if (!w->isVisible() || w->window() != picture_.window)
                continue;
            if (is_input(*w))
                check_label(*w, labels);
            // TabFocus is one bit of StrongFocus, so a button with StrongFocus passes and one with
            // ClickFocus does not. A shortcut excuses the button, and so does an accessible
            // description.
            if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr
                && button->isEnabled() && !(button->focusPolicy() & Qt::TabFocus)
                && button->shortcut().isEmpty() && button->accessibleDescription().isEmpty())
                fault(w->objectName(), u"a button the keyboard cannot reach"_s);
            if (shows_text(*w) && w->isEnabled()) {
                const double contrast = contrast_in(picture_.picture, picture_.area_of(*w));
                if (contrast < readable_contrast)
                    fault(w->objectName(),
                        u"its text stands out by "_s + QString::number(contrast, 'f', 1)
                            + u":1 only"_s);
            }
            // The small margin absorbs rounding when a size is converted from pixels: 9.995 points
            // pass, 9.9 do not.
            if (rules_.pupils_read && (shows_text(*w) || qobject_cast<QAbstractItemView*>(w))
                && point_size(*w) < 10 - 0.01)
                fault(w->objectName(),
                    u"text at "_s + QString::number(point_size(*w)) + u" points, under 10"_s);
        }
    }

    // A visible label with this input as its buddy settles the matter. Otherwise the input needs
    // an accessible name, and a visible label with the same text is then a fault: the user sees a
    // label that is not tied to the input. Both texts go through plain(), so "Classe :" matches
    // "classe".
    void check_label(const QWidget& input, const QList<const QLabel*>& labels)
    {
        const auto buddy = std::find_if(labels.cbegin(), labels.cend(),
            [&input](const QLabel* l) { return l->buddy() == &input; });
        if (buddy != labels.cend())
            return;
        const QString own = plain(input.accessibleName());
        if (own.isEmpty()) {
            fault(input.objectName(), u"neither a label (setBuddy) nor a name of its own"_s);
            return;
        }
        for (const QLabel* l : labels) {
            if (plain(l->text()) == own)
                fault(input.objectName(),
                    u"named as the label "_s + l->objectName() + u", which is not its buddy"_s);
        }
    }

    QWidget& root_;
    WalkRules rules_;
    WindowPicture picture_;
    QStringList faults_;
};

} // namespace

QStringList accessibility_faults(QWidget& root, WalkRules rules)
{
    return Walk(root, rules).run();
}

QStringList unnamed_controls(const QWidget* window)
{
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show along with the window, so this also works
        // on a window not yet shown, unlike the walk, which asks isVisible().
        if (w->isWindow() || !w->isVisibleTo(window) || is_part_of_a_control(w, window))
            continue;
        const bool reached = w->focusPolicy() != Qt::NoFocus;
        // A scroll area that only holds widgets is named by what it holds.
        const bool holder = qobject_cast<const QScrollArea*>(w) != nullptr;
        // A control is checked whatever its focus policy; a scroll area, or a widget that is no
        // control, only if it can take the focus.
        if ((!is_control(w) || holder) && !reached)
            continue;
        QString name = w->accessibleName();
        if (name.isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(w))
                name = label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                name = button->text();
        }
        // none_of also holds for an empty name, so a missing name is reported just like one
        // without a letter, such as ">>" or "12".
        if (std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); }))
            out.append(object_name_of(w));
    }
    return out;
}

// The callback holds faults by reference, so the list must still exist when the modal window
// appears; rules is copied. Rejecting the dialog ends its modal loop and lets the code that opened
// it go on.
void walk_next_modal(QStringList& faults, WalkRules rules)
{
    on_next_modal([&faults, rules](QWidget* w) {
        const QString name = w->objectName();
        for (const QString& f : accessibility_faults(*w, rules))
            faults.append(name + u" > "_s + f);
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
    });
}

// Grabs the whole window, not the control alone, so a background painted by the control's parents
// counts in the measure.
double drawn_contrast(QWidget& control)
{
    const WindowPicture picture(control);
    return contrast_in(picture.picture, picture.area_of(control));
}

} // namespace dorvel::test
