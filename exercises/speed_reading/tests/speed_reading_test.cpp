// The speed-reading rules: the draw of the asked words, where a click falls in the stored
// text, the judging of the 20 characters around it, the run of ten words and its folds.
#include "exercises/speed_reading/speed_reading.h"

#include "pupils/result_slots.h"
#include "testsupport/fakes.h"
#include "testsupport/printing.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::ScriptedRandom;

struct Text {
    QString text;
    TokenList tokens;
    TextCounts counts;
};

Text cut(const QString& text)
{
    Text t {text, {}, {}};
    build_token_list(text, t.tokens, t.counts);
    return t;
}

TEST(SpeedReadingDraw, EveryWordTokenIsDrawnUniformlyAndNoneLiesPastTheEnd)
{
    // A guillemet first and a full stop last: separators at both ends, an odd token
    // count. The older formula, (1 + Int(tokens / 2 x r - 1)) x 2 + 1, reaches
    // one past the last token here.
    const QStringList texts {u"« Le chat dort sur le mur. Il rêve."_s,
        u"Le chat dort sur le mur, il rêve."_s, u"« Le chat dort sur le mur. Il rêve »"_s,
        u"Le chat dort sur le mur. Il rêve"_s};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const Text t = cut(text);
        const qsizetype n = t.counts.token_count;
        const qsizetype words = word_token_count(t.tokens, n);
        qsizetype word_tokens = 0;
        for (qsizetype i = 0; i < n; ++i)
            word_tokens += t.tokens.is_word(i) ? 1 : 0;
        ASSERT_EQ(words, word_tokens);
        std::set<qsizetype> drawn;
        for (qsizetype k = 0; k < words; ++k) {
            // The lowest and the highest r of each word's share of [0, 1).
            for (const double r : {double(k) / double(words), (k + 0.999) / double(words)}) {
                const qsizetype index = speed_reading_draw(t.tokens, n, r);
                EXPECT_EQ(index, t.tokens.first_word_index() + 2 * k);
                drawn.insert(index);
            }
        }
        EXPECT_EQ(qsizetype(drawn.size()), words);
        const qsizetype top = speed_reading_draw(t.tokens, n, 0.9999999999);
        EXPECT_LT(top, n);
        EXPECT_TRUE(t.tokens.is_word(top));
        EXPECT_EQ(t.tokens.at(top), u"rêve"_s);
    }
    EXPECT_EQ(speed_reading_draw(TokenList(), 0, 0.5), -1);
}

TEST(SpeedReadingDraw, ShortWordsAreDrawnAgainUntilALongOneAndTheSearchIsBounded)
{
    const Text t = cut(u"« Le chat dort sur le grand tapis. »"_s); // 7 words
    const qsizetype n = t.counts.token_count;
    // Le, chat, then grand (index 1 + 2 x 5).
    ScriptedRandom random {0.0, 0.2, 0.75};
    EXPECT_EQ(t.tokens.at(draw_asked_word(t.tokens, n, random)), u"grand"_s);
    EXPECT_EQ(random.draws(), 3);

    // A draw that keeps falling on a short word gives up after 200 draws and takes the
    // next long word from there on, going round to the start.
    ScriptedRandom short_only {0.5}; // "sur"
    EXPECT_EQ(t.tokens.at(draw_asked_word(t.tokens, n, short_only)), u"grand"_s);
    EXPECT_EQ(short_only.draws(), speed_reading_max_draws);
    const Text once = cut(u"Le grand chat dort sur le mur et il rit."_s);
    ScriptedRandom late {0.9}; // "rit", the last word: round to "grand"
    EXPECT_EQ(
        once.tokens.at(draw_asked_word(once.tokens, once.counts.token_count, late)), u"grand"_s);

    const Text none = cut(u"Le chat dort sur le mur."_s);
    EXPECT_FALSE(has_askable_word(none.tokens, none.counts.token_count));
    ScriptedRandom unused {0.5};
    EXPECT_EQ(draw_asked_word(none.tokens, none.counts.token_count, unused), -1);
    EXPECT_EQ(unused.draws(), 0) << "refused before any draw";
    EXPECT_TRUE(has_askable_word(t.tokens, n));
}

