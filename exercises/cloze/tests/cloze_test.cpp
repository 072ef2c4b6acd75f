// The cloze rules: covered words, layout, typing, verdicts, hints and the folds.
#include "exercises/cloze/cloze.h"

#include "pupils/result_slots.h"
#include "testsupport/fakes.h"
#include "testsupport/printing.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::ScriptedRandom;

// A text cut into tokens, with the counts made in the same pass. The rules take token_count and
// the first token's kind as separate arguments, so the tests keep them beside the list they belong
// to.
struct Text {
    TokenList tokens;
    TextCounts counts;
};

Text cut(const QString& text)
{
    Text t;
    build_token_list(text, t.tokens, t.counts);
    return t;
}

// n words "m0 m1 m2 ...", with a leading space when the first token is to be a separator.
QString numbered_words(int n, bool separator_first = false)
{
    // The result has 2n tokens: n words, the n - 1 spaces between them and the full stop. A
    // leading space adds one. Word mi is therefore token 2i, or 2i + 1 after a leading space, and
    // the expected indices in the tests below rest on this.
    QString s = separator_first ? u" "_s : QString();
    for (int i = 0; i < n; ++i)
        s += (i > 0 ? u" "_s : QString()) + u"m"_s + QString::number(i);
    return s + u"."_s;
}

// Makes a choice from a single scripted draw r, which fixes the start: 0.0 gives 0, 0.5 gives 4
// and 0.9999 gives 8, one more when the text starts with a separator.
ClozeChoice choose(const Text& t, int slot_last, double r)
{
    ScriptedRandom random {r};
    return choose_cloze_words(
        t.tokens, t.counts.token_count, t.counts.first_token_kind, slot_last, random);
}

QList<qsizetype> covered_indices(const ClozeChoice& c)
{
    QList<qsizetype> out;
    for (const ClozeBox& b : c.boxes) {
        if (b.covers_word)
            out.append(b.token_index);
    }
    return out;
}

TEST(ClozeSizes, LengthOfTheStoredTextChoosesFiveOrTenBoxes)
{
    // The limit itself, 299, still gets five boxes; 300 is the first length with ten.
    EXPECT_EQ(cloze_slot_last(299), 4);
    EXPECT_EQ(cloze_slot_last(300), 9);
    EXPECT_EQ(cloze_slot_last(0), 4);
}

TEST(ClozeSizes, TutorHelpsBelowAnAverageOfEight)
{
    PupilRecord pupil;
    // average_of() returns a reference into the record, so the test can set the average without
    // folding any results.
    average_of(pupil, ResultSlot::cloze) = 7;
    EXPECT_TRUE(cloze_tutor_wanted(pupil));
    average_of(pupil, ResultSlot::cloze) = 8;
    EXPECT_FALSE(cloze_tutor_wanted(pupil));
}

// One draw and the start it must give, with or without a leading separator in the text.
struct StartCase {
    const char* name;
    double r;
    bool separator_first;
    int pick_start;
};

TEST(ClozeChoice, OneDrawGivesAnEvenStartMovedToTheWordsOfTheText)
{
    // The draws sit on both sides of a fifth, where the start changes: 0.1999 gives Int(-0.0005) =
    // -1 and start 0, while 0.2 gives Int(0) = 0 and start 2.
    const StartCase cases[] = {
        {"r_0", 0.0, false, 0},
        {"just_below_a_fifth", 0.1999, false, 0},
        {"a_fifth", 0.2, false, 2},
        {"a_half", 0.5, false, 4},
        {"three_fifths", 0.6, false, 6},
        {"almost_1", 0.9999, false, 8},
        {"r_0_separator_first", 0.0, true, 1},
        {"almost_1_separator_first", 0.9999, true, 9},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Text t = cut(numbered_words(150, c.separator_first));
        ScriptedRandom random {c.r};
        const ClozeChoice choice = choose_cloze_words(
            t.tokens, t.counts.token_count, t.counts.first_token_kind, 9, random);
        // A second draw would shift the scripted values for whatever draws next, so the number of
        // draws is part of the rule.
        EXPECT_EQ(random.draws(), 1);
        EXPECT_EQ(choice.pick_start, c.pick_start);
        // 300 or 301 tokens: Int(299 / 20) x 2 = 28 (Int(300 / 20) x 2 = 30).
        EXPECT_EQ(choice.pick_step, c.separator_first ? 30 : 28);
        // All ten boxes find a word here: the farthest index is 8 + 9 x 28 = 260 of 300 tokens, or
        // 9 + 9 x 30 = 279 of 301.
        ASSERT_EQ(choice.boxes.size(), 10);
        for (int k = 0; k < 10; ++k) {
            const ClozeBox& box = choice.boxes.at(k);
            EXPECT_EQ(box.token_index, choice.pick_start + k * choice.pick_step);
            EXPECT_TRUE(box.covers_word);
            // Words stand at even indices, or at odd ones after a leading separator. An even step
            // keeps all the boxes on the parity of the start.
            EXPECT_EQ(box.token_index % 2, c.separator_first ? 1 : 0);
            EXPECT_EQ(box.word, t.tokens.at(box.token_index));
            EXPECT_EQ(box.slot_length, box.word.size());
        }
    }
}

