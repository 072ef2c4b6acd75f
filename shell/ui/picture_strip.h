#pragma once
// Image1: the picture strip at the bottom of the frame. One icon per exercise, a gap,
// then the pupil list and the group list. A click starts an exercise, a right click pops
// up the icon's menu, and while "Info-bulles" is checked the bubble `bulle` names the
// icon under the pointer. Tab reaches the strip; the arrows (Home, End) move between its
// icons, Enter or Space does what a click does and the menu key (Shift+F10) what a right
// click does. What a screen reader sees of it is StripAccessible (strip_accessible.h).

#include "core/app_context.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace dorvel {

class PictureStrip : public QWidget {
    Q_OBJECT

public:
    // The menu of the main window with that name ("recons", "eleve"...), or null.
    using MenuFinder = std::function<QMenu*(const QString& name)>;

    // The bubble floats over bubble_parent (the frame, an ancestor of the strip) and
    // stays inside it.
    PictureStrip(AppContext context, QWidget* bubble_parent, QWidget* parent = nullptr);

    // The icon of the last press (0 = none), until the next release or double click.
    int pressed_icon() const { return pressed_icon_; }
    // The icon whose box is drawn inverted (0 = none).
    int inverted_icon() const { return inverted_icon_; }
    // The icon the keyboard is on (framed while the strip has the focus).
    int current_icon() const { return current_icon_; }
    void set_current_icon(int icon);
    // The icon's name ("Closure", "Liste des élèves"); empty for the gap.
    QString icon_name(int icon) const;
    // What a click (a release after a press) on the icon does; what a right click does.
    void activate(int icon);
    void pop_up_menu_of(int icon);
    QLabel* bubble() const { return bubble_; }

    // The "Info-bulles" item: the bubble shows only while it is checked.
    void set_tooltip_switch(QAction* item) { tooltip_switch_ = item; }
    void set_menu_finder(MenuFinder finder) { find_menu_ = std::move(finder); }
    // Moving the mouse over that widget hides the bubble.
    void hide_bubble_on_moves_over(QWidget* widget);

Q_SIGNALS:
    // A release after a press on an exercise icon.
    void exercise_chosen(int exercise);
    // A press on the pupil-list or group-list icon; the chooser that answers runs
    // while the icon's box is drawn inverted.
    void pupil_list_requested();
    void group_list_requested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pop_up_menu(int icon, const QPoint& global);
    void set_inverted(int icon);
    void request_list(int icon);
    void show_bubble(int x, int y);

    AppContext ctx_;
    QWidget* bubble_parent_;
    QLabel* bubble_ = nullptr;
    QPointer<QAction> tooltip_switch_;
    MenuFinder find_menu_;
    std::array<QPixmap, 19> icons_;
    bool icons_fetched_ = false;
    int pressed_icon_ = 0;
    int inverted_icon_ = 0;
    int current_icon_ = 1;
};

} // namespace dorvel
