#pragma once
// qcm: the quiz. The series of the text (<text>.qcm) opens at once, else the pupil picks one
// in the list of the program directory's series; then one question at a time in random
// order with its four answers shuffled, a wrong one coming back, until each has been
// answered right once or "Fin". The owl keeps the pupil company: it waits, cheers or is sad,
// with its hand and its speech bubble. The rules are in games/quiz/quiz.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "formats/quiz_file.h"
#include "games/quiz/quiz.h"

#include <QLabel>
#include <QList>
#include <QString>

#include <optional>

class QListWidget;
class QPushButton;
class QTimer;

namespace dorvel {

// A label the pupil clicks (the question, an answer): by the mouse, or Enter and Space once
// it has the focus.
class ClickLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class qcm final : public ExerciseFrame {
    Q_OBJECT

public:
    qcm(AppContext& context, MainWindowHost& host);
    ~qcm() override;

    // Loads program_dir + name; true when the series could be asked.
    bool load_series(const QString& name);
    // A click on answer label i (0..3), on the question or a "next" button.
    void answer(int i);
    void next_question();
    // The animation timers' timeouts, which tests call to play them.
    void animate_choosing();
    void animate_waiting();
    void animate_wrong();

    bool loaded() const { return order_.has_value(); }
    const QString& quiz_file() const { return quiz_file_; }
    const QList<QuizQuestion>& questions() const { return questions_; }
    int current_question() const { return order_ ? order_->current() : 0; }
    int left() const { return order_ ? order_->left() : 0; }
    int right_count() const { return right_count_; }
    int try_count() const { return try_count_; }
    bool answered() const { return answered_; }
    ClickLabel* answer_label(int i) const { return answers_.value(i); }

protected:
    void fold_results() override;
    bool enables_advice_timer() const override { return quiz_has_result(try_count_); }
    void clear_drawing() override;
    void print_clicked() override;

private:
    void place_controls() override;
    void fill_file_list();
    void ask();
    void show_pose(QLabel* shown);

    std::optional<QuizOrder> order_;
    QList<QuizQuestion> questions_;
    QString quiz_file_;
    bool answered_ = false;
    int right_count_ = 0;
    int try_count_ = 1;

    ClickLabel* question_ = nullptr;
    QList<ClickLabel*> answers_;
    QListWidget* files_ = nullptr;
    QLabel* bubble_ = nullptr;
    QLabel* choose_ = nullptr;   // série
    QLabel* click_ = nullptr;    // répondre
    QLabel* yes_ = nullptr;      // oui
    QLabel* no_ = nullptr;       // non
    QList<QLabel*> owl_;         // Dessin1 .. Dessin5
    QLabel* hand_ = nullptr;     // hand
    QLabel* hand_bis_ = nullptr; // handbis
    QLabel* pointing_ = nullptr; // mainh
    QPushButton* suite_ = nullptr;
    QPushButton* next_ = nullptr; // Suivante
    QPushButton* fin_ = nullptr;
    QLabel* number_caption_ = nullptr;
    QLabel* number_ = nullptr;
    QLabel* count_caption_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* right_caption_ = nullptr;
    QLabel* right_ = nullptr;
    QLabel* tries_caption_ = nullptr;
    QLabel* tries_ = nullptr;
    QTimer* timers_[3] = {};
};

QWidget* open_quiz(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 14.
ExerciseDescriptor quiz_exercise();

} // namespace dorvel