TEST(ClozeChoice, IndicesPastTheEndCoverNoWord)
{
    // 21 tokens: step 2; from 9 the boxes reach 27.
    const Text t = cut(numbered_words(10, true));
    ASSERT_EQ(t.counts.token_count, 21);
    const ClozeChoice choice = choose(t, 9, 0.9999);
    EXPECT_EQ(choice.pick_start, 9);
    EXPECT_EQ(choice.pick_step, 2);
    // Box 5 takes token 19, the last word m9. Token 20 is the full stop, and box 6 would be at 21,
    // one past the end.
    EXPECT_EQ(covered_indices(choice), (QList<qsizetype> {9, 11, 13, 15, 17, 19}));
    for (int k = 6; k < 10; ++k) {
        EXPECT_FALSE(choice.boxes.at(k).covers_word);
        EXPECT_TRUE(choice.boxes.at(k).word.isEmpty());
        EXPECT_EQ(choice.boxes.at(k).slot_length, 0);
    }
}

TEST(ClozeChoice, AShortTextCoversOneWordButKeepsItsFiveBoxes)
{
    // 20 tokens: step Int(19 / 20) x 2 = 0.
    const Text t = cut(numbered_words(10));
    ASSERT_EQ(t.counts.token_count, 20);
    // A draw of 0.5 starts at token 4. With a step of 0 the five boxes share that index, and box 0
    // alone covers it.
    const ClozeChoice choice = choose(t, 4, 0.5);
    EXPECT_EQ(choice.pick_step, 0);
    EXPECT_EQ(choice.boxes.size(), 5);
    EXPECT_EQ(covered_indices(choice), QList<qsizetype> {4});

    // A start past the end of a three-word text moves back to its last word.
    const Text tiny = cut(u"Un deux trois."_s);
    // The text has 6 tokens, so the start goes from 8 to 6 and then to 4, the index of "trois".
    const ClozeChoice back = choose(tiny, 4, 0.9999);
    EXPECT_EQ(back.pick_start, 4);
    EXPECT_EQ(covered_indices(back), QList<qsizetype> {4});
    const Text tiny_sep = cut(u" Un deux."_s);
    // Here 5 tokens begin with a separator: the start goes 9, 7, 5, 3. Moving by two keeps it on
    // odd indices, where the words are.
    EXPECT_EQ(covered_indices(choose(tiny_sep, 4, 0.9999)), QList<qsizetype> {3});
}

// Every character is 5 points wide; lines are 16 points high.
BoxLayoutMetrics fixed_metrics(double gap = 2)
{
    return {[](const QString& s) { return 5.0 * s.size(); }, 16, gap};
}

