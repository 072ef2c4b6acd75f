/*
 * Checks how the series file discrim.lim is counted, read and written, both on bytes in memory and
 * through a temporary program directory. Commas and line ends both separate fields, and one field
 * is one series. Counting gives a number, reading gives at most 400 series, and
 * read_series_with_cuts also reports what was dropped and whether the bytes were UTF-8. The last
 * test closes the loop: what write_series_file stores must read back as the same list.
 */
#include "formats/series_file.h"

#include "platform/cp1252.h"
#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(SeriesFileItems, CountsCommaSeparatedFieldsLineByLine)
{
    struct Case {
        const char* name;
        QString content;
        int items;
    };
    const QString line = u"/face/race/café/sage/cage/rage/\r\n"_s;
    // A field counts even when empty, so "/a/," gives 2, while a line of blanks alone gives none.
    // Quotes keep a comma inside a field, but a quote left open closes at the line end: "/a,b/ is
    // one field and the /c/ below it the second.
    const Case cases[] = {
        {"empty", u""_s, 0},
        {"one series", line, 1},
        {"six series", line.repeated(6), 6},
        {"last line without CR LF", line.repeated(5) + u"/a/b/c/d/e/f/"_s, 6},
        {"LF only", u"/a/\n/b/\n/c/\n"_s, 3},
        {"blank lines hold nothing", line + u"\r\n   \r\n"_s + line, 2},
        {"a comma makes two fields", u"/a/b/,/c/d/\r\n"_s, 2},
        {"a trailing comma ends an empty field", u"/a/,\r\n"_s, 2},
        {"a quoted comma stays in its field", u"\"/a,b/\",/c/\r\n"_s, 2},
        {"an unclosed quote runs to the end of the line", u"\"/a,b/\r\n/c/\r\n"_s, 2},
        {"leading blanks are skipped", u"   /a/, /b/\r\n"_s, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(count_series_items(c.content), c.items) << c.name;
}

// A file that cannot be read is told apart from one holding no series: the launcher refuses
// them with different messages.
TEST(SeriesFile, IsNoneWhenMissingOrAFolderAndNoSeriesWhenEmpty)
{
    test::TempProgramDir dir;
    EXPECT_EQ(count_series_file_items(dir.path()), std::nullopt);

    // An empty file is still readable, so the result holds 0 instead of being none.
    dir.write(u"discrim.lim"_s, QByteArray());
    EXPECT_EQ(count_series_file_items(dir.path()), 0);

    test::TempProgramDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"discrim.lim"_s));
    EXPECT_EQ(count_series_file_items(folder.path()), std::nullopt);
}

TEST(SeriesFile, ReadsTheFirst400SeriesOfAnyBytes)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qsizetype series;
    };
    const QByteArray line = "/face/race/caf\xe9/sage/cage/rage/\r\n";
    // The binary row passes its length because a NUL would otherwise end the literal. Its CR LF
    // makes two series, and the byte 0x1a does not stop the reading. In the quotes row the fields
    // are /a,b/ then /c/ then open, hence 3.
    const Case cases[] = {
        {"empty", QByteArray(), 0},
        {"six", line.repeated(6), 6},
        {"1000 lines: the first 400", line.repeated(1000), 400},
        {"a line of six commas-separated words counts six", "a,b,c,d,e,f\r\n", 6},
        {"binary", QByteArray("\x00\xff\x01\x1a\r\n\x7f", 7), 2},
        {"quotes", "\"/a,b/\",/c/\r\n\"open", 3},
    };
    for (const Case& c : cases) {
        const QStringList read = read_series(c.bytes);
        EXPECT_EQ(read.size(), c.series) << c.name;
        // Reading stops at 400, so the count may be larger than the list but must not fall short
        // of it.
        EXPECT_EQ(count_series_items(cp1252::decode(c.bytes)) >= read.size(), true) << c.name;
    }
    EXPECT_EQ(read_series(line).value(0), u"/face/race/café/sage/cage/rage/"_s);

    test::TempProgramDir dir;
    EXPECT_EQ(read_series_file(dir.path()), std::nullopt);
    // The name in capitals must be found as well.
    dir.write(u"DISCRIM.LIM"_s, line.repeated(7));
    ASSERT_TRUE(read_series_file(dir.path()));
    EXPECT_EQ(read_series_file(dir.path())->size(), 7);
    // A huge file: its first megabyte is read.
    dir.write(u"DISCRIM.LIM"_s, line.repeated(200000));
    EXPECT_EQ(read_series_file(dir.path())->size(), 400);
}

