#pragma once
// Wvitesse: the speed-reading window. The whole text is shown with one of its words under
// it; the pupil clicks where the word stands, ten times, against a clock that runs from
// the opening. The rules are in exercises/speed_reading/speed_reading.h; this window
// turns clicks and ticks into their calls and shows what they say.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/speed_reading/speed_reading.h"

#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace dorvel {

class Wvitesse : public ExerciseFrame {
    Q_OBJECT

public:
    static constexpr int band_height = 56;

    // The load: captions, the text, the first word asked, the clock started. Keys stay
    // locked for the window's whole life: nothing is typed in this exercise.
    Wvitesse(AppContext& context, MainWindowHost& host);
    ~Wvitesse() override;

    // A left click at a place of the text as its box shows it.
    void click_at(qsizetype shown_offset);

    const SpeedReadingRun& run() const { return *run_; }
    QPlainTextEdit* text_box() const { return texte1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void fold_results() override;
    bool tutor_verdict_due() override;
    void prepare_tutor_verdict() override;
    void fold_after_verdict() override;
    bool enables_advice_timer() const override { return false; }
    void clock_ticked(std::int32_t elapsed_seconds) override;

private:
    void place_controls() override;
    void show_question();
    void fit_question();
    // Decided once, when the end begins: the elapsed time and whether it is recorded.
    void decide_result();

    std::unique_ptr<SpeedReadingRun> run_;
    bool timed_out_ = false;
    std::optional<std::int32_t> end_seconds_;
    bool recorded_ = false;

    QPlainTextEdit* texte1_ = nullptr;
    QLabel* quest_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QLabel* etiquette1_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* etiquette3_ = nullptr;
    QLabel* selection_ = nullptr;
};

// Opens speed reading as a child of the frame's MDI area; the registry's opener of
// exercise 8. A text without a word of at least 5 characters is refused with a message
// before any window opens.
QWidget* open_speed_reading(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 8: its number, open_speed_reading and its start check.
ExerciseDescriptor speed_reading_exercise();

} // namespace dorvel
