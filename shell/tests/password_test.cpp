/*
 * Checks how a teacher's password becomes a 32-bit code or a salted Argon2id hash, how either is
 * stored in pw.dat, and which typed passwords are then accepted. Each file test plants bytes in a
 * fresh temporary program directory, calls a reader or writer from shell/password.h and compares
 * both the result and the bytes left on disk. A TeacherPassword holds a code or a hash, and
 * applying it to a ProgramState sets what teacher_password_accepts consults. Readers take a
 * fallback and never alter the file, while a refused write must leave the old content in place.
 */
#include "shell/password.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sodium.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::TempProgramDir;

// The code of "maitre": 7 x (109 + 2x97 + 3x105 + 4x116 + 5x114 + 6x101) = 7 x 2258 = 15806. Tests
// below rely on this link, expecting "maitre" to be accepted whenever the fallback is returned.
constexpr std::int32_t default_code = 15806;

TEST(PasswordCode, SumsWindows1252CodesWeightedByPosition)
{
    struct Case {
        const char* name;
        QString text;
        std::int32_t code;
    };
    // The code is 7 times the sum of each character's Windows-1252 value times its 1-based
    // position. "ab" gives 7 x (97 + 2x98) = 2051, while "ba" gives 7 x (98 + 2x97) = 2044.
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
    // Only the first line counts, up to a comma, with blanks trimmed. The whole field must be a
    // number from 1 to 2147483647, so "12abc", 0, negative numbers, one past the maximum and a
    // blank first line all give the default.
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
    // A fallback other than default_code shows that the reader returns its argument and not a
    // built-in constant.
    EXPECT_EQ(read_password_code(missing.path(), 4242), 4242);
    EXPECT_FALSE(missing.exists(u"pw.dat"_s));

    TempProgramDir folder;
    QDir(folder.path()).mkdir(u"pw.dat"_s);
    EXPECT_EQ(read_password_code(folder.path(), 4242), 4242);
}

