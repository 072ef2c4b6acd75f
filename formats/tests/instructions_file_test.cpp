/*
 * Checks how a group's instructions file is named, read, shown and written, on real files in a
 * temporary folder. The reading tests put down exact bytes, read them through the group file name
 * and compare the text shown. The writing tests go the other way, from typed text to the bytes on
 * disk, and make sure that a refused write gives a reason and spares the old file.
 */
#include "formats/instructions_file.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::TempProgramDir;

// Converts to UTF-8, so results compare with plain literals and a failed check prints readable
// text.
std::string text(const QString& s)
{
    return s.toStdString();
}

TEST(GroupInstructions, TheFileIsNamedAfterThePlainGroupFileName)
{
    EXPECT_EQ(text(group_instructions_file_name(u"cm1.lec"_s)), "cm1.cns");
    EXPECT_EQ(text(group_instructions_file_name(u"inconnue.lec"_s)), "inconnue.cns");
    // An empty name is how a refusal is told. Both kinds of slash are tried, as well as an empty
    // group name.
    for (const QString& unsafe : {u"../cm1.lec"_s, u"sous/cm1.lec"_s, u"..\\cm1.lec"_s, u""_s})
        EXPECT_TRUE(group_instructions_file_name(unsafe).isEmpty()) << text(unsafe);
}

TEST(GroupInstructions, ATwoLineFileIsShownAsWrittenWithItsLastLineEnd)
{
    TempProgramDir dir;
    dir.write_text(u"cm1.cns"_s, u"Lisez le texte deux fois.\r\nÉcrivez proprement.\r\n"_s);
    const GroupInstructions g = read_group_instructions(dir.path(), u"cm1.lec"_s);
    EXPECT_TRUE(g.present);
    EXPECT_FALSE(g.cut);
    EXPECT_EQ(text(g.text), "Lisez le texte deux fois.\r\nÉcrivez proprement.\r\n");
}

TEST(GroupInstructions, AMissingEmptyOrUnreadableFileMeansNoInstructions)
{
    TempProgramDir dir;
    EXPECT_FALSE(read_group_instructions(dir.path(), u"cm1.lec"_s).present);

    dir.write(u"cm1.cns"_s, QByteArray());
    EXPECT_FALSE(read_group_instructions(dir.path(), u"cm1.lec"_s).present);

    // A folder where the file should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"ce2.cns"_s));
    // Another group name is used because cm1.cns already exists as a file by now.
    EXPECT_FALSE(read_group_instructions(dir.path(), u"ce2.lec"_s).present);
}

TEST(GroupInstructions, TheNameIsFoundInAnyLetterCase)
{
    TempProgramDir dir;
    dir.write(u"CM1.CNS"_s, "Bonne lecture!\r\n");
    EXPECT_EQ(text(read_group_instructions(dir.path(), u"cm1.lec"_s).text), "Bonne lecture!\r\n");
}

TEST(GroupInstructions, AGroupNameWithAPathNeverReachesOutside)
{
    TempProgramDir dir;
    dir.write(u"dehors.cns"_s, "secret\r\n");
    dir.write(u"classe/x.lec"_s, "");
    // The target really exists one level above classe/, so a reader that followed ".." would find
    // it and report it as present. Its absence here therefore comes from the name being refused.
    EXPECT_FALSE(read_group_instructions(dir.path() + u"classe/"_s, u"../dehors.lec"_s).present);
}

TEST(GroupInstructions, ADamagedFileIsShownAsReadWithItsControlBytesVisibleAndLeftUnchanged)
{
    TempProgramDir dir;
    // The length, 20, is given because the fifth byte is a NUL, which would otherwise end the
    // text.
    const QByteArray bytes("Lire\x00 \x81 \xE9t\xE9 \x80 \x1B\r\n\x7F\t.", 20);
    dir.write(u"cm1.cns"_s, bytes);
    const GroupInstructions g = read_group_instructions(dir.path(), u"cm1.lec"_s);
    EXPECT_TRUE(g.present);
    // A C0 control shows as U+2400 plus its value, so 1B gives U+241B. Byte 80 is the euro sign in
    // Windows-1252 and stays a normal character, while 81 is undefined there and gives U+FFFD.
    EXPECT_EQ(text(g.text), "Lire\u2400 \uFFFD été € \u241B\r\n\u2421\t.");
    EXPECT_EQ(dir.read(u"cm1.cns"_s), bytes);
}

