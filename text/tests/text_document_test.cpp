// The text document's rules: the stored form of a typed text, the checks before a save,
// the saved bytes and a failed write, the names, and how much of a paste is taken.

#include "testsupport/printing.h"
#include "text/text_document.h"
#include "text/text_file.h"
#include "text/token_list.h"

#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// A text of exactly n characters (CR LF counted as two) with sentences, that spacing
// normalisation leaves as it is.
QString text_of_length(qsizetype n)
{
    const QString line = u"Le petit chat dort sur le mur du jardin. Il rêve. \r\n"_s;
    QString out;
    while (out.size() < n)
        out += line;
    out.truncate(n - 1);
    out += u'.';
    EXPECT_EQ(normalise_spacing(out), out);
    return out;
}

TEST(StoredForm, EveryLineBreakOfATextBoxBecomesCrLf)
{
    const QString box = u"Un.\nDeux.\u2029Trois.\u2028Quatre.\r\nCinq.\rSix\u00a0!"_s;
    EXPECT_EQ(stored_form(box), u"Un.\r\nDeux.\r\nTrois.\r\nQuatre.\r\nCinq.\r\nSix\u00a0!"_s);
    EXPECT_EQ(stored_form(u"Fin.\r\n"_s), u"Fin.\r\n"_s);
}

struct SaveCase {
    std::string name;
    QString text;
    SaveProblem problem;
};

void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveChecks : public ::testing::TestWithParam<SaveCase> { };

TEST_P(SaveChecks, RefuseOrAccept)
{
    const SaveCheck check = check_text_for_saving(GetParam().text);
    EXPECT_EQ(check.problem, GetParam().problem);
    EXPECT_EQ(check.sentence_count > 0,
        GetParam().problem != SaveProblem::no_punctuation
            && GetParam().problem != SaveProblem::no_sentence);
}

INSTANTIATE_TEST_SUITE_P(Saving, SaveChecks,
    ::testing::Values(
        SaveCase {"ninety_nine_characters", text_of_length(99), SaveProblem::too_short},
        SaveCase {"one_hundred_characters", text_of_length(100), SaveProblem::none},
        // 1698 characters and the final CR LF make a file of 1700 bytes, which opens.
        SaveCase {"largest_file_that_opens", text_of_length(1698), SaveProblem::none},
        SaveCase {"file_one_byte_too_long", text_of_length(1699), SaveProblem::too_long},
        SaveCase {"seventeen_hundred_characters", text_of_length(1700), SaveProblem::too_long},
        SaveCase {"underscore", text_of_length(200) + u"_"_s, SaveProblem::reserved_character},
        SaveCase {"no_punctuation", QString(150, u'a'), SaveProblem::no_punctuation},
        SaveCase {"no_sentence", u"."_s + QString(150, u' '), SaveProblem::no_sentence},
        SaveCase {"character_outside_the_code_page", text_of_length(200) + u"ā."_s,
            SaveProblem::unsavable_character},
        SaveCase {"nul_character", text_of_length(200) + QChar(u'\0') + u"."_s,
            SaveProblem::unsavable_character},
        SaveCase {"ends_with_spaced_empty_lines", text_of_length(200) + u" \r\n \r\n "_s,
            SaveProblem::none},
        SaveCase {"tab_and_code_page_letters", text_of_length(200) + u"\tœ € « » ’ …"_s + u"."_s,
            SaveProblem::none}),
    test::CaseName());

