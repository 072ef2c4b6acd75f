/*
 * Checks the comma-field reader against tables of small byte strings, then against large files on
 * disk. The tables call read_comma_fields directly, first with its default limits and then with
 * tiny ones that make each cut easy to reach. The last test goes through read_comma_field_file in
 * a temporary folder, where a file that can't be read gives no value rather than an empty list.
 */
#include "formats/comma_fields.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(CommaFields, ReadsTheDelimitedFormOfTheLists)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList fields;
    };
    // Literals are split after \x1A because a following "b" would be taken as one more hexadecimal
    // digit. The NUL row gives its length, 5, since the text would otherwise end at the NUL.
    const Case cases[] = {
        {"empty", ""_ba, {}},
        {"one word per line", "le\r\nla\r\nles\r\n"_ba, {u"le"_s, u"la"_s, u"les"_s}},
        {"no final line end", "le\r\nla"_ba, {u"le"_s, u"la"_s}},
        {"LF alone", "le\nla\n"_ba, {u"le"_s, u"la"_s}},
        {"CR alone ends a line", "le\rla\r"_ba, {u"le"_s, u"la"_s}},
        {"commas on a line", "rouge, vert,bleu\r\n"_ba, {u"rouge"_s, u"vert"_s, u"bleu"_s}},
        {"blanks around an unquoted field", " \t vert  ,  bleu \r\n"_ba, {u"vert"_s, u"bleu"_s}},
        {"quotes", "\"le chat\"\r\n"_ba, {u"le chat"_s}},
        {"a comma inside quotes", "\"a, b\",c\r\n"_ba, {u"a, b"_s, u"c"_s}},
        {"blanks kept inside quotes", "\"  a  \"\r\n"_ba, {u"  a  "_s}},
        {"after the closing quote up to the comma", "\"a\"xyz,b\r\n"_ba, {u"a"_s, u"b"_s}},
        {"empty fields", ",,\r\n"_ba, {QString(), QString(), QString()}},
        {"a trailing comma ends an empty field", "a,\r\n"_ba, {u"a"_s, QString()}},
        {"empty quotes", "\"\"\r\n"_ba, {QString()}},
        {"blank lines hold nothing", "a\r\n\r\n  \t\r\nb\r\n"_ba, {u"a"_s, u"b"_s}},
        {"a final Ctrl-Z is dropped", "a\r\nb\r\n\x1A"_ba, {u"a"_s, u"b"_s}},
        {"a Ctrl-Z right after the last field", "a\r\nb\x1A"_ba, {u"a"_s, u"b"_s}},
        {"a Ctrl-Z inside stays",
            "a\x1A"
            "b\r\n"_ba,
            {u"a\x1A"
             "b"_s}},
        {"an unclosed quote stops at its line end", "\"a,b\r\nc\r\n"_ba, {u"a,b"_s, u"c"_s}},
        {"Windows-1252 letters", "\xC0 la\r\n\xE9t\xE9\r\n"_ba, {u"À la"_s, u"été"_s}},
        {"NUL is a character", QByteArray("a\0b\r\n", 5), {QStringView(u"a\0b", 3).toString()}},
    };
    for (const Case& c : cases) {
        const CommaFields read = read_comma_fields(c.bytes);
        // Qt holds a null QString equal to an empty one, so the rows with QString() ask for an
        // empty field of either kind.
        EXPECT_EQ(read.fields, c.fields) << c.name;
        // Dropping a final Ctrl-Z, or the "xyz" after a closing quote, is part of the format and
        // must not be reported as a cut.
        EXPECT_FALSE(read.cut()) << c.name;
    }
}

