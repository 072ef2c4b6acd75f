// In-use flags between stations that share one program directory.
#include "pupils/group_library.h"
#include "pupils/pupil_flags.h"
#include "pupils/tests/fixtures/flag_station.h"

#include "platform/files.h"
#include "testsupport/planted_files.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Exercises the flag files that stop two stations from opening the same pupil, first as pure file
// names and contents, then through real files in a temporary program directory. The fixture plays
// this station: taking a flag fills its held handle and file number, releasing clears both and
// deletes the file, and a pending mark turns the next take into a mere check. Flag stations from
// the test support play the others. What makes a flag count is its lock, not the file's existence,
// so a leftover file can be taken over. The last groups plant links, pipes and folders, or use
// overlong names, and expect a refusal with a message.
std::string text(const QString& s)
{
    return s.toStdString();
}

class FlagTest : public ::testing::Test {
protected:
    FlagTest() { QDir(dir.path()).mkdir(u"flags"_s); }

    // Built afresh for each call, yet the state lasts: the holder refers to the three fixture
    // members, which is how the tests see take and release change them.
    FlagHolder holder() { return FlagHolder {held, flag_file_no, pending}; }
    FlagOutcome take(const QString& pupil, QString* error = nullptr)
    {
        return take_pupil_flag(holder(), dir.path(), pupil, group, error);
    }
    void release(const QString& pupil) { release_pupil_flag(holder(), dir.path(), pupil, group); }
    QString path(const QString& pupil) const { return flag_file_path(dir.path(), pupil, group); }
    bool on_disk(const QString& pupil) const { return QFile::exists(path(pupil)); }

    // Declared before held, so it is destroyed after it: a test that ends with a flag still taken
    // drops its handle while the directory is still there.
    test::TempProgramDir dir;
    const QString group = u"cm1.lec"_s;
    std::shared_ptr<PupilFlag> held;
    std::int32_t flag_file_no = 0;
    bool pending = false;
};

TEST(FlagFileName, PlainNamesStayReadableAndEveryOtherCharacterIsWrittenOut)
{
    // A capital becomes ^ and its small letter, and a character outside the plain set becomes %
    // and its Windows-1252 byte in hex: Œ is 8C and € is 80, so "Œuf €" gives "%8Cuf %80". A dot
    // in the pupil's name is written out too, which keeps real dots for the separators. The group
    // loses its .lec in either letter case.
    const struct {
        QString pupil;
        QString group;
        QString file;
    } cases[] = {
        {u"Anne"_s, u"cm1.lec"_s, u"^anne.cm1.flg"_s},
        {u"Anne                "_s, u"cm1.lec"_s, u"^anne.cm1.flg"_s}, // padding is not part of it
        {u"Léa"_s, u"cm1.lec"_s, u"^l%E9a.cm1.flg"_s},
        {u"jean-paul le_gall"_s, u"ce2.lec"_s, u"jean-paul le_gall.ce2.flg"_s},
        {u"../../etc/passwd"_s, u"cm1.lec"_s, u"%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.cm1.flg"_s},
        {u"a\\b:c*?"_s, u"CM1.LEC"_s, u"a%5Cb%3Ac%2A%3F.^c^m1.flg"_s},
        {u" Zoé"_s, u"x.lec"_s, u" ^zo%E9.x.flg"_s},
        {u"Œuf €"_s, u"cm1.lec"_s, u"%8Cuf %80.cm1.flg"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.pupil));
        const QString name = flag_file_name(c.pupil, c.group);
        EXPECT_EQ(text(name), text(c.file));
        EXPECT_TRUE(files::is_plain_file_name(name));
        EXPECT_FALSE(name.contains(u".."_s));
    }
    // The trailing slash of the directory must not be doubled in the path.
    EXPECT_EQ(
        text(flag_file_path(u"/prog/"_s, u"Anne"_s, u"cm1.lec"_s)), "/prog/flags/^anne.cm1.flg");
}

