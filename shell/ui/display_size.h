#pragma once
// The station's display size ("Taille d'affichage", 100 to 200 %): applied at start as
// Qt's scale factor, so every window keeps the proportions of its design size, and chosen
// in the "?" menu beside the reading aids, for the next start.

#include "core/app_context.h"

#include <QObject>
#include <QSize>

#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QApplication;
class QMenu;
class QWidget;

namespace dorvel {

// The display size in force, in percent: Qt's scale factor (QT_SCALE_FACTOR), 100 without.
int display_size_in_force();

// Makes the program's application at display_size percent (Qt's scale factor is set
// before the application exists). When a frame of the design size would not fit its
// screen at that size, the application is made again at 100 %, and nothing is said.
// Gives the size in force.
int make_application(
    std::optional<QApplication>& app, int& argc, char** argv, int display_size, QSize design);

// The submenu "Taille d'affichage" ("taille_affichage") with one checkable item per size
// ("taille_100" ... "taille_200"), the station's choice checked. Choosing a size writes it
// to the station's poste.dat and says that it applies at the next start; a size too large
// for the screen, or a file that cannot be written, is said and changes nothing.
class DisplaySizeMenu : public QObject {
    Q_OBJECT

public:
    // Inserted into menu before the item before (at its end when null); the frame is the
    // window whose screen the sizes must fit.
    DisplaySizeMenu(AppContext context, QMenu& menu, QAction* before, QWidget& frame, QSize design,
        QObject* parent = nullptr);

    QMenu* menu() const { return menu_; }

    // Where the screen's available area at 100 % comes from (tests give their own).
    void set_screen_area(std::function<QSize()> area) { screen_area_ = std::move(area); }

private:
    void choose(int size);
    void check(int size);

    AppContext ctx_;
    QWidget& frame_;
    QSize design_;
    QMenu* menu_ = nullptr;
    QActionGroup* group_ = nullptr;
    std::function<QSize()> screen_area_;
};

} // namespace dorvel
