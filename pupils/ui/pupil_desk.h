#pragma once
// The current pupil as the main window sees it: the program state bound to the pupil
// rules, the commands that save and let the pupil go (the pupil list, quitting, closing
// the frame), and the pupil menu that follows who is chosen.

#include "core/app_context.h"
#include "core/ui/main_window_host.h"
#include "pupils/pupil_choice.h"

#include <QObject>
#include <QString>

#include <functional>

class QLabel;

namespace dorvel {

// The rules' view of the program state.
PupilSession pupil_session(ProgramState& state);
// The rules' texts, from the interface texts.
PupilTexts pupil_texts(const InterfaceStrings& strings);

// The teacher password windows, which belong to the shell.
struct PasswordWindows {
    std::function<bool()> teacher_password_ok; // asks and checks the teacher password
    std::function<QString(const QString& caption)> typed_text; // the prompt under a caption
};

enum class PupilListWindow { eleves, changer_eleve };

class PupilDesk : public QObject {
    Q_OBJECT

public:
    PupilDesk(AppContext context, MainWindowHost& host, PasswordWindows passwords,
        QObject* parent = nullptr);
    ~PupilDesk() override;

    // When results_dirty is set, asks whether to save and saves. False when the save could
    // not be made (no name given, the group file busy): the results are still in memory,
    // and the command that asked must not go on.
    bool save_if_dirty();
    // Lets the current pupil's flag go.
    void release_flag();

    // The pupil list (menu "Liste des élèves", or the quick chooser of the strip): saves,
    // lets the pupil go, shows the list modally, then sets the main window's timers as the
    // chosen pupil requires. False when the list did not open.
    bool open_list(PupilListWindow which);

    // Makes a name of the list the current pupil; the pupil menu follows.
    ChooseOutcome choose(const QString& name);
    // The group's names, read again (pupil_count follows).
    QStringList group_names();

    // Closing the frame asks first to save; a save that cannot be made keeps the frame
    // open, with the results.
    void guard_closing(QWidget* frame);

    AppContext& context() { return ctx_; }
    MainWindowHost& host() { return host_; }
    const PupilTexts& texts() const { return texts_; }
    PupilPrompts prompts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_pupil_in_menus();
    void show_writing_note(bool shown);

    AppContext ctx_;
    MainWindowHost& host_;
    PasswordWindows passwords_;
    PupilTexts texts_;
    QLabel* writing_note_ = nullptr;
};

} // namespace dorvel
