/*
 * Turns the bytes of a quiz series into questions and back, and builds the name and the cut note
 * that go with a series. The file reader hands its bytes to the byte reader, which walks them
 * once, line by line, and fills one question at a time. What is left out is recorded in flags of
 * the result, which the note later puts into French, so the note needs the same limits as the
 * read.
 */
#include "formats/quiz_file.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QuizSeries read_quiz_series(QByteArrayView bytes, const QuizLimits& limits)
{
    QuizSeries series;
    // A negative bound becomes 0 and a huge one 1 GiB, so the cut below never gets a negative
    // length.
    const qsizetype max_bytes
        = static_cast<qsizetype>(std::clamp<std::int64_t>(limits.max_bytes, 0, 1 << 30));
    if (bytes.size() > max_bytes) {
        series.bytes_cut = true;
        bytes = bytes.first(max_bytes);
    }
    const qsizetype longest = std::max<qsizetype>(0, limits.max_line_length);
    QuizQuestion question;
    qsizetype line_in_question = 0;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        // Tested only while bytes remain: a file of exactly 250 lines leaves the loop with 50
        // questions and no cut flag.
        if (series.questions.size() == quiz_max_questions) {
            // A 51st question does not fit: reading stops before it.
            series.questions_cut = true;
            return series;
        }
        qsizetype end = i;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        QByteArrayView line = bytes.sliced(i, end - i);
        if (line.size() > longest) {
            series.length_cut = true;
            line = line.first(longest);
        }
        // The index stays within 0 to 4, since the count returns to 0 at the fifth line.
        question.texts[static_cast<std::size_t>(line_in_question)] = cp1252::decode(line);
        if (++line_in_question == quiz_lines_per_question) {
            series.questions.append(question);
            question = QuizQuestion();
            line_in_question = 0;
        }
        // Goes on from the end of the whole line, not of the shortened one, so the characters cut
        // off do not become the next text.
        i = end;
        if (i < n && bytes[i] == '\r') {
            ++i;
            if (i < n && bytes[i] == '\n')
                ++i;
        } else if (i < n && bytes[i] == '\n') {
            ++i;
        }
    }
    // A question cut short by the end of the file.
    if (line_in_question > 0 && series.questions.size() < 2)
        series.questions.append(question);
    return series;
}

std::optional<QuizSeries> read_quiz_file(const QString& path, const QuizLimits& limits)
{
    if (path.isEmpty())
        return std::nullopt;
    // Never through a link, never a FIFO or a device; one byte past the bound tells a cut.
    const std::int64_t wanted = std::max<std::int64_t>(0, limits.max_bytes) + 1;
    // With the default bound 131073 bytes are asked for; getting them all makes read_quiz_series
    // set bytes_cut.
    const files::FileRead read = files::read_file(path, wanted);
    if (read.problem != files::FileProblem::none)
        return std::nullopt;
    return read_quiz_series(read.bytes, limits);
}

QByteArray write_quiz_series(const QList<QuizQuestion>& questions)
{
    QByteArray out;
    for (const QuizQuestion& q : questions)
        for (const QString& text : q.texts)
            out += cp1252::encode(text) + "\r\n";
    return out;
}

std::optional<QString> quiz_series_name(const QString& text_name)
{
    if (text_name.size() < 5)
        return std::nullopt;
    const QString name = text_name.left(text_name.size() - 4) + u".qcm"_s;
    // The new name keeps the start of the old one, so "../a.txt" becomes "../a.qcm" and is refused
    // here.
    if (!files::is_plain_file_name(name))
        return std::nullopt;
    return name;
}

QString quiz_cut_note(const QuizSeries& read, const QuizLimits& limits)
{
    QStringList parts;
    if (read.bytes_cut)
        parts.append(u"la fin du fichier, au-delà de "_s + QString::number(limits.max_bytes / 1024)
            + u" Kio"_s);
    if (read.questions_cut)
        parts.append(u"les questions après la "_s + QString::number(quiz_max_questions) + u"e"_s);
    if (read.length_cut)
        parts.append(u"la fin des lignes de plus de "_s + QString::number(limits.max_line_length)
            + u" caractères"_s);
    if (parts.isEmpty())
        return QString();
    return u"Série lue en partie, laissé de côté: "_s + parts.join(u"; "_s) + u'.';
}

} // namespace dorvel
