#pragma once
// newclosure: the cloze window. The text is shown for reading; at "Commencer" it is drawn
// again with 5 or 10 words covered by answer boxes, and the pupil types each missing word
// in turn ("Mot suivant", Enter or Tab). The rules are in exercises/cloze/cloze.h; this
// window turns keys and clicks into their calls and draws what they say.

#include "core/ui/exercise_registry.h"
#include "exercises/cloze/cloze.h"
#include "exercises/frame/ui/exercise_frame.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace dorvel {

// The drawn text of the started exercise, in the window's scrolling area; the answer
// boxes are its children.
class ClozeCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ClozeCanvas(QWidget* parent = nullptr);
    void set_drawing(const QFont& font, QList<DrawnText> texts, double points_to_pixels);
    void clear_drawing();
    // The line the reading ruler lights (an index of the drawing), -1 for none.
    int lit_line() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFont font_;
    QList<DrawnText> texts_;
    double scale_ = 1;
    int pointer_y_ = -1;
};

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
    QLabel* box(int index) const { return boxes_.value(index); }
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
    int box_width(int index) const;
    void take_keys_back();

    std::unique_ptr<ClozeRun> run_;
    BoxedText layout_;
    double scale_ = 4.0 / 3.0;
    std::int32_t run_seconds_ = 0; // the clock's reading when the last box closed
    std::int32_t speed_sample_ = 0;

    QPlainTextEdit* texte1_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    ClozeCanvas* canvas_ = nullptr;
    QPushButton* commencer_ = nullptr;
    QPushButton* commande2_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* score_caption_ = nullptr;
    QList<QLabel*> boxes_;
};

// Opens the cloze as a child of the frame's MDI area; the registry's opener of exercise 1.
QWidget* open_cloze(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 1: its number and open_cloze; the cloze starts on any text.
ExerciseDescriptor cloze_exercise();

} // namespace dorvel
