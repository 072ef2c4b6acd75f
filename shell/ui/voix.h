#pragma once
// "Voix" ("?" menu): the station's voice and speed for reading aloud, tried with
// "Essayer", and whether the cards of the flash words and the memory games have a speaker
// button ("OK" is Command1, "Annuler" Command2). The voice and the speed are anyone's to choose
// (they belong to the computer); the cards' switch is the teacher's, so changing it asks the
// teacher password. "OK" writes voix.dat in the station's folder; "Annuler" and Escape leave
// everything as it was.

#include "core/app_context.h"
#include "shell/voice_settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace dorvel {

class VoiceWindow : public QDialog {
    Q_OBJECT

public:
    // The teacher password prompt is asked through ask_password (motpasse in the program).
    VoiceWindow(AppContext context, Speaker& speaker, std::function<bool()> ask_password,
        QWidget* parent = nullptr);

    // What the controls hold now.
    VoiceSettings chosen() const;

private:
    void build_controls();
    void update_availability();
    void try_voice();
    void on_ok();
    void apply(const VoiceSettings& settings);

    AppContext ctx_;
    Speaker& speaker_;
    std::function<bool()> ask_password_;
    VoiceSettings saved_;
    QLabel* etat_ = nullptr;
    QComboBox* voix_ = nullptr;
    QSlider* vitesse_ = nullptr;
    QPushButton* essayer_ = nullptr;
    QCheckBox* cartes_ = nullptr;
};

// Gives the settings of voix.dat to the speaker and the program state, at start.
void apply_voice_settings(ProgramState& state, Speaker& speaker, const VoiceSettings& settings);

} // namespace dorvel
