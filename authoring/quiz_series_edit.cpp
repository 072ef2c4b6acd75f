/*
 * Keeps a quiz series as a fixed array of questions plus the boxes on screen, and moves between
 * browsing and editing. Typing goes into the boxes; validate or browse checks them, turns control
 * characters into spaces and copies them into the array, while cancel reloads them from it.
 * Questions past the count must stay empty, because whole arrays are compared to tell whether work
 * has changed. The functions outside the class check texts, settle file names and print the sheet.
 */
#include "authoring/quiz_series_edit.h"

#include "platform/cp1252.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

QuizStep check_quiz_texts(const QuizSeriesEdit::Texts& texts)
{
    // Two passes, so a blank text anywhere is reported before a character the code page cannot
    // hold, even one in an earlier text.
    for (const QString& text : texts)
        if (text.trimmed().isEmpty())
            return {QuizRefusal::incomplete};
    for (const QString& text : texts)
        if (const auto bad = cp1252::first_unencodable(text))
            return {QuizRefusal::character, *bad};
    return {};
}

QString quiz_stored_text(QStringView typed)
{
    QString text = typed.toString();
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return text;
}

QString quiz_save_name(const QString& chosen)
{
    // A name shorter than four characters is compared whole. "serie.QCM" stays as it is,
    // "serie.txt" becomes "serie.txt.qcm".
    if (chosen.right(4).compare(u".qcm"_s, Qt::CaseInsensitive) == 0)
        return chosen;
    return chosen + u".qcm"_s;
}

bool quiz_text_is_binary(QStringView text)
{
    // Line ends are control characters too, so this expects texts already split into lines.
    return std::any_of(text.begin(), text.end(),
        [](QChar c) { return c != u'\t' && c.category() == QChar::Other_Control; });
}

void print_quiz_sheet(
    CharPrinter& printer, const QString& heading, const QList<QuizQuestion>& questions)
{
    printer.set_font_size(12);
    printer.set_bold(false);
    printer.move_to(0, 0);
    printer.print_line(heading);
    printer.print_line(QString(std::max(1, printer.page_width()), u'_'));
    for (qsizetype q = 0; q < questions.size(); ++q) {
        // A question takes an empty line and its five texts, six rows, and the test asks for
        // seven. On a page of 60 rows, one starting at row 53 stays and one at row 54 goes to a
        // new page.
        if (printer.row() + 2 + quiz_lines_per_question > printer.page_height())
            printer.new_page();
        printer.print_line();
        printer.set_bold(true);
        printer.print_line(QString(QString::number(q + 1) + u' ' + questions.at(q).question()));
        printer.set_bold(false);
        // Text 0 is the question, printed above in bold; the answers start at 1.
        for (std::size_t t = 1; t < quiz_lines_per_question; ++t)
            printer.print_line(questions.at(q).texts[t]);
    }
}

bool QuizSeriesEdit::same_work(const QuizSeriesEdit& other) const
{
    // What is typed and not yet validated: the boxes of an edit that differ from the question.
    auto typed = [](const QuizSeriesEdit& e) {
        // An edit opened but left equal to the stored question counts as nothing typed.
        const bool changed = e.editing_ && e.boxes_ != e.stored_texts(e.current_question_);
        return changed ? std::optional<Texts>(e.boxes_) : std::nullopt;
    };
    return texts_ == other.texts_ && question_count_ == other.question_count_
        && new_question_pending_ == other.new_question_pending_ && typed(*this) == typed(other);
}

QList<QuizQuestion> QuizSeriesEdit::stored() const
{
    QList<QuizQuestion> questions;
    for (int q = 0; q < question_count_; ++q)
        questions.append(QuizQuestion {texts_[std::size_t(q)]});
    return questions;
}

const QuizSeriesEdit::Texts& QuizSeriesEdit::stored_texts(int question) const
{
    // The result is a reference, so an out-of-range number needs an empty value that outlives the
    // call.
    static const Texts none {};
    if (question < 1 || question > quiz_max_questions)
        return none;
    return texts_[std::size_t(question - 1)];
}

void QuizSeriesEdit::show_question(int question)
{
    // Any number outside the series, 0 included, leaves no question shown and empty boxes.
    if (question < 1 || question > question_count_) {
        current_question_ = 0;
        boxes_ = {};
        return;
    }
    current_question_ = question;
    boxes_ = texts_[std::size_t(question - 1)];
}

bool QuizSeriesEdit::begin_edit()
{
    if (editing_ || !series_started_ || current_question_ < 1)
        return false;
    editing_ = true;
    return true;
}

