#pragma once
// texte_melange: the mixed-text window. Five fragments of the text stand in a mixed order,
// one per bar, with an empty green bar under them; the pupil drags a fragment onto the
// empty bar (which leaves its own bar empty) until the order is right, then "Correction".
// "Suivantes" brings the next five; "Fin" always folds. The rules are in mixed_text.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/mixed_text/mixed_text.h"

#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;

namespace dorvel {

class DragPieces;

class texte_melange : public ExerciseFrame {
    Q_OBJECT

public:
    static constexpr int bar_count = 6; // five fragments and the empty bar

    texte_melange(AppContext& context, MainWindowHost& host);
    ~texte_melange() override;

    const QStringList& fragments() const { return fragments_; }
    int group_first() const { return group_first_; }
    int group_size() const { return group_size_; }
    int failed_corrections() const { return failed_; }
    // The captions of the six bars.
    QStringList bar_texts() const;

    // A drop of bar `from` on bar `to` (what the mouse and the keyboard do).
    void move_bar(int from, int to);
    // "Correction".
    void correct();
    // "Suivantes".
    void next_group();

    DragPieces& pieces() { return *pieces_; }

protected:
    void fold_results() override;
    bool tutor_verdict_due() override;
    void prepare_tutor_verdict() override;
    void fold_after_verdict() override;
    void print_clicked() override;

private:
    void place_controls() override;
    void lay_out_group(int n);
    void relayout_bars();
    void paint_bar(int i, const QColor& text);
    bool timed_out();
    std::int32_t group_seconds();

    QStringList fragments_;
    int group_first_ = 0;
    int group_size_ = 0;
    int fragments_left_ = 0;
    int failed_ = 0;
    bool group_right_ = false;

    DragPieces* pieces_ = nullptr;
    QList<QLabel*> bars_; // Etiquette1(0..5)
    QPushButton* correction_ = nullptr;
    QPushButton* encore_ = nullptr;
    QPushButton* fin_ = nullptr;
    QLabel* failed_caption_ = nullptr;
    QLabel* failed_label_ = nullptr;
    QLabel* dessin1_ = nullptr;
    QLabel* dessin2_ = nullptr;
};

QWidget* open_mixed_text(AppContext& context, MainWindowHost& host);
ExerciseDescriptor mixed_text_exercise();

} // namespace dorvel
