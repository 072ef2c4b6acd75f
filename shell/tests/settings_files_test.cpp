/*
 * Checks the readers and writers of the program's settings files: preferences, two one-number
 * switches, the default group and the installation settings. Most tests plant bytes in a fresh
 * temporary directory, load them into a ProgramState preset with telltale values, then compare the
 * fields and the bytes on disk. Preferences are binary records, while the others are Windows-1252
 * text. Bad content falls back to defaults without the file being rewritten, but a missing file is
 * treated differently by each reader: some create it, and the preferences reader does not.
 */
#include "shell/installation_settings.h"
#include "shell/password.h"
#include "shell/settings_files.h"

#include "platform/cp1252.h"
#include "platform/le_bytes.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::TempProgramDir;

// Converts to UTF-8 in a std::string, which gtest prints as readable text when a comparison fails.
std::string text(const QString& s)
{
    return s.toStdString();
}

// A passe.dat of whole 100-byte records, each (tag, value) in record order.
QByteArray preference_records(const std::vector<std::pair<std::int16_t, std::int16_t>>& records)
{
    // Zero filling leaves the 96 bytes after each tag and value as padding. Seven full records
    // take 700 bytes, but the seventh value ends at byte 604, which is why cases cut the result
    // with left(604).
    QByteArray bytes(qsizetype(records.size()) * 100, '\0');
    for (std::size_t i = 0; i < records.size(); ++i) {
        le::put_i16(bytes, qsizetype(i) * 100, records[i].first);
        le::put_i16(bytes, qsizetype(i) * 100 + 2, records[i].second);
    }
    return bytes;
}

// A comparable copy of the preference fields, in record order: the first five come from records 1
// to 5 and the last from record 7. Expected values are written positionally, so changing the order
// here changes the meaning of every case.
struct Preferences {
    std::int16_t results_saving_protected;
    std::int16_t text_modification_protected;
    std::int16_t error_correction;
    std::int16_t error_type;
    std::int16_t two_pupils;
    std::int16_t intrus_list;

    bool operator==(const Preferences&) const = default;
};

Preferences preferences_of(const ProgramState& s)
{
    // Positional too: this must follow the member order of Preferences, since fields of the same
    // type swapped by mistake would still compile.
    return {s.results_saving_protected, s.text_modification_protected, s.error_correction,
        s.error_type, s.two_pupils, s.intrus_list};
}

void PrintTo(const Preferences& p, std::ostream* os)
{
    *os << "{" << p.results_saving_protected << " " << p.text_modification_protected << " "
        << p.error_correction << " " << p.error_type << " " << p.two_pupils << " " << p.intrus_list
        << "}";
}

// A state whose preference fields all hold a value no file gives, so a field the reader
// forgets shows.
ProgramState state_with_sentinels()
{
    ProgramState state;
    state.results_saving_protected = 9;
    state.text_modification_protected = 9;
    state.error_correction = 9;
    state.error_type = 9;
    state.two_pupils = 9;
    // 3 is a valid list number, unlike the 9s. The test of a missing file relies on it to show
    // that the defaults leave the current list alone.
    state.intrus_list = 3;
    return state;
}