TEST(ClozeLayout, BoxesTakeThePlaceOfTheirWordsAndLinesWrapAtTheRightLimit)
{
    // 40 words of 2 or 3 letters: "m0 m1 ... m39."
    const Text t = cut(numbered_words(40));
    // The 80 tokens give a step of Int(79 / 20) x 2 = 6.
    const ClozeChoice choice = choose(t, 4, 0.0); // boxes on tokens 0, 6, 12, 18, 24
    const BoxedText layout = lay_out_cloze(t.tokens, t.counts.token_count, choice, fixed_metrics());
    ASSERT_EQ(layout.boxes.size(), 5);
    // Box 0 at the start: left x + 1, width of "m0" + 1.
    EXPECT_EQ(layout.boxes.at(0), QRectF(7, 0, 11, 16));
    // The first text is the separator after it, drawn from 6 + 1 + 10.
    EXPECT_EQ(layout.texts.at(0).position, QPointF(17, 0));
    EXPECT_EQ(layout.texts.at(0).text, u" "_s);
    // The extra point comes from how a box is placed: box 0 ends at 7 + 11 = 18, while the text
    // after it starts at 17.
    for (const QRectF& box : layout.boxes)
        EXPECT_LE(box.right(), box_layout_right + 1);
    for (const DrawnText& p : layout.texts) {
        // Only tokens of 10 points or less (a space) may pass the limit.
        if (5 * p.text.size() > 10) {
            EXPECT_LE(p.position.x() + 5 * p.text.size(), box_layout_right);
        }
        EXPECT_EQ(std::fmod(p.position.y(), 18.0), 0.0) << "lines 16 + 2 points apart";
    }
    // Nothing is drawn where a covered word stands (m0, m3, m6, m9, m12).
    for (const DrawnText& p : layout.texts) {
        // The numbered words are all different, so an equal text could only be the covered word
        // itself, drawn under its box.
        for (const ClozeBox& box : choice.boxes)
            EXPECT_NE(p.text, box.word);
    }
    // More than one line high, so the text did wrap and the checks above covered more than a
    // single line.
    EXPECT_GT(layout.height, 16);
}

TEST(ClozeLayout, LineFeedsStartNewLinesAndWideTokensWrap)
{
    const Text t = cut(u"Un chat.\r\n\r\nIl dort."_s);
    // A choice without boxes: lay_out_cloze() then covers nothing, and the plain text layout can
    // be checked alone.
    ClozeChoice none;
    none.slot_last = -1;
    const BoxedText layout = lay_out_cloze(t.tokens, t.counts.token_count, none, fixed_metrics(0));
    // Each drawn text is written as "y:x:text", so that one comparison checks the places, the
    // order and the wording.
    QStringList lines;
    for (const DrawnText& p : layout.texts)
        lines.append(QString::number(p.position.y()) + u":"_s + QString::number(p.position.x())
            + u":"_s + p.text);
    // With a gap of 0 the lines are 16 points apart. Two line feeds leave the line at 16 empty and
    // put "Il" at 32; the CR LF characters themselves are not drawn.
    EXPECT_EQ(lines,
        (QStringList {u"0:6:Un"_s, u"0:16: "_s, u"0:21:chat"_s, u"0:41:."_s, u"32:6:Il"_s,
            u"32:16: "_s, u"32:21:dort"_s, u"32:41:."_s}));
    // Three lines of 16 points, the empty one included.
    EXPECT_EQ(layout.height, 48);
}

TEST(ClozeLayout, PunctuationStaysAtTheEndOfItsLine)
{
    // 5 points a character: the limit falls inside the separator after "fin".
    QString words;
    for (int i = 0; i < 17; ++i)
        words += u"aaaa "_s;
    words += u"fin"_s; // up to x = 6 + 440
    // ends_line is what remains on the first line after "fin", and starts_next what opens the
    // second line. An empty starts_next means that the space after the punctuation is dropped and
    // the line opens with "Le".
    struct {
        QString separator;
        QStringList ends_line;
        QString starts_next;
    } cases[] = {
        {u" : « "_s, {u" :"_s}, u"« "_s}, {u" ! "_s, {u" !"_s}, QString()},
        {u"      "_s, {}, u"      "_s}, // no punctuation: the whole token wraps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.separator.toStdString());
        const Text t = cut(words + c.separator + u"Le jeu."_s);
        ClozeChoice none;
        none.slot_last = -1;
        const BoxedText layout
            = lay_out_cloze(t.tokens, t.counts.token_count, none, fixed_metrics(0));
        QStringList first_line;
        QString second_line;
        for (const DrawnText& p : layout.texts) {
            // "fin" starts at 6 + 17 x 25 = 431 and ends at 446, so this bound keeps just the
            // texts that follow it on the line.
            if (p.position.y() == 0 && p.position.x() >= 446)
                first_line.append(p.text);
            else if (p.position.y() == 16 && second_line.isEmpty())
                second_line = p.text;
        }
        EXPECT_EQ(first_line, c.ends_line);
        EXPECT_EQ(second_line, c.starts_next.isEmpty() ? u"Le"_s : c.starts_next);
    }
}

