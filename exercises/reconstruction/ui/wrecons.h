#pragma once
// Wrecons: the reconstruction window, alone or for two pupils. The text is shown for a
// reading time counted down in "chrono"; then its longer words are masked and the pupil
// types words in "reponse", each found word written back at all its places. The rules are
// in exercises/reconstruction/reconstruction.h; this window turns keys and clicks into
// their calls and shows what they say.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/reconstruction/reconstruction.h"

#include <QStringList>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace dorvel {

class Wrecons : public ExerciseFrame {
    Q_OBJECT

public:
    static constexpr int band_height = 110;

    // The load: captions, the theme words, with two pupils the message and their names,
    // the tutor's check mark from the pupil's reconstruction average, the text for reading
    // and the reading countdown.
    Wrecons(AppContext& context, MainWindowHost& host);
    ~Wrecons() override;

    // "Commencer", or the end of the reading time: the words are masked.
    void start();
    // Enter in "reponse": the word typed is proposed.
    void submit();
    // "Joker": the first hidden word goes into "reponse".
    void use_joker();

    bool two_pupils() const { return two_pupils_; }
    double reading_seconds() const { return reading_seconds_; }
    const QStringList& theme() const { return theme_; }
    const ReconstructionRun* run() const { return run_.get(); }
    const PupilTurns* turns() const { return turns_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void fold_results() override;
    bool enables_advice_timer() const override;
    void clock_ticked(std::int32_t elapsed_seconds) override;
    void print_clicked() override;

private:
    void ask_pupil_names();
    void place_controls() override;
    bool tutor_on();
    void set_tutor(bool on);
    void show_masked_text();
    void show_verdict(bool right);
    void pass_turn(bool right);
    void show_turn();
    void offer_hint(ProposalHint hint);

    bool two_pupils_ = false;
    double reading_seconds_ = 0;
    QStringList theme_;
    std::unique_ptr<ReconstructionRun> run_;
    std::unique_ptr<PupilTurns> turns_;

    QPlainTextEdit* texte_ = nullptr;
    QLineEdit* reponse_ = nullptr;
    QLabel* quest_ = nullptr;
    QPushButton* commencer_ = nullptr;
    QPushButton* joker_ = nullptr;
    QPushButton* fin_ = nullptr;
    QLabel* tessais_ = nullptr;
    QLabel* nessais_ = nullptr;
    QLabel* etiq_score_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* label4_ = nullptr; // first pupil's name
    QLabel* label2_ = nullptr; // and score
    QLabel* label5_ = nullptr; // second pupil's name
    QLabel* label3_ = nullptr; // and score
    QLabel* chrono_ = nullptr;
    QLabel* just_ = nullptr;
    QLabel* faux_ = nullptr;
    QListWidget* listemot_ = nullptr;
};

// Opens the reconstruction as a child of the frame's MDI area; the registry's opener of
// exercise 2 (alone or for two pupils, as ProgramState::two_pupils says).
QWidget* open_reconstruction(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 2: its number, open_reconstruction and its start check.
ExerciseDescriptor reconstruction_exercise();

} // namespace dorvel
