// The reconstruction rules: the reading time, the masking, proposals and write-back, the
// tutor's hints and the joker, the score, the sheet's gaps and the turn of two pupils.
#include "exercises/reconstruction/reconstruction.h"

#include "pupils/result_slots.h"
#include "testsupport/fakes.h"
#include "testsupport/printing.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

using test::ScriptedRandom;

// The tokens and counts are built from this very text and have to stay with it, because mask_text
// takes the three as separate arguments.
struct Text {
    QString text;
    TokenList tokens;
    TextCounts counts;
};

// Starts with empty tokens and counts and lets build_token_list fill both from the text, so the
// masking tests work on tokens cut by the real tokenizer and not on hand-made lists.
Text cut(const QString& text)
{
    Text t {text, {}, {}};
    build_token_list(text, t.tokens, t.counts);
    return t;
}

// Hands the run the same text that was masked. write_back compares the text and its masked copy
// place by place, so the two must agree character for character.
ReconstructionRun run_of(const Text& t)
{
    return ReconstructionRun(t.text, mask_text(t.text, t.tokens, t.counts.token_count));
}

TEST(ReconstructionThemeWords, FiftySevenEntriesWithGrandMereAsOne)
{
    const QStringList theme = cut_theme_words(reconstruction_theme_words());
    // An assertion, not an expectation: the fixed positions read below, up to the last entry,
    // exist only if the cut gave all the words. The decoy tests also count on entry 56 being the
    // last one.
    ASSERT_EQ(theme.size(), 57);
    EXPECT_EQ(theme.first(), u"famille"_s);
    EXPECT_EQ(theme.at(19), u"grand-mère"_s);
    EXPECT_EQ(theme.at(28), u"nièce"_s);
    EXPECT_EQ(theme.at(29), u"mobilier"_s) << "the family and furniture lists meet on a space";
    EXPECT_EQ(theme.at(42), u"sport"_s);
    EXPECT_EQ(theme.last(), u"gymnastique"_s);
    EXPECT_TRUE(reconstruction_theme_words().startsWith(u' '));
    EXPECT_TRUE(reconstruction_theme_words().endsWith(u' '));
}

// Half the tokens count as words, and the reading time is passed only when the elapsed seconds are
// strictly greater: 30 of 30 seconds is still reading, 31 is not.
TEST(ReconstructionReading, WordsPlusTheAverageSentenceLength)
{
    // 40 tokens and 2 sentences: 20 + 10 seconds.
    const double allowed = reconstruction_reading_seconds(40, 2);
    EXPECT_DOUBLE_EQ(allowed, 30);
    EXPECT_EQ(reconstruction_countdown(allowed, 0), 30);
    EXPECT_EQ(reconstruction_countdown(allowed, 12), 18);
    EXPECT_FALSE(reconstruction_reading_over(allowed, 30));
    EXPECT_TRUE(reconstruction_reading_over(allowed, 31));

    // 41 tokens, 2 sentences: 20.5 + 10.25; the countdown shows whole seconds.
    const double odd = reconstruction_reading_seconds(41, 2);
    EXPECT_DOUBLE_EQ(odd, 30.75);
    // 30.75 is cut to 30, not rounded to 31. After 30 seconds the countdown is at 0 while three
    // quarters of a second remain, so the reading ends at the next whole second, 31.
    EXPECT_EQ(reconstruction_countdown(odd, 0), 30);
    EXPECT_FALSE(reconstruction_reading_over(odd, 30));
    EXPECT_TRUE(reconstruction_reading_over(odd, 31));
    // With no sentence the divisor is taken as 1 in place of 0: 20 words + 20 / 1 = 40 seconds.
    EXPECT_DOUBLE_EQ(reconstruction_reading_seconds(40, 0), 40) << "no sentence reads as one";
}

struct MaskCase {
    const char* name;
    QString text;
    QString masked;
    QStringList hidden;
    int words_to_find;
};