TEST(ClozeLayout, ElidedWordsAreDrawnAsWritten)
{
    // The token list holds "l'", " ", "école": the space stands for the apostrophe. A
    // space the text has after an apostrophe stays.
    const QString text = u"Il va à l'école, puis l' arbre."_s;
    const Text t = cut(text);
    // Makes sure that the list really holds a space between "l'" and "école"; without it the
    // comparison below would prove nothing about elided words.
    ASSERT_EQ(t.tokens.at(7), u" "_s);
    ClozeChoice none;
    none.slot_last = -1;
    const BoxedText layout = lay_out_cloze(t.tokens, t.counts.token_count, none, fixed_metrics());
    QString drawn;
    for (const DrawnText& p : layout.texts)
        drawn += p.text;
    // The pieces joined in drawing order must give back the source text, with no space after "l'"
    // in "l'école" and with the one in "l' arbre".
    EXPECT_EQ(drawn, text);
    // The last piece is the full stop, one character wide. Its place shows that the undrawn space
    // takes no width either, which the joined text alone would not reveal.
    EXPECT_EQ(layout.texts.last().position.x(), box_layout_left + 5 * (text.size() - 1));
}

TEST(ClozeLayout, BoxesWithoutAWordGetNoPlace)
{
    const Text t = cut(numbered_words(10, true));
    // The same choice as in IndicesPastTheEndCoverNoWord: boxes 0 to 5 cover a word and 6 to 9 do
    // not.
    const ClozeChoice choice = choose(t, 9, 0.9999);
    const BoxedText layout = lay_out_cloze(t.tokens, t.counts.token_count, choice, fixed_metrics());
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(layout.boxes.at(k).isEmpty());
    for (int k = 6; k < 10; ++k)
        EXPECT_TRUE(layout.boxes.at(k).isEmpty());
    // Finds the bottom of the lowest line of text, each line being 16 points high.
    double text_bottom = 0;
    for (const DrawnText& p : layout.texts)
        text_bottom = std::max(text_bottom, p.position.y() + 16);
    EXPECT_EQ(layout.height, text_bottom) << "no line of spare boxes below the text";
}

TEST(ClozeTyping, LettersUpToTheWordsLengthAccentsBeyondIt)
{
    const Text t = cut(u"maison du chat dans le pré."_s);
    ClozeRun run(choose(t, 4, 0.0)); // box 0 covers "maison"
    ASSERT_EQ(run.current_box().word, u"maison"_s);
    // Goes in as m, a, i, s, 9, o: the digit counts as a letter of words. The box is then full at
    // six, so the "n" is refused for length and not for its kind.
    for (const QChar c : u"ma?is 9on!XY"_s)
        run.type_character(c);
    EXPECT_EQ(run.box_text(0), u"mais9o"_s) << "'?', ' ', '!' are no letters; 6 at most";
    EXPECT_FALSE(run.type_character(u'n'));
    run.type_accent(u'ê');
    EXPECT_EQ(run.box_text(0), u"mais9oê"_s);
    // Two erasures take off the accent beyond the length and then the "o". That leaves five
    // characters of six, so the "é" typed next fits.
    run.erase_last();
    run.erase_last();
    EXPECT_EQ(run.box_text(0), u"mais9"_s);
    EXPECT_TRUE(run.type_character(u'é'));
    // The first letter replaces what was typed rather than being added to it, and so does the hint
    // word after it.
    run.show_first_letter();
    EXPECT_EQ(run.box_text(0), u"m"_s);
    run.take_hint_word(u"chat"_s);
    EXPECT_EQ(run.box_text(0), u"chat"_s);
    // A hint word fills the box without answering it: the run still expects token 0.
    EXPECT_EQ(run.expected_index(), 0);
}

