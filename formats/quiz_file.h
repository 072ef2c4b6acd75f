#pragma once
// The quiz series (.qcm), written by the teacher's quiz editor and read by the quiz.
//
// Windows-1252 text, lines ending in CR LF (a lone LF or a lone CR ends a line too; the last
// line may have none), no header, no separator: five lines per question, one question after
// the other:
//   Qui est monté sur le toit?\r\n      text 1: the question
//   le chat\r\n                         text 2: the right answer
//   le chien\r\n                        texts 3 to 5: three wrong answers
//   la souris\r\n
//   Lucie\r\n
// Each line is read whole (commas and quotes are part of it; any byte is one character, NUL
// included). A series holds 5 to 50 questions. Reading stops before a 51st question; a
// question cut short by the end of the file is dropped when two or more came before it
// (with fewer it stays, padded with empty texts: such a series is refused anyway).
// What the reader takes is bounded: at most max_bytes of the file and max_line_length
// characters a line; what lies past a bound is left out and the result says so.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace dorvel {

inline constexpr qsizetype quiz_min_questions = 5;
inline constexpr qsizetype quiz_max_questions = 50;
inline constexpr qsizetype quiz_lines_per_question = 5;

struct QuizLimits {
    // Fifty questions of five lines at the longest line and its CR LF fit well within.
    std::int64_t max_bytes = 128 * 1024;
    qsizetype max_line_length = 300;
};

// Texts 1..5 at [0..4]: the question, the right answer, three wrong answers.
struct QuizQuestion {
    std::array<QString, quiz_lines_per_question> texts;
    const QString& question() const { return texts[0]; }
    const QString& right_answer() const { return texts[1]; }
};

struct QuizSeries {
    QList<QuizQuestion> questions;
    bool bytes_cut = false;     // the file was longer than max_bytes: its end was not read
    bool questions_cut = false; // more than 50 questions: the later ones are left out
    bool length_cut = false;    // a line longer than max_line_length was shortened
    bool cut() const { return bytes_cut || questions_cut || length_cut; }
    // 5 questions or more: the quiz can ask them.
    bool usable() const { return questions.size() >= quiz_min_questions; }
};

// The questions of these bytes, as laid out above.
QuizSeries read_quiz_series(QByteArrayView bytes, const QuizLimits& limits = {});
// The series of the file at path; none when it is missing, a folder, or cannot be read.
// Only max_bytes + 1 bytes are ever read.
std::optional<QuizSeries> read_quiz_file(const QString& path, const QuizLimits& limits = {});
// The bytes of a series as the editor writes it: five lines a question, each ended by CR LF;
// a character the code page cannot hold becomes "?".
QByteArray write_quiz_series(const QList<QuizQuestion>& questions);

// The series of a text: its name with the last four characters (the extension and its dot)
// replaced by ".qcm" ("conte.txt" gives "conte.qcm"); none when the name is too short to
// have both a base and an extension, or would not be a plain file name.
std::optional<QString> quiz_series_name(const QString& text_name);

// "Série lue en partie: ..." saying what was left out; empty when nothing was cut.
QString quiz_cut_note(const QuizSeries& read, const QuizLimits& limits = {});

} // namespace dorvel
