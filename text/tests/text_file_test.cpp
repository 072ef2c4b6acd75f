// Reading a text file: size limits, failures and the Windows-1252 decoding.

#include "testsupport/printing.h"
#include "text/text_document.h"
#include "text/text_file.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// read is kept apart from status because two statuses deliver the content: ok, and ok_short for a
// text that is read but is short.
struct SizeCase {
    std::string name;
    qsizetype bytes;
    TextReadStatus status;
    bool read;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextFileSize : public ::testing::TestWithParam<SizeCase> { };

TEST_P(TextFileSize, ReadsOrRefuses)
{
    const SizeCase& c = GetParam();
    test::TempProgramDir dir;
    // The letter 'a' is one byte and one character in UTF-8 and Windows-1252 alike, so the length
    // of the content can be compared with the number of bytes whichever decoding is chosen.
    dir.write(u"texte.txt"_s, QByteArray(c.bytes, 'a'));
    const TextRead result = read_text_file(dir.file(u"texte.txt"_s));
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.content.size(), c.read ? c.bytes : 0);
}

// Both sides of each limit are tried: 1700 bytes are read and 1701 refused, 99 are reported as
// short and 100 are not. An empty file counts as a short text, not as a failure.
INSTANTIATE_TEST_SUITE_P(Limits, TextFileSize,
    ::testing::Values(SizeCase {"largest_read", 1700, TextReadStatus::ok, true},
        SizeCase {"one_byte_too_many", 1701, TextReadStatus::too_long, false},
        SizeCase {"far_too_long", 100000, TextReadStatus::too_long, false},
        SizeCase {"short_warned", 99, TextReadStatus::ok_short, true},
        SizeCase {"shortest_unwarned", 100, TextReadStatus::ok, true},
        SizeCase {"empty_file", 0, TextReadStatus::ok_short, true}),
    test::CaseName());

TEST(TextFile, MissingFileOrFolderIsUnreadable)
{
    test::TempProgramDir dir;
    // Writing this file also creates the folder "sous", which the loop then tries to read as if it
    // were a text.
    dir.write(u"sous/texte.txt"_s, "Il dort.");
    for (const QString& path : {dir.file(u"absent.txt"_s), dir.file(u"sous"_s), QString()}) {
        const TextRead result = read_text_file(path);
        EXPECT_EQ(result.status, TextReadStatus::unreadable) << path.toStdString();
        EXPECT_TRUE(result.content.isEmpty());
    }
}

TEST(TextFile, DecodesWindows1252AndKeepsLineBreaks)
{
    test::TempProgramDir dir;
    // The byte E9 followed by "t" is not valid UTF-8, so the file is taken as Windows-1252, where
    // 9C is "œ" and 80 is "€". The line break must stay CR LF, not become a single LF.
    dir.write(u"texte.txt"_s, QByteArray("L'\xe9t\xe9, un \x9cuf co\xfbte 5\x80.\r\nFin."));
    const TextRead result = read_text_file(dir.file(u"texte.txt"_s));
    EXPECT_EQ(result.status, TextReadStatus::ok_short);
    EXPECT_EQ(result.content, u"L'été, un œuf coûte 5€.\r\nFin."_s);
}

// Reading and saving are judged separately: a UTF-8 file can bring in characters that the saved
// form has no byte for.
struct EncodingCase {
    const char* name;
    QByteArray bytes;
    QString content; // read as this
    bool savable;    // Windows-1252 can hold every character: the text can be saved
};

// A text another editor saved as UTF-8 reads as UTF-8; every other file is Windows-1252.
// It is saved in Windows-1252 again, so a character it cannot hold is refused at saving
// with the usual message.
TEST(TextFile, ATextSavedAsUtf8ReadsAsUtf8)
{
    // Some literals are split in two because a hex escape takes in every hex digit after it: the
    // "a" of "attend" would otherwise become part of \x99. In the row that is not valid UTF-8, C3
    // A7 alone would be "ç", but the later E9 breaks the encoding, so the whole file is read as
    // Windows-1252 and the pair shows as "Ã§".
    const EncodingCase cases[] = {
        {"utf8_cedilla", "Le gar\xc3\xa7on lit.", u"Le garçon lit."_s, true},
        {"utf8_with_byte_order_mark", "\xef\xbb\xbfL'\xc3\xa9t\xc3\xa9.", u"L'été."_s, true},
        {"utf8_ligature_and_typographic_apostrophe",
            "Ma s\xc5\x93ur l\xe2\x80\x99"
            "attend.",
            u"Ma sœur l’attend."_s, true},
        // 0x81 is undefined in Windows-1252, but here it belongs to "Ł".
        {"utf8_letter_windows_1252_lacks",
            "\xc5\x81\xc3\xb3"
            "d\xc5\xba.",
            u"Łódź."_s, false},
        {"windows_1252_cedilla", "Le gar\xe7on lit.", u"Le garçon lit."_s, true},
        {"windows_1252_not_valid_utf8",
            "\xc3\xa7"
            "a \xe9t\xe9",
            u"Ã§a été"_s, true},
        {"plain_ascii", "Le chat dort.", u"Le chat dort."_s, true},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempProgramDir dir;
        dir.write(u"texte.txt"_s, c.bytes);
        const TextRead result = read_text_file(dir.file(u"texte.txt"_s));
        EXPECT_EQ(result.status, TextReadStatus::ok_short);
        EXPECT_EQ(result.content, c.content);
        // The added sentence is 25 characters long, so five copies give 125. That clears the
        // minimum of 100 and supplies sentences, which leaves an unsavable character as the one
        // problem a row can show.
        const SaveCheck check
            = check_text_for_saving(result.content + u" Le chat dort sur le mur."_s.repeated(5));
        EXPECT_EQ(check.problem, c.savable ? SaveProblem::none : SaveProblem::unsavable_character);
    }
    // A control byte is refused in UTF-8 too.
    EXPECT_EQ(decode_text_bytes("gar\xc3\xa7on\x01").bad_byte, 1);
    // Being valid UTF-8 is not enough: 7F is a well-formed single byte there and is still refused.
    EXPECT_EQ(decode_text_bytes("gar\xc3\xa7on\x7f").bad_byte, 0x7F);
}

