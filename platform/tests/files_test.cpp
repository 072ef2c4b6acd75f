/*
 * Exercises the file helpers against real folders: finding names whatever their case, listing,
 * capped reading, whole-file replacement and the check on plain names. The tests plant links,
 * FIFOs, folders and oversized files under ordinary names, then check both the reported problem
 * and that the folder and the link targets are left as they were. The replacement tests run twice,
 * once for each way of making the temporary file, through a switch that the fixture sets and puts
 * back.
 */
#include "platform/files.h"

#include "testsupport/planted_files.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Hidden and System are asked for so that a leftover temporary file, a FIFO or a broken link shows
// up too; without them a stray entry could go unnoticed.
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// GoogleTest builds a new fixture for each test, so the tests do not see one another's files.
class FilesTest : public ::testing::Test {
protected:
    test::TempProgramDir dir;
};

// Whole-file writes, with an unnamed temporary file (local disks) and with one made by name
// (network shares without O_TMPFILE).
class WriteAtomically : public FilesTest, public ::testing::WithParamInterface<bool> {
protected:
    // The switch is shared by the whole process, which is why TearDown turns it back on for the
    // tests that follow.
    void SetUp() override { files::allow_unnamed_temporaries(GetParam()); }
    void TearDown() override { files::allow_unnamed_temporaries(true); }
};

INSTANTIATE_TEST_SUITE_P(BothTemporaryFiles, WriteAtomically, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& param) {
        // This becomes the suffix of the test's name, so a failure tells which kind of temporary
        // file was in use.
        return std::string(param.param ? "Unnamed" : "ByName");
    });

TEST_F(FilesTest, ResolveFindsAFileWhateverItsLetterCase)
{
    dir.write(u"Intro.TXT"_s, "x");
    dir.write(u"passe.dat"_s, "x");
    dir.write(u"PASSE.DAT"_s, "x");
    dir.write(u"Flags/CM1/Léa.flg"_s, "x");

    EXPECT_EQ(files::resolve(dir.path(), u"intro.txt"_s), dir.file(u"Intro.TXT"_s));
    EXPECT_EQ(files::resolve(dir.path(), u"Intro.TXT"_s), dir.file(u"Intro.TXT"_s));
    // The exact name wins over another case.
    EXPECT_EQ(files::resolve(dir.path(), u"PASSE.DAT"_s), dir.file(u"PASSE.DAT"_s));
    EXPECT_EQ(files::resolve(dir.path(), u"passe.dat"_s), dir.file(u"passe.dat"_s));
    // Several in other cases: always the same one, whatever the listing order.
    EXPECT_EQ(files::resolve(dir.path(), u"Passe.Dat"_s), dir.file(u"PASSE.DAT"_s));
    // Folders are matched too; accented letters ignore case as well.
    EXPECT_EQ(files::resolve(dir.path(), u"flags/cm1/LÉA.FLG"_s), dir.file(u"Flags/CM1/Léa.flg"_s));
    // A missing name is kept as given, after the part that matched.
    EXPECT_EQ(files::resolve(dir.path(), u"flags/cm2/x.flg"_s), dir.file(u"Flags/cm2/x.flg"_s));
    EXPECT_EQ(files::resolve(dir.path(), u"absent.txt"_s), dir.file(u"absent.txt"_s));
    // A folder given without its final slash.
    QString bare = dir.path();
    // path() ends with a slash; resolve must put one back before the name when it is absent.
    bare.chop(1);
    EXPECT_EQ(files::resolve(bare, u"INTRO.txt"_s), dir.file(u"Intro.TXT"_s));
}

