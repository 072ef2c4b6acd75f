#pragma once
// Wph_melangee: the mixed-sentence window. The words of one sentence stand at the top in
// French order; the pupil drags each into its slot below, where the marks already stand.
// "Suivante" brings the next sentence once this one is complete; "Fin" folds the score.
// The rules are in mixed_sentence.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/mixed_sentence/mixed_sentence.h"

#include <QList>
#include <QStringList>

#include <optional>

class QLabel;
class QPushButton;

namespace dorvel {

class DragPieces;

class Wph_melangee : public ExerciseFrame {
    Q_OBJECT

public:
    Wph_melangee(AppContext& context, MainWindowHost& host);
    ~Wph_melangee() override;

    // Whether a sentence was found at load; the window closes at once otherwise.
    bool suits() const { return current_.has_value(); }
    const std::optional<MixedSentence>& sentence() const { return current_; }
    int drops() const { return drops_; }
    int placed() const { return placed_; }
    int running_score() const { return running_score_; }

    // A drop of word label `label` on slot `slot` (what the mouse and the keyboard do).
    void drop_word(int label, int slot);
    // "Suivante".
    void next_sentence();

    DragPieces& pieces() { return *pieces_; }

protected:
    void fold_results() override;
    bool enables_advice_timer() const override { return result_due(); }

private:
    void place_controls() override;
    bool prepare();
    void clear_sentence();
    void lay_out_slots();
    bool result_due() const;
    void show_sign(bool right);

    QStringList sentences_;
    qsizetype sentence_no_ = 0;
    std::optional<MixedSentence> current_;
    int drops_ = 0;
    int placed_ = 0;
    int running_score_ = mixed_sentence_no_score;
    int slots_top_ = 192;

    DragPieces* pieces_ = nullptr;
    QLabel* area_ = nullptr; // Etiquette2
    QList<QLabel*> labels_;  // Etiquette1(0..31)
    QList<QLabel*> slots_;   // triee(0..31)
    QPushButton* suivante_ = nullptr;
    QPushButton* fin_ = nullptr;
    QLabel* drops_caption_ = nullptr;
    QLabel* drops_label_ = nullptr;
    QLabel* to_place_caption_ = nullptr;
    QLabel* to_place_label_ = nullptr;
    QLabel* just_ = nullptr;
    QLabel* faux_ = nullptr;
};

// Null when no sentence of the text suits (the message has been shown).
QWidget* open_mixed_sentence(AppContext& context, MainWindowHost& host);
ExerciseDescriptor mixed_sentence_exercise();

} // namespace dorvel
