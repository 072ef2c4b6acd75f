#pragma once
// Wintrus: the odd-one-out window. Three columns of ten words, each holding one word of
// another theme; the pupil clicks the intruder of each column, then asks for the next
// screen. The rules are in odd_one_out.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "games/odd_one_out/odd_one_out.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dorvel {

class Wintrus : public ExerciseFrame {
    Q_OBJECT

public:
    Wintrus(AppContext& context, MainWindowHost& host);
    ~Wintrus() override;

    // A click on cell g (0..9) of column c (0..2).
    void answer(int c, int g);
    // "facile" or "difficile" chosen, by a click or by the program: one new screen.
    void select_level(OddLevel level);
    // "Suivante".
    void next_screen();

    const OddScreen& screen() const { return screen_; }
    const QStringList& lists() const { return lists_; }
    OddLevel level() const { return level_; }
    int right_count() const { return right_count_; }
    int try_count() const { return try_count_; }
    int screens_shown() const { return screens_shown_; }
    int screens_built() const { return screens_built_; }
    int columns_answered() const { return columns_answered_; }

protected:
    void fold_results() override;
    bool tutor_verdict_due() override;
    void prepare_tutor_verdict() override;
    void fold_after_verdict() override;
    bool enables_advice_timer() const override { return result_due(); }
    void print_clicked() override;

private:
    void place_controls() override;
    bool result_due() const;
    std::int32_t seconds_for_speed() const;
    void build_screen();
    void reset_cells();
    void show_counts();
    void read_external_list();

    QStringList lists_;
    OddLevel level_ = OddLevel::easy;
    int external_lists_ = 0;
    QString list_label_;
    OddScreen screen_;
    int columns_answered_ = 0;
    int right_count_ = 0;
    int try_count_ = 0;
    int screens_shown_ = 1;
    int screens_built_ = 0;

    std::array<QList<QPushButton*>, odd_one_out_columns> cells_; // liste1..liste3, 0..9
    QGroupBox* niveau_ = nullptr;
    QRadioButton* option3_ = nullptr; // facile
    QRadioButton* option2_ = nullptr; // difficile
    QPushButton* suivant_ = nullptr;
    QPushButton* fin_ = nullptr;
    QLabel* score_caption_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* tries_caption_ = nullptr;
    QLabel* tries_ = nullptr;
    QLabel* temps_ = nullptr;
};

QWidget* open_odd_one_out(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 10; the game starts on any text.
ExerciseDescriptor odd_one_out_exercise();

} // namespace dorvel