TEST(PreferencesFile, ReadsEachRecordWithItsValueRules)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        Preferences expected;
    };
    // Records count only with tag 2. The first five fields become 1 for the value 1 and 0 for
    // anything else; the list keeps 2, 3 or 4 and otherwise becomes 1. Tag 258 is 0x0102, whose
    // low byte is 2, so it catches a reader that looks at one byte of the tag. The cut at 302
    // keeps the tag of record 4, at bytes 300 and 301, but loses its value; the cut at 602 does
    // the same to record 7.
    const Case cases[] = {
        {"all set, as the program writes them",
            preference_records({{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 0}, {2, 4}}).left(604),
            {1, 1, 1, 1, 1, 4}},
        {"all cleared, external list B",
            preference_records({{2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 3}}),
            {0, 0, 0, 0, 0, 3}},
        {"list 9 is out of range: internal list",
            preference_records({{2, 0}, {2, 0}, {2, 1}, {2, 0}, {2, 0}, {2, 0}, {2, 9}}),
            {0, 0, 1, 0, 0, 1}},
        {"list 0 and list -1 give the internal list",
            preference_records({{2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, -1}}),
            {0, 0, 0, 0, 0, 1}},
        {"two pupils 7 and error type 5 are not 1",
            preference_records({{2, 2}, {2, -1}, {2, 3}, {2, 5}, {2, 7}, {2, 0}, {2, 2}}),
            {0, 0, 0, 0, 0, 2}},
        {"empty records (tag 0) hold 0 whatever their value bytes",
            preference_records({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 4}}),
            {0, 0, 0, 0, 0, 1}},
        {"a tag other than 2 or 0 holds 0",
            preference_records({{3, 1}, {1, 1}, {-1, 1}, {258, 1}, {2, 1}, {2, 0}, {4, 2}}),
            {0, 0, 0, 0, 1, 1}},
        {"reserved record 6 is not read",
            preference_records({{2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 2}}),
            {0, 0, 0, 0, 0, 2}},
        {"truncated inside record 4: the missing records are empty",
            preference_records({{2, 1}, {2, 1}, {2, 1}, {2, 1}}).left(302), {1, 1, 1, 0, 0, 1}},
        {"truncated after the last tag: its value is missing",
            preference_records({{2, 1}, {2, 0}, {2, 1}, {2, 0}, {2, 1}, {2, 0}, {2, 4}}).left(602),
            {1, 0, 1, 0, 1, 1}},
        {"longer than 604 bytes: the rest is ignored",
            preference_records({{2, 0}, {2, 1}, {2, 0}, {2, 1}, {2, 0}, {2, 0}, {2, 3}, {2, 1}}),
            {0, 1, 0, 1, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramDir dir;
        dir.write(u"passe.dat"_s, c.bytes);
        ProgramState state = state_with_sentinels();
        // Even a truncated file counts as read from the file: what is missing becomes 0 or list 1,
        // not the defaults used when there is no usable file.
        EXPECT_EQ(read_preferences(dir.path(), state), SettingsSource::file);
        EXPECT_EQ(preferences_of(state), c.expected);
    }
}

