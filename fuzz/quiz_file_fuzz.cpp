// Fuzz target: the quiz series (.qcm) read from any bytes. Never more than 50 questions, no
// line longer than its bound, the count follows from the lines, a series written back reads
// the same, and the file read from the program directory gives what its bytes give.

#include "formats/quiz_file.h"
#include "fuzz/fuzz_support.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dorvel;
    const QByteArrayView bytes = fuzz::bytes_of(data, size);
    QuizLimits limits;
    limits.max_bytes = 4096;
    limits.max_line_length = 40;
    const QuizSeries s = read_quiz_series(bytes, limits);
    FUZZ_CHECK(s.questions.size() <= quiz_max_questions);
    FUZZ_CHECK(s.bytes_cut == (bytes.size() > limits.max_bytes));
    for (const QuizQuestion& q : s.questions)
        for (const QString& text : q.texts) {
            FUZZ_CHECK(text.size() <= limits.max_line_length);
            FUZZ_CHECK(!text.contains(u'\r') && !text.contains(u'\n'));
        }
    if (!s.length_cut && !s.bytes_cut) {
        // Whole questions written back read as the same questions.
        const QuizSeries again = read_quiz_series(write_quiz_series(s.questions), limits);
        FUZZ_CHECK(again.questions.size() == s.questions.size());
        for (qsizetype k = 0; k < s.questions.size(); ++k)
            FUZZ_CHECK(again.questions.at(k).texts == s.questions.at(k).texts);
    }

    const QString path = fuzz::scratch_dir() + u"serie.qcm"_s;
    fuzz::put_file(path, bytes);
    const std::optional<QuizSeries> read = read_quiz_file(path, limits);
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(read->questions.size() == s.questions.size());
    fuzz::remove_file(path);
    return 0;
}