TEST(FlagFileName, DifferentPupilsOrGroupsNeverShareAFlagEvenWhenLetterCaseIsIgnored)
{
    // Each pair is close to another one: by letter case, by a leading space, by a trailing dot, or
    // by typing the escape characters themselves. A pupil really called "^anne" must not get the
    // file that "Anne" gets, so ^ and % have to be escaped as well.
    const QList<std::pair<QString, QString>> pupils = {
        {u"Anne"_s, u"cm1.lec"_s},
        {u"anne"_s, u"cm1.lec"_s},
        {u"ANNE"_s, u"cm1.lec"_s},
        {u" Anne"_s, u"cm1.lec"_s},
        {u"Anne."_s, u"cm1.lec"_s},
        {u"Anne%"_s, u"cm1.lec"_s},
        {u"^anne"_s, u"cm1.lec"_s},
        {u"%5Eanne"_s, u"cm1.lec"_s},
        {u"Annec"_s, u"m1.lec"_s}, // without a separator this would be Anne of cm1
        {u"Anne"_s, u"Cm1.lec"_s},
        {u"Anne.cm1"_s, u".lec"_s},
        {u"Lea"_s, u"cm1.lec"_s},
        {u"Léa"_s, u"cm1.lec"_s},
        {u"LÉA"_s, u"cm1.lec"_s},
        {u"léa"_s, u"cm1.lec"_s},
    };
    // Lower-casing imitates a file system that ignores case. Two names that differ only by case
    // would merge in the set and leave it smaller than the list of 15 pairs.
    QSet<QString> folded;
    for (const auto& [pupil, group] : pupils)
        folded.insert(flag_file_name(pupil, group).toLower());
    EXPECT_EQ(folded.size(), pupils.size());
}

TEST(FlagFileContent, TwoRecordsOfDrapeauFichier)
{
    // Compared as hex text because the content has zero bytes, at which a QByteArray built from a
    // plain literal would stop.
    EXPECT_EQ(flag_file_content().toHex(' '),
        QByteArray("0f 00 64 72 61 70 65 61 75 20 66 69 63 68 69 65 72 00 00 00 "
                   "0f 00 64 72 61 70 65 61 75 20 66 69 63 68 69 65 72 00 00 00"));
}

TEST_F(FlagTest, AFreePupilGetsAFlagFileThatStaysOpenAndLocked)
{
    ASSERT_EQ(take(u"Léa"_s), FlagOutcome::free);
    // An assertion that stops the test, since the next line dereferences held.
    ASSERT_TRUE(held);
    EXPECT_EQ(flag_file_no, held->descriptor());
    // Zero is the value for "no flag", so a real descriptor has to be above it.
    EXPECT_GT(flag_file_no, 0);
    EXPECT_EQ(dir.read(u"flags/"_s + flag_file_name(u"Léa"_s, group)), flag_file_content());
    // The probe also reports a lock held by this very process, so a test can ask about its own
    // flag.
    EXPECT_TRUE(flag_is_held(path(u"Léa"_s)));

    release(u"Léa"_s);
    EXPECT_FALSE(held);
    EXPECT_EQ(flag_file_no, 0);
    EXPECT_FALSE(on_disk(u"Léa"_s));
}

TEST_F(FlagTest, TheSecondStationIsRefusedThePupilUntilTheFirstIsKilled)
{
    test::FlagStation first(dir.path(), u"Léa"_s, group);
    ASSERT_EQ(first.outcome(), FlagOutcome::free);

    // A refusal must leave this station as it was, with no handle and number 0, and must not
    // disturb the first station's lock.
    EXPECT_EQ(take(u"Léa"_s), FlagOutcome::in_use);
    EXPECT_FALSE(held);
    EXPECT_EQ(flag_file_no, 0);
    EXPECT_TRUE(flag_is_held(path(u"Léa"_s)));

    // Another pupil of the group is free meanwhile.
    EXPECT_EQ(take(u"Anne"_s), FlagOutcome::free);
    release(u"Anne"_s);

    first.kill();
    ASSERT_TRUE(on_disk(u"Léa"_s)) << "a killed station leaves its flag behind";
    // The file is still there but its lock went with the station, so the pupil can be taken again
    // without any clean-up.
    EXPECT_FALSE(flag_is_held(path(u"Léa"_s)));
    EXPECT_EQ(take(u"Léa"_s), FlagOutcome::free);
    EXPECT_TRUE(held);

    // Now this station holds Léa, and a third one is refused.
    test::FlagStation third(dir.path(), u"Léa"_s, group);
    EXPECT_EQ(third.outcome(), FlagOutcome::in_use);
}

