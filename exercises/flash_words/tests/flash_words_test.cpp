/*
 * Checks the flash word rules with fixed draws, durations and scores, mostly as tables of cases
 * whose name or numbers are printed on failure. Word picking goes through the real tokenizer by
 * way of words_of(), and the list tests read files written in a temporary program directory.
 */
#include "exercises/flash_words/flash_words.h"

#include "pupils/result_slots.h"
#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The count and the first token's kind come from build_token_list(), so the picks are tested on
// the values a real text yields.
QStringList words_of(const QString& text, double r)
{
    TokenList tokens;
    TextCounts counts;
    build_token_list(text, tokens, counts);
    return flash_words_from_text(tokens, counts.token_count, counts.first_token_kind, r);
}

// Texts too short for the walk: every index is tested before it is read.
TEST(FlashWords, ShortTextsGiveTheirWordsWithRepeats)
{
    struct Case {
        const char* name;
        QString text;
        double r;
        QString first, last;
    };
    // "Il pleut." has 4 tokens, so the step is 0. With r = 0 the walk starts on "Il", skips by 2
    // to "pleut" and stays there. With r = 0.99 it would start at 8, past the end, and falls back
    // to the first word.
    const Case cases[] = {
        {"one word, pick_start 8", u"Oui."_s, 0.99, u"Oui"_s, u"Oui"_s},
        {"two words, pick_start 0: the short word skipped", u"Il pleut."_s, 0.0, u"Il"_s,
            u"pleut"_s},
        {"two words, pick_start 8", u"Il pleut."_s, 0.99, u"Il"_s, u"pleut"_s},
        {"a separator first", u" Il pleut."_s, 0.5, u"Il"_s, u"pleut"_s},
    };
    for (const Case& c : cases) {
        const QStringList words = words_of(c.text, c.r);
        // ASSERT and not EXPECT: first() and last() below need a list that is not empty.
        ASSERT_EQ(words.size(), flash_word_count) << c.name;
        EXPECT_EQ(words.first(), c.first) << c.name;
        EXPECT_EQ(words.last(), c.last) << c.name;
    }
    EXPECT_EQ(words_of(QString(), 0.5), QStringList(10)) << "no token: ten empty words";
}

TEST(FlashWords, EveryStepFromTheFirstPickSkippingAShortWordOnce)
{
    QString text;
    // Each word is followed by a space, so word i is token 2i: "maison4" is token 8.
    for (int i = 0; i < 30; ++i)
        text += (i % 2 ? u"le "_s : u"maison"_s + QString::number(i) + u" "_s);
    text += u"fin."_s;
    // 62 tokens: step Int(61 / 20) x 2 = 6; r = 0 gives pick_start 0; token 6 is "le",
    // skipped for the next word.
    const QStringList words = words_of(text, 0.0);
    EXPECT_EQ(words.at(0), u"maison0"_s);
    // From token 0 the walk goes to 6, a "le", then 8; from there to 14, again a "le", then 16,
    // which is "maison8".
    EXPECT_EQ(words.at(1), u"maison4"_s);
    EXPECT_EQ(words.at(2), u"maison8"_s);
}

TEST(FlashDuration, AdaptsByItsStepAndNeverGoesBelowATenth)
{
    struct Case {
        const char* name;
        double duration, step;
        bool right;
        double next;
    };
    // Compared within 1e-9, since steps of 0.15 are not exact in binary. The third case would give
    // 0.05 without the floor.
    const Case cases[] = {
        {"right from 0.5", 0.5, 0.15, true, 0.35},
        {"right from 0.35", 0.35, 0.15, true, 0.2},
        {"right from 0.2 is raised to 0.1", 0.2, 0.15, true, 0.1},
        {"wrong from 0.1", 0.1, 0.15, false, 0.25},
        {"fixed right", 1.0, 0, true, 1.0},
        {"fixed wrong", 1.0, 0, false, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(next_flash_duration(c.duration, c.step, c.right), c.next, 1e-9) << c.name;

    // 5 and 6 lie on either side of the limit: an average of exactly 6 already starts at the
    // shortest flash.
    PupilRecord pupil = new_pupil_record(u"Paul"_s);
    average_of(pupil, ResultSlot::flash_words) = 5;
    EXPECT_DOUBLE_EQ(initial_flash_duration(pupil), 0.5);
    average_of(pupil, ResultSlot::flash_words) = 6;
    EXPECT_DOUBLE_EQ(initial_flash_duration(pupil), 0.1);
}

TEST(FlashScore, LosesAPointForEveryTwoWrongAnswersDownToZero)
{
    struct Case {
        int right, tries, score;
    };
    // 2 right in 12 tries would be 2 - 5 = -3, raised to 0; 3 in 4 loses nothing, as half a point
    // is rounded down.
    const Case cases[] = {{10, 14, 8}, {2, 12, 0}, {10, 10, 10}, {0, 1, 0}, {3, 4, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(flash_score(c.right, c.tries), c.score) << c.right << "/" << c.tries;
    // The two ends of the range: the draw counts from 1, and 10 x 0.999 + 1 = 10.99 is cut to 10.
    EXPECT_EQ(flash_draw(10, 0.0), 1);
    EXPECT_EQ(flash_draw(10, 0.999), 10);
    EXPECT_EQ(flash_draw(1, 0.5), 1);
}

TEST(FlashList, TheFirstTenFieldsOfTheTextsListInItsFolder)
{
    test::TempProgramDir dir;
    // Twelve fields over two lines: the line break separates fields as a comma does, and the tenth
    // is "dix".
    dir.write(
        u"conte.fsh"_s, "un,deux,trois,quatre,cinq\r\nsix,sept,huit,neuf,dix,onze,douze\r\n"_ba);
    dir.write(u"court.fsh"_s, "un,deux,trois,quatre,cinq,six,sept,huit,neuf\r\n"_ba);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"cm1"_s));
    // The same file name with other contents, so that the first field tells which folder was read.
    dir.write(u"cm1/conte.fsh"_s, "a,b,c,d,e,f,g,h,i,j\r\n"_ba);

    const auto path = [&](bool library, const QString& group, const QString& text) {
        return flash_list_path(dir.path(), library, group, text);
    };
    // Without the group library the group file's name is ignored and the list comes from the
    // program directory.
    const std::optional<QStringList> twelve
        = read_flash_list(*path(false, u"cm1.lec"_s, u"conte.txt"_s));
    ASSERT_TRUE(twelve);
    EXPECT_EQ(twelve->size(), 10);
    EXPECT_EQ(twelve->last(), u"dix"_s);
    EXPECT_EQ(read_flash_list(*path(false, u"cm1.lec"_s, u"court.txt"_s)), std::nullopt)
        << "nine fields are left aside";
    EXPECT_EQ(read_flash_list(*path(true, u"cm1.lec"_s, u"conte.txt"_s))->first(), u"a"_s);
    // Both the text's name and the group's are refused when they climb out of the folder.
    EXPECT_EQ(path(false, u"cm1.lec"_s, u"../conte.txt"_s), std::nullopt);
    EXPECT_EQ(path(true, u"../cm1.lec"_s, u"conte.txt"_s), std::nullopt);
}

} // namespace
} // namespace dorvel
