#pragma once
// Wespaces: the sentence-without-spaces window. One sentence stands without its spaces and
// commas in a box where the pupil puts the spaces back (a click, or the space bar, the
// arrows and Backspace); "Correction" shows the pupil's words black or red and the true
// sentence in green, and folds the sentence; "Suivante" brings the next. The rules are in
// sentence_without_spaces.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/sentence_without_spaces/sentence_without_spaces.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;

namespace dorvel {

class SpacedBox;

class Wespaces : public ExerciseFrame {
    Q_OBJECT

public:
    Wespaces(AppContext& context, MainWindowHost& host);
    ~Wespaces() override;

    // The sentence shown, empty when none suits.
    const QString& sentence() const { return sentence_; }
    int corrections() const { return corrections_; }

    // "Correction", or Enter in the box; nothing while no sentence is shown or once it is
    // corrected.
    void correct();
    // "Suivante".
    void next_sentence();

protected:
    void fold_results() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place_controls() override;
    bool choose(const QString& failure);
    void show_results(bool shown);

    QStringList sentences_;
    qsizetype sentence_no_ = 0;
    QString sentence_;
    int corrections_ = 0;

    SpacedBox* texte1_ = nullptr;
    QTextEdit* image1_ = nullptr;
    QPushButton* correction_ = nullptr;
    QPushButton* suivante_ = nullptr;
    QPushButton* fin_ = nullptr;
    QLabel* found_caption_ = nullptr; // Etiquette2
    QLabel* found_ = nullptr;         // affscore
    QLabel* of_caption_ = nullptr;    // Etiquette3
    QLabel* total_ = nullptr;         // totscore
    QTimer* focus_timer_ = nullptr;   // Minuterie1
};

QWidget* open_sentence_without_spaces(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 7; it starts on any text and says so when no sentence suits.
ExerciseDescriptor sentence_without_spaces_exercise();

} // namespace dorvel
