#include "shell/password.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::TempProgramDir;

constexpr std::int32_t default_code = 15806;

TEST(PasswordCode, SumsWindows1252CodesWeightedByPosition)
{
    struct Case {
        const char* name;
        QString text;
        std::int32_t code;
    };
    const Case cases[] = {
        {"ab", u"ab"_s, 2051},
        {"ba, the same letters in the other order", u"ba"_s, 2044},
        {"maitre", u"maitre"_s, 15806},
        {"empty", QString(), 0},
        {"é is 233 in Windows-1252", u"é"_s, 7 * 233},
        {"€ is 128 in Windows-1252, not its Unicode value", u"x€"_s, 7 * (120 + 2 * 128)},
        {"a character the code page cannot hold counts as ?", u"āa"_s, 7 * (63 + 2 * 97)},
        {"a character beyond 16 bits takes one position", u"😀a"_s, 7 * (63 + 2 * 97)},
        {"letter case matters", u"Ab"_s, 7 * (65 + 2 * 98)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(password_code_of(c.text), c.code);
    }
}

TEST(PasswordCode, WrapsAroundIn32Bits)
{
    // 7 x 255 x (1 + ... + 2000) = 3 571 785 000, which is 2^32 - 723 182 296.
    EXPECT_EQ(password_code_of(QString(2000, u'ÿ')), -723182296);
}

TEST(PasswordFile, ReadsAPositiveCodeOrGivesTheDefault)
{
    struct Case {
        QByteArray bytes;
        std::int32_t expected;
    };
    const Case cases[] = {
        {" 2051 \r\n", 2051},
        {"2051", 2051},
        {"  2051  ,  7\r\n", 2051},
        {" 2147483647 \r\n", 2147483647},
        {"-5", default_code},
        {" 0 \r\n", default_code},
        {"abc", default_code},
        {"12abc", default_code},
        {" 2147483648 ", default_code},
        {"", default_code},
        {"\r\n 2051 \r\n", default_code},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.bytes.toStdString() + "\"");
        TempProgramDir dir;
        dir.write(u"pw.dat"_s, c.bytes);
        EXPECT_EQ(read_password_code(dir.path(), default_code), c.expected);
        EXPECT_EQ(dir.read(u"pw.dat"_s), c.bytes) << "reading never rewrites";
    }
}

TEST(PasswordFile, MissingOrUnreadableGivesTheDefaultAndCreatesNothing)
{
    TempProgramDir missing;
    EXPECT_EQ(read_password_code(missing.path(), 4242), 4242);
    EXPECT_FALSE(missing.exists(u"pw.dat"_s));

    TempProgramDir folder;
    QDir(folder.path()).mkdir(u"pw.dat"_s);
    EXPECT_EQ(read_password_code(folder.path(), 4242), 4242);
}

TEST(PasswordFile, ANewCodeIsWrittenAndReadBackAndTheOldPasswordNoLongerMatches)
{
    TempProgramDir dir;
    dir.write(u"PW.DAT"_s, " 15806 \r\n");
    const std::int32_t code = password_code_of(u"tilleul"_s);

    QString error;
    ASSERT_TRUE(write_password_code(dir.path(), code, &error)) << error.toStdString();
    EXPECT_EQ(dir.read(u"PW.DAT"_s), " " + QByteArray::number(code) + " \r\n");
    EXPECT_FALSE(dir.exists(u"pw.dat"_s)) << "the existing file is replaced, not doubled";

    const std::int32_t stored = read_password_code(dir.path(), default_code);
    EXPECT_EQ(stored, code);
    EXPECT_NE(password_code_of(u"maitre"_s), stored);
}

TEST(PasswordFile, RefusesACodeThatCouldNotBeReadBack)
{
    for (const std::int32_t code : {0, -723182296}) {
        SCOPED_TRACE(code);
        TempProgramDir dir;
        dir.write(u"pw.dat"_s, " 2051 \r\n");
        QString error;
        EXPECT_FALSE(write_password_code(dir.path(), code, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(dir.read(u"pw.dat"_s), " 2051 \r\n");
    }
}

} // namespace
} // namespace dorvel