// The limits are checked on the text that is written: the leading dash is gone and the
// spacing normalised before the characters are counted.
TEST(SaveCheck, CountsTheTextItWrites)
{
    const QString hundred = text_of_length(100);
    SaveCheck check = check_text_for_saving(u"-"_s + hundred);
    EXPECT_EQ(check.problem, SaveProblem::none);
    EXPECT_EQ(check.text, hundred);

    // 99 characters that normalisation makes 100.
    QString grows = text_of_length(99);
    grows.replace(0, 6, u"Le,pt "_s);
    ASSERT_EQ(grows.size(), 99);
    check = check_text_for_saving(grows);
    EXPECT_EQ(check.problem, SaveProblem::none) << check.text.toStdString();
    EXPECT_EQ(check.text.size(), 100);
    EXPECT_TRUE(check.text.startsWith(u"Le, pt "_s));

    // 1698 characters that normalisation makes 1699: refused.
    QString too_long = text_of_length(1698);
    too_long.replace(0, 6, u"Le,pt "_s);
    EXPECT_EQ(check_text_for_saving(too_long).problem, SaveProblem::too_long);

    // Only one dash goes.
    check = check_text_for_saving(u"--"_s + hundred);
    EXPECT_TRUE(check.text.startsWith(u"-Le"_s));
}

TEST(SaveCheck, NamesTheCharacterItRefuses)
{
    struct Case {
        QString text;
        char32_t character;
        QString named;
    };
    const Case cases[] = {
        {u"ā"_s, U'ā', u"le caractère « ā » (U+0101)"_s},
        {QString::fromUcs4(U"\U0001F600", 1), U'\U0001F600', u"le caractère « 😀 » (U+1F600)"_s},
        {u"\u202f"_s, U'\u202f', u"une espace spéciale (U+202F)"_s},
        {QString(QChar(u'\0')), U'\0', u"un caractère de contrôle invisible (U+0000)"_s},
        {u"\u0085"_s, U'\u0085', u"un caractère de contrôle invisible (U+0085)"_s},
    };
    for (const Case& c : cases) {
        const SaveCheck check = check_text_for_saving(text_of_length(150) + c.text + u"."_s);
        EXPECT_EQ(check.problem, SaveProblem::unsavable_character);
        EXPECT_EQ(check.character, c.character);
        const QString message = unsavable_character_message(check.character);
        EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
    }
    EXPECT_EQ(unsavable_character_message(U'ā'),
        u"Ce texte ne peut pas être enregistré : il contient le caractère « ā » (U+0101) que "
        "les fichiers de texte ne savent pas garder. Remplacez-le, puis enregistrez à nouveau."_s);
}

TEST(TextFileBytes, AreTheTextInWindows1252ThenOneCrLf)
{
    EXPECT_EQ(text_file_bytes(u"L'été, un œuf coûte 5€.\r\nFin."_s),
        QByteArray("L'\xe9t\xe9, un \x9cuf co\xfbte 5\x80.\r\nFin.\r\n"));
}

TEST(WriteTextFile, WritesTheBytesAndReadsBackAsTheSameText)
{
    test::TempProgramDir dir;
    const QString text = text_of_length(300) + u" Élève « œuf »."_s;
    ASSERT_EQ(write_text_file(dir.file(u"conte.txt"_s), text), std::nullopt);
    EXPECT_EQ(dir.read(u"conte.txt"_s), text_file_bytes(text));
    const TextRead read = read_text_file(dir.file(u"conte.txt"_s));
    EXPECT_EQ(read.status, TextReadStatus::ok);
    EXPECT_EQ(read.content, text + u"\r\n"_s);

    // A second save replaces the file whole.
    ASSERT_EQ(write_text_file(dir.file(u"conte.txt"_s), text_of_length(120)), std::nullopt);
    EXPECT_EQ(dir.read(u"conte.txt"_s), text_file_bytes(text_of_length(120)));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {u"conte.txt"_s});
}

TEST(WriteTextFile, NumbersWhatPreventsTheWrite)
{
    test::TempProgramDir dir;
    QDir(dir.path()).mkdir(u"dossier.txt"_s);
    EXPECT_EQ(
        write_text_file(dir.file(u"absent/conte.txt"_s), u"Oui."_s), FileError::path_not_found);
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"absent"_s)));
    EXPECT_EQ(write_text_file(dir.file(u"dossier.txt"_s), u"Oui."_s), FileError::access_error);
    EXPECT_EQ(write_text_file(QString(), u"Oui."_s), FileError::path_not_found);

    EXPECT_EQ(file_error_message(FileError::not_found), u"Erreur= 53 : fichier introuvable."_s);
    EXPECT_EQ(file_error_message(FileError::disk_full), u"Erreur= 61 : disque plein."_s);
    EXPECT_EQ(
        file_error_message(FileError::permission_denied), u"Erreur= 70 : permission refusée."_s);
    EXPECT_EQ(file_error_message(FileError::access_error),
        u"Erreur= 75 : erreur d'accès au chemin ou au fichier."_s);
    EXPECT_EQ(file_error_message(FileError::path_not_found), u"Erreur= 76 : chemin introuvable."_s);
}