TEST_F(FlagTest, AStaleOrDamagedFlagFileIsTakenOverAndMended)
{
    // Nothing locks this file, so its content has no say in whether the pupil is free; taking it
    // writes the proper content back.
    dir.write(u"flags/"_s + flag_file_name(u"Anne"_s, group), "garbage");
    ASSERT_FALSE(flag_is_held(path(u"Anne"_s)));
    EXPECT_EQ(take(u"Anne"_s), FlagOutcome::free);
    EXPECT_TRUE(held);
    EXPECT_EQ(dir.read(u"flags/"_s + flag_file_name(u"Anne"_s, group)), flag_file_content());
    EXPECT_TRUE(flag_is_held(path(u"Anne"_s)));
}

TEST_F(FlagTest, AFlagHeldElsewhereIsNeverDeleted)
{
    test::FlagStation other(dir.path(), u"Léa"_s, group);
    ASSERT_TRUE(other.holds());

    release(u"Léa"_s); // this station does not hold Léa: her flag stays
    EXPECT_TRUE(on_disk(u"Léa"_s));

    pending = 1; // the delete button's check
    // The check still reports a pupil in use, and the pending mark is cleared on a refusal as
    // well.
    EXPECT_EQ(take(u"Léa"_s), FlagOutcome::in_use);
    EXPECT_EQ(pending, 0);
    EXPECT_TRUE(on_disk(u"Léa"_s));
    EXPECT_TRUE(flag_is_held(path(u"Léa"_s)));

    other.release();
    EXPECT_FALSE(on_disk(u"Léa"_s));
}

TEST_F(FlagTest, ReleasingRemovesAStaleFlagOfThatPupil)
{
    // The content is right but nobody holds the lock. Release deletes the file even though this
    // station never took it; in the test before, the other station's lock prevented that.
    dir.write(u"flags/"_s + flag_file_name(u"Anne"_s, group), flag_file_content());
    release(u"Anne"_s);
    EXPECT_FALSE(on_disk(u"Anne"_s));
    release(u"Anne"_s); // nothing left: nothing happens
    EXPECT_FALSE(on_disk(u"Anne"_s));
}

TEST_F(FlagTest, TheDeleteChecksCheckCreatesNothingAndIsClearedWhateverItFinds)
{
    pending = 1;
    EXPECT_EQ(take(u"Anne"_s), FlagOutcome::free);
    // The mark serves for one take. Left set, it would make the next pupil chosen go without a
    // flag.
    EXPECT_EQ(pending, 0);
    // Here free does not mean held: callers cannot count on a handle after a check.
    EXPECT_FALSE(held);
    EXPECT_FALSE(on_disk(u"Anne"_s));

    // The next pupil chosen gets a real flag.
    EXPECT_EQ(take(u"Anne"_s), FlagOutcome::free);
    EXPECT_TRUE(held);
    EXPECT_TRUE(on_disk(u"Anne"_s));
    release(u"Anne"_s);

    // A stale flag found by the check is taken over (and is the caller's to delete).
    dir.write(u"flags/"_s + flag_file_name(u"Zoé"_s, group), flag_file_content());
    pending = 1;
    EXPECT_EQ(take(u"Zoé"_s), FlagOutcome::free);
    EXPECT_EQ(pending, 0);
    // Unlike a check that finds no file, this one does end with a handle, so it has to be
    // released.
    ASSERT_TRUE(held);
    release(u"Zoé"_s);
    EXPECT_FALSE(on_disk(u"Zoé"_s));
}

TEST_F(FlagTest, AStationHoldsOneFlag)
{
    ASSERT_EQ(take(u"Anne"_s), FlagOutcome::free);
    ASSERT_EQ(take(u"Léa"_s), FlagOutcome::free);
    // Taking Léa gave up Anne's flag and deleted its file, with no release call in between.
    EXPECT_FALSE(on_disk(u"Anne"_s));
    EXPECT_TRUE(on_disk(u"Léa"_s));
    // Its own lock must not be mistaken for another station's, which would answer in_use.
    EXPECT_EQ(take(u"Léa"_s), FlagOutcome::free) << "taking one's own flag again";
    EXPECT_TRUE(flag_is_held(path(u"Léa"_s)));
}