TEST(PreferencesFile, MissingUnreadableOrEmptyGivesTheDefaultsAndKeepsTheList)
{
    struct Case {
        const char* name;
        void (*prepare)(const TempProgramDir&);
    };
    const Case cases[] = {
        {"missing", [](const TempProgramDir&) {}},
        {"empty", [](const TempProgramDir& d) { d.write(u"passe.dat"_s, {}); }},
        {"a folder", [](const TempProgramDir& d) { QDir(d.path()).mkdir(u"passe.dat"_s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramDir dir;
        c.prepare(dir);
        const bool existed = dir.exists(u"passe.dat"_s);
        ProgramState state = state_with_sentinels();
        EXPECT_EQ(read_preferences(dir.path(), state), SettingsSource::defaults);
        // Error correction is on by default, whereas an empty record in an existing file turns it
        // off. The list stays at the preset 3 because the defaults don't touch it.
        EXPECT_EQ(preferences_of(state), (Preferences {0, 0, 1, 0, 0, 3}));
        // Compared with the state before the read, since the empty file and the folder exist
        // already and only the first case starts with nothing.
        EXPECT_EQ(dir.exists(u"passe.dat"_s), existed) << "reading creates nothing";
    }
}

TEST(PreferencesFile, IsFoundInAnyLetterCase)
{
    TempProgramDir dir;
    dir.write(u"PASSE.DAT"_s,
        preference_records({{2, 1}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 2}}));
    ProgramState state = state_with_sentinels();
    EXPECT_EQ(read_preferences(dir.path(), state), SettingsSource::file);
    EXPECT_EQ(preferences_of(state), (Preferences {1, 0, 0, 0, 0, 2}));
}

TEST(PreferencesFile, EncodesSevenTaggedRecordsIn604Bytes)
{
    ProgramState state;
    state.results_saving_protected = 1;
    state.text_modification_protected = 0;
    state.error_correction = 1;
    state.error_type = 1;
    state.two_pupils = 0;
    state.intrus_list = 4;

    const QByteArray bytes = encode_preferences(state);
    ASSERT_EQ(bytes.size(), 604);
    // Indexed by record number minus one. The sixth entry is the reserved record, still written
    // with tag 2 and value 0, so the list lands in record 7.
    const std::int16_t values[] = {1, 0, 1, 1, 0, 0, 4};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const qsizetype at = qsizetype(n - 1) * 100;
        EXPECT_EQ(le::get_i16(bytes, at), 2);
        EXPECT_EQ(le::get_i16(bytes, at + 2), values[n - 1]);
        // The last record stops after its value: it starts at 600, so its end is min(700, 604) =
        // 604 and no padding is left to check. The other records have 96 zero bytes each.
        const qsizetype record_end = std::min<qsizetype>(at + 100, bytes.size());
        EXPECT_EQ(bytes.mid(at + 4, record_end - at - 4).count('\0'), record_end - at - 4)
            << "the rest of the record is zero";
    }
}

TEST(PreferencesFile, WritesWhatItReadsBackAndReplacesTheFileInItsOwnCase)
{
    TempProgramDir dir;
    // Longer than the 604 bytes to be written and free of zeros, so a writer that overwrote the
    // start without replacing the file would leave 96 old bytes behind.
    dir.write(u"Passe.dat"_s, QByteArray(700, '\x7f'));
    ProgramState written;
    written.results_saving_protected = 0;
    written.text_modification_protected = 1;
    written.error_correction = 0;
    written.error_type = 1;
    written.two_pupils = 1;
    written.intrus_list = 2;

    QString error;
    ASSERT_TRUE(write_preferences(dir.path(), written, &error)) << text(error);
    // The exact list shows that the mixed-case name was kept, and that neither a second passe.dat
    // nor a temporary file remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {u"Passe.dat"_s});
    EXPECT_EQ(dir.read(u"Passe.dat"_s).size(), 604);

    ProgramState read = state_with_sentinels();
    EXPECT_EQ(read_preferences(dir.path(), read), SettingsSource::file);
    EXPECT_EQ(preferences_of(read), preferences_of(written));
}

TEST(PreferencesFile, ReportsAFailedWrite)
{
    TempProgramDir dir;
    ProgramState state;
    QString error;
    // The folder doesn't exist, so the write can't create its file there. It must report this
    // through its result and the message, without creating the folder's content elsewhere.
    EXPECT_FALSE(write_preferences(dir.file(u"missing-folder/"_s), state, &error));
    EXPECT_FALSE(error.isEmpty());
}

// consigne.dat and traduc.dat share one format; every case runs against both readers.
struct OneNumberFile {
    const char* file;
    void (*read)(const QString&, ProgramState&);
    // A pointer to the member that this reader fills. In state.*f.field the dot binds first, so it
    // means state.*(f.field), and one test body can preset and check either switch.
    std::int16_t ProgramState::*field;
};
const OneNumberFile one_number_files[] = {
    {"consigne.dat", read_instructions_mode, &ProgramState::instructions_mode},
    {"traduc.dat", read_identical_list_option, &ProgramState::identical_external_list},
};

TEST(OneNumberFiles, OnlyTheInteger1Means1)
{
    struct Case {
        QByteArray bytes;
        std::int16_t expected;
    };
    // The first field of the first line must be exactly the integer 1, with blanks or tabs allowed
    // around it and a comma ending it. "1abc" and 2 give 0, and so does a 1 on the second line,
    // because the blank first line is what gets read.
    const Case cases[] = {
        {" 1 \r\n", 1},
        {"1", 1},
        {"\t1\t", 1},
        {" 1 , 0\r\n", 1},
        {" 0 \r\n", 0},
        {" 2 \r\n", 0},
        {"-1", 0},
        {"abc", 0},
        {"1abc", 0},
        {"", 0},
        {"\r\n 1 \r\n", 0},
    };
    for (const OneNumberFile& f : one_number_files) {
        for (const Case& c : cases) {
            SCOPED_TRACE(f.file + (": \"" + c.bytes.toStdString() + "\""));
            TempProgramDir dir;
            dir.write(QString::fromLatin1(f.file), c.bytes);
            ProgramState state;
            // Neither 0 nor 1, so a reader that left the field alone would fail whichever result
            // is expected.
            state.*f.field = 7;
            f.read(dir.path(), state);
            EXPECT_EQ(state.*f.field, c.expected);
            EXPECT_EQ(dir.read(QString::fromLatin1(f.file)), c.bytes) << "never rewritten";
        }
    }
}

// Unlike the preferences reader, these readers leave an empty file behind when there was none. An
// empty file also reads as 0, so the next start gives the same result.
TEST(OneNumberFiles, MissingGives0AndCreatesTheFileEmpty)
{
    for (const OneNumberFile& f : one_number_files) {
        SCOPED_TRACE(f.file);
        const QString name = QString::fromLatin1(f.file);
        TempProgramDir dir;
        ProgramState state;
        // Starts at the opposite of the expected value, so the reader has to reset the switch and
        // can't merely skip a missing file.
        state.*f.field = 1;
        f.read(dir.path(), state);
        EXPECT_EQ(state.*f.field, 0);
        ASSERT_TRUE(dir.exists(name));
        EXPECT_TRUE(dir.read(name).isEmpty());

        // A folder in the file's place cannot be read nor created: 0, nothing else.
        TempProgramDir blocked;
        QDir(blocked.path()).mkdir(name);
        // Set again because the first read has already brought the field to 0, which would hide a
        // reader that does nothing here.
        state.*f.field = 1;
        f.read(blocked.path(), state);
        EXPECT_EQ(state.*f.field, 0);
    }
}

TEST(OneNumberFiles, WritesTheNumberBetweenSpacesAndReadsItBack)
{
    TempProgramDir dir;
    const QString path = dir.file(u"consigne.dat"_s);
    // Both values go to the same path, so the second pass also shows that 0 replaces the 1 already
    // stored.
    for (const std::int16_t value : {std::int16_t {1}, std::int16_t {0}}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(write_one_number_file(path, value));
        EXPECT_EQ(dir.read(u"consigne.dat"_s), value == 1 ? " 1 \r\n" : " 0 \r\n");
        ProgramState state;
        state.instructions_mode = 7;
        read_instructions_mode(dir.path(), state);
        EXPECT_EQ(state.instructions_mode, value);
    }

    // The named writers must each reach their own file with the same format; the loop above tested
    // only the shared function with an explicit path.
    ASSERT_TRUE(write_identical_list_option(dir.path(), 1));
    EXPECT_EQ(dir.read(u"traduc.dat"_s), " 1 \r\n");
    ASSERT_TRUE(write_instructions_mode(dir.path(), 0));
    EXPECT_EQ(dir.read(u"consigne.dat"_s), " 0 \r\n");
}

TEST(DefaultGroupFile, ReadsOnePlainFileNameOrFallsBackToTheUnknownGroup)
{
    struct Case {
        QByteArray bytes;
        QString expected;
    };
    // The name is the first line up to a comma, trimmed and decoded from Windows-1252; quotes
    // protect a comma inside it. The result must then be a plain file name, so separators and ".."
    // are refused. ",cm1.lec" has an empty first field and gives the unknown group even though a
    // good name follows.
    const Case cases[] = {
        {"cm1.lec\r\n", u"cm1.lec"_s},
        {"cm1.lec,x\r\n", u"cm1.lec"_s},
        {"   ce2 bleu.lec   \r\n", u"ce2 bleu.lec"_s},
        {"\"cm1.lec\"\r\n", u"cm1.lec"_s},
        {"\"a,b.lec\"\r\n", u"a,b.lec"_s},
        {"\xe9l\xe8ves.lec\r\n", u"élèves.lec"_s},
        {"cm2.lec\r\nautre.lec\r\n", u"cm2.lec"_s},
        {"", u"inconnue.lec"_s},
        {"   \r\n", u"inconnue.lec"_s},
        {",cm1.lec", u"inconnue.lec"_s},
        {"\"\"", u"inconnue.lec"_s},
        {"../../etc/passwd", u"inconnue.lec"_s},
        {"a/b.lec", u"inconnue.lec"_s},
        {"a\\b.lec", u"inconnue.lec"_s},
        {"..", u"inconnue.lec"_s},
        {"/etc/passwd", u"inconnue.lec"_s},
        // A group is a ".lec" file, in any letter case, and nothing else of the folder.
        {"CM1.LEC\r\n", u"CM1.LEC"_s},
        {"Ce2.Lec\r\n", u"Ce2.Lec"_s},
        {"intro.txt\r\n", u"inconnue.lec"_s},
        {"pw.dat\r\n", u"inconnue.lec"_s},
        {"cm1.lec.bak\r\n", u"inconnue.lec"_s},
        {"cm1\r\n", u"inconnue.lec"_s},
        {".lec\r\n", u"inconnue.lec"_s},
        {"...lec\r\n", u"inconnue.lec"_s},
        // At most 60 characters before ".lec", so that every flag name of the group fits.
        {QByteArray(60, '\xe9') + ".lec\r\n", QString(60, u'é') + u".lec"_s},
        {QByteArray(61, '\xe9') + ".lec\r\n", u"inconnue.lec"_s},
        {QByteArray(80, '\xe9') + ".lec\r\n", u"inconnue.lec"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.bytes.toStdString() + "\"");
        TempProgramDir dir;
        dir.write(u"defaut.dat"_s, c.bytes);
        ProgramState state;
        read_default_group(dir.path(), state);
        EXPECT_EQ(text(state.default_group), text(c.expected));
        EXPECT_EQ(dir.read(u"defaut.dat"_s), c.bytes) << "never rewritten";
    }
}

TEST(DefaultGroupFile, MissingGivesTheUnknownGroupAndCreatesTheFileEmpty)
{
    TempProgramDir dir;
    ProgramState state;
    // Preset to a real group, so the test sees the reader replace an earlier choice with the
    // unknown group.
    state.default_group = u"cm1.lec"_s;
    read_default_group(dir.path(), state);
    EXPECT_EQ(text(state.default_group), "inconnue.lec");
    ASSERT_TRUE(dir.exists(u"defaut.dat"_s));
    EXPECT_TRUE(dir.read(u"defaut.dat"_s).isEmpty());
}

TEST(DefaultGroupFile, WritesANameThatReadsBackWhole)
{
    // The comma in "a,b.lec" would end the field if written bare and read back as "a", so the
    // writer has to protect it. The accented name checks the trip through Windows-1252.
    const QString names[] = {u"cm1.lec"_s, u"a,b.lec"_s, u"élèves de l'année.lec"_s};
    for (const QString& name : names) {
        SCOPED_TRACE(text(name));
        TempProgramDir dir;
        QString error;
        ASSERT_TRUE(write_default_group(dir.path(), name, &error)) << text(error);
        EXPECT_TRUE(dir.read(u"defaut.dat"_s).endsWith("\r\n"));
        ProgramState state;
        read_default_group(dir.path(), state);
        EXPECT_EQ(text(state.default_group), text(name));
    }
    TempProgramDir dir;
    ASSERT_TRUE(write_default_group(dir.path(), u"cm1.lec"_s));
    // A name that needs no protection is written without quotes.
    EXPECT_EQ(dir.read(u"defaut.dat"_s), "cm1.lec\r\n");
}

TEST(DefaultGroupFile, RefusesANameThatWouldNotReadBackAndKeepsTheOldFile)
{
    // Each name would come back changed or be rejected by the reader: the leading space is
    // trimmed, quotes are taken as delimiters, "ā" isn't in Windows-1252, and 61 characters before
    // ".lec" is one too many. The writer refuses them so that what it stores always equals what
    // was asked.
    const QString names[] = {QString(), u"../cm1.lec"_s, u"a/b.lec"_s, u" cm1.lec"_s,
        u"\"cm1\".lec"_s, u"ā.lec"_s, u"intro.txt"_s, u"cm1"_s, QString(61, u'é') + u".lec"_s};
    for (const QString& name : names) {
        SCOPED_TRACE(text(name));
        TempProgramDir dir;
        // A valid earlier choice, which must survive the refusal byte for byte.
        dir.write(u"defaut.dat"_s, "cm1.lec\r\n");
        QString error;
        EXPECT_FALSE(write_default_group(dir.path(), name, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(dir.read(u"defaut.dat"_s), "cm1.lec\r\n");
    }
}

TEST(InstallationSettingsFile, MissingIsCreatedWithTheDefaults)
{
    TempProgramDir dir;
    // With no file present, this read also creates one, so the checks below look at what it
    // returned and then at what it wrote.
    const InstallationSettings settings = read_installation_settings(dir.path());
    // The default password is kept as a salted hash of "maitre", never as a code.
    ASSERT_TRUE(is_password_hash(settings.default_password_hash));
    EXPECT_TRUE(password_accepts({0, settings.default_password_hash}, u"maitre"));
    EXPECT_EQ(settings.site_number, 1);
    EXPECT_EQ(text(settings.site_name), "ECOLE");

    ASSERT_TRUE(dir.exists(u"installation.dat"_s));
    const QByteArray bytes = dir.read(u"installation.dat"_s);
    EXPECT_TRUE(bytes.startsWith(";"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "every line ends in CR LF";
    const QByteArray lines = "\r\nmot_de_passe_maitre=" + settings.default_password_hash
        + "\r\nsite_number=1\r\nsite_name=ECOLE\r\n";
    EXPECT_TRUE(bytes.contains(lines));
    EXPECT_FALSE(bytes.contains("code_maitre="));
    // A newly made hash would have another salt and compare unequal, so equality shows that the
    // second read took the hash from the file.
    EXPECT_EQ(read_installation_settings(dir.path()), settings);

    // Another installation gets a salt of its own.
    TempProgramDir other;
    EXPECT_NE(read_installation_settings(other.path()).default_password_hash,
        settings.default_password_hash);
}

TEST(InstallationSettingsFile, ABadValueKeepsThatKeysDefault)
{
    // Shared by every case because hashing is slow by design, and static so that it's computed
    // once.
    static const QByteArray hash = *hash_password(u"tilleul");
    struct Case {
        QByteArray bytes;
        InstallationSettings expected;
    };
    // Keys ignore letter case, blanks around key and value are dropped, and a bare LF also ends a
    // line. The value starts after the first "=", so "a=b" is kept whole, and a later valid line
    // wins: 5, then "oops", then 6 gives 6. A missing or malformed hash leaves the default
    // password empty; the hash of "maitre" is made only when the file is absent. The last case
    // gives its length, 10, because its first byte is a NUL.
    const Case cases[] = {
        {"mot_de_passe_maitre=" + hash + "\r\nsite_number=12\r\nsite_name=Les Tilleuls\r\n",
            {hash, 12, u"Les Tilleuls"_s}},
        {"  MOT_DE_PASSE_MAITRE = " + hash
                + " \nSite_Number= -3\nsite_name =  \xc9"
                  "cole  \n",
            {hash, -3, u"École"_s}},
        // An older installation's code is no longer a default password.
        {"code_maitre=15806\r\nsite_number=7\r\n", {{}, 7, u"ECOLE"_s}},
        {"mot_de_passe_maitre=15806\r\n", {{}, 1, u"ECOLE"_s}},
        {"mot_de_passe_maitre=" + hash.chopped(3) + "\r\n", {{}, 1, u"ECOLE"_s}},
        {"mot_de_passe_maitre=$argon2id$garbage\r\n", {{}, 1, u"ECOLE"_s}},
        {"site_number=1x\r\nsite_name=\r\n", {{}, 1, u"ECOLE"_s}},
        {"; site_number=5\r\nmot_de_passe_maitre\r\n=4\r\ncouleur=rouge\r\n\r\n",
            {{}, 1, u"ECOLE"_s}},
        {"site_number=5\r\nsite_number=oops\r\nsite_number=6\r\n", {{}, 6, u"ECOLE"_s}},
        {"site_name=a=b\r\n", {{}, 1, u"a=b"_s}},
        {QByteArray("\x00\xff\x81garbage", 10), {{}, 1, u"ECOLE"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.bytes.toStdString() + "\"");
        TempProgramDir dir;
        dir.write(u"installation.dat"_s, c.bytes);
        const InstallationSettings settings = read_installation_settings(dir.path());
        EXPECT_EQ(settings.default_password_hash, c.expected.default_password_hash);
        EXPECT_EQ(settings.site_number, c.expected.site_number);
        EXPECT_EQ(text(settings.site_name), text(c.expected.site_name));
        EXPECT_EQ(dir.read(u"installation.dat"_s), c.bytes)
            << "an existing file is never rewritten";
    }
}

TEST(InstallationSettingsFile, AnUnreadableFileGivesTheDefaults)
{
    TempProgramDir dir;
    // A folder under the file's name can be neither read nor replaced by a new file. The result
    // equals a default-constructed InstallationSettings, so no hash is generated as it is for a
    // missing file.
    QDir(dir.path()).mkdir(u"installation.dat"_s);
    EXPECT_EQ(read_installation_settings(dir.path()), InstallationSettings {});
}

TEST(InstallationSettingsFile, AppliesTheSiteToTheProgramState)
{
    ProgramState state;
    // Only the site number and name go into the state.
    apply_installation_settings({{}, 42, u"Jules Ferry"_s}, state);
    EXPECT_EQ(state.site_number, 42);
    EXPECT_EQ(text(state.site_name), "Jules Ferry");
    EXPECT_EQ(state.password_code, 0) << "the password code comes from pw.dat";
}

} // namespace
} // namespace dorvel
