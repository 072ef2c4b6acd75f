/*
 * Keeps the questions still to answer right as a string of letters, draws from it, shuffles the
 * answers, and scores and prints the quiz. QuizOrder::draw remembers the position it drew and
 * answered_right takes that letter out, so a question answered wrong stays in the draw. Chance
 * comes in from the caller, as a number or a Random, so the same draws give the same quiz.
 */
#include "games/quiz/quiz.h"

#include "pupils/result_slots.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QString quiz_refusal(const QString& quiz_file)
{
    return u"Le fichier "_s + quiz_file + u" n'est pas conforme!"_s;
}

QString quiz_questions_left(int question_count)
{
    QString left;
    // A negative count gives an empty string, and a count above the limit is cut to it.
    const int n = std::clamp(question_count, 0, static_cast<int>(quiz_max_questions));
    for (int k = 1; k <= n; ++k)
        left.append(QChar(64 + k));
    return left;
}

int quiz_question_of(QChar c)
{
    return c.unicode() - 64;
}

QuizOrder::QuizOrder(int question_count)
    : left_(quiz_questions_left(question_count))
{
}

int QuizOrder::draw(double r)
{
    if (left_.isEmpty()) {
        position_ = current_ = 0;
        return 0;
    }
    const int n = left();
    // With 5 left, r = 0.5 gives floor(3.5) = 3; the clamp keeps r = 1.0 from reaching position 6.
    position_ = std::clamp(static_cast<int>(std::floor(n * r + 1)), 1, n);
    current_ = quiz_question_of(left_.at(position_ - 1));
    return current_;
}

void QuizOrder::answered_right()
{
    // After a removal the position is 0, so a second call before the next draw removes nothing.
    if (position_ < 1 || position_ > left())
        return;
    left_.remove(position_ - 1, 1);
    position_ = 0;
}

std::array<int, 4> quiz_shuffle(Random& random)
{
    QString digits = u"2345"_s;
    std::array<int, 4> order {};
    for (int g = 0; g < 4; ++g) {
        const int k = 4 - g;
        const int at = std::clamp(static_cast<int>(std::floor(1 + random.next() * k)), 1, k);
        // With every draw at 0.5, the digits come out as 4, 3, 5, 2.
        order[static_cast<std::size_t>(g)] = digits.at(at - 1).digitValue();
        digits.remove(at - 1, 1);
    }
    return order;
}

bool quiz_has_result(int tries)
{
    return tries > 1;
}

int quiz_score(int right, int tries)
{
    if (tries <= 0)
        return 0;
    const double score = std::trunc(static_cast<double>(right) / tries * 10.0);
    return std::clamp(static_cast<int>(score), 0, 10);
}

void fold_quiz_result(PupilRecord& pupil, int score)
{
    fold_slot_score(
        pupil, ResultSlot::memory_and_quiz, std::clamp(score, 0, 10), SlotRounding::truncate);
}

void print_quiz_series(CharPrinter& printer, const QString& title, const QString& quiz_file,
    const QList<QuizQuestion>& questions, Random& random)
{
    printer.set_font_size(12);
    printer.move_to(0, 0);
    printer.print_line(QString(title + u":  "_s + quiz_file));
    printer.print_line(QString(std::max(1, printer.page_width()), u'_'));
    for (qsizetype q = 0; q < questions.size(); ++q) {
        // A question takes six lines, the empty one included, so 8 rows of room keep it on one
        // page unless long texts wrap.
        if (printer.row() > printer.page_height() - 8)
            printer.new_page();
        printer.set_bold(true);
        printer.print_line();
        printer.print_line(QString(QString::number(q + 1) + u' ' + questions.at(q).question()));
        printer.set_bold(false);
        for (const int text : quiz_shuffle(random))
            printer.print_line(
                QString(u"  O  "_s + questions.at(q).texts[static_cast<std::size_t>(text - 1)]));
    }
    printer.end_document();
}

} // namespace dorvel