TEST(PasswordFile, ANewCodeIsWrittenAndReadBackAndTheOldPasswordNoLongerMatches)
{
    TempProgramDir dir;
    // The upper-case name exercises the lookup that ignores letter case. The write must reuse this
    // entry, or the directory would hold two password files.
    dir.write(u"PW.DAT"_s, " 15806 \r\n");
    // 7 x 3045 = 21315, so the file should then hold " 21315 " and a CR LF.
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
    // 0 is the code of the empty text, and the negative value is the wrapped code of 2000 "ÿ"
    // computed above. The reader turns both into its default, so storing one would lose the
    // password; the write is refused before pw.dat changes.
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

// A hash of "tilleul" as the program writes it, made once: each one takes a noticeable time.
const QByteArray& tilleul_hash()
{
    // A failed hash becomes an empty array instead of an exception, so a test that builds its
    // cases on this value checks first that it isn't empty.
    static const QByteArray hash = hash_password(u"tilleul").value_or(QByteArray());
    return hash;
}

TEST(PasswordHash, AWrittenHashAcceptsItsPasswordOnly)
{
    TempProgramDir dir;
    dir.write(u"pw.dat"_s, " 15806 \r\n");
    QString error;
    const std::optional<QByteArray> hash = write_password_hash(dir.path(), u"tilleul", &error);
    ASSERT_TRUE(hash.has_value()) << error.toStdString();
    EXPECT_TRUE(hash->startsWith("$argon2id$v=19$m=65536,t=2,p=1$")) << hash->toStdString();
    EXPECT_EQ(dir.read(u"pw.dat"_s), *hash + "\r\n");

    // The fallback carries a non-zero code, so getting {0, hash} back shows that a stored hash
    // replaces the fallback entirely and no code survives beside it.
    const TeacherPassword stored = read_password_file(dir.path(), {default_code, {}});
    EXPECT_EQ(stored, (TeacherPassword {0, *hash}));
    struct Case {
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {"tilleul", true},
        {"Tilleul", false},
        {"tilleul ", false},
        {"maitre", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(password_accepts(stored, QString::fromUtf8(c.typed)), c.accepted);
    }
    EXPECT_EQ(read_password_code(dir.path(), default_code), default_code)
        << "the code reader sees no code in a hash line";

    // Salted: the same password gives another hash each time, and both accept it.
    const std::optional<QByteArray> again = write_password_hash(dir.path(), u"tilleul");
    ASSERT_TRUE(again.has_value());
    EXPECT_NE(*again, *hash);
    EXPECT_TRUE(password_accepts({0, *again}, u"tilleul"));
}

TEST(PasswordHash, IsMadeOfTheWindows1252BytesOfThePassword)
{
    const std::optional<QByteArray> hash = hash_password(u"école€");
    ASSERT_TRUE(hash.has_value());
    EXPECT_TRUE(password_accepts({0, *hash}, u"école€"));
    EXPECT_FALSE(password_accepts({0, *hash}, u"ecole€"));
    // The literal is split because a hex escape takes every hex digit that follows: "\xE9cole"
    // would read the c as part of the escape.
    const QByteArray bytes = "\xE9"
                             "cole\x80";
    // Verifies with libsodium directly, without password_accepts, so hashing and checking can't
    // agree on a wrong encoding. A result of 0 means a match.
    EXPECT_EQ(crypto_pwhash_str_verify(hash->constData(), bytes.constData(),
                  static_cast<unsigned long long>(bytes.size())),
        0);
}

TEST(PasswordFile, EachFormReadsAsItsPasswordAndADamagedLineAsTheDefault)
{
    ASSERT_FALSE(tilleul_hash().isEmpty());
    QByteArray other_limits(crypto_pwhash_STRBYTES, '\0');
    // A well-formed hash of the right password, made with 3 passes where the program's own hashes
    // say t=2. The 7 is the length of "tilleul".
    ASSERT_EQ(
        crypto_pwhash_str(other_limits.data(), "tilleul", 7, 3, crypto_pwhash_MEMLIMIT_INTERACTIVE),
        0);
    // libsodium ends the string with a NUL inside the fixed-size buffer; cutting there keeps the
    // padding out of the planted file.
    other_limits.truncate(other_limits.indexOf('\0'));

    const TeacherPassword fallback {default_code, {}};
    struct Case {
        const char* name;
        QByteArray bytes;
        TeacherPassword expected;
    };
    // A hash must match the program's own form over its whole length, so damage, an embedded NUL
    // or different limits all give the fallback. In the variant case, mid(10) drops the ten
    // characters of "$argon2id$" before the other prefix is put on.
    const Case cases[] = {
        {"hash", tilleul_hash() + "\r\n", {0, tilleul_hash()}},
        {"hash with spaces around and more lines", "  " + tilleul_hash() + " \t\r\nzz\r\n",
            {0, tilleul_hash()}},
        {"hash without a line end", tilleul_hash(), {0, tilleul_hash()}},
        {"code of an older installation", " 2051 \r\n", {2051, {}}},
        {"garbage after the prefix", "$argon2id$garbage\r\n", fallback},
        {"hash cut short", tilleul_hash().chopped(5) + "\r\n", fallback},
        {"hash with a NUL inside", tilleul_hash() + QByteArray(1, '\0') + "x\r\n", fallback},
        {"hash with other limits", other_limits + "\r\n", fallback},
        {"hash of the other Argon2 variant", "$argon2i$" + tilleul_hash().mid(10), fallback},
        {"letters", "abc", fallback},
        {"empty", "", fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramDir dir;
        dir.write(u"pw.dat"_s, c.bytes);
        const TeacherPassword read = read_password_file(dir.path(), {default_code, {}});
        EXPECT_EQ(read, c.expected);
        EXPECT_FALSE(password_accepts(read, u""));
        // "maitre" passes exactly when the fallback came back, because default_code is its code. A
        // valid hash or the code 2051 must shut it out.
        EXPECT_EQ(password_accepts(read, u"maitre"), c.expected == fallback);
        EXPECT_EQ(dir.read(u"pw.dat"_s), c.bytes) << "reading never rewrites";
    }

    TempProgramDir missing;
    EXPECT_EQ(read_password_file(missing.path(), {default_code, {}}), fallback);
    TempProgramDir folder;
    QDir(folder.path()).mkdir(u"pw.dat"_s);
    EXPECT_EQ(read_password_file(folder.path(), {default_code, {}}), fallback);
}

TEST(PasswordCheck, TheEmptyPasswordAndAZeroCodeNeverPass)
{
    ProgramState state;
    // The empty text sums to 0, which equals the code in a fresh state, so comparing codes alone
    // would let it in. Zero therefore has to mean that no code is set.
    EXPECT_FALSE(teacher_password_accepts(state, QString())) << "code 0 is the empty text's";
    apply_teacher_password({2051, {}}, state);
    EXPECT_TRUE(teacher_password_accepts(state, u"ab"_s));
    EXPECT_FALSE(teacher_password_accepts(state, u"ba"_s));
    EXPECT_FALSE(teacher_password_accepts(state, QString()));

    // Under a hash the old code no longer counts.
    apply_teacher_password({0, tilleul_hash()}, state);
    // Applying a hash also clears the earlier 2051; if it stayed, "ab" could still match.
    EXPECT_EQ(state.password_code, 0);
    EXPECT_EQ(state.password_hash, tilleul_hash());
    EXPECT_FALSE(teacher_password_accepts(state, u"ab"_s));
    EXPECT_FALSE(teacher_password_accepts(state, QString()));
    EXPECT_TRUE(teacher_password_accepts(state, u"tilleul"_s));

    // A hash in the state that is not one of ours is refused, not trusted.
    state.password_hash = "$argon2id$garbage";
    EXPECT_FALSE(teacher_password_accepts(state, u"tilleul"_s));
}

TEST(PasswordHash, AFailedWriteSaysWhyAndLeavesPwDatAsItWas)
{
    TempProgramDir dir;
    dir.write(u"pw.dat"_s, " 2051 \r\n");
    QString error;
    EXPECT_FALSE(write_password_hash(dir.path(), u"", &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dir.read(u"pw.dat"_s), " 2051 \r\n");

    TempProgramDir folder;
    QDir(folder.path()).mkdir(u"pw.dat"_s);
    // Cleared so that the message checked below can only come from the second write.
    error.clear();
    EXPECT_FALSE(write_password_hash(folder.path(), u"tilleul", &error).has_value());
    EXPECT_EQ(error.toStdString(), "Impossible d'enregistrer pw.dat : un dossier porte ce nom.");
    EXPECT_TRUE(QDir(folder.file(u"pw.dat"_s)).exists());
}

} // namespace
} // namespace dorvel