// Each case gives the masked text, the hidden list in text order and the count. The list can be
// longer than the count: in "Un chat, un autre chat." the second "chat" finds its own place
// because the first is already underscores, so three words are hidden but only two are to be
// found. In the "Pierrette" case the search for "Pierre" stops at the first character, inside the
// longer name, and does not go on to the later place.
TEST(ReconstructionMasking, WordsLongerThanThreeLettersAreMaskedAtTheirFirstFreePlace)
{
    const MaskCase cases[] = {
        {"short words and elisions stay", u"Le chat dort sur l'arbre."_s,
            u"Le ____ ____ sur l'_____."_s, {u"chat"_s, u"dort"_s, u"arbre"_s}, 3},
        {"a word at the first character is never hidden, nor one it begins with",
            u"Pierrette joue. Pierre rit. Pierrette dort."_s,
            u"Pierrette joue. Pierre rit. Pierrette ____."_s.replace(u"joue"_s, u"____"_s),
            {u"joue"_s, u"dort"_s}, 2},
        {"maison then mais: mais masks its own place and is not counted again",
            u"La maison est grande mais vide."_s, u"La ______ est ______ ____ ____."_s,
            {u"maison"_s, u"grande"_s, u"mais"_s, u"vide"_s}, 3},
        {"a word twice masks both places and counts once", u"Un chat, un autre chat."_s,
            u"Un ____, un _____ ____."_s, {u"chat"_s, u"autre"_s, u"chat"_s}, 2},
        {"a guillemet first and a line break", u"« Bonjour,\r\ndit Paul. »"_s,
            u"« _______,\r\ndit ____. »"_s, {u"Bonjour"_s, u"Paul"_s}, 2},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Text t = cut(c.text);
        // The token count is passed next to the list, as the window would do it, and comes from
        // the same cut as the tokens.
        const Masking m = mask_text(t.text, t.tokens, t.counts.token_count);
        EXPECT_EQ(m.masked_text, c.masked);
        EXPECT_EQ(m.hidden, c.hidden);
        EXPECT_EQ(m.words_to_find, c.words_to_find);
        // Each masked character becomes exactly one "_", line breaks included in the unchanged
        // rest. Write-back needs this, since an offset in the text must point at the same place in
        // the masked text.
        EXPECT_EQ(m.masked_text.size(), t.text.size());
    }
}

// Seven places are hidden but five different words are to be found. Proposing "chat" empties three
// places with one try and one right proposal, which keeps the right count comparable with
// words_to_find.
TEST(ReconstructionProposals, AHiddenWordIsWrittenBackAtEveryPlaceAndCountsOnce)
{
    const Text t = cut(u"Le chat noir voit un chat gris et un chat blanc."_s);
    ReconstructionRun run = run_of(t);
    ASSERT_EQ(run.hidden_words(), u" chat noir voit chat gris chat blanc "_s);
    EXPECT_EQ(run.words_to_find(), 5);

    const ProposalResult r = run.propose(u"chat"_s, false);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.counted);
    EXPECT_EQ(r.hint, ProposalHint::none);
    EXPECT_EQ(run.hidden_words(), u" noir voit gris blanc "_s);
    EXPECT_EQ(run.masked_text(), u"Le chat ____ ____ un chat ____ et un chat _____."_s);
    EXPECT_EQ(run.right_count(), 1);
    EXPECT_EQ(run.tries(), 1);

    // Found already: no longer hidden, a wasted try.
    EXPECT_FALSE(run.propose(u"chat"_s, false).found);
    // Case counts.
    EXPECT_FALSE(run.propose(u"Noir"_s, false).found);
    EXPECT_EQ(run.tries(), 3);
    EXPECT_EQ(run.right_count(), 1);
    // These four finds, with "chat" before them, empty the hidden list, and the masked text must
    // then equal the original again, without a leftover "_".
    for (const QString& w : {u"noir"_s, u"voit"_s, u"gris"_s, u"blanc"_s})
        EXPECT_TRUE(run.propose(w, false).counted);
    EXPECT_TRUE(run.all_found());
    EXPECT_EQ(run.hidden_words(), u" "_s);
    EXPECT_EQ(run.masked_text(), t.text);
}