TEST(SeriesFile, SaysWhatTheReadLeftOut)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qsizetype series;
        // 400 series leave this false; the 401st sets it.
        bool past_maximum;
        // Set when text is lost, from an overlong line or from bytes past the bound.
        bool lines_cut;
    };
    const QByteArray line = "/face/race/caf\xe9/sage/cage/rage/\r\n";
    // One line is 33 bytes, so 40000 make 1,320,000 bytes: past the megabyte and past 400 series,
    // which sets both flags. The overlong line is shortened, not dropped, and the line after it is
    // still read, hence 2.
    const Case cases[] = {
        {"400 series", line.repeated(400), 400, false, false},
        {"401 series", line.repeated(401), 400, true, false},
        {"a line of 100,000 characters", QByteArray(100000, 'a') + "\r\n" + line, 2, false, true},
        {"past the megabyte", line.repeated(40000), 400, true, true},
    };
    // Another editor's UTF-8 reads as the letters it holds; anything else as Windows-1252.
    EXPECT_EQ(read_series_with_cuts("/caf\xc3\xa9/\xc5\x93uf/\xe2\x82\xac/\xc5\x82/\r\n").series,
        QStringList {u"/café/œuf/€/?/"_s});
    EXPECT_TRUE(read_series_with_cuts("/caf\xc3\xa9/\r\n").utf8);
    // The byte e9 before a slash is not UTF-8, which turns the whole input to Windows-1252: the
    // valid pair c3 a9 then gives two letters.
    EXPECT_EQ(read_series_with_cuts("/caf\xe9/\xc3\xa9/\r\n").series, QStringList {u"/café/Ã©/"_s});
    EXPECT_FALSE(read_series_with_cuts("/caf\xe9/\r\n").utf8);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SeriesRead read = read_series_with_cuts(c.bytes);
        EXPECT_EQ(read.series.size(), c.series);
        EXPECT_EQ(read.past_maximum, c.past_maximum);
        EXPECT_EQ(read.lines_cut, c.lines_cut);
        // Only the first series is measured, which is where the overlong row puts its long line.
        EXPECT_LE(read.series.value(0).size(), identical_series_max_length);
    }
}

TEST(SeriesFile, IsWrittenAsOneLinePerSeriesAndReadsBackAsWritten)
{
    const QStringList series
        = {u"/face/race/café/sage/cage/rage/"_s, u"/laid/haie/rail/faim/pain/sain/"_s,
            u"/bébé/réel/idée/béni/déjà/zèle/"_s, u"/sœur/cœur/œuf/bœuf/nœud/vœux/"_s,
            u"/pomme de terre/b/c/d/e/f/"_s, u"/aujourd'hui/arc-en-ciel/x/y/z/w/"_s};
    // The literal is split wherever a letter that is also a hex digit follows an escape; unsplit,
    // \xe9b would be taken as one longer escape.
    const QByteArray expected = "/face/race/caf\xe9/sage/cage/rage/\r\n"
                                "/laid/haie/rail/faim/pain/sain/\r\n"
                                "/b\xe9"
                                "b\xe9/r\xe9"
                                "el/id\xe9"
                                "e/b\xe9ni/d\xe9j\xe0/z\xe8le/\r\n"
                                "/s\x9cur/c\x9cur/\x9cuf/b\x9cuf/n\x9cud/v\x9cux/\r\n"
                                "/pomme de terre/b/c/d/e/f/\r\n"
                                "/aujourd'hui/arc-en-ciel/x/y/z/w/\r\n";
    EXPECT_EQ(encode_series_file(series), expected);

    test::TempProgramDir dir;
    // An existing file in another letter case is the one replaced.
    dir.write(u"Discrim.LIM"_s, "/old/\r\n");
    QString error;
    ASSERT_TRUE(write_series_file(dir.path(), series, &error)) << error.toStdString();
    EXPECT_EQ(dir.read(u"Discrim.LIM"_s), expected);
    // Where the file system tells letter case apart, a writer that ignored the existing name would
    // leave a second file here.
    EXPECT_FALSE(QFile::exists(dir.file(u"discrim.lim"_s)));
    EXPECT_EQ(read_series_file(dir.path()), series);
    EXPECT_EQ(count_series_file_items(dir.path()), 6);

    // A name that is no regular file is not written through, and says why.
    test::TempProgramDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"discrim.lim"_s));
    EXPECT_FALSE(write_series_file(folder.path(), series, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace dorvel
