#pragma once
// The quiz editor Feuille1 ("Quizz"): the teacher types a series of 5 to 50 questions, each
// with its right answer and three wrong ones, browses them one at a time, and opens, saves
// and prints the series (.qcm, formats/quiz_file.h). The series and its steps are
// QuizSeriesEdit (authoring/quiz_series_edit.h); every edit (typing, validating, cancelling,
// adding, deleting) goes on the undo stack as the series before and after. Saving checks
// every question, and the work stays in the window when a save does not happen.

#include "authoring/quiz_series_edit.h"
#include "authoring/ui/authoring_editor.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace dorvel::authoring {

class Feuille1 : public AuthoringEditor {
    Q_OBJECT
public:
    explicit Feuille1(AuthoringContext context, QWidget* parent = nullptr);

    const QuizSeriesEdit& series() const { return series_; }
    // The file opened or saved last; empty for a series never written.
    const QString& quiz_path() const { return quiz_path_; }
    // Puts the series and the boxes as they were before or after an edit.
    void apply(const QuizSeriesEdit& state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool may_close() override;

private:
    void build_controls();
    void refresh();
    // The window takes the series after a step; an edit of the work goes on the undo stack
    // (typing in one box merges into one edit while nothing else comes between).
    void change(const QuizSeriesEdit& after, const QString& what, int merge_id = -1);
    void begin_edit();
    void browse(QuizMove move);
    void validate();
    void cancel();
    void new_question();
    void remove_question();
    void create();
    void open_series();
    // "Sauver la série": true when the series was checked and written.
    bool save();
    void print();
    void help();
    // Says why a step did nothing; question: the one at fault, named when not 0.
    void refuse(const QuizStep& step, int question = 0);
    // Work that a close or a new series would lose.
    bool unsaved_work() const;
    // The question before the work is left; false when Yes was said and nothing was saved.
    bool offer_to_save();

    QuizSeriesEdit series_;
    QString quiz_path_;
    QLabel* etiq_q_ = nullptr;
    QLabel* etiq_nq_ = nullptr;
    std::array<QLineEdit*, quiz_lines_per_question> boxes_ {};
    std::array<QToolButton*, 4> arrows_ {}; // first, previous, next, last
    QPushButton* nouvelle_ = nullptr;
    QPushButton* effacer_ = nullptr;
    QToolButton* valider_ = nullptr;
    QToolButton* annuler_ = nullptr;
    QPushButton* ouvrir_ = nullptr;
    QPushButton* creer_ = nullptr;
    QPushButton* sauver_ = nullptr;
    QPushButton* imprimer_ = nullptr;
    QPushButton* fin_ = nullptr;
};

} // namespace dorvel::authoring