// With two equal words side by side, the space between them belongs to both in the joined text.
// Every entry equal to the proposal must go at once, or a second "chat" would count as right again
// and raise the score.
TEST(ReconstructionProposals, NeighbouringPlacesOfOneWordAreAllRemoved)
{
    // A single replace-all of " chat " would leave " chat noir ".
    const Text t = cut(u"Le chat chat noir."_s);
    ReconstructionRun run = run_of(t);
    ASSERT_EQ(run.hidden_words(), u" chat chat noir "_s);
    EXPECT_TRUE(run.propose(u"chat"_s, false).counted);
    EXPECT_EQ(run.hidden_words(), u" noir "_s);
    EXPECT_FALSE(run.propose(u"chat"_s, false).found) << "never counted right twice";
    EXPECT_EQ(run.right_count(), 1);
    EXPECT_EQ(run.masked_text(), u"Le chat chat ____."_s);
}

// Being hidden and being written back are separate questions. "mais" leaves the hidden list as a
// whole entry, so "maison" stays to be found, and in the text the "o" after "mais" keeps the
// longer word masked.
TEST(ReconstructionProposals, AWordInsideALongerOneIsWrittenBackOnlyWhereItStandsAlone)
{
    const Text t = cut(u"La maison est grande mais vide."_s);
    ReconstructionRun run = run_of(t);
    EXPECT_TRUE(run.propose(u"mais"_s, false).counted);
    EXPECT_EQ(run.masked_text(), u"La ______ est ______ mais ____."_s);
    EXPECT_TRUE(run.propose(u"maison"_s, false).counted);
    EXPECT_EQ(run.masked_text(), u"La maison est ______ mais ____."_s);

    // A letter after the place keeps it masked, and so does a masked neighbour.
    const Text hyphen = cut(u"Le vent souffle. Il parle au vent-marin. Le ventre."_s);
    // "ventre" stays masked because a letter follows "vent" there. In "vent-marin" the hyphen
    // alone would allow the write-back; what prevents it is the "_" that stands in the hyphen's
    // place in the masked text.
    ReconstructionRun h = run_of(hyphen);
    ASSERT_TRUE(h.hidden().contains(u"vent"_s));
    h.propose(u"vent"_s, false);
    EXPECT_TRUE(h.masked_text().startsWith(u"Le vent "_s));
    EXPECT_FALSE(h.masked_text().contains(u"ventre"_s));
    EXPECT_FALSE(h.masked_text().contains(u"vent-"_s));
}

// The joined text " chat noir dort " does contain "chat noir", and an empty string lies in any
// text, so a proposal must equal one whole entry and not merely occur in the joined words.
TEST(ReconstructionProposals, APastedProposalWithASpaceIsNoHiddenWord)
{
    const Text t = cut(u"Le chat noir dort."_s);
    ReconstructionRun run = run_of(t);
    EXPECT_FALSE(run.propose(u"chat noir"_s, false).found);
    EXPECT_FALSE(run.propose(QString(), false).found);
    EXPECT_EQ(run.hidden_words(), u" chat noir dort "_s);
}

