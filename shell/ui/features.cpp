#include "shell/ui/features.h"

#include "shell/ui/feuille1.h"
#include "shell/ui/mdi1.h"

#include <QAction>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

Features::Features(AppContext context, Feuille1& main_window, MDI1& frame)
    : QObject(&main_window)
    , ctx_(context)
    , main_window_(main_window)
    , frame_(frame)
{
    attach_instructions_stand_in();
}

void Features::attach_instructions_stand_in()
{
    // Until the group's instructions window exists, its first tick does what the window
    // does when it opens: the timer stops and the Texte menu comes back, so the tick
    // acts once.
    connect(&main_window_, &Feuille1::instructions_window_requested, this, [this]() {
        main_window_.instructions_timer()->stop();
        if (QAction* file = main_window_.menu_action(u"file"_s))
            file->setEnabled(true);
    });
}

} // namespace dorvel