TEST(CommaFields, CutsAtItsBoundsAndSaysWhat)
{
    // In order: 100 bytes, 3 fields, 5 characters a field.
    const CommaFieldLimits limits {100, 3, 5};
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList fields;
        bool bytes_cut, fields_cut, length_cut;
    };
    // The sizes sit on the edges of the limits. The unterminated quote is 1 + 99 = 100 bytes, so
    // only its field is cut. In the last row the Ctrl-Z is byte 101, so it falls outside what is
    // read and bytes_cut is set. The 203 bytes of the long file lose only blanks, yet that still
    // counts as a cut.
    const Case cases[] = {
        {"within every bound", "a,b,c"_ba, {u"a"_s, u"b"_s, u"c"_s}, false, false, false},
        {"one field too many", "a,b,c,d"_ba, {u"a"_s, u"b"_s, u"c"_s}, false, true, false},
        {"a long field", "abcdefgh"_ba, {u"abcde"_s}, false, false, true},
        {"a hostile unterminated quote", "\"" + QByteArray(99, 'x'), {u"xxxxx"_s}, false, false,
            true},
        {"a long file", "a\r\n" + QByteArray(200, ' '), {u"a"_s}, true, false, false},
        {"a Ctrl-Z past the bound is not the end", "a" + QByteArray(99, ' ') + "\x1A"_ba, {u"a"_s},
            true, false, false},
    };
    for (const Case& c : cases) {
        const CommaFields read = read_comma_fields(c.bytes, limits);
        EXPECT_EQ(read.fields, c.fields) << c.name;
        EXPECT_EQ(read.bytes_cut, c.bytes_cut) << c.name;
        EXPECT_EQ(read.fields_cut, c.fields_cut) << c.name;
        EXPECT_EQ(read.length_cut, c.length_cut) << c.name;
        // The note and the flags must agree: a note appears exactly when something was left out.
        EXPECT_EQ(cut_note(read, limits).isEmpty(), !read.cut()) << c.name;
    }
    // The "3e" comes from the limits passed to cut_note, so they have to be those of the read.
    EXPECT_EQ(cut_note(read_comma_fields("a,b,c,d"_ba, limits), limits),
        u"Liste lue en partie, laissé de côté: les champs au-delà du 3e."_s);
}

// The bounds hold on the hostile files a teacher's folder may hold: ten thousand fields,
// one field of 100 000 characters, 10 MB of NUL bytes.
TEST(CommaFields, HugeFilesReadOnlyUpToTheBounds)
{
    test::TempProgramDir dir;
    QByteArray many;
    for (int i = 0; i < 10000; ++i)
        many += "mot,";
    dir.write(u"many.fsh"_s, many);
    dir.write(u"long.fsh"_s, QByteArray(100000, 'a'));
    dir.write(u"nul.fsh"_s, QByteArray(10 * 1024 * 1024, '\0'));

    const std::optional<CommaFields> fields = read_comma_field_file(dir.path() + u"many.fsh"_s);
    ASSERT_TRUE(fields);
    // Compared with default limits rather than a written number, so the test follows a change of
    // the defaults.
    EXPECT_EQ(fields->fields.size(), CommaFieldLimits {}.max_fields);
    EXPECT_TRUE(fields->fields_cut);

    const std::optional<CommaFields> longest = read_comma_field_file(dir.path() + u"long.fsh"_s);
    ASSERT_TRUE(longest);
    // Stops the test here if the list is empty, before at(0) is used.
    ASSERT_EQ(longest->fields.size(), 1);
    EXPECT_EQ(longest->fields.at(0).size(), CommaFieldLimits {}.max_field_length);

    const std::optional<CommaFields> nul = read_comma_field_file(dir.path() + u"nul.fsh"_s);
    ASSERT_TRUE(nul);
    EXPECT_TRUE(nul->bytes_cut);
    // NUL is neither a blank nor a separator, so the part that is read forms a single field.
    EXPECT_EQ(nul->fields.size(), 1);

    EXPECT_EQ(read_comma_field_file(dir.path() + u"missing.fsh"_s), std::nullopt);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.fsh"_s));
    EXPECT_EQ(read_comma_field_file(dir.path() + u"folder.fsh"_s), std::nullopt);
}

} // namespace
} // namespace dorvel
