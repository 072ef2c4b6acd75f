#pragma once
// glouton: the error hunt. The whole text drawn in points with up to ten of its words
// replaced by faulty versions (labels over their places); the pupil clicks them as fast as
// possible, each click counted, and with "corrections des erreurs" types the right word. The
// clock ticks every 500 ms; the hunt stops itself once no faulty word is left to click and
// ends at "Fin" or after 600 seconds. The rules are in games/error_hunt/error_hunt.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/box_layout.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "games/error_hunt/error_hunt.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLabel;
class QPushButton;
class QScrollArea;

namespace dorvel {

class TextCanvas;

class glouton : public ExerciseFrame {
    Q_OBJECT

public:
    static constexpr int band_height = 76;

    glouton(AppContext& context, MainWindowHost& host);
    ~glouton() override;

    // A click on faulty word k (0-based, among those placed).
    void click_fault(int k);
    // A click on the text anywhere else.
    void click_elsewhere();

    const ErrorPlacement& placement() const { return placement_; }
    int placed() const { return static_cast<int>(placement_.faults.size()); }
    int tries() const { return tries_; }
    int found() const { return found_; }
    bool finished() const { return finished_; }
    QLabel* fault_label(int k) const { return labels_.value(k); }
    // The faulty version shown by label k before it was clicked.
    QString faulty_word(int k) const { return faulty_.value(k); }
    const BoxedText& layout() const { return layout_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void fold_results() override;
    bool tutor_verdict_due() override;
    void prepare_tutor_verdict() override;
    void fold_after_verdict() override;
    bool enables_advice_timer() const override { return false; }
    void clear_drawing() override;

private:
    void place_controls() override;
    void lay_out_text();
    void count_try();
    QString ask_correction();

    ErrorPlacement placement_;
    BoxedText layout_;
    QStringList faulty_;
    QStringList tags_; // the right word of each label, emptied once clicked
    int tries_ = 0;
    int found_ = 0;
    bool finished_ = false;
    bool result_ = false;
    int score_ = 0;
    std::int32_t speed_sample_ = 0;

    QScrollArea* scroll_ = nullptr;
    TextCanvas* canvas_ = nullptr;
    QList<QLabel*> labels_;
    QLabel* tries_caption_ = nullptr;
    QLabel* tries_label_ = nullptr;
    QLabel* found_caption_ = nullptr;
    QLabel* found_label_ = nullptr;
    QLabel* out_of_ = nullptr;
    QLabel* kind_label_ = nullptr;
    QLabel* picture_ = nullptr;
    QPushButton* fin_ = nullptr;
};

// Opens the error hunt as a child of the frame's MDI area, started at once.
QWidget* open_error_hunt(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 16.
ExerciseDescriptor error_hunt_exercise();

} // namespace dorvel