void QuizSeriesEdit::set_box(int box, const QString& text)
{
    if (box < 0 || box >= quiz_lines_per_question)
        return;
    // When editing cannot start, with no series or no question shown, the text is dropped.
    if (!editing_ && !begin_edit())
        return;
    boxes_[std::size_t(box)] = text;
}

void QuizSeriesEdit::leave_edit()
{
    editing_ = false;
}

QuizStep QuizSeriesEdit::browse(QuizMove move)
{
    // An open edit must be validated or cancelled before moving.
    if (editing_ || question_count_ < 1)
        return {};
    // load takes questions unchecked, so a shown question that fails here cannot be left with the
    // arrows.
    const QuizStep check = check_quiz_texts(boxes_);
    if (!check.ok())
        return check;
    for (QString& text : boxes_)
        text = quiz_stored_text(text);
    texts_[std::size_t(current_question_ - 1)] = boxes_;
    int to = current_question_;
    switch (move) {
    case QuizMove::first:
        to = 1;
        break;
    case QuizMove::previous:
        // The arrows wrap: previous on question 1 goes to the last, next on the last goes to 1.
        to = current_question_ > 1 ? current_question_ - 1 : question_count_;
        break;
    case QuizMove::next:
        to = current_question_ < question_count_ ? current_question_ + 1 : 1;
        break;
    case QuizMove::last:
        to = question_count_;
        break;
    }
    show_question(to);
    return {};
}

QuizStep QuizSeriesEdit::validate()
{
    if (!editing_ || current_question_ < 1)
        return {};
    const QuizStep check = check_quiz_texts(boxes_);
    if (!check.ok())
        return check;
    for (QString& text : boxes_)
        text = quiz_stored_text(text);
    texts_[std::size_t(current_question_ - 1)] = boxes_;
    // From here the added question belongs to the series, and a later cancel no longer removes it.
    new_question_pending_ = false;
    leave_edit();
    return {};
}

void QuizSeriesEdit::cancel()
{
    if (!editing_)
        return;
    leave_edit();
    // Dropping an added question shows the last remaining one, not the one shown before the
    // addition. If it was the only one, the count and the current number both return to 0.
    if (new_question_pending_) {
        new_question_pending_ = false;
        texts_[std::size_t(question_count_ - 1)] = {};
        --question_count_;
        current_question_ = question_count_;
    }
    show_question(current_question_);
}

QuizStep QuizSeriesEdit::new_question()
{
    if (editing_ || !series_started_)
        return {};
    if (question_count_ >= quiz_max_questions)
        return {QuizRefusal::too_many};
    new_question_pending_ = true;
    ++question_count_;
    texts_[std::size_t(question_count_ - 1)] = {};
    current_question_ = question_count_;
    boxes_ = {};
    editing_ = true;
    return {};
}

void QuizSeriesEdit::remove_question()
{
    if (editing_ || question_count_ < 1)
        return;
    if (current_question_ >= question_count_) {
        // Emptying the freed slot matters because same_work and == compare the slots past the
        // count too.
        texts_[std::size_t(question_count_ - 1)] = {};
        current_question_ = std::max(1, current_question_ - 1);
    } else {
        // Removing 2 of 5 moves questions 3 to 5 down to 2 to 4, empties slot 5 and shows the
        // former 3 as question 2.
        std::move(texts_.begin() + current_question_, texts_.begin() + question_count_,
            texts_.begin() + current_question_ - 1);
        texts_[std::size_t(question_count_ - 1)] = {};
    }
    // The only question is emptied rather than removed, so the count stays at 1.
    question_count_ = std::max(1, question_count_ - 1);
    show_question(current_question_);
}

void QuizSeriesEdit::create()
{
    *this = QuizSeriesEdit();
    series_started_ = true;
    question_count_ = 1;
    current_question_ = 1;
    // new_question_pending_ stays false, so cancelling this edit keeps the empty first question.
    editing_ = true;
}

void QuizSeriesEdit::load(const QList<QuizQuestion>& questions)
{
    *this = QuizSeriesEdit();
    series_started_ = true;
    // Questions past the maximum are not taken in.
    question_count_ = int(std::min<qsizetype>(questions.size(), quiz_max_questions));
    for (int q = 0; q < question_count_; ++q)
        texts_[std::size_t(q)] = questions.at(q).texts;
    show_question(question_count_ > 0 ? 1 : 0);
}

std::optional<std::pair<int, QuizStep>> QuizSeriesEdit::first_fault() const
{
    // Looks at stored texts only; what is typed in an open edit is not checked.
    for (int q = 1; q <= question_count_; ++q) {
        const QuizStep check = check_quiz_texts(texts_[std::size_t(q - 1)]);
        if (!check.ok())
            return std::pair {q, check};
    }
    return std::nullopt;
}

} // namespace dorvel::authoring