TEST_F(FilesTest, ListMatchingIgnoresCaseAndSorts)
{
    // The pattern has to match the whole name: "a.txt.AbC123" and "notes.txt.bak" go on after the
    // extension and "txt" has no dot, so none of the three is listed.
    for (const QString& name : {u"b.TXT"_s, u"a.txt"_s, u"C.Txt"_s, u"cm1.lec"_s, u"a.txt.AbC123"_s,
             u"notes.txt.bak"_s, u"txt"_s})
        dir.write(name, "x");
    QDir(dir.path()).mkdir(u"folder.txt"_s);

    // Sorted without regard to case; by plain character code, C.Txt would come first. The folder
    // named folder.txt matches the pattern but is left out.
    EXPECT_EQ(files::list_matching(dir.path(), u"*.txt"_s),
        (QStringList {u"a.txt"_s, u"b.TXT"_s, u"C.Txt"_s}));
    EXPECT_EQ(files::list_matching(dir.path(), u"*.LEC"_s), QStringList {u"cm1.lec"_s});
    EXPECT_TRUE(files::list_matching(dir.path(), u"*.pro"_s).isEmpty());
    // A missing folder gives an empty list, the same result as a folder without a match.
    EXPECT_TRUE(files::list_matching(dir.file(u"absent/"_s), u"*.txt"_s).isEmpty());
}

TEST_F(FilesTest, ReadAll)
{
    // The length is given because the content holds a zero byte, at which a plain C string would
    // end.
    dir.write(u"t.txt"_s, QByteArray("a\r\nb\0c", 6));
    EXPECT_EQ(files::read_all(dir.file(u"t.txt"_s), 100), QByteArray("a\r\nb\0c", 6));
    dir.write(u"empty.txt"_s, {});
    // An empty file is a successful read of no bytes, distinct from the missing file below, which
    // gives no value at all.
    EXPECT_EQ(files::read_all(dir.file(u"empty.txt"_s), 100), QByteArray());
    EXPECT_FALSE(files::read_all(dir.file(u"absent.txt"_s), 100).has_value());
    QDir(dir.path()).mkdir(u"folder"_s);
    EXPECT_FALSE(files::read_all(dir.file(u"folder"_s), 100).has_value());
}

TEST_P(WriteAtomically, ReplacesTheContentAndLeavesNoStrayFile)
{
    // Longer than its replacement on purpose: writing over it in place without truncating would
    // leave a visible tail.
    dir.write(u"passe.dat"_s, "old content, longer than the new one");
    QString error = u"untouched"_s;
    ASSERT_TRUE(files::write_atomically(dir.file(u"passe.dat"_s), "new", &error));
    EXPECT_EQ(dir.read(u"passe.dat"_s), "new");
    // The error text is written on failure alone; a success leaves the caller's string as it was.
    EXPECT_EQ(error, u"untouched"_s);

    ASSERT_TRUE(files::write_atomically(dir.file(u"cm1.xls"_s), "created"));
    EXPECT_EQ(dir.read(u"cm1.xls"_s), "created");
    // Exactly the two targets remain, so neither write left its temporary file behind.
    EXPECT_EQ(entries(dir.path()), (QStringList {u"cm1.xls"_s, u"passe.dat"_s}));
}

TEST_P(WriteAtomically, ExplainsAFailureInFrenchAndKeepsTheOldFile)
{
    QString error;
    EXPECT_FALSE(files::write_atomically(dir.file(u"absent/passe.dat"_s), "new", &error));
    EXPECT_EQ(error, u"Impossible d'enregistrer passe.dat : le dossier n'existe pas."_s);

    // A folder already holds the target's name; it must survive the refusal.
    QDir(dir.path()).mkdir(u"cm1.lec"_s);
    EXPECT_FALSE(files::write_atomically(dir.file(u"cm1.lec"_s), "new", &error));
    EXPECT_EQ(error, u"Impossible d'enregistrer cm1.lec : un dossier porte ce nom."_s);
    EXPECT_TRUE(files::is_dir(dir.file(u"cm1.lec"_s)));
    EXPECT_EQ(entries(dir.path()), QStringList {u"cm1.lec"_s});
    // No error wanted: still refused, without a crash.
    EXPECT_FALSE(files::write_atomically(dir.file(u"absent/x.dat"_s), "new"));
}

