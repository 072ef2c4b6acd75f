/*
 * Applies the station's display size when the program starts and lets the user choose another for
 * the next start. make_application puts the size into Qt's scale variable, builds the application,
 * then measures the screen and rebuilds at 100 % if the design does not fit. DisplaySizeMenu
 * checks a choice against the same measure before storing it, and never rescales the running
 * program. Both convert the screen's area back to 100 % first, since Qt reports it already divided
 * by the scale.
 */
#include "shell/ui/display_size.h"

#include "shell/station_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

const char* const scale_variable = "QT_SCALE_FACTOR";

// The screen's available area as it measures at 100 %, from a screen at the size in force.
QSize area_at_100(const QScreen& screen, int in_force)
{
    const QSize area = screen.availableGeometry().size();
    // A screen reported as 1280 x 720 at 150 % gives 1920 x 1080. Whole-number division drops any
    // fraction.
    return QSize(area.width() * in_force / 100, area.height() * in_force / 100);
}

} // namespace

int display_size_in_force()
{
    bool ok = false;
    const double factor = qEnvironmentVariable(scale_variable).toDouble(&ok);
    // Rounded because the product can fall just short: 1.15 * 100 is slightly under 115 and would
    // be cut to 114. An unset, unreadable or non-positive value counts as 100.
    return ok && factor > 0 ? static_cast<int>(std::lround(factor * 100)) : 100;
}

int make_application(
    std::optional<QApplication>& app, int& argc, char** argv, int display_size, QSize design)
{
    // Qt reads the variable when the application is made, so it must be set first. At 100 it is
    // left alone: a scale already set in the environment stays in force, and the value returned
    // below reports it.
    if (display_size != 100)
        qputenv(scale_variable, QByteArray::number(display_size / 100.0));
    app.emplace(argc, argv);
    if (display_size == 100)
        return display_size_in_force();
    // Screens can be measured only once an application exists, hence the trial start. Without a
    // screen the size is given up as well.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr
        && display_size_fits(display_size, design, area_at_100(*screen, display_size)))
        return display_size;
    // The screen is too small for the chosen size: the program starts as designed.
    app.reset();
    // The old application must be gone before the new one is made, as Qt allows one at a time, and
    // the variable must be cleared between the two.
    qunsetenv(scale_variable);
    app.emplace(argc, argv);
    return 100;
}

DisplaySizeMenu::DisplaySizeMenu(
    AppContext context, QMenu& menu, QAction* before, QWidget& frame, QSize design, QObject* parent)
    : QObject(parent)
    , ctx_(context)
    , frame_(frame)
    , design_(design)
{
    menu_ = new QMenu(u"Taille d'affichage"_s, &menu);
    menu_->setObjectName(u"taille_affichage"_s);
    menu_->menuAction()->setObjectName(u"taille_affichage"_s);
    menu.insertMenu(before, menu_);
    group_ = new QActionGroup(menu_);
    group_->setExclusive(true);
    for (const int size : display_sizes) {
        QAction* item = menu_->addAction(QString::number(size) + u"\u00a0%"_s);
        item->setObjectName(u"taille_"_s + QString::number(size));
        item->setCheckable(true);
        group_->addAction(item);
        connect(item, &QAction::triggered, this, [this, size]() { choose(size); });
    }
    check(read_station_settings(ctx_.state.station_dir).display_size);
    // Measured at each choice, not once here, because the frame may have moved to another screen.
    // Without any screen the area is an invalid QSize.
    screen_area_ = [this]() {
        const QScreen* screen = frame_.screen();
        if (screen == nullptr)
            screen = QGuiApplication::primaryScreen();
        return screen == nullptr ? QSize() : area_at_100(*screen, display_size_in_force());
    };
}

void DisplaySizeMenu::check(int size)
{
    // setChecked does not emit triggered, so setting the marks from code never leads back into
    // choose.
    for (QAction* item : group_->actions())
        item->setChecked(item->objectName() == u"taille_"_s + QString::number(size));
}

void DisplaySizeMenu::choose(int size)
{
    // Compared with the stored size, not the one in force: after choosing 150 in a session running
    // at 100, choosing 100 again is a real change and is written.
    const StationSettings stored = read_station_settings(ctx_.state.station_dir);
    if (size == stored.display_size) {
        check(size);
        return;
    }
    Prompter& prompter = ctx_.services.prompter;
    if (!display_size_fits(size, design_, screen_area_())) {
        // Qt has already checked the clicked item, so each failure must put the mark back on the
        // stored size.
        check(stored.display_size);
        prompter.inform(u"L'écran de ce poste est trop petit pour une taille d'affichage de "_s
                + QString::number(size) + u"\u00a0%."_s,
            Icon::Exclamation, u"Taille d'affichage"_s);
        return;
    }
    QString error;
    if (!write_station_settings(ctx_.state.station_dir, StationSettings {size}, &error)) {
        check(stored.display_size);
        prompter.inform(u"La taille d'affichage n'a pas pu être enregistrée : "_s + error,
            Icon::Exclamation, u"Taille d'affichage"_s);
        return;
    }
    check(size);
    prompter.inform(u"La taille d'affichage de "_s + QString::number(size)
            + u"\u00a0% sera appliquée au prochain démarrage de Dorvel."_s,
        Icon::Information, u"Taille d'affichage"_s);
}

} // namespace dorvel
