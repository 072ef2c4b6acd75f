/*
 * Builds the tree that Qt's accessibility layer reads for a picture strip: one interface for the
 * strip and one light interface for an icon, made when it is first asked for. strip_factory gives
 * Qt a StripAccessible for a PictureStrip, and its child() creates, registers and remembers the
 * icon interfaces, which read their names, boxes and states from the live strip. Children are
 * addressed by their place in strip_icons(), not by icon number; index_of_icon and icon_of_index
 * convert between the two. Qt finds none of this until install_strip_accessibility has run.
 */
#include "shell/ui/strip_accessible.h"

#include "shell/launcher.h"
#include "shell/ui/picture_strip.h"

#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// One icon of the strip: a button without an object of its own.
class StripIconAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    StripIconAccessible(PictureStrip* strip, int icon)
        : strip_(strip)
        , icon_(icon)
    {
    }

    bool isValid() const override { return strip_ != nullptr; }
    // No QObject stands behind an icon, so Qt cannot tie the life of this interface to one;
    // StripAccessible registers it and deletes it by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return strip_ == nullptr ? nullptr : strip_->window()->windowHandle();
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(strip_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (strip_ == nullptr)
            return {};
        switch (t) {
        case QAccessible::Name:
            return strip_->icon_name(icon_);
        case QAccessible::Description:
            return strip_press_kind(icon_) == StripPress::exercise ? u"Commence cet exercice."_s
                                                                   : u"Ouvre cette liste."_s;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (strip_ == nullptr)
            return {};
        const QRect box = strip_icon_box(icon_);
        // The box is in the strip's coordinates and readers expect screen coordinates; only the
        // corner needs mapping, the size stays the same.
        return QRect(strip_->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // A hidden strip reports nothing but invisible, so no icon of it can look focused or
        // pressed.
        if (strip_ == nullptr || !strip_->isVisible()) {
            s.invisible = true;
            return s;
        }
        s.focusable = true;
        s.focused = strip_->hasFocus() && strip_->current_icon() == icon_;
        s.pressed = strip_->inverted_icon() == icon_;
        s.disabled = !strip_->isEnabled();
        s.hasPopup = !strip_popup_menu(icon_).isEmpty();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The action interface is the second base class, so its part of the object has an address
        // of its own; the cast must adjust the pointer before it turns into void*.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override
    {
        // Pressing is offered for each icon, the menu only where the strip has one: the same test
        // as hasPopup in state().
        QStringList names {pressAction()};
        if (!strip_popup_menu(icon_).isEmpty())
            names.append(showMenuAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (strip_ == nullptr || !strip_->isEnabled() || !strip_->isVisible())
            return;
        // Later, from the event loop: the reader's call returns before the exercise or the
        // list opens (both may show modal windows).
        const QPointer<PictureStrip> strip = strip_;
        // Copied, like the strip pointer, so that the delayed calls use nothing of this interface,
        // which may be deleted before they run.
        const int icon = icon_;
        if (name == pressAction()) {
            // With the strip as context object, Qt drops the call if the strip is destroyed before
            // the event loop gets to it.
            QTimer::singleShot(0, strip, [strip, icon]() {
                if (strip != nullptr)
                    strip->activate(icon);
            });
        } else if (name == showMenuAction()) {
            QTimer::singleShot(0, strip, [strip, icon]() {
                if (strip != nullptr)
                    strip->pop_up_menu_of(icon);
            });
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {u"Entrée"_s};
        if (name == showMenuAction())
            return {u"Maj+F10"_s};
        return {};
    }

private:
    // Turns null when the strip is destroyed, since a reader may still hold this interface then.
    QPointer<PictureStrip> strip_;
    int icon_;
};

// Returns null for objects of other classes, which lets Qt go on to its other factories.
QAccessibleInterface* strip_factory(const QString& /*class_name*/, QObject* object)
{
    if (auto* strip = qobject_cast<PictureStrip*>(object))
        return new StripAccessible(strip);
    return nullptr;
}

} // namespace

StripAccessible::StripAccessible(PictureStrip* strip)
    : QAccessibleWidget(strip, QAccessible::ToolBar)
{
}

StripAccessible::~StripAccessible()
{
    // The icon interfaces were registered by child() and have no QObject whose end would remove
    // them, so they are deleted here.
    for (const QAccessible::Id id : std::as_const(children_))
        QAccessible::deleteAccessibleInterface(id);
}

PictureStrip* StripAccessible::strip() const
{
    return static_cast<PictureStrip*>(widget());
}

QString StripAccessible::text(QAccessible::Text t) const
{
    // The built-in name and description only fill a gap: a text set on the widget itself wins.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return u"Bande d'images"_s;
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return u"Les flèches passent d'une image à l'autre, Entrée commence l'exercice."_s;
    return QAccessibleWidget::text(t);
}

int StripAccessible::index_of_icon(int icon)
{
    return static_cast<int>(strip_icons().indexOf(icon));
}

int StripAccessible::icon_of_index(int index)
{
    // An index outside the list, -1 included, gives 0, which child() takes as "no such icon".
    return strip_icons().value(index, 0);
}

int StripAccessible::childCount() const
{
    return static_cast<int>(strip_icons().size());
}

QAccessibleInterface* StripAccessible::child(int index) const
{
    const int icon = icon_of_index(index);
    if (icon == 0)
        return nullptr;
    // An icon keeps the interface it was first given; indexOfChild compares pointers and depends
    // on that.
    if (const auto known = children_.constFind(index); known != children_.cend())
        return QAccessible::accessibleInterface(*known);
    auto* button = new StripIconAccessible(strip(), icon);
    children_.insert(index, QAccessible::registerAccessibleInterface(button));
    return button;
}

int StripAccessible::indexOfChild(const QAccessibleInterface* c) const
{
    // Only children already handed out are searched, as no caller can hold one that child() has
    // not made.
    for (auto it = children_.cbegin(); it != children_.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == c)
            return it.key();
    }
    return -1;
}

QAccessibleInterface* StripAccessible::childAt(int x, int y) const
{
    const QPoint local = strip()->mapFromGlobal(QPoint(x, y));
    const int index = index_of_icon(strip_icon_at(local.x()));
    // strip_icon_at looks at x alone, so the box test turns down a point that is level with an
    // icon but above or below it.
    if (index < 0 || !strip_icon_box(icon_of_index(index)).contains(local))
        return nullptr;
    return child(index);
}

QAccessibleInterface* StripAccessible::focusChild() const
{
    if (!strip()->hasFocus())
        return nullptr;
    // A current icon that is not in the list gives index -1, and child() answers that with null.
    return child(index_of_icon(strip()->current_icon()));
}

void install_strip_accessibility()
{
    QAccessible::installFactory(strip_factory);
}

void notify_strip_focus(PictureStrip& strip)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&strip, QAccessible::Focus);
    // The event names the strip as its object and the icon by child index, so the reader reaches
    // the icon through child().
    event.setChild(StripAccessible::index_of_icon(strip.current_icon()));
    QAccessible::updateAccessibility(&event);
}

} // namespace dorvel