// The level goes from 0 to 1 at the first miss and stays at 1 for later misses, however many. A
// right proposal puts it back to 0, so the next miss brings the word list again.
TEST(ReconstructionHints, TheWordListFirstThenTheJokersMessageUntilARightProposal)
{
    const Text t = cut(u"Le chat noir dort sur le canapé rouge."_s);
    ReconstructionRun run = run_of(t);
    EXPECT_EQ(run.propose(u"xx"_s, true).hint, ProposalHint::word_list);
    EXPECT_EQ(run.hint_level(), 1);
    EXPECT_EQ(run.propose(u"yy"_s, true).hint, ProposalHint::joker);
    EXPECT_EQ(run.propose(u"zz"_s, true).hint, ProposalHint::joker);
    EXPECT_EQ(run.hint_level(), 1);
    EXPECT_TRUE(run.propose(u"chat"_s, true).counted);
    EXPECT_EQ(run.hint_level(), 0);
    EXPECT_EQ(run.propose(u"xx"_s, true).hint, ProposalHint::word_list);
    EXPECT_EQ(run.tries(), 5);

    // Without the tutor no hint ever comes.
    ReconstructionRun alone = run_of(t);
    EXPECT_EQ(alone.propose(u"xx"_s, false).hint, ProposalHint::none);
    EXPECT_EQ(alone.propose(u"xx"_s, false).hint, ProposalHint::none);
    EXPECT_EQ(alone.hint_level(), 0);
}

TEST(ReconstructionHints, TheJokerGivesTheFirstHiddenWordWhichIsFoundButNotCounted)
{
    const Text t = cut(u"Le chat noir dort."_s);
    ReconstructionRun run = run_of(t);
    run.propose(u"xx"_s, true);
    run.propose(u"yy"_s, true);
    // Taking the joker resets the hint level at once, before the given word is proposed. It does
    // not count as a try: the third try is the proposal that follows.
    const std::optional<QString> given = run.joker();
    ASSERT_TRUE(given.has_value());
    EXPECT_EQ(*given, u"chat"_s);
    EXPECT_TRUE(run.joker_used());
    EXPECT_EQ(run.hint_level(), 0);
    const ProposalResult r = run.propose(*given, true);
    EXPECT_TRUE(r.found);
    EXPECT_FALSE(r.counted);
    EXPECT_FALSE(run.joker_used());
    EXPECT_EQ(run.right_count(), 0);
    EXPECT_EQ(run.tries(), 3);
    EXPECT_EQ(run.masked_text(), u"Le chat ____ ____."_s);

    // A joker left unused spoils the next find; a miss in between keeps it.
    run.joker();
    run.propose(u"xx"_s, false);
    EXPECT_FALSE(run.propose(u"dort"_s, false).counted);
    EXPECT_TRUE(run.propose(u"noir"_s, false).counted);
    EXPECT_FALSE(run.joker().has_value()) << "every word found";
}

TEST(ReconstructionHints, TenDecoysEightThemeWordsAndTheFirstTwoHiddenWords)
{
    const QStringList theme = cut_theme_words(reconstruction_theme_words());
    // Int(56 r + 1): 0 gives entry 1, 0.99 gives 56; the last draws order the ten.
    ScriptedRandom random {0.0, 0.99, 0.5, 0.1, 0.2, 0.3, 0.4, 0.6, 0.0};
    // The repeated "chat" checks that the second hidden word shown is the next different one,
    // "noir", and not simply the second entry.
    const QStringList hidden {u"chat"_s, u"chat"_s, u"noir"_s};
    const QStringList shown = reconstruction_decoys(theme, hidden, random);
    ASSERT_EQ(shown.size(), 10);
    // Ordering draws of 0 take the first remaining word each time.
    const QStringList expected {theme.at(1), theme.at(56), theme.at(29), theme.at(6), theme.at(12),
        theme.at(17), theme.at(23), theme.at(34), u"chat"_s, u"noir"_s};
    EXPECT_EQ(shown, expected);
    // Eight draws choose theme words and ten put the list in order; the ordering draws even when a
    // single word is left.
    EXPECT_EQ(random.draws(), 8 + 10);

    // A constant 0.5 draws entry 29 each time, so the eight usual theme words and the one
    // replacing the missing second hidden word are all the same: nine in total.
    ScriptedRandom one {0.5};
    const QStringList last = reconstruction_decoys(theme, {u"chat"_s}, one);
    EXPECT_EQ(last.count(u"chat"_s), 1);
    EXPECT_EQ(last.count(theme.at(29)), 9) << "one more theme word when one word is left";
    EXPECT_FALSE(last.contains(theme.at(0))) << "entry 0 is never drawn";
}