TEST(GroupInstructions, AHugeFileIsCutWithANote)
{
    TempProgramDir dir;
    QByteArray bytes(instructions_shown_bytes + 1000, 'a');
    dir.write(u"cm1.cns"_s, bytes);
    const GroupInstructions g = read_group_instructions(dir.path(), u"cm1.lec"_s);
    EXPECT_TRUE(g.present);
    EXPECT_TRUE(g.cut);
    EXPECT_TRUE(g.text.startsWith(QString(instructions_shown_bytes, u'a')));
    // On failure only the last 80 characters are printed, not the quarter of a million before
    // them.
    EXPECT_TRUE(g.text.endsWith(u"trop longue pour être affichée."_s)) << text(g.text.right(80));
    // The file has 1000 bytes too many, so a margin of 200 leaves room for the note but not for
    // the part cut off.
    EXPECT_LT(g.text.size(), instructions_shown_bytes + 200);
    EXPECT_EQ(dir.read(u"cm1.cns"_s).size(), bytes.size());

    // Exactly the limit is not cut.
    dir.write(u"ce1.cns"_s, QByteArray(instructions_shown_bytes, 'b'));
    EXPECT_FALSE(read_group_instructions(dir.path(), u"ce1.lec"_s).cut);
}

} // namespace
} // namespace dorvel

namespace dorvel {
namespace {

using test::TempProgramDir;

TEST(GroupInstructionsWriting, BonjourIsNineBytesAndReadsBackWithItsLineEnd)
{
    TempProgramDir dir;
    ASSERT_TRUE(write_group_instructions(dir.path(), u"cm1.cns"_s, u"Bonjour"_s));
    EXPECT_EQ(dir.read(u"cm1.cns"_s), QByteArray("Bonjour\r\n"));
    const GroupInstructions g = read_group_instructions(dir.path(), u"cm1.lec"_s);
    EXPECT_TRUE(g.present);
    // The text read back is not the text typed: it carries the CR LF added by the write.
    EXPECT_EQ(g.text.toStdString(), "Bonjour\r\n");
}

TEST(GroupInstructionsWriting, LinesEndInCrLfAndAccentsTakeOneByte)
{
    struct Case {
        const char* name;
        QString typed;
        QByteArray bytes;
    };
    // The second row shows what follows from that: saving "Lisez.\r\n" as it was read adds one
    // more CR LF. It also shows that CR LF counts as one line end, not two. The literal is split
    // after \xC9 because "c" is a hexadecimal digit.
    const Case cases[] = {
        {"box lines", u"Lisez.\nÉcrivez."_s,
            QByteArray("Lisez.\r\n\xC9"
                       "crivez.\r\n")},
        {"read back", u"Lisez.\r\n"_s, QByteArray("Lisez.\r\n\r\n")},
        {"lone CR", u"a\rb"_s, QByteArray("a\r\nb\r\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encode_group_instructions(c.typed), c.bytes) << c.name;
}

TEST(GroupInstructionsWriting, AFailedWriteSaysWhyAndLeavesTheOldFile)
{
    TempProgramDir dir;
    dir.write(u"cm1.cns"_s, "ancienne\r\n");
    QString error;
    EXPECT_FALSE(write_group_instructions(dir.path(), u"../cm1.cns"_s, u"x"_s, &error));
    EXPECT_FALSE(error.isEmpty());
    // Emptied so that the message of the first failure can't satisfy the check on the second.
    error.clear();
    EXPECT_FALSE(write_group_instructions(dir.path() + u"absent/"_s, u"cm1.cns"_s, u"x"_s, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dir.read(u"cm1.cns"_s), QByteArray("ancienne\r\n"));
}

} // namespace
} // namespace dorvel
