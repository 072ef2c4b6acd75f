#pragma once
// What a screen reader sees of the picture strip: a tool bar named "Bande d'images"
// whose children are its 18 icons, each a button with its name ("Closure" ... "Liste des
// groupes"), its place on the screen, focused while the keyboard is on it, with the
// actions "press" (a click) and, where the icon has one, "show menu" (its right-click
// menu). The strip draws its icons itself, so without this it would have no children.

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace dorvel {

class PictureStrip;

class StripAccessible : public QAccessibleWidget {
public:
    explicit StripAccessible(PictureStrip* strip);
    ~StripAccessible() override;
    StripAccessible(const StripAccessible&) = delete;
    StripAccessible& operator=(const StripAccessible&) = delete;

    PictureStrip* strip() const;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The child of an icon (-1 for none) and the icon of a child (0 for none).
    static int index_of_icon(int icon);
    static int icon_of_index(int index);

private:
    mutable QHash<int, QAccessible::Id> children_;
};

// Installs the strip's interface once; the strip does it when it is made.
void install_strip_accessibility();

// Tells the screen reader that the keyboard is on the strip's current icon.
void notify_strip_focus(PictureStrip& strip);

} // namespace dorvel
