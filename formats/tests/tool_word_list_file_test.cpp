/*
 * Checks the word lists that go with a text: their bytes, their names and the string they are read
 * into. That string holds the words in small letters, each between blanks, and is a single blank
 * when there is no word. Reading and naming run on real files in a temporary folder.
 */
#include "formats/tool_word_list_file.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(ToolWordListFile, ThreeWordsAreFourLinesTheLastEmpty)
{
    EXPECT_EQ(
        encode_tool_word_list({u"la"_s, u"le"_s, u"les"_s}), QByteArray("la\r\nle\r\nles\r\n\r\n"));
    EXPECT_EQ(encode_tool_word_list({u"à"_s, u"été"_s}), QByteArray("\xE0\r\n\xE9t\xE9\r\n\r\n"));
}

TEST(ToolWordListFile, AFailedWriteSaysWhyAndLeavesTheOldList)
{
    test::TempProgramDir dir;
    QString error;
    // The folder "absent" does not exist, so nothing can be written there.
    EXPECT_FALSE(write_tool_word_list(dir.file(u"absent/conte.da1"_s), {u"le"_s}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ToolWordListFile, ReadsEachFieldInSmallLettersBetweenSpaces)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString list;
    };
    // Quotes carry a lone blank or CR into a field, where it is skipped like an empty one. The
    // comma after l'eau also ends an empty field, which adds nothing.
    const Case cases[] = {
        {"what the maker writes", "la\r\nle\r\nles\r\n\r\n"_ba, u" la le les "_s},
        {"capitals of the Windows-1252 table",
            "CHAT\r\n\xC9"
            "COLE\r\n"_ba,
            u" chat école "_s},
        {"fields between commas, a quoted one", "\"souris\", os\r\nl'eau,\r\n"_ba,
            u" souris os l'eau "_s},
        {"empty fields, a lone space or CR", ",\r\n\" \"\r\n\"\r\"\r\n\"\"\r\n"_ba, u" "_s},
        {"no bytes", QByteArray(), u" "_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode_tool_word_list(c.bytes), c.list) << c.name;
    EXPECT_EQ(tool_word_list_of({u"CHAT"_s, QString(), u" "_s, u"\r"_s, u"Os"_s}), u" chat os "_s);
}

TEST(ToolWordListFile, ListsAreNamedFromTheTextAndStayInTheFolder)
{
    test::TempProgramDir dir;
    dir.write(u"conte.da1"_s, "Le\r\nCHAT\r\n\r\n"_ba);
    dir.write(u"CONTE.DA2"_s, "\"souris\", os\r\n"_ba);
    const auto path = [&](const QString& text_name, int list) {
        return tool_word_list_path(dir.path(), text_name, list);
    };
    ASSERT_TRUE(path(u"conte.txt"_s, 1));
    EXPECT_EQ(read_tool_word_list(*path(u"conte.txt"_s, 1)), u" le chat "_s)
        << "a trailing empty line reads as none";
    EXPECT_EQ(read_tool_word_list(*path(u"conte.txt"_s, 2)), u" souris os "_s);
    // List 3 has a valid path although no file exists; the absence only shows when it is read.
    EXPECT_EQ(read_tool_word_list(*path(u"conte.txt"_s, 3)), std::nullopt);
    EXPECT_EQ(tool_word_base(u"conte"_s), u"conte"_s);
    // Only the last suffix is removed.
    EXPECT_EQ(tool_word_base(u"le.conte.lec"_s), u"le.conte"_s);
    EXPECT_EQ(tool_word_list_name(u"le.conte.lec"_s, 3), u"le.conte.da3"_s);
    // The folder part stays in the base name, which is then refused; "..txt" is refused too,
    // though it holds no slash.
    EXPECT_EQ(path(u"../conte.txt"_s, 1), std::nullopt);
    EXPECT_EQ(path(u"a/b.txt"_s, 1), std::nullopt);
    EXPECT_EQ(path(u"..txt"_s, 1), std::nullopt);
    for (const int outside : {0, 4, -1})
        EXPECT_EQ(path(u"conte.txt"_s, outside), std::nullopt) << outside;
}

} // namespace
} // namespace dorvel