struct ScoreCase {
    int words_to_find;
    int right;
    int tries;
    int score;
};

// The limits are applied after the subtraction. With 3 to find, 4 right and 9 tries the share is
// 13, minus 1 for the five wasted tries, which gives 12 and then 10; limiting the share first
// would give 9. With nothing to find the score is 0 and no division by zero takes place.
TEST(ReconstructionScore, FoundShareMinusAQuarterOfTheWastedTriesWithin0To10)
{
    for (const ScoreCase c : {
             ScoreCase {12, 9, 17, 5}, // Int(7.5) - Int(8 / 4)
             ScoreCase {12, 1, 30, 0}, // 0 - 7, never negative
             ScoreCase {10, 10, 10, 10},
             ScoreCase {10, 7, 10, 7}, // 7 exactly, not a hair below
             ScoreCase {10, 7, 11, 6}, // 7 - Int(4 / 4)
             ScoreCase {5, 6, 6, 10},  // a substring word found too: 12, kept at 10
             ScoreCase {3, 4, 9, 10},  // 13 - 1
             ScoreCase {0, 0, 3, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.words_to_find << " " << c.right << " " << c.tries);
        // The function takes the right count first, while the cases list words_to_find first; all
        // three are plain integers, so a swap would compile.
        EXPECT_EQ(reconstruction_score(c.right, c.words_to_find, c.tries), c.score);
    }
    // Each refusal below has one cause: two pupils, nothing hidden, nothing proposed.
    EXPECT_TRUE(reconstruction_scored(false, 1, 1));
    EXPECT_FALSE(reconstruction_scored(true, 5, 5));
    EXPECT_FALSE(reconstruction_scored(false, 0, 5));
    EXPECT_FALSE(reconstruction_scored(false, 5, 0));
}

// The masking, the proposals and the score are chained here: "mais" lies in "maison" and is not
// counted to find, yet it is found, so 4 of 3 gives Int(13.3) = 13, kept at 10.
TEST(ReconstructionScore, ASubstringWordFoundMakesTheShareGoPastTenAndIsClamped)
{
    const Text t = cut(u"La maison est grande mais vide."_s);
    ReconstructionRun run = run_of(t);
    ASSERT_EQ(run.words_to_find(), 3);
    for (const QString& w : {u"maison"_s, u"grande"_s, u"mais"_s, u"vide"_s})
        ASSERT_TRUE(run.propose(w, false).counted);
    EXPECT_EQ(run.right_count(), 4);
    EXPECT_EQ(reconstruction_score(run.right_count(), run.words_to_find(), run.tries()), 10);
}

// Halves are the delicate case: five letters give 6.5 and must print 6, not 7. A change to
// ordinary rounding would break the widths for "chats" and "lions" while the others would still
// pass.
TEST(ReconstructionSheet, WordsNotYetFoundAreGapsOfTheirLengthTimes13Tenths)
{
    const Text t = cut(u"Les chats dorment; deux lions et un crocodile majestueux, vraiment "
                       u"incroyablement impressionnant."_s);
    ReconstructionRun run = run_of(t);
    const struct {
        QString token;
        int width;
    } cases[] = {
        {u"chats"_s, 6},           // 6.5: halves to even
        {u"deux"_s, 5},            // 5.2
        {u"lions"_s, 6},           // 6.5
        {u"dorment"_s, 9},         // 9.1
        {u"crocodile"_s, 12},      // 11.7
        {u"incroyablement"_s, 18}, // 18.2
        {u"impressionnant"_s, 18}, // 18.2
        {u"majestueux"_s, 13},     // 13.0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        EXPECT_EQ(run.sheet_gap(c.token), QString(c.width, u'_'));
    }
    // "Les" has three letters and opens the text, so it was not hidden. The space is a token too,
    // and the sheet must print it unchanged, hence no gap.
    EXPECT_EQ(run.sheet_gap(u"Les"_s), std::nullopt);
    EXPECT_EQ(run.sheet_gap(u" "_s), std::nullopt);
    run.propose(u"chats"_s, false);
    EXPECT_EQ(run.sheet_gap(u"chats"_s), std::nullopt) << "found words print as written";

    // 15 letters: 19.5 goes up to the even 20; 25 letters: 32.5 goes down to 32.
    const Text longer = cut(u"Un anticonstitutionnel et un xxxxxxxxxxxxxxxxxxxxxxxxx."_s);
    ReconstructionRun l = run_of(longer);
    EXPECT_EQ(l.sheet_gap(u"anticonstitutionnel"_s)->size(), 25); // 19 x 1.3 = 24.7
    EXPECT_EQ(l.sheet_gap(QString(25, u'x'))->size(), 32);
    const Text fifteen = cut(u"Un abcdefghijklmno."_s);
    EXPECT_EQ(run_of(fifteen).sheet_gap(u"abcdefghijklmno"_s)->size(), 20);
}

// The turn changes after each proposal, right or wrong. The eight proposals below are made by the
// second and the first pupil in alternation and end at 3 to 2 for the first.
TEST(ReconstructionTwoPupils, TheSecondProposesFirstAndARightProposalScoresForTheOneWhoMadeIt)
{
    const InterfaceStrings strings = fill_interface_strings();
    PupilTurns turns(u"Paul"_s, u"Léa"_s);
    EXPECT_EQ(turns.turn(), 1);
    EXPECT_EQ(two_pupils_end_message(turns, strings), u"Match nul!"_s);
    turns.proposal_done(true); // Léa
    EXPECT_EQ(turns.turn(), 0);
    turns.proposal_done(false); // Paul
    turns.proposal_done(true);  // Léa
    EXPECT_EQ(turns.score(0), 0);
    EXPECT_EQ(turns.score(1), 2);
    EXPECT_EQ(two_pupils_end_message(turns, strings), u"Bravo  Léa! Tu as gagné !"_s);
    turns.proposal_done(true);  // Paul
    turns.proposal_done(false); // Léa
    turns.proposal_done(true);  // Paul
    turns.proposal_done(false); // Léa
    turns.proposal_done(true);  // Paul
    EXPECT_EQ(two_pupils_end_message(turns, strings), u"Bravo  Paul! Tu as gagné !"_s);

    // Spaces around a typed name are removed. An empty name and a cancelled input both fall back
    // to the numbered name.
    EXPECT_EQ(player_name(u"  Léa "_s, 2, strings), u"Léa"_s);
    EXPECT_EQ(player_name(QString(), 1, strings), u"Elève: 1"_s);
    EXPECT_EQ(player_name(std::nullopt, 2, strings), u"Elève: 2"_s) << "input cancelled";
    EXPECT_EQ(player_name(QString(40, u'a'), 1, strings), QString(20, u'a'));
}

// The limit itself is outside: an average of 7 brings the tutor, 8 does not.
TEST(ReconstructionTutor, HelpsBelowAnAverageOfEight)
{
    PupilRecord pupil = new_pupil_record(u"Paul"_s);
    average_of(pupil, ResultSlot::reconstruction) = 7;
    EXPECT_TRUE(reconstruction_tutor_wanted(pupil));
    average_of(pupil, ResultSlot::reconstruction) = 8;
    EXPECT_FALSE(reconstruction_tutor_wanted(pupil));
}

} // namespace
} // namespace dorvel