TEST_F(FlagTest, HostileNamesStayInsideTheFlagsFolder)
{
    for (const QString& pupil : {u"../../evil"_s, u"/etc/x"_s, u"..\\..\\x"_s, u".."_s}) {
        SCOPED_TRACE(text(pupil));
        ASSERT_EQ(take(pupil), FlagOutcome::free);
        // Hidden files are listed too, or a name that kept its leading dot would escape the count.
        // For ".." the one entry expected is "%2E%2E.cm1.flg".
        const QStringList inside = QDir(dir.file(u"flags"_s)).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(inside.size(), 1) << text(inside.join(u' '));
        // value(0) gives an empty string when the list is empty, so a missing file fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(text(inside.value(0)), text(flag_file_name(pupil, group)));
        release(pupil);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList {u"flags"_s});
}

TEST_F(FlagTest, AFlagsFolderThatCannotBeWrittenRefusesThePupilWithAMessage)
{
    // The empty folder has to go first, to let an ordinary file take its name.
    QDir(dir.path()).rmdir(u"flags"_s);
    dir.write(u"flags"_s, "not a folder");
    QString error;
    EXPECT_EQ(take(u"Anne"_s, &error), FlagOutcome::failed);
    EXPECT_FALSE(held);
    EXPECT_EQ(flag_file_no, 0);
    EXPECT_EQ(text(error),
        "Cet élève ne peut pas être réservé : « flags », dans le dossier du programme, n'est pas "
        "un dossier ordinaire (c'est un lien ou un fichier). Préviens ton professeur.");
}

// What someone who can write the shared folder plants under a pupil's flag name, or in
// place of the flags folder: the pupil is refused with a message, and nothing outside the
// program directory is written, created or deleted, nor the planted thing itself.
struct PlantedFlag {
    // Also used as the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    std::function<void(
        const QString& flag, const QString& folder, const test::OutsideFolder& outside)>
        plant;
    // Selects the expected message and outcomes, and has the test remove the real folder before
    // planting.
    bool instead_of_the_folder = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlantedFlag; without it a failure would print the struct's raw bytes.
void PrintTo(const PlantedFlag& planted, std::ostream* os)
{
    *os << planted.label;
}

class PlantedFlagTest : public FlagTest, public ::testing::WithParamInterface<PlantedFlag> {
protected:
    test::OutsideFolder outside;
};

TEST_P(PlantedFlagTest, ThePupilIsRefusedAndNothingOutsideChanges)
{
    const PlantedFlag& planted = GetParam();
    const QString folder = dir.file(u"flags"_s);
    // The fixture has already made the folder, and a link cannot be created over an existing name.
    if (planted.instead_of_the_folder)
        QDir(dir.path()).rmdir(u"flags"_s);
    planted.plant(path(u"Anne"_s), folder, outside);

    QString error;
    EXPECT_EQ(take(u"Anne"_s, &error), FlagOutcome::failed);
    EXPECT_FALSE(held);
    EXPECT_EQ(flag_file_no, 0);
    EXPECT_EQ(text(error),
        planted.instead_of_the_folder
            ? "Cet élève ne peut pas être réservé : « flags », dans le dossier du programme, "
              "n'est pas un dossier ordinaire (c'est un lien ou un fichier). Préviens ton "
              "professeur."
            : "Cet élève ne peut pas être réservé : à la place de son fichier de réservation, le "
              "dossier flags contient autre chose qu'un fichier ordinaire (un lien, un tube ou un "
              "dossier). Préviens ton professeur.");
    EXPECT_TRUE(outside.unchanged());

    // Leaving the pupil, and the delete button's check (which creates nothing where no flag
    // is found), touch nothing either.
    release(u"Anne"_s);
    pending = 1;
    // With the folder replaced, the check finds no flag for Anne and has nothing to create, hence
    // free. A thing planted under her own flag name is found and still refused.
    EXPECT_EQ(
        take(u"Anne"_s), planted.instead_of_the_folder ? FlagOutcome::free : FlagOutcome::failed);
    EXPECT_TRUE(outside.unchanged());
    // This must be true even for a link whose target is missing. QFile::exists follows links and
    // would answer false there.
    EXPECT_TRUE(files::exists(planted.instead_of_the_folder ? folder : path(u"Anne"_s)));

    // Another pupil of the group is refused the same way only when the folder itself is
    // planted.
    EXPECT_EQ(take(u"Léa"_s) == FlagOutcome::free, !planted.instead_of_the_folder);
    release(u"Léa"_s);
    EXPECT_TRUE(outside.unchanged());
}