TEST_P(WriteAtomically, AWriteCutShortLeavesTheOldFileAndNothingElse)
{
    dir.write(u"passe.dat"_s, "old");
    QString error;
    {
        // The 604 bytes cannot fit under a limit of 100, which stands in for a full disk. The
        // limit ends with the block, before the checks that follow.
        const test::FileSizeLimit full(100);
        EXPECT_FALSE(
            files::write_atomically(dir.file(u"passe.dat"_s), QByteArray(604, 'x'), &error));
    }
    EXPECT_EQ(
        error, u"Impossible d'enregistrer passe.dat : écriture impossible (disque plein ?)."_s);
    EXPECT_EQ(dir.read(u"passe.dat"_s), "old");
    EXPECT_EQ(entries(dir.path()), QStringList {u"passe.dat"_s});
}

TEST_F(FilesTest, CreateEmptyIfMissingNeverTruncates)
{
    EXPECT_TRUE(files::create_empty_if_missing(dir.file(u"flag"_s)));
    EXPECT_TRUE(files::exists(dir.file(u"flag"_s)));
    EXPECT_EQ(dir.read(u"flag"_s), QByteArray());

    dir.write(u"kept"_s, "content");
    // True means that a regular file is there afterwards, whether it was just made or already had
    // content.
    EXPECT_TRUE(files::create_empty_if_missing(dir.file(u"kept"_s)));
    EXPECT_EQ(dir.read(u"kept"_s), "content");

    QDir(dir.path()).mkdir(u"folder"_s);
    EXPECT_FALSE(files::create_empty_if_missing(dir.file(u"folder"_s)));
    EXPECT_FALSE(files::create_empty_if_missing(dir.file(u"absent/flag"_s)));
}

TEST_F(FilesTest, OnlyARegularFileIsReadAndNeverPastTheCap)
{
    const test::OutsideFolder outside;
    test::plant_link(dir.file(u"lien.dat"_s), outside.target());
    test::plant_link(dir.file(u"perdu.dat"_s), outside.missing_target());
    // This device never runs out of bytes, so a read that followed the link without a cap would
    // not end.
    test::plant_link(dir.file(u"zero.dat"_s), u"/dev/zero"_s);
    test::plant_fifo(dir.file(u"tube.dat"_s));
    QDir(dir.path()).mkdir(u"dossier.dat"_s);
    // 4 GiB in size but sparse, so it takes almost no room on the disk.
    test::plant_sparse_file(dir.file(u"enorme.dat"_s), qint64(4) << 30);
    dir.write(u"court.dat"_s, "12345");

    using files::FileProblem;
    const struct {
        const char* name;
        FileProblem problem;
    } refused[] = {
        {"lien.dat", FileProblem::not_a_file}, {"perdu.dat", FileProblem::not_a_file},
        {"zero.dat", FileProblem::not_a_file}, {"tube.dat", FileProblem::not_a_file},
        {"dossier.dat", FileProblem::folder}, {"absent.dat", FileProblem::missing},
        {"enorme.dat", FileProblem::too_large},
        {"court.dat", FileProblem::too_large}, // past a cap of 4
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Reset on each turn, so that a problem left from the previous name cannot pass for this
        // one's.
        FileProblem problem = FileProblem::none;
        // The cap is 4 bytes for every name: court.dat, with 5, is one byte over, and its content
        // is refused outright instead of being cut.
        EXPECT_FALSE(files::read_all(dir.file(QString::fromUtf8(c.name)), 4, &problem));
        EXPECT_EQ(problem, c.problem);
    }
    // The start of a longer file, and whether it ended within the cap.
    const files::FileRead start = files::read_file(dir.file(u"enorme.dat"_s), 10);
    // Unlike read_all, read_file accepts a longer file and returns its first bytes, here 10 zeros.
    // That is no problem in itself; whole being false is the sign that more follows.
    EXPECT_EQ(start.problem, FileProblem::none);
    EXPECT_EQ(start.bytes, QByteArray(10, '\0'));
    EXPECT_FALSE(start.whole);
    EXPECT_EQ(files::read_all(dir.file(u"court.dat"_s), 5), QByteArray("12345"));
    // A file exactly as long as the cap counts as read whole, so the limit is inclusive.
    EXPECT_TRUE(files::read_file(dir.file(u"court.dat"_s), 5).whole);
    EXPECT_TRUE(outside.unchanged());
}