// The process may not write files longer than a few bytes: the write fails half-way, as on
// a full disk, and the previous file is still there, byte for byte.
TEST(WriteTextFile, AFailedWriteLeavesThePreviousFileAsItWas)
{
    test::TempProgramDir dir;
    const QByteArray before = text_file_bytes(text_of_length(120));
    dir.write(u"conte.txt"_s, before);

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<FileError> error
        = write_text_file(dir.file(u"conte.txt"_s), text_of_length(500));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous_handler);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, FileError::access_error);
    EXPECT_EQ(dir.read(u"conte.txt"_s), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {u"conte.txt"_s});
}

TEST(TextNames, WholeNameKeptAndTheLastTwelveCharactersShown)
{
    EXPECT_EQ(file_name_of(u"/ecole/textes/ma_belle_histoire.txt"_s), u"ma_belle_histoire.txt"_s);
    EXPECT_EQ(file_name_of(u"C:\\textes\\loup.txt"_s), u"loup.txt"_s);
    EXPECT_EQ(file_name_of(u"loup.txt"_s), u"loup.txt"_s);
    EXPECT_EQ(saved_title_name(u"ma_belle_histoire.txt"_s), u"histoire.txt"_s);
    EXPECT_EQ(saved_title_name(u"loup.txt"_s), u"loup.txt"_s);

    EXPECT_EQ(with_text_extension(u"/ecole/fable"_s), u"/ecole/fable.txt"_s);
    EXPECT_EQ(with_text_extension(u"/ecole/fable.TXT"_s), u"/ecole/fable.TXT"_s);
    EXPECT_EQ(with_text_extension(u"/ecole.v2/fable"_s), u"/ecole.v2/fable.txt"_s);
    EXPECT_EQ(with_text_extension(u"/ecole/fable.doc"_s), u"/ecole/fable.doc"_s);
}

TEST(Paste, TakesWhatTheTextCanHold)
{
    // 100 kB of text into an empty box: cut at the longest text that can be saved.
    const QString huge(100 * 1024, u'a');
    PasteFit fit = fit_paste(huge, 0);
    EXPECT_TRUE(fit.cut);
    EXPECT_EQ(fit.text.size(), max_saved_characters);

    // Line breaks count two, as in the file, and are never cut in half.
    fit = fit_paste(u"ab\r\ncd\ref"_s, max_saved_characters - 4);
    EXPECT_TRUE(fit.cut);
    EXPECT_EQ(fit.text, u"ab\n"_s);
    fit = fit_paste(u"ab\r\ncd"_s, max_saved_characters - 6);
    EXPECT_FALSE(fit.cut);
    EXPECT_EQ(fit.text, u"ab\ncd"_s);

    // A character outside the basic plane is taken whole or not at all.
    fit = fit_paste(u"a😀"_s, max_saved_characters - 2);
    EXPECT_TRUE(fit.cut);
    EXPECT_EQ(fit.text, u"a"_s);

    // Control characters other than tab are dropped.
    fit = fit_paste(u"a\u0000b\u0007c\td\u0085e"_s, 0);
    EXPECT_FALSE(fit.cut);
    EXPECT_EQ(fit.text, u"abc\tde"_s);

    // A full text takes nothing.
    fit = fit_paste(u"a"_s, max_saved_characters);
    EXPECT_TRUE(fit.cut);
    EXPECT_TRUE(fit.text.isEmpty());
    fit = fit_paste(u"a"_s, max_saved_characters + 50);
    EXPECT_TRUE(fit.text.isEmpty());
}

} // namespace
} // namespace dorvel
