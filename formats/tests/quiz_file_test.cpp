// The quiz series reader on byte-exact files: how many questions a file gives (a partial
// last one dropped, reading stopped before a 51st), the bounds on lines and bytes, bad bytes,
// and the series name of a text.

#include "formats/quiz_file.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// n lines "Ln" (1-based), each ended by CR LF.
QByteArray lines(int n)
{
    QByteArray out;
    for (int k = 1; k <= n; ++k)
        out += "L" + QByteArray::number(k) + "\r\n";
    return out;
}

// GoogleTest builds a new fixture object for each test, so the files of one test are not seen by
// another.
class QuizFile : public ::testing::Test {
protected:
    test::TempProgramDir dir;
};

TEST_F(QuizFile, QuestionsCountedFromTheLinesOfTheFile)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qsizetype questions;
        bool usable;
        bool cut;
    };
    // 27 lines are 5 × 5 + 2: the two left over are dropped because five questions came before.
    // With 7 lines only one did, so the partial second is kept. 250 lines end just as the fiftieth
    // question fills, which is no cut, while 260 lines leave some unread. Empty lines count as
    // texts, so five of them make one question.
    const Case cases[] = {
        {"27 lines: 5 questions, the partial sixth dropped", lines(27), 5, true, false},
        {"25 lines: 5 questions", lines(25), 5, true, false},
        {"24 lines: refused", lines(24), 4, false, false},
        {"7 lines: the partial second stays", lines(7), 2, false, false},
        {"52 questions: 50", lines(52 * 5), 50, true, true},
        {"250 lines: 50", lines(250), 50, true, false},
        {"empty", QByteArray(), 0, false, false},
        {"no final line break", lines(24) + "L25", 5, true, false},
        {"lone LF and lone CR", QByteArray("a\nb\rc\r\nd\ne\n").repeated(5), 5, true, false},
        {"five empty lines", QByteArray("\r\n\r\n\r\n\r\n\r\n"), 1, false, false},
    };
    for (const Case& c : cases) {
        const QString path = dir.file(u"serie.qcm"_s);
        dir.write(u"serie.qcm"_s, c.bytes);
        const std::optional<QuizSeries> read = read_quiz_file(path);
        // Ends the whole test at the first unreadable row, since the checks below use the value.
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(read->questions.size(), c.questions) << c.name;
        EXPECT_EQ(read->usable(), c.usable) << c.name;
        EXPECT_EQ(read->cut(), c.cut) << c.name;
    }
}

TEST_F(QuizFile, TextsAreTheLinesWholeInTheirOrder)
{
    const QByteArray bytes = "Qui est mont\xe9, dit-il?\r\n\"le chat\"\r\nle chien\r\n"
                             "la souris\r\nLucie\r\n";
    // Five copies reach the minimum of a usable series, and looking at the last one shows that the
    // lines haven't slipped out of step.
    const QuizSeries s = read_quiz_series(bytes.repeated(5));
    ASSERT_EQ(s.questions.size(), 5);
    EXPECT_EQ(s.questions.at(4).question(), u"Qui est monté, dit-il?"_s);
    EXPECT_EQ(s.questions.at(4).right_answer(), u"\"le chat\""_s);
    EXPECT_EQ(s.questions.at(4).texts[4], u"Lucie"_s);
    EXPECT_EQ(write_quiz_series(s.questions), bytes.repeated(5)) << "written back byte for byte";
}

TEST_F(QuizFile, HugeLongAndBinaryFilesAreCutNeverReadUnbounded)
{
    // The long line is the first of 25, so getting five questions proves that its remaining 9700
    // characters were skipped and not read as further lines.
    QuizSeries s = read_quiz_series(QByteArray(QByteArray(10000, 'x') + "\r\n" + lines(24)));
    EXPECT_TRUE(s.length_cut);
    EXPECT_EQ(s.questions.at(0).question().size(), 300);
    EXPECT_EQ(s.questions.size(), 5);
    EXPECT_EQ(quiz_cut_note(s),
        u"Série lue en partie, laissé de côté: la fin des lignes de plus de 300 caractères."_s);

    dir.write(u"grand.qcm"_s, QByteArray(4 * 1024 * 1024, 'a'));
    s = *read_quiz_file(dir.file(u"grand.qcm"_s));
    EXPECT_TRUE(s.bytes_cut);
    // With no line end in the file, the part read is one line, which gives a single padded
    // question.
    EXPECT_LE(s.questions.size(), 1);

    QByteArray binary;
    for (int b = 0; b < 256; ++b)
        binary += static_cast<char>(b);
    // Each copy holds one LF and one CR, not side by side, so 20 copies make 41 lines: eight
    // questions and one line dropped. The longest line is 252 characters, under the 300 allowed,
    // and the 5120 bytes are far below the bound, hence no cut.
    s = read_quiz_series(binary.repeated(20));
    EXPECT_FALSE(s.cut());
    EXPECT_LE(s.questions.size(), quiz_max_questions);
    EXPECT_TRUE(quiz_cut_note(s).isEmpty());

    EXPECT_FALSE(read_quiz_file(dir.file(u"absent.qcm"_s)).has_value());
    // The path of the folder itself: a folder gives no series, just as a missing file does.
    EXPECT_FALSE(read_quiz_file(dir.path()).has_value());
}

TEST(QuizSeriesName, TheLastFourCharactersBecomeQcm)
{
    EXPECT_EQ(quiz_series_name(u"conte.txt"_s), u"conte.qcm"_s);
    // Five characters is the shortest name accepted; ".txt", with four, has no base left.
    EXPECT_EQ(quiz_series_name(u"a.txt"_s), u"a.qcm"_s);
    EXPECT_FALSE(quiz_series_name(u".txt"_s).has_value());
    EXPECT_FALSE(quiz_series_name(u"x"_s).has_value());
    EXPECT_FALSE(quiz_series_name(u"../a.txt"_s).has_value());
}

} // namespace
} // namespace dorvel