TEST_P(WriteAtomically, ReplacesNothingALinkLeadsToAndNoFifo)
{
    const test::OutsideFolder outside;
    test::plant_link(dir.file(u"lien.dat"_s), outside.target());
    test::plant_link(dir.file(u"perdu.dat"_s), outside.missing_target());
    test::plant_fifo(dir.file(u"tube.dat"_s));
    for (const QString& name : {u"lien.dat"_s, u"perdu.dat"_s, u"tube.dat"_s}) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        files::FileProblem problem = files::FileProblem::none;
        EXPECT_FALSE(files::write_atomically(dir.file(name), "new", &error, &problem));
        EXPECT_EQ(problem, files::FileProblem::not_a_file);
        EXPECT_EQ(error,
            u"Impossible d'enregistrer "_s + name
                + u" : ce n'est pas un fichier ordinaire (lien, tube ou périphérique)."_s);
        EXPECT_FALSE(files::create_empty_if_missing(dir.file(name)));
        EXPECT_FALSE(files::is_file(dir.file(name)));
        // The name counts as existing even for perdu.dat, whose target is missing: the entry
        // itself is looked at and not what it leads to. Code that needs a usable file must
        // therefore ask is_file.
        EXPECT_TRUE(files::exists(dir.file(name)));
    }
    // Neither the existing target was written to nor the missing one created through its link.
    EXPECT_TRUE(outside.unchanged());
    EXPECT_EQ(entries(dir.path()), (QStringList {u"lien.dat"_s, u"perdu.dat"_s, u"tube.dat"_s}));
}

TEST_P(WriteAtomically, KeepsTheRightsTheOtherStationsHadOnTheFile)
{
    const QByteArray path = QFile::encodeName(dir.file(u"cm1.lec"_s));
    // Replacing a file puts a new one under its name, which would come with its own rights.
    // Without carrying the old ones over, a file at 0660 could become closed to the other
    // stations' users after one save.
    for (const mode_t rights : {mode_t(0660), mode_t(0666), mode_t(0640)}) {
        SCOPED_TRACE(rights);
        dir.write(u"cm1.lec"_s, "old");
        ASSERT_EQ(::chmod(path.constData(), rights), 0);
        ASSERT_TRUE(files::write_atomically(dir.file(u"cm1.lec"_s), "new"));
        EXPECT_EQ(dir.read(u"cm1.lec"_s), "new");
        struct stat st = {};
        ASSERT_EQ(::stat(path.constData(), &st), 0);
        // The mask drops the file-type bits that st_mode also carries and keeps the nine
        // permission bits.
        EXPECT_EQ(st.st_mode & 0777, rights);
    }
}

TEST_F(FilesTest, ListingsShowOnlyRegularFiles)
{
    const test::OutsideFolder outside;
    dir.write(u"conte.txt"_s, "x");
    test::plant_link(dir.file(u"lien.txt"_s), outside.target());
    test::plant_fifo(dir.file(u"tube.txt"_s));
    QDir(dir.path()).mkdir(u"dossier.txt"_s);
    EXPECT_EQ(files::list_matching(dir.path(), u"*.txt"_s), QStringList {u"conte.txt"_s});
    EXPECT_TRUE(files::is_file(dir.file(u"conte.txt"_s)));
    EXPECT_FALSE(files::is_file(dir.file(u"lien.txt"_s)));
    // A path that does not exist below a real folder is not a folder either.
    EXPECT_FALSE(files::is_dir(dir.file(u"dossier.txt/"_s) + u"x"_s));
    test::plant_link(dir.file(u"ailleurs"_s), outside.path());
    EXPECT_FALSE(files::is_dir(dir.file(u"ailleurs"_s))) << "a link to a folder is not one";
    EXPECT_TRUE(files::is_dir(dir.file(u"dossier.txt"_s)));
}

