#pragma once
// newoutils: the tool-words window. The pupil chooses a kind of word in "ListeModif1"; at
// "Commencer" the text is drawn with every token of that kind covered by an answer box (at
// most 40), and the pupil types them in turn ("Mot suivant" or Enter). The rules are in
// exercises/tool_words/tool_words.h.

#include "core/ui/exercise_registry.h"
#include "exercises/frame/box_layout.h"
#include "exercises/frame/exercise_rules.h"
#include "exercises/frame/ui/exercise_frame.h"
#include "exercises/tool_words/tool_words.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace dorvel {

class AnswerBoxes;

class newoutils : public ExerciseFrame {
    Q_OBJECT

public:
    static constexpr int band_height = 78;

    newoutils(AppContext& context, MainWindowHost& host);
    ~newoutils() override;

    // A choice of ListeModif1: its list in force; a teacher's list that cannot be read is
    // said and the choice goes back to the articles and pronouns.
    void choose(int index);
    // "Commencer": the boxes placed and the clock started, or the message of a text with
    // no token of the chosen kind (the window stays before the start).
    void start();
    // "Mot suivant", Enter: the current box's answer.
    void next_word();

    const QString& word_list() const { return list_; }
    const QList<qsizetype>& covered() const { return covered_; }
    int current_slot() const { return current_slot_; }
    bool complete() const { return !covered_.isEmpty() && current_slot_ >= covered_.size(); }
    QLabel* box(int index) const;
    const BoxedText& layout() const { return layout_; }

protected:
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
    QString choice_text() const;
    QString list_file_text(int n);
    void type_accent(const QString& letter);
    void show_current_box();
    void refresh_box(int index);
    void finish_run();

    QString list_;
    QList<qsizetype> covered_;
    QStringList typed_;
    int current_slot_ = 0;
    BoxedText layout_;
    std::int32_t run_seconds_ = 0;
    std::int32_t speed_sample_ = 0;

    QPlainTextEdit* texte1_ = nullptr;
    QComboBox* liste_ = nullptr;
    std::unique_ptr<AnswerBoxes> boxes_;
    QPushButton* commencer_ = nullptr;
    QPushButton* commande2_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* score_caption_ = nullptr;
};

// Opens the tool words as a child of the frame's MDI area; the opener of exercise 3.
QWidget* open_tool_words(AppContext& context, MainWindowHost& host);
// The descriptor of exercise 3; the tool words start on any text (a text without a token of
// the chosen kind is said at "Commencer").
ExerciseDescriptor tool_words_exercise();

} // namespace dorvel
