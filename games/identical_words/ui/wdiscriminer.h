#pragma once
// Wdiscriminer: the identical-words window. Six lines, each a model word in a yellow box and
// the six look-alike words of a series; the pupil clicks (or reaches with Tab and the space
// bar) the word identical to the model. A complete screen brings the next one, at once or
// by "Suivant". The rules are in identical_words.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "games/identical_words/identical_words.h"

#include <QList>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dorvel {

class Wdiscriminer : public ExerciseFrame {
    Q_OBJECT

public:
    Wdiscriminer(AppContext& context, MainWindowHost& host);
    ~Wdiscriminer() override;

    // A click on cell j (0..5) of line k (0..5).
    void answer(int k, int j);
    // A level chosen, by a click or by the program: one new screen.
    void select_level(int level);
    // "Suivant", a level change, the automatic next screen.
    void new_screen();

    const SeriesTable& table() const { return table_; }
    int level() const { return level_; }
    const std::array<int, identical_lines>& screen_series() const { return series_; }
    const std::array<QString, identical_lines>& models() const { return models_; }
    int screens_built() const { return screens_built_; }
    int screens_done() const { return screens_done_; }
    int lines_answered() const { return lines_answered_; }
    int error_count() const { return error_count_; }

protected:
    void clock_ticked(std::int32_t elapsed_seconds) override;
    void fold_results() override;
    bool tutor_verdict_due() override;
    void prepare_tutor_verdict() override;
    void fold_after_verdict() override;
    bool enables_advice_timer() const override { return result_due(); }

private:
    void place_controls() override;
    void place_lines();
    bool result_due() const;
    void build_screen();
    void screen_complete(std::int32_t elapsed_seconds);

    SeriesTable table_;
    int level_ = 1;
    std::array<int, identical_lines> series_ {};
    std::array<QString, identical_lines> models_;
    std::int32_t carried_seconds_ = 0;
    int screens_built_ = 0;
    int screens_done_ = 0;
    int lines_answered_ = 0;
    int error_count_ = 0;
    int last_screen_lines_ = 0;
    bool complete_handled_ = false;
    std::int32_t speed_sample_ = 0;
    int font_size_ = 12;

    std::array<QLabel*, identical_lines> models_labels_ {};  // ql1 .. ql6
    std::array<QList<QPushButton*>, identical_lines> cells_; // ligne1 .. ligne6
    QGroupBox* cadre_ = nullptr;
    std::array<QRadioButton*, 3> options_ {};
    QPushButton* suivant_ = nullptr;
    QPushButton* fin_ = nullptr;
    QLabel* score_caption_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* temps_ = nullptr;
};

QWidget* open_identical_words(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 9, with its start check.
ExerciseDescriptor identical_words_exercise();

} // namespace dorvel