// A name written in Windows-1252 by another system (a share, an old station) is not valid
// UTF-8: it is listed as its Windows-1252 letters, and found again by them.
TEST_F(FilesTest, NamesStoredInWindows1252AreListedAndFoundAgain)
{
    // Goes through open directly because the name must reach the disk as these raw bytes; Qt would
    // encode it first. An ASSERT in here leaves the lambda and not the test, so the checks further
    // down still run.
    const auto create = [&](const QByteArray& native_name, const QByteArray& content) {
        const QByteArray path = QFile::encodeName(dir.path()) + native_name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << native_name.toStdString();
        ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
        ::close(fd);
    };
    create("caf\xe9.txt", "Le caf\xe9 est chaud.");
    create("\xc9T\xc9.TXT", "L'\xe9t\xe9.");
    create("\xc3\xa9l\xc3\xa8ve.txt", "UTF-8."); // "élève.txt" in UTF-8
    QDir(dir.path()).mkdir(QString::fromLatin1("dossier \xe0 part"));

    // Both encodings come out as ordinary letters in one list. Case is ignored in the order, so
    // élève stands before ÉTÉ by its second letter.
    EXPECT_EQ(files::list_matching(dir.path(), u"*.txt"_s),
        (QStringList {u"café.txt"_s, u"élève.txt"_s, u"ÉTÉ.TXT"_s}));
    EXPECT_EQ(files::read_all(dir.file(u"café.txt"_s), 100), QByteArray("Le caf\xe9 est chaud."));
    EXPECT_TRUE(files::is_file(dir.file(u"ÉTÉ.TXT"_s)));
    EXPECT_EQ(files::resolve(dir.path(), u"été.txt"_s), dir.file(u"ÉTÉ.TXT"_s));
    EXPECT_EQ(files::read_all(dir.file(u"élève.txt"_s), 100), QByteArray("UTF-8."));

    // A replace writes over the file of that very name, not a new one beside it.
    ASSERT_TRUE(files::write_atomically(dir.file(u"café.txt"_s), "Nouveau."));
    EXPECT_EQ(files::read_all(dir.file(u"café.txt"_s), 100), QByteArray("Nouveau."));
    // A second file, stored in UTF-8, would be listed under the same letters, so a single entry
    // proves that the old one was replaced.
    EXPECT_EQ(files::list_matching(dir.path(), u"caf*"_s), QStringList {u"café.txt"_s});
    // The letters map back to the stored byte 0xE9, and not to the two bytes UTF-8 would use.
    EXPECT_EQ(
        files::native_name(dir.file(u"café.txt"_s)), QFile::encodeName(dir.path()) + "caf\xe9.txt");
    // Folders too, and a name that exists in neither form is kept in UTF-8.
    EXPECT_TRUE(files::is_dir(dir.file(u"dossier à part"_s)));
    EXPECT_EQ(files::native_name(dir.file(u"absent é.txt"_s)),
        QFile::encodeName(dir.file(u"absent é.txt"_s)));
}

TEST(FileNames, PlainFileNames)
{
    struct Case {
        QString name;
        bool plain;
    };
    // Dots are refused when nothing but dots and spaces makes up the name, so "a..b" and ".hidden"
    // pass while "..." and " . " do not. A backslash is refused like a slash, although Linux
    // allows it in a name, and so are the zero byte and the line break.
    const Case cases[] = {
        {u"cm1.lec"_s, true},
        {u"Léa Martin"_s, true},
        {u"a..b"_s, true},
        {u".hidden"_s, true},
        {u"../x"_s, false},
        {u"a/b"_s, false},
        {u"a\\b"_s, false},
        {u"..\\..\\x"_s, false},
        {u"/etc/passwd"_s, false},
        {u".."_s, false},
        {u"."_s, false},
        {u"..."_s, false},
        {u" . "_s, false},
        {u"   "_s, false},
        {u""_s, false},
        {u"a"_s + QChar(u'\0') + u"b"_s, false},
        {u"a\nb"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(files::is_plain_file_name(c.name), c.plain);
    }
}

} // namespace
} // namespace dorvel
