/*
 * Checks the two ways a theme file is read, and how it is written. The game's reading
 * (read_theme_lists, read_theme_file) is all or nothing: one short list among the first 42 refuses
 * the file. The editor's reading (decode_theme_texts, read_theme_texts) takes lists of any number
 * and length, and reports through a status, flags and a note what it refused or left out. Both add
 * one closing blank to each field, since cut_theme_list ends a word only at a separator. The
 * inputs mostly come from list_of and file_of, whose word and list counts the expected values rest
 * on.
 */
#include "formats/theme_file.h"

#include "platform/cp1252.h"
#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Builds one line in the file's layout: list_of(3) gives "  mot motb1 motc2 ". The bare stem is
// the theme name and counts as a word, so 11 words are the name and ten more. The digits come last
// in a word, so each still cuts into exactly one word whether or not a digit is a word letter.
QString list_of(int words, const QString& stem = u"mot"_s)
{
    QString list = u"  "_s + stem;
    for (int i = 1; i < words; ++i)
        list += u' ' + stem + QString(QChar(u'a' + i % 26)) + QString::number(i);
    return list + u' ';
}

// With 12 words a line is 76 bytes, CR LF included, so 20000 lists make 1,520,000 bytes and pass
// the megabyte.
QByteArray file_of(int lists, int words)
{
    QString text;
    for (int i = 0; i < lists; ++i)
        text += list_of(words) + u"\r\n"_s;
    return cp1252::encode(text);
}

TEST(ThemeList, IsCutAtEverySeparatorAndAWordEndsOnlyAtOne)
{
    EXPECT_EQ(cut_theme_list(u" habit pull-over grand-père l'été "_s),
        (QStringList {u"habit"_s, u"pull-over"_s, u"grand-père"_s, u"l'été"_s}));
    // The last word has no separator after it and is dropped.
    EXPECT_EQ(
        cut_theme_list(u" calendrier an juillet"_s), (QStringList {u"calendrier"_s, u"an"_s}));
    EXPECT_TRUE(cut_theme_list(u""_s).isEmpty());
}

TEST(ThemeFile, ReadsTheListsTheGameCanPlayWith)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int lists; // -1: not usable
    };
    QByteArray comma = file_of(4, 12);
    // The comma lands inside the second word, so the first field is "  mot motb", two words where
    // 11 are needed.
    comma.insert(10, ",");
    // The ten-word list is the fifth, after four good ones, yet it refuses the whole file because
    // it is among the first 42. In the quoted row, chopped(2) removes the CR LF so that the
    // closing quote stands before the line end.
    const Case cases[] = {
        {"four lists of twelve words", file_of(4, 12), 4},
        {"eleven words are enough", file_of(4, 11), 4},
        {"only the first 42 of 1000 lists", file_of(1000, 12), 42},
        {"empty", QByteArray(), -1},
        {"three lists", file_of(3, 20), -1},
        {"lists of 3 words", file_of(6, 3), -1},
        {"a list of ten words", file_of(4, 12) + cp1252::encode(list_of(10)), -1},
        {"a comma cuts a list in two short ones", comma, -1},
        {"binary", QByteArray("\x00\x01\xff\xfe,\"\x1a", 7), -1},
        {"a quoted list is one list", "\"" + file_of(1, 12).chopped(2) + "\"\r\n" + file_of(3, 12),
            4},
    };
    for (const Case& c : cases) {
        const std::optional<QStringList> read = read_theme_lists(c.bytes);
        if (c.lists < 0) {
            EXPECT_EQ(read, std::nullopt) << c.name;
            // A refused file has no lists to look at, and dereferencing the empty result below
            // would be undefined.
            continue;
        }
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->size(), c.lists) << c.name;
        for (const QString& list : *read)
            EXPECT_TRUE(list.endsWith(u' ')) << c.name;
    }
}

TEST(ThemeFile, IsReadFromTheProgramDirectoryByItsLetter)
{
    EXPECT_EQ(theme_file_name(2), u"listea.itr"_s);
    EXPECT_EQ(theme_file_name(3), u"listeb.itr"_s);
    EXPECT_EQ(theme_file_name(4), u"listec.itr"_s);
    // Numbers outside 2 to 4 have no file; read_theme_file answers none for the empty name.
    EXPECT_EQ(theme_file_name(1), QString());

    test::TempProgramDir dir;
    EXPECT_EQ(read_theme_file(dir.path(), u"listea.itr"_s), std::nullopt);
    dir.write(u"LISTEA.ITR"_s, file_of(5, 12));
    ASSERT_TRUE(read_theme_file(dir.path(), u"listea.itr"_s));
    // The field reading drops the blanks around a list, then one closing blank is put back: the
    // two leading ones do not return.
    EXPECT_EQ(read_theme_file(dir.path(), u"listea.itr"_s)->first(), list_of(12).trimmed() + u' ');
    // A huge file: its first megabyte is read, its first 42 lists used.
    dir.write(u"listeb.itr"_s, file_of(40000, 12));
    EXPECT_EQ(read_theme_file(dir.path(), u"listeb.itr"_s)->size(), 42);
}

TEST(ThemeFileWriting, IsTwoBlanksTheWordsJoinedByOneBlankAClosingBlankAndCrLf)
{
    EXPECT_EQ(theme_line({u"fruit"_s, u"pomme"_s, u"poire"_s}), u"  fruit pomme poire "_s);
    // Without its own case, no word would give a line of three blanks.
    EXPECT_EQ(theme_line({}), QString());
    const QByteArray bytes = encode_theme_file(
        {theme_line({u"fruit"_s, u"pomme"_s, u"poire"_s}), theme_line({u"pêche"_s})});
    EXPECT_EQ(bytes,
        QByteArray("  fruit pomme poire \r\n  p\xEA"
                   "che \r\n"));
}