// The verdicts given to the boxes in order, as the numeric values of MarkColour, with the score
// they must lead to.
struct ScoreCase {
    const char* name;
    int slot_last;
    QList<int> marks; // 2 right, 6 near, 12 wrong
    int score;
};

TEST(ClozeAnswers, ScoreIsTheShareOfRightAndNearAnswers)
{
    using enum ClozeRun::Next;
    // Near answers weigh as much as right ones: 3 right and 1 near out of 5 make 8.
    const ScoreCase cases[] = {
        {"five_boxes_3_right_1_near", 4, {2, 2, 6, 12, 2}, 8},
        {"ten_boxes_7_right", 9, {2, 2, 2, 12, 2, 2, 12, 2, 12, 2}, 7},
        {"five_boxes_none", 4, {12, 12, 12, 12, 12}, 0},
        {"ten_boxes_all", 9, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 10},
    };
    const Text t = cut(numbered_words(150));
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A start of 0 in 150 words puts a word under every box, so the run takes as many answers
        // as the case has marks.
        ClozeRun run(choose(t, c.slot_last, 0.0));
        for (qsizetype k = 0; k < c.marks.size(); ++k) {
            EXPECT_EQ(run.current_slot(), k);
            const auto mark = static_cast<MarkColour>(c.marks.at(k));
            EXPECT_EQ(run.box_mark(int(k)), std::nullopt);
            const ClozeRun::Next next = run.answer(mark, false);
            EXPECT_EQ(next, k + 1 == c.marks.size() ? complete : closed);
            EXPECT_EQ(run.box_mark(int(k)), mark);
            EXPECT_EQ(run.box_text(int(k)), run.choice().boxes.at(k).word) << "the true word";
        }
        EXPECT_TRUE(run.complete());
        EXPECT_EQ(run.score(), c.score);
        // A complete run must refuse further answers, letters and checks, because there is no
        // current box left to receive them.
        EXPECT_EQ(run.answer(MarkColour::green, false), nothing);
        EXPECT_FALSE(run.type_character(u'a'));
        EXPECT_EQ(run.expected_index(), std::nullopt);
    }
}

TEST(ClozeAnswers, TutorModeGivesTwoHintsBeforeAWrongAnswerCloses)
{
    using enum ClozeRun::Next;
    const Text t = cut(numbered_words(150));
    ClozeRun run(choose(t, 4, 0.0));
    // The level goes 0, 1, 2 while slot 0 stays current. The third wrong answer finds level 2 and
    // closes the box, which sets the level back to 0 for the next one.
    EXPECT_EQ(run.answer(MarkColour::red, true), first_hint);
    EXPECT_EQ(run.hint_level(), 1);
    EXPECT_EQ(run.answer(MarkColour::red, true), second_hint);
    EXPECT_EQ(run.hint_level(), 2);
    EXPECT_EQ(run.current_slot(), 0);
    EXPECT_EQ(run.answer(MarkColour::red, true), closed);
    EXPECT_EQ(run.box_mark(0), MarkColour::red);
    EXPECT_EQ(run.hint_level(), 0);
    // Right after a hint.
    EXPECT_EQ(run.answer(MarkColour::red, true), first_hint);
    EXPECT_EQ(run.answer(MarkColour::green, true), closed);
    // The answer given after a hint counts in full, and the box closed in red adds nothing.
    EXPECT_EQ(run.right_count(), 1);
    // Without the tutor a wrong answer closes at once.
    EXPECT_EQ(run.answer(MarkColour::red, false), closed);
}

struct ShortTextCase {
    const char* name;
    QString text;
    int slot_last;
    double r;
    int answered;    // boxes that cover a word
    int first_wrong; // the score when only the first answer is wrong
};

