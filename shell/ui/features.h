#pragma once
// Where the windows of the subsystems are attached to the main window: each capability
// (text document, launcher, pupil lists, tutor...) connects its menu items and the main
// window's requests here, so the main window itself stays the same as they arrive.

#include "shell/common/app_context.h"

#include <QObject>

namespace dorvel {

class Feuille1;
class MDI1;

// Owns the attached capabilities; lives as a child of the main window.
class Features : public QObject {
    Q_OBJECT

public:
    Features(AppContext context, Feuille1& main_window, MDI1& frame);

    // The current group has changed (the group windows call this when they close): its
    // averages and pupil count are computed again.
    void group_changed();

private:
    void attach_instructions_stand_in();
    // The pupil's results window ("Résultats", Ctrl+R); its rows start exercises.
    void attach_results();
    // Typing, opening, saving and printing the text, the library, the edition menu, the
    // information and dictionary windows.
    void attach_text_document();

    AppContext ctx_;
    Feuille1& main_window_;
    MDI1& frame_;
};

} // namespace dorvel