TEST(ThemeFileWriting, ReplacesTheFileInOneRenameAndKeepsItWhenTheWriteFails)
{
    test::TempProgramDir dir;
    dir.write(u"listea.itr"_s, "ancien");
    QString error;
    EXPECT_TRUE(write_theme_file(dir.file(u"listea.itr"_s), {u"  a b "_s}, &error));
    EXPECT_EQ(dir.read(u"listea.itr"_s), QByteArray("  a b \r\n"));
    // Writing a file inside it creates the folder "dossier", so the next write aims at a folder.
    dir.write(u"dossier/x"_s, "");
    EXPECT_FALSE(write_theme_file(dir.file(u"dossier"_s), {u"  a b "_s}, &error));
    EXPECT_FALSE(error.isEmpty());
    // The missing parent folder is not created, so the write fails.
    EXPECT_FALSE(write_theme_file(dir.file(u"absent/listea.itr"_s), {u"  a b "_s}, &error));
    EXPECT_EQ(dir.read(u"listea.itr"_s), QByteArray("  a b \r\n"));
}

TEST(ThemeFileForTheEditor, AnyFileIsReadBoundedAndWhatIsLeftOutIsSaid)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        ThemeTextsStatus status;
        int lists;
        bool lists_cut;
        bool utf8;
        bool noted; // the field reading left something out
    };
    QByteArray long_line = "  long " + QByteArray(100000, 'a') + " \r\n";
    // Keeping only 49 lists sets lists_cut but not the note, which speaks of what the field
    // reading dropped; the last row has both. The closing Ctrl-Z is removed before control bytes
    // are looked for, otherwise it would refuse the file. Rows holding NUL pass their length,
    // since the literal would end there.
    const Case cases[] = {
        {"three short lists are read too", file_of(3, 5), ThemeTextsStatus::ok, 3, false, false,
            false},
        {"1000 lists: the first 49", file_of(1000, 12), ThemeTextsStatus::ok, 49, true, false,
            false},
        {"empty", QByteArray(), ThemeTextsStatus::ok, 0, false, false, false},
        {"a closing Ctrl-Z is dropped", file_of(4, 12) + "\x1A", ThemeTextsStatus::ok, 4, false,
            false, false},
        {"binary", QByteArray("\x00\x01\xff\xfe,\"", 6), ThemeTextsStatus::not_text, 0, false,
            false, false},
        {"UTF-16", QByteArray("\xff\xfe \0a\0 \0", 8), ThemeTextsStatus::not_text, 0, false, false,
            false},
        {"undefined byte", "  a \x81 b \r\n", ThemeTextsStatus::not_text, 0, false, false, false},
        {"UTF-8",
            "  fruit p\xC3\xAA"
            "che \r\n",
            ThemeTextsStatus::ok, 1, false, true, false},
        {"a line of 100,000 characters", long_line, ThemeTextsStatus::ok, 1, false, false, true},
        {"more than a megabyte", file_of(20000, 12), ThemeTextsStatus::ok, 49, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ThemeTexts read = decode_theme_texts(c.bytes);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.lists.size(), c.lists);
        EXPECT_EQ(read.lists_cut, c.lists_cut);
        EXPECT_EQ(read.utf8, c.utf8);
        EXPECT_EQ(!read.cut_note.isEmpty(), c.noted) << read.cut_note.toStdString();
        for (const QString& list : read.lists) {
            EXPECT_TRUE(list.endsWith(u' '));
            // A field is cut at 4096 characters and the closing blank makes 4097.
            EXPECT_LE(list.size(), 4097);
        }
    }
    // Windows-1252 letters whose bytes also form UTF-8, for a character the code page cannot
    // hold, are read as Windows-1252.
    const ThemeTexts looks_utf8 = decode_theme_texts("  \xDC\x8C mot \r\n");
    // DC 8C is valid UTF-8 for U+070C, which the code page lacks, so the bytes are read again as Ü
    // and Œ.
    EXPECT_FALSE(looks_utf8.utf8);
    EXPECT_EQ(looks_utf8.lists, QStringList {u"ÜŒ mot "_s});
    EXPECT_EQ(decode_theme_texts("  fruit p\xC3\xAA"
                                 "che \r\n")
                  .lists.first(),
        u"fruit pêche "_s);
}

TEST(ThemeFileForTheEditor, AFileThatIsNoneIsUnreadable)
{
    test::TempProgramDir dir;
    // This makes "dossier.itr" a folder whose name looks like a theme file's.
    dir.write(u"dossier.itr/x"_s, "");
    dir.write(u"listea.itr"_s, file_of(5, 12));
    EXPECT_EQ(read_theme_texts(dir.file(u"absent.itr"_s)).status, ThemeTextsStatus::unreadable);
    EXPECT_EQ(read_theme_texts(dir.file(u"dossier.itr"_s)).status, ThemeTextsStatus::unreadable);
    // An empty path is refused before any file is opened.
    EXPECT_EQ(read_theme_texts(QString()).status, ThemeTextsStatus::unreadable);
    EXPECT_EQ(read_theme_texts(dir.file(u"listea.itr"_s)).lists.size(), 5);
}

} // namespace
} // namespace dorvel
