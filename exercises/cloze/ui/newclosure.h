#pragma once
// newclosure: the cloze window. The text is shown for reading; at "Commencer" it is drawn
// again with 5 or 10 words covered by answer boxes, and the pupil types each missing word
// in turn ("Mot suivant", Enter or Tab). The rules are in exercises/cloze/cloze.h; this
// window turns keys and clicks into their calls and draws what they say.

#include "core/ui/exercise_registry.h"
#include "exercises/cloze/cloze.h"
#include "exercises/frame/ui/exercise_frame.h"

#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace dorvel {

class AnswerBoxes;

class newclosure : public ExerciseFrame {
    Q_OBJECT

public:
    static constexpr int band_height = 78;
    // While the text is read, before "Commencer".
    static constexpr int reading_band_height = 44;

    // The load: captions, the tutor's check mark from the pupil's cloze average, the text
    // for reading, the score and clock labels.
    newclosure(AppContext& context, MainWindowHost& host);
    ~newclosure() override;

    // "Commencer": the boxes placed, the clock started, box 0 yellow.
    void start();
    // "Mot suivant", Enter, Tab: the current box's answer.
    void next_word();

    const ClozeRun* run() const { return run_.get(); }
    QLabel* box(int index) const;
    // The drawn text, in the window's pixels; empty before the start.
    const BoxedText& layout() const { return layout_; }
    QPoint canvas_origin() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void fold_results() override;
    bool tutor_verdict_due() override;
    void prepare_tutor_verdict() override;
    void fold_after_verdict() override;
    bool enables_advice_timer() const override { return false; }
    void clear_drawing() override;
    void print_clicked() override;

private:
    void place_controls() override;
    bool tutor_on();
    void type_key(QKeyEvent* event);
    void type_accent(const QString& letter);
    void offer_hint(ClozeRun::Next hint);
    void close_box(int index);
    void finish_run();
    void show_current_box();
    void refresh_box(int index);

    std::unique_ptr<ClozeRun> run_;
    BoxedText layout_;
    std::int32_t run_seconds_ = 0; // the clock's reading when the last box closed
    std::int32_t speed_sample_ = 0;

    QPlainTextEdit* texte1_ = nullptr;
    std::unique_ptr<AnswerBoxes> boxes_;
    QPushButton* commencer_ = nullptr;
    QPushButton* commande2_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* score_caption_ = nullptr;
};

// Opens the cloze as a child of the frame's MDI area; the registry's opener of exercise 1.
QWidget* open_cloze(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 1: its number and open_cloze; the cloze starts on any text.
ExerciseDescriptor cloze_exercise();

} // namespace dorvel
