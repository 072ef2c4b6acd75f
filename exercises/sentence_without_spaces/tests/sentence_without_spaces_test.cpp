// The sentence without spaces' rules: the sentences (a line end ends one too), what the box
// shows, the pupil's edits and the correction with its score.

#include "exercises/sentence_without_spaces/sentence_without_spaces.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// One text and the exact list it must be cut into; the name labels the case in the test's output.
struct CutCase {
    const char* name;
    QString text;
    QStringList sentences;
};

class SpacesSentences : public ::testing::TestWithParam<CutCase> { };

// The lists are compared whole, so order, kept marks and joined spaces all count.
TEST_P(SpacesSentences, MarksAndLineEndsEndASentence)
{
    EXPECT_EQ(spaces_sentences(GetParam().text), GetParam().sentences);
}

// In "Un titre\r\n" the carriage return closes the sentence and stays in it, while the line feed
// vanishes. "Il dit." is stored first, then " non merci;" loses its space, begins small and is
// joined to it, and so is "vraiment."; one sentence results. In ". ! ?" each mark is a segment of
// one character once trimmed, so the list is empty.
INSTANTIATE_TEST_SUITE_P(Texts, SpacesSentences,
    ::testing::Values(CutCase {"two_sentences", u"Le chat dort. Il fait beau !"_s,
                          {u"Le chat dort."_s, u"Il fait beau !"_s}},
        CutCase {"a_line_end_stays_last", u"Un titre\r\nLe chat dort."_s,
            {u"Un titre\r"_s, u"Le chat dort."_s}},
        CutCase {"a_small_letter_joins", u"Il dit. non merci; vraiment."_s,
            {u"Il dit. non merci; vraiment."_s}},
        CutCase {"the_first_segment_stands_alone", u"le chat dort."_s, {u"le chat dort."_s}},
        CutCase {"one_character_is_none", u"Le chat dort.. Il rit."_s,
            {u"Le chat dort."_s, u"Il rit."_s}},
        CutCase {"only_marks", u". ! ?"_s, {}}),
    test::CaseName());

// The full stop stays in the box although commas go. For the limit of words, the sentence with two
// articles has exactly 4 and suits, while "Le chat dort." has 3 and does not.
TEST(SentenceWithoutSpaces, TheBoxLosesSpacesCommasAndTheLineEnd)
{
    EXPECT_EQ(without_spaces(u"Le chat, le chien."_s), u"Lechatlechien."_s);
    EXPECT_EQ(without_spaces(u"Un beau titre là\r"_s), u"Unbeautitrelà"_s);
    EXPECT_EQ(spaces_last_char(u"Le chat, le chien."_s), u"."_s);
    EXPECT_EQ(spaces_last_char(u"Un titre\r"_s), QString());
    EXPECT_TRUE(suits_spaces(u"Le chat, le chien."_s));
    EXPECT_FALSE(suits_spaces(u"Le chat dort."_s));
}

struct EditCase {
    const char* name;
    // The three edits share this signature, so one table and one test body serve them all.
    SpacedText (*edit)(const QString&, qsizetype);
    QString text;
    qsizetype at;
    SpacedText expected;
};

class SpacesEdit : public ::testing::TestWithParam<EditCase> { };

TEST_P(SpacesEdit, OnlySpacesGoInAndOut)
{
    const EditCase& c = GetParam();
    // SpacedText compares text and caret together, so a right text with a misplaced caret fails
    // too.
    EXPECT_EQ(c.edit(c.text, c.at), c.expected);
}

// A click at 2 gives caret 3 whether it inserts or removes, while Backspace from 3 gives 2. The
// click at 9 in "Le" is brought back to 2, so the space is appended and the caret ends at 3.
INSTANTIATE_TEST_SUITE_P(Edits, SpacesEdit,
    ::testing::Values(EditCase {"click_inserts", click_at, u"Lechat"_s, 2, {u"Le chat"_s, 3}},
        EditCase {"click_on_a_space_removes", click_at, u"Le chat"_s, 2, {u"Lechat"_s, 3}},
        EditCase {"click_past_the_end", click_at, u"Le"_s, 9, {u"Le "_s, 3}},
        EditCase {"space_bar", insert_space, u"Lechat"_s, 2, {u"Le chat"_s, 3}},
        EditCase {
            "backspace_after_a_space", remove_space_before, u"Le chat"_s, 3, {u"Lechat"_s, 2}},
        EditCase {
            "backspace_after_a_letter", remove_space_before, u"Le chat"_s, 2, {u"Le chat"_s, 2}},
        EditCase {"backspace_at_the_start", remove_space_before, u"Le"_s, 0, {u"Le"_s, 0}}),
    test::CaseName());

// The expected count and score are given apart, because the limit of 10 and the rounding can hide
// a wrong count.
struct CorrectionCase {
    const char* name;
    QString sentence;
    QString pupil;
    int right;
    int score;
};

class SpacesCorrect : public ::testing::TestWithParam<CorrectionCase> { };

TEST_P(SpacesCorrect, RightWordsAndTheScoreHalvesToEven)
{
    const CorrectionCase& c = GetParam();
    const SpacesCorrection result = correct_spaces(c.sentence, c.pupil);
    EXPECT_EQ(result.right_count, c.right);
    EXPECT_EQ(result.score, c.score);
}

// "Le chat voit le chien." has five words and the pupil finds "le" twice, so 2 / 5 x 10 = 4; the
// words run together are not in the sentence. Six of eight is 7.5 and goes to the even 8, three of
// seven is about 4.29 and goes to 4, and eight against five is 16, cut to 10.
INSTANTIATE_TEST_SUITE_P(Corrections, SpacesCorrect,
    ::testing::Values(
        CorrectionCase {"all_found", u"Le chat, le chien."_s, u"Le chat le chien."_s, 4, 10},
        CorrectionCase {"le_twice_right_twice", u"Le chat voit le chien."_s,
            u"le le Lechat voitchien."_s, 2, 4},
        CorrectionCase {"eight_words_six_right", u"Un deux trois quatre cinq six sept huit."_s,
            u"Un deux trois quatre cinq six septhuit."_s, 6, 8},
        CorrectionCase {"seven_words_three_right", u"Un deux trois quatre cinq six sept."_s,
            u"Un deux trois quatrecinqsixsept."_s, 3, 4},
        CorrectionCase {"more_words_than_the_sentence_at_most_ten", u"Le chat et le chien."_s,
            u"le le le le le le le le."_s, 8, 10}),
    test::CaseName());

} // namespace
} // namespace dorvel
