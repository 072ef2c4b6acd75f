#include "shell/ui/features.h"

#include "pupils/ui/resultats.h"
#include "shell/startup.h"
#include "shell/ui/feuille1.h"
#include "shell/ui/mdi1.h"
#include "text/ui/text_menus.h"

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
    attach_results();
    attach_text_document();
}

void Features::attach_text_document()
{
    new TextMenus(ctx_, main_window_, this);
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

void Features::attach_results()
{
    QAction* resul = main_window_.menu_action(u"resul"_s);
    if (resul == nullptr)
        return;
    connect(resul, &QAction::triggered, this, [this]() {
        // A row's exercise starts as from the strip, through the launcher.
        show_results(ctx_, main_window_,
            [this](int exercise) { Q_EMIT main_window_.exercise_launch_requested(exercise); });
    });
}

void Features::group_changed()
{
    update_group_averages(ctx_.state);
}

} // namespace dorvel