// The pupil answers only the boxes that cover a word, and the score is taken over them:
// a flawless run scores 10 whatever the length of the text.
TEST(ClozeAnswers, AFlawlessRunScoresTenOnAnyText)
{
    using enum ClozeRun::Next;
    // With one answered box, a wrong first answer leaves 0. With six it leaves 5 / 6 x 10 = 8.33,
    // scored 8; with five 8, and with ten 9. In "Oui." the start goes back from 8 to 0, the only
    // word.
    const ShortTextCase cases[] = {
        {"one_word", u"Oui."_s, 4, 0.9999, 1, 0},
        {"three_words_start_past_the_end", u"Un deux trois."_s, 4, 0.9999, 1, 0},
        {"twenty_tokens_step_0", numbered_words(10), 4, 0.5, 1, 0},
        {"twenty_one_tokens_six_of_ten_boxes", numbered_words(10, true), 9, 0.9999, 6, 8},
        {"long_text_five_boxes", numbered_words(150), 4, 0.0, 5, 8},
        {"long_text_ten_boxes", numbered_words(150), 9, 0.0, 10, 9},
    };
    for (const ShortTextCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Text text = cut(c.text);
        for (const bool flawless : {true, false}) {
            // A run cannot be restarted, so the flawless and the faulty pass each build their own,
            // from the same draw and thus with the same boxes.
            ClozeRun run(choose(text, c.slot_last, c.r));
            EXPECT_EQ(run.answered_boxes(), c.answered);
            for (int k = 0; k < c.answered; ++k) {
                ASSERT_EQ(run.current_slot(), k);
                ASSERT_TRUE(run.expected_index().has_value()) << "every answered box has a word";
                const bool right = flawless || k > 0;
                const ClozeRun::Next next
                    = run.answer(right ? MarkColour::green : MarkColour::red, false);
                EXPECT_EQ(next, k + 1 == c.answered ? complete : closed);
            }
            EXPECT_TRUE(run.complete());
            // Comes before the score check, so that a late green answer which still counted would
            // show there.
            EXPECT_EQ(run.answer(MarkColour::green, false), nothing);
            EXPECT_EQ(run.score(), flawless ? 10 : c.first_wrong);
        }
    }
}

TEST(ClozeHints, FirstHintListsTheCoveredWordsInDrawnOrder)
{
    const Text t = cut(numbered_words(10, true));
    const ClozeChoice choice = choose(t, 9, 0.9999); // m4, m5, ..., m9 covered
    // Draws among 6, 5, 4, 3, 2 words left.
    ScriptedRandom random {0.0, 0.99, 0.5, 0.0, 0.5};
    // Each draw picks a place among the words left: 0.0 of six takes m4, 0.99 of five m9, 0.5 of
    // four m7, 0.0 of three m5 and 0.5 of two m8. m6 is left and needs no draw.
    EXPECT_EQ(first_hint_words(choice, random),
        (QStringList {u"m4"_s, u"m9"_s, u"m7"_s, u"m5"_s, u"m8"_s, u"m6"_s}));
    EXPECT_EQ(random.draws(), 5);
}

TEST(ClozeHints, SecondHintReplacesTheBoxOwnWordAmongTheFirstTwo)
{
    const Text t = cut(numbered_words(150));
    // The step is 28 tokens, or 14 words, so box k covers the word m(14k).
    const ClozeChoice choice = choose(t, 9, 0.0); // m0, m14, m28, ...
    {
        // Box 5: its word and those of boxes 0 and 1, then the three shuffled (no draw
        // for the last one).
        ScriptedRandom random {0.0, 0.0};
        // The list before shuffling is m70, m0, m14. Two draws of 0.0 take the first word left
        // each time, so the order stays.
        EXPECT_EQ(second_hint_words(choice, 5, t.tokens, random),
            (QStringList {u"m70"_s, u"m0"_s, u"m14"_s}));
        EXPECT_EQ(random.draws(), 2);
    }
    {
        // Box 0: its own word is replaced by a box drawn among 0..7, again while it is the
        // box's word.
        ScriptedRandom random {0.0, 0.3, 0.99, 0.99};
        // The draw 0.0 gives box 0 again, then 0.3 gives box 2, m28. Box 1 already differs and
        // needs no draw. The list m0, m28, m14 is shuffled by the two draws of 0.99, which take
        // the last word left.
        EXPECT_EQ(second_hint_words(choice, 0, t.tokens, random),
            (QStringList {u"m14"_s, u"m28"_s, u"m0"_s}));
    }
    {
        // Always drawing box 0: after 10 draws the word stays.
        ScriptedRandom random;
        const QStringList words = second_hint_words(choice, 0, t.tokens, random);
        EXPECT_EQ(words.count(u"m0"_s), 2);
        // Ten draws to replace the word and two to shuffle three words; without a script the draws
        // act as 0.
        EXPECT_EQ(random.draws(), 12);
    }
    {
        // Five boxes: boxes 5..7 do not exist and stand for the first word of the text.
        const Text s = cut(u" Le chat de la voisine dort sur le mur du jardin, au soleil."_s);
        // 27 tokens starting with a separator: the start is 1 and the step 2, so boxes 0 and 1
        // cover "Le" and "chat".
        const ClozeChoice five = choose(s, 4, 0.0);
        ASSERT_EQ(five.boxes.at(0).word, u"Le"_s);
        ScriptedRandom random {0.7, 0.99, 0.99};
        // Box 1 equals the box's own word, so 0.7 draws box 5, which falls back on "Le". Both
        // other words are then "Le": they must differ from the box's word, not from each other.
        EXPECT_EQ(second_hint_words(five, 1, s.tokens, random),
            (QStringList {u"Le"_s, u"Le"_s, five.boxes.at(1).word}));
    }
}

