#pragma once
// Wph_incompl: the incomplete-sentence window. One sentence with a word hidden, and under it
// the candidates in two columns; the pupil clicks (or reaches with Tab and presses) the
// missing word. "Suivante" after a right answer; "Fin" folds the score. The rules are in
// incomplete_sentence.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/incomplete_sentence/incomplete_sentence.h"

#include <QList>
#include <QStringList>

#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace dorvel {

class Wph_incompl : public ExerciseFrame {
    Q_OBJECT

public:
    Wph_incompl(AppContext& context, MainWindowHost& host);
    ~Wph_incompl() override;

    const std::optional<IncompleteSentence>& sentence() const { return current_; }
    int tries() const { return tries_; }
    int sentences_shown() const { return sentences_shown_; }
    int distractors() const { return distractors_; }
    bool stop_pending() const { return stop_pending_; }

    // A click on candidate i.
    void answer(int i);
    // "Suivante".
    void next_sentence();

protected:
    void fold_results() override;
    bool enables_advice_timer() const override { return tries_ > 0; }

private:
    void place_controls() override;
    void prepare();

    QStringList sentences_;
    qsizetype sentence_no_ = 0;
    std::optional<IncompleteSentence> current_;
    bool answered_ = false;
    int tries_ = 0;
    int sentences_shown_ = 0;
    int wrong_here_ = 0;
    int distractors_ = incomplete_sentence_distractors;
    bool stop_pending_ = false;

    QLabel* question_ = nullptr;
    QList<QPushButton*> candidates_; // rep(0..7)
    QPushButton* suivante_ = nullptr;
    QPushButton* fin_ = nullptr;
    QLabel* tries_caption_ = nullptr;
    QLabel* tries_label_ = nullptr;
    QLabel* shown_caption_ = nullptr;
    QLabel* shown_label_ = nullptr;
    QLabel* just_ = nullptr;
    QLabel* faux_ = nullptr;
    QTimer* stop_timer_ = nullptr; // Minuterie1
};

QWidget* open_incomplete_sentence(AppContext& context, MainWindowHost& host);
ExerciseDescriptor incomplete_sentence_exercise();

} // namespace dorvel
