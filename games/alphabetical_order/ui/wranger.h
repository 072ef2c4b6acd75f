#pragma once
// Wranger: the alphabetical-order window. Twelve words of the text stand in a column on the
// left, their slots in a column on the right; the pupil drags each word to the slot of its
// rank. A word can also be taken by a click (or the space bar on it) and put by a click (or
// the space bar) on a slot, so the game plays from the keyboard with Tab. The rules are in
// alphabetical_order.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/ui/exercise_frame.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
class QPushButton;

namespace dorvel {

class Wranger : public ExerciseFrame {
    Q_OBJECT

public:
    Wranger(AppContext& context, MainWindowHost& host);
    ~Wranger() override;

    // Word label `word` (0..11) dropped on slot `slot` (0..11).
    void drop(int word, int slot);
    // The word label taken by a click or the space bar, waiting for its slot; -1: none.
    int taken() const { return taken_; }

    const QList<std::optional<QString>>& labels() const { return labels_; }
    const QStringList& order() const { return order_; }
    int placed_count() const { return placed_count_; }
    int penalties() const { return penalties_; }
    const QString& wrong_word() const { return wrong_word_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fold_results() override;
    bool enables_advice_timer() const override { return result_due(); }

private:
    void place_controls() override;
    // A result is made unless the time ran out or nothing was placed nor missed.
    bool result_due() const;
    void take(int word);
    void slot_clicked(int slot);
    int slot_at(QPoint window_point) const;
    void light_slot(int slot);
    void paint_words(const QString& dropped);
    void end_drag(QPoint window_point);

    QList<std::optional<QString>> labels_;
    QStringList order_;
    int placed_count_ = 0;
    int penalties_ = 0;
    QString wrong_word_;
    int taken_ = -1;

    // The drag in progress: the word, where the press was, whether it has moved enough.
    int drag_word_ = -1;
    QPoint press_point_;
    QPoint grab_offset_;
    bool dragging_ = false;
    int lit_slot_ = -1;

    QList<QPushButton*> words_; // Etiquette1(0..11)
    QList<QPushButton*> slots_; // rang(0..11)
    QLabel* tile_ = nullptr;    // the word under the pointer while it is dragged
    QLabel* just_ = nullptr;
    QLabel* faux_ = nullptr;
    QLabel* temps_ = nullptr;
    QLabel* penalty_caption_ = nullptr;
    QLabel* penalty_label_ = nullptr;
    QPushButton* fin_ = nullptr;
};

QWidget* open_alphabetical_order(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 11; the game starts on any text.
ExerciseDescriptor alphabetical_order_exercise();

} // namespace dorvel
