#pragma once
// The rules of the quiz (exercise 14): the questions still to answer right as a string of
// the question alphabet, the draw of the next one, the shuffle of its four answers, the
// score and the printed series. The window (ui/qcm.h) turns clicks into these calls; the
// series file is formats/quiz_file.h.

#include "formats/quiz_file.h"
#include "platform/char_printer.h"
#include "platform/random.h"
#include "pupils/pupil_record.h"

#include <QList>
#include <QString>

#include <array>

namespace dorvel {

// What the quiz says of a file that holds fewer than 5 questions.
QString quiz_refusal(const QString& quiz_file);

// Question k (1..50) is the character of code 64 + k: "A" for 1 ... "r" for 50.
QString quiz_questions_left(int question_count);
int quiz_question_of(QChar c);

// The questions still to answer right, and the one shown.
class QuizOrder {
public:
    explicit QuizOrder(int question_count);

    // Draws the next question from those left with one draw r: position Int(left x r + 1).
    // Returns its number (1..N); 0 when none is left.
    int draw(double r);
    // The question shown was answered right: it leaves the draw.
    void answered_right();
    int left() const { return static_cast<int>(left_.size()); }
    int current() const { return current_; }
    bool done() const { return left_.isEmpty(); }

private:
    QString left_;
    int position_ = 0; // 1-based in left_, 0 before the first draw
    int current_ = 0;
};

// The text numbers (2..5) the four answer labels show: from "2345", position Int(1 + r x k)
// for k = 4, 3, 2, 1, the digit taken out each time.
std::array<int, 4> quiz_shuffle(Random& random);

// Int(right / tries x 10), within 0..10; a quiz left on its first question (tries 1) has no
// result.
bool quiz_has_result(int tries);
int quiz_score(int right, int tries);
void fold_quiz_result(PupilRecord& pupil, int score);

// The series as a sheet: "Quiz:  <file>", a rule, then each question in bold after an empty
// line with its number, and its four answers in a fresh order, each after "  O  ".
void print_quiz_series(CharPrinter& printer, const QString& title, const QString& quiz_file,
    const QList<QuizQuestion>& questions, Random& random);

} // namespace dorvel
