#pragma once
// The quiz editor's series in memory and the steps of its window, on plain values: up to 50
// questions of five texts, the question shown, the five boxes as typed, and the two states
// of the window (browsing, editing). The window (ui/feuille1.h) turns clicks into these
// steps, shows what they leave and keeps each edit on its undo stack as the whole value
// before and after.
//
// Question numbers count from 1; current_question is 0 only while the series is empty.
// Outside the editing state the boxes always hold the stored texts of the question shown:
// "Annuler" puts them back, so a cancelled edit never reaches the series.

#include "formats/quiz_file.h"
#include "platform/char_printer.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace dorvel::authoring {

enum class QuizMove { first, previous, next, last };

// Why a step did nothing.
enum class QuizRefusal {
    none,
    incomplete, // a text is empty or blank: "cette fiche n'est pas correcte!"
    character,  // a character Windows-1252 cannot hold
    too_many,   // a 51st question: "Maxi 50 questions!"
};

struct QuizStep {
    QuizRefusal refusal = QuizRefusal::none;
    char32_t character = 0; // the character refused
    bool ok() const { return refusal == QuizRefusal::none; }
};

// What one question's five texts lack to be stored: a text empty or blank, then a character
// the code page cannot hold.
QuizStep check_quiz_texts(const std::array<QString, quiz_lines_per_question>& texts);

// A box's text as it is stored: each control character (a line end or tab pasted in) becomes
// a space, so one text stays one line of the file.
QString quiz_stored_text(QStringView typed);

// The name "Sauver la série" writes: a name whose last four characters are not ".qcm", in any
// letter case, gets ".qcm" added.
QString quiz_save_name(const QString& chosen);

// Whether a text read from a file holds a control character other than a tab (a binary file,
// not a series of questions).
bool quiz_text_is_binary(QStringView text);

// "Imprimer la série" on a page in characters, from its top left in 12 points: the heading,
// a rule of "_" as wide as the page, then for each question an empty line, in bold its
// number, a space and its text, and its four answers one a line as written. A question
// starts a new page when it would not fit on the rest of this one. The document is not
// ended.
void print_quiz_sheet(
    CharPrinter& printer, const QString& heading, const QList<QuizQuestion>& questions);

class QuizSeriesEdit {
public:
    using Texts = std::array<QString, quiz_lines_per_question>;

    int question_count() const { return question_count_; }
    int current_question() const { return current_question_; }
    bool new_question_pending() const { return new_question_pending_; }
    bool editing() const { return editing_; }
    // A series was created or opened: the boxes take clicks and keys.
    bool series_started() const { return series_started_; }
    const Texts& boxes() const { return boxes_; }
    // Questions 1..question_count as stored.
    QList<QuizQuestion> stored() const;
    const Texts& stored_texts(int question) const;

    // A click (or a key) in a box: the editing state, once a question is shown.
    bool begin_edit();
    // A box's text as typed (box 0..4); enters the editing state first.
    void set_box(int box, const QString& text);

    // The arrows: the shown question is checked and stored, then the move is made.
    QuizStep browse(QuizMove move);
    // The validate button: the boxes become the question shown.
    QuizStep validate();
    // The cancel button: a question being added goes; the boxes show what is stored.
    void cancel();
    // "Nouvelle": one more question, empty, being edited; nothing at 50 questions.
    QuizStep new_question();
    // "Effacer" once the teacher said Yes: nothing while the series is empty.
    void remove_question();
    // "Créer une série": one empty question, being edited.
    void create();
    // "Ouvrir une série": the questions read (at most 50), the first one shown.
    void load(const QList<QuizQuestion>& questions);
    // The first stored question that could not be written, with why; none when all can.
    std::optional<std::pair<int, QuizStep>> first_fault() const;
    // Shows a stored question (1..question_count) in the boxes.
    void show_question(int question);

    // The same questions, question being added and typed texts not yet validated: what the
    // teacher would lose. Showing another question or leaving an unchanged edit is no work.
    bool same_work(const QuizSeriesEdit& other) const;

    friend bool operator==(const QuizSeriesEdit&, const QuizSeriesEdit&) = default;

private:
    void leave_edit();

    std::array<Texts, quiz_max_questions> texts_ {};
    int question_count_ = 0;
    int current_question_ = 0;
    bool new_question_pending_ = false;
    bool editing_ = false;
    bool series_started_ = false;
    Texts boxes_ {};
};

} // namespace dorvel::authoring