TEST(ClozeHints, WindowStandsOutOfTheBoxWay)
{
    // The limit is strict: at exactly 120 points the hint still takes the lower place.
    EXPECT_EQ(cloze_hint_top_twips(121), 100);
    EXPECT_EQ(cloze_hint_top_twips(120), 3000);
    EXPECT_EQ(cloze_hint_top_twips(0), 3000);
}

TEST(ClozeResult, SpeedSampleIsWholeWordsPerSecondTimes10800)
{
    // 150 words in 100 seconds are 1.5 a second, cut to 1; in 151 seconds they are less than 1,
    // cut to 0. An odd count is halved before the cut: 301 / 2 / 50 = 3.01 gives 3.
    EXPECT_EQ(cloze_speed_sample(300, 100), 10800);
    EXPECT_EQ(cloze_speed_sample(300, 151), 0);
    EXPECT_EQ(cloze_speed_sample(300, 0), 150 * 10800) << "never divides by 0";
    EXPECT_EQ(cloze_speed_sample(301, 50), 3 * 10800);
}

TEST(ClozeResult, FoldsSpeedScoreAndComprehension)
{
    PupilRecord pupil;
    // With no exercise before, the first values stand as they are, and a score of 8 counts as 80
    // in the comprehension.
    fold_cloze_result(pupil, 8, 10800, 0);
    EXPECT_EQ(pupil.speed, 10800);
    EXPECT_EQ(average_of(pupil, ResultSlot::cloze), 8);
    EXPECT_EQ(count_of(pupil, ResultSlot::cloze), 1);
    EXPECT_EQ(pupil.comprehension, 80);

    // Second run over two earlier exercises: speed (10800 x 2 + 0) / 3 = 7200; slot
    // (8 + 5) / 2 = 6.5 truncated; comprehension (80 x 2 + 50) / 3 = 70.
    fold_cloze_result(pupil, 5, 0, 2);
    EXPECT_EQ(pupil.speed, 7200);
    EXPECT_EQ(average_of(pupil, ResultSlot::cloze), 6);
    EXPECT_EQ(pupil.comprehension, 70);
    EXPECT_EQ(average_of(pupil, ResultSlot::readability), 0) << "folded at the end, not here";

    // The plain mean would be (7200 + 135000) / 2 = 71100, so the 30000 expected below shows that
    // the stored speed has a ceiling.
    fold_cloze_result(pupil, 10, 45000 * 3, 1);
    EXPECT_EQ(pupil.speed, 30000);
}

TEST(ClozeSheet, GapsAreUnderscoresOfTheCoveredWordsLength)
{
    const Text t = cut(numbered_words(150));
    const ClozeChoice choice = choose(t, 9, 0.0);
    // Token 0 is m0, two characters, and token 28 is m14, three. Token 1 is a separator and token
    // 2 a word that no box covers; neither has a gap.
    EXPECT_EQ(cloze_sheet_gap(choice, 0), u"__"_s);
    EXPECT_EQ(cloze_sheet_gap(choice, 28), u"___"_s);
    EXPECT_EQ(cloze_sheet_gap(choice, 1), std::nullopt);
    EXPECT_EQ(cloze_sheet_gap(choice, 2), std::nullopt);
}

} // namespace
} // namespace dorvel