// Binary files and damaged texts are refused whole instead of being shown as garbage;
// every byte a text may hold still reads.
TEST(TextFile, RefusesBytesNoTextHolds)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int bad_byte; // -1: read
    };
    const QByteArray sentence("Le chat dort.");
    // The NUL is added as a one-byte QByteArray, and the picture is given its length of 16,
    // because a plain literal would end at its first NUL. The picture's 89 is a defined
    // Windows-1252 byte and its CR LF is allowed, so the first byte to be refused is 1A, ahead of
    // the NULs.
    const Case cases[] = {
        {"NUL byte", sentence + QByteArray(1, '\0') + sentence, 0},
        {"other control byte", sentence + "\x01", 1},
        {"form feed", sentence + "\x0C" + sentence, 12},
        {"delete", sentence + "\x7F", 127},
        {"undefined 0x81", sentence + "\x81", 0x81},
        {"undefined 0x8D", sentence + "\x8D", 0x8D},
        {"undefined 0x8F", sentence + "\x8F", 0x8F},
        {"undefined 0x90", sentence + "\x90", 0x90},
        {"undefined 0x9D", sentence + "\x9D", 0x9D},
        {"Ctrl-Z inside the text", sentence + "\x1A" + sentence, 0x1A},
        {"a picture", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), 0x1A},
        {"tab, line breaks and every defined high byte", sentence + "\t\r\n\x80\x9F\xA0\xFF", -1},
    };
    test::TempProgramDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(u"texte.txt"_s, c.bytes);
        const TextRead result = read_text_file(dir.file(u"texte.txt"_s));
        if (c.bad_byte < 0) {
            EXPECT_EQ(result.status, TextReadStatus::ok_short);
            // Windows-1252 gives one character per byte, so equal sizes mean that nothing was
            // dropped: 13 + 7 = 20 in this row.
            EXPECT_EQ(result.content.size(), c.bytes.size());
        } else {
            EXPECT_EQ(result.status, TextReadStatus::not_text);
            EXPECT_EQ(result.bad_byte, c.bad_byte);
            EXPECT_TRUE(result.content.isEmpty());
        }
    }
    EXPECT_EQ(not_text_message(0),
        u"Ce fichier n'est pas un texte : il contient un caractère invalide (octet de code 0)."_s);
}

TEST(TextFile, DropsTheEndMarkOfOldEditors)
{
    test::TempProgramDir dir;
    // Both trailing 1A bytes go, while the CR LF before them stays. The same byte with text after
    // it makes the file not_text, as the table of refused bytes shows.
    dir.write(u"texte.txt"_s, "Le chat dort.\r\n\x1A\x1A");
    const TextRead result = read_text_file(dir.file(u"texte.txt"_s));
    EXPECT_EQ(result.status, TextReadStatus::ok_short);
    EXPECT_EQ(result.content, u"Le chat dort.\r\n"_s);
}

// The whole last part of the path is compared, so a longer name that merely begins with
// "intro.txt" does not match.
TEST(TextFile, StartTextNameIgnoresCaseAndFolder)
{
    EXPECT_TRUE(is_start_text_name(u"intro.txt"_s));
    EXPECT_TRUE(is_start_text_name(u"INTRO.TXT"_s));
    EXPECT_TRUE(is_start_text_name(u"/prog/dorvel/Intro.Txt"_s));
    EXPECT_FALSE(is_start_text_name(u"intro.txt.bak"_s));
    EXPECT_FALSE(is_start_text_name(u"/prog/dorvel/autre.txt"_s));
}

} // namespace
} // namespace dorvel