INSTANTIATE_TEST_SUITE_P(EveryPlant, PlantedFlagTest,
    ::testing::Values(
        PlantedFlag {"LinkToAFileOutside",
            [](const QString& flag, const QString&, const test::OutsideFolder& outside) {
                test::plant_link(flag, outside.target());
            }},
        PlantedFlag {"LinkToANameOutsideThatDoesNotExist",
            [](const QString& flag, const QString&, const test::OutsideFolder& outside) {
                // Opening this name with plain creation would follow the link and make the file
                // outside.
                test::plant_link(flag, outside.missing_target());
            }},
        PlantedFlag {"HardLinkToAFileOutside",
            [](const QString& flag, const QString&, const test::OutsideFolder& outside) {
                // By its type a hard link is an ordinary file; only its link count gives it away.
                test::plant_hard_link(flag, outside.target());
            }},
        PlantedFlag {"Fifo",
            [](const QString& flag, const QString&, const test::OutsideFolder&) {
                // Opening a pipe can block until the other end is opened, so a careless take would
                // hang here rather than fail.
                test::plant_fifo(flag);
            }},
        PlantedFlag {"FolderInsteadOfTheFlag",
            [](const QString& flag, const QString&, const test::OutsideFolder&) {
                QDir().mkpath(flag);
            }},
        PlantedFlag {"FlagsFolderIsALinkToAFolderOutside",
            [](const QString&, const QString& folder, const test::OutsideFolder& outside) {
                test::plant_link(folder, outside.path());
            },
            true}),
    [](const ::testing::TestParamInfo<PlantedFlag>& param) {
        return std::string(param.param.label);
    });

TEST_F(FlagTest, EveryGroupTheProgramTakesGivesFlagNamesTheFileSystemAccepts)
{
    const QString longest_group = QString(max_group_name_length, u'é') + u".LEC"_s;
    ASSERT_TRUE(is_group_file_name(longest_group));
    const QString pupil(20, u'É');
    // An accented letter costs three bytes once written out, so the pupil's 20 take 60. With the
    // separator and ".flg" that leaves 190 bytes, or 63 such letters, for the group.
    EXPECT_LE(flag_file_name(pupil, longest_group).toUtf8().size(), 255);
    ASSERT_EQ(take_pupil_flag(holder(), dir.path(), pupil, longest_group), FlagOutcome::free);
    EXPECT_TRUE(flag_is_held(flag_file_path(dir.path(), pupil, longest_group)));
    release_pupil_flag(holder(), dir.path(), pupil, longest_group);

    // A longer name (never taken from defaut.dat) is refused by the file system: the
    // message says so, instead of blaming the flags folder.
    const QString too_long = QString(80, u'é') + u".lec"_s;
    EXPECT_FALSE(is_group_file_name(too_long));
    QString error;
    // Taking a flag does not check the group name itself. Here the file name would need 60 + 1 +
    // 240 + 4 = 305 bytes, over the usual limit of 255.
    EXPECT_EQ(take_pupil_flag(holder(), dir.path(), pupil, too_long, &error), FlagOutcome::failed);
    EXPECT_EQ(text(error),
        "Cet élève ne peut pas être réservé : le nom de son fichier de réservation serait trop "
        "long pour le système de fichiers (le nom du groupe est trop long).");
    EXPECT_FALSE(held);
}

TEST_F(FlagTest, AMissingFlagsFolderIsMadeAgain)
{
    // A missing folder is recreated, whereas one replaced by a file or a link is refused.
    QDir(dir.path()).rmdir(u"flags"_s);
    EXPECT_EQ(take(u"Anne"_s), FlagOutcome::free);
    EXPECT_TRUE(on_disk(u"Anne"_s));
}

} // namespace
} // namespace dorvel