TEST(SpeedReadingClick, APlaceInTheBoxIsAnOffsetOfTheStoredTextWithCrLfAsTwo)
{
    const QString stored = u"ab\r\ncd\ref\ngh"_s; // shown as "ab\ncd\nef\ngh"
    const struct {
        qsizetype shown;
        qsizetype stored;
    } cases[] = {{0, 0}, {2, 2}, {3, 4}, {5, 6}, {6, 7}, {8, 9}, {9, 10}, {11, 12}, {40, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(stored_offset(stored, c.shown), c.stored);
    }
}

TEST(SpeedReadingClick, TwentyCharactersAroundThePlaceHoldTheWord)
{
    //                      0         1         2         3         4         5
    //                      0123456789012345678901234567890123456789012345678901234
    const QString stored = u"Maintenant le petit chat gris dort sous le vieux pommier."_s;
    EXPECT_EQ(click_window(stored, 30), stored.mid(20, 20));
    EXPECT_EQ(click_window(stored, 10), stored.left(20));
    // Within the first 10 characters the window starts at the text's start, so a click
    // on the first word's third letter finds it.
    EXPECT_EQ(click_window(stored, 3), stored.left(20));
    EXPECT_TRUE(click_is_right(click_window(stored, 3), u"Maintenant"_s));
    EXPECT_EQ(click_window(stored, -5), stored.left(20));
    // The end: fewer than 20 characters, the last word still in them.
    EXPECT_EQ(click_window(stored, stored.size()), stored.right(10));
    EXPECT_TRUE(click_is_right(click_window(stored, 52), u"pommier"_s));
    EXPECT_TRUE(click_is_right(click_window(stored, 999), u"pommier"_s));

    const struct {
        const char* name;
        qsizetype p;
        QString word;
        bool right;
    } cases[] = {
        {"on the word", 22, u"chat"_s, true},
        {"ten characters after its first letter", 30, u"chat"_s, true},
        {"eleven after it", 31, u"chat"_s, false},
        {"nine before its last letter", 14, u"chat"_s, true},
        {"ten before it", 13, u"chat"_s, false},
        {"part of a longer word counts", 30, u"dor"_s, true},
        {"case counts", 22, u"Chat"_s, false},
        {"elsewhere", 5, u"pommier"_s, false},
        {"no word", 22, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(click_is_right(click_window(stored, c.p), c.word), c.right);
    }
}

TEST(SpeedReadingRun, TenClicksTheScoreThePositionsAndNothingAfterTheTenth)
{
    const Text t = cut(u"Maintenant le petit chat gris dort sous le vieux pommier du jardin."_s);
    const qsizetype n = t.counts.token_count;
    // Words 0 (Maintenant), 2 (petit), 9 (pommier), then 11 (jardin) again and again.
    ScriptedRandom random {0.0, 0.2, 0.75, 0.99};
    SpeedReadingRun run(t.tokens, n, random);
    EXPECT_EQ(run.target_word(), u"Maintenant"_s);
    EXPECT_EQ(run.position_sum(), 0);
    EXPECT_TRUE(run.click(click_window(t.text, 4)));
    EXPECT_EQ(run.target_word(), u"petit"_s);
    EXPECT_EQ(run.position_sum(), 2);
    EXPECT_FALSE(run.click(click_window(t.text, 55)));
    EXPECT_EQ(run.target_word(), u"pommier"_s);
    EXPECT_EQ(run.position_sum(), 2 + 9);
    EXPECT_TRUE(run.click(click_window(t.text, 52)));
    EXPECT_EQ(run.target_word(), u"jardin"_s);
    for (int k = 3; k < 10; ++k) {
        EXPECT_FALSE(run.complete());
        run.click(click_window(t.text, 62));
    }
    EXPECT_TRUE(run.complete());
    EXPECT_EQ(run.clicks(), 10);
    EXPECT_EQ(run.right_count(), 9);
    EXPECT_EQ(run.position_sum(), 2 + 9 + 11 * 7) << "the tenth word drawn, no eleventh";
    EXPECT_FALSE(run.click(click_window(t.text, 62)));
    EXPECT_EQ(run.right_count(), 9);
    EXPECT_EQ(random.draws(), 10);
}

TEST(SpeedReadingRun, WordsBeforeAnIndexHalveWithHalvesToEven)
{
    EXPECT_EQ(words_before(0), 0);
    EXPECT_EQ(words_before(5), 2);
    EXPECT_EQ(words_before(6), 3);
    EXPECT_EQ(words_before(7), 4);
}

TEST(SpeedReadingRecord, EightAnsweredWordsAndSomeTimeAreRecorded)
{
    const Text t = cut(u"Maintenant le petit chat gris dort sous le vieux pommier."_s);
    ScriptedRandom random {0.0};
    SpeedReadingRun run(t.tokens, t.counts.token_count, random);
    for (int k = 0; k < 7; ++k)
        run.click(QString());
    EXPECT_FALSE(run.recorded(100)) << "7 answered";
    run.click(QString());
    EXPECT_TRUE(run.recorded(100));
    EXPECT_FALSE(run.recorded(0)) << "no division by an elapsed time of 0";
}

TEST(SpeedReadingRecord, SpeedSamplesForTheRecordAndTheTutorAndTheFolds)
{
    // 600 words before the asked ones over 200 seconds: Int(3) words a second.
    EXPECT_EQ(speed_reading_sample(600, 200, speed_reading_record_factor), 5400);
    EXPECT_EQ(speed_reading_sample(600, 200, speed_reading_tutor_factor), 7500);
    EXPECT_EQ(speed_reading_sample(599, 200, speed_reading_record_factor), 3600);
    EXPECT_EQ(speed_reading_sample(600, 0, speed_reading_record_factor), 0);
    EXPECT_EQ(speed_reading_sample(100, 1, speed_reading_record_factor), 180000);

    PupilRecord pupil = new_pupil_record(u"Paul"_s);
    fold_speed_reading_result(pupil, 7, speed_reading_sample(600, 200, 1800), 0, 42);
    EXPECT_EQ(average_of(pupil, ResultSlot::speed_reading), 7);
    EXPECT_EQ(count_of(pupil, ResultSlot::speed_reading), 1);
    EXPECT_EQ(pupil.speed, 5400);
    EXPECT_EQ(pupil.comprehension, 70);
    EXPECT_EQ(average_of(pupil, ResultSlot::readability), 42);
    EXPECT_EQ(count_of(pupil, ResultSlot::readability), 1);

    // The record caps the speed at 30000.
    fold_speed_reading_result(pupil, 9, 180000, 1, 42);
    EXPECT_EQ(pupil.speed, 30000);
    EXPECT_EQ(average_of(pupil, ResultSlot::speed_reading), 8);
    EXPECT_EQ(pupil.comprehension, 80);
}

} // namespace
} // namespace dorvel
