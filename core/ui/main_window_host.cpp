/*
 * Finds three menu switches by item name through menu_action, which the implementing window
 * supplies, and reads or sets their checked state.
 */
#include "core/ui/main_window_host.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

bool checked(const QAction* item)
{
    return item != nullptr && item->isChecked();
}

} // namespace

QAction* MainWindowHost::tutor_switch()
{
    return menu_action(u"tuteur"_s);
}

QAction* MainWindowHost::print_exercises_switch()
{
    return menu_action(u"imp_exo"_s);
}

QAction* MainWindowHost::tooltips_switch()
{
    return menu_action(u"bulleaide"_s);
}

bool MainWindowHost::tutor_on()
{
    return checked(tutor_switch());
}

// Does nothing without the item. A real change makes QAction emit toggled, so whatever is
// connected to it runs.
void MainWindowHost::set_tutor_on(bool on)
{
    if (QAction* item = tutor_switch())
        item->setChecked(on);
}

bool MainWindowHost::print_exercises_on()
{
    return checked(print_exercises_switch());
}

bool MainWindowHost::tooltips_on()
{
    return checked(tooltips_switch());
}

} // namespace dorvel
