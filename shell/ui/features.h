#pragma once
// Where the windows of the subsystems are attached to the main window: each capability
// (text document, launcher, pupil lists, tutor...) connects its menu items and the main
// window's requests here, so the main window itself stays the same as they arrive.

#include "core/app_context.h"
#include "core/ui/exercise_registry.h"

#include <QObject>
#include <QPointer>

class QMdiSubWindow;

namespace dorvel {

class Feuille1;
class HelpWindow;
class MDI1;
class PupilDesk;

// Owns the attached capabilities; lives as a child of the main window.
class Features : public QObject {
    Q_OBJECT

public:
    Features(AppContext context, Feuille1& main_window, MDI1& frame);

    // The exercise windows by number; each exercise registers its opener here.
    ExerciseRegistry& registry() { return registry_; }

    // The current group has changed (the group windows call this when they close): its
    // averages and pupil count are computed again.
    void group_changed();

    // Saving and letting go of the current pupil, for the commands that change group.
    PupilDesk& pupils() { return *pupils_; }

private:
    // The windows around the exercises: the group's instructions, the tutor's verdict and
    // advice, the exercises' instruction windows and the help.
    void attach_tutor();
    void connect_exercise_window(QMdiSubWindow* sub_window);
    void show_exercise_verdict();
    void show_exercise_help(const QString& window_name);
    void attach_launcher();
    // The exercises and games, from the list of each subsystem.
    void attach_exercises();
    // The pupil's results window ("Résultats", Ctrl+R); its rows start exercises.
    void attach_results();
    // Typing, opening, saving and printing the text, the library, the edition menu, the
    // information and dictionary windows.
    void attach_text_document();
    // Choosing and saving the pupil (the pupil list, the strip's pupil icon, quitting,
    // closing the frame), the teacher password and its change.
    void attach_pupils();
    // The teacher's desk: the preferences, the group windows, the progression chart, the
    // group's results and their export.
    void attach_teacher_desk();
    // The station's display size in the "?" menu, after "Info-bulles".
    void attach_display_size();
    void attach_reading_display();
    // Reading aloud: "Lire à voix haute" in the Texte menu, the "Voix" window in the "?"
    // menu, and the station's voice from voix.dat.
    void attach_read_aloud();

    AppContext ctx_;
    Feuille1& main_window_;
    MDI1& frame_;
    ExerciseRegistry registry_;
    QPointer<HelpWindow> help_;   // the help window while it is open
    PupilDesk* pupils_ = nullptr; // the current pupil's commands
};

} // namespace dorvel
