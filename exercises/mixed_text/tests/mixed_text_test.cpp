// The mixed text's rules: the fragments, the mixed order with a scripted random source (the
// last stays last, groups of 5, 5 and 2), the check, the score, the speed sample and the
// sheet with its circles.

#include "exercises/mixed_text/mixed_text.h"

#include "platform/recording_printer.h"
#include "testsupport/fakes.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// One text and the fragments expected from it; name becomes the readable suffix of the test
// through test::CaseName.
struct FragmentCase {
    const char* name;
    QString text;
    QStringList fragments;
};

class MixedTextFragments : public ::testing::TestWithParam<FragmentCase> { };

// Compares the whole list, so a missing, extra or wrongly trimmed fragment fails the case.
TEST_P(MixedTextFragments, MarksAndLineEnds)
{
    EXPECT_EQ(mixed_text_fragments(GetParam().text), GetParam().fragments);
}

// The space at the end of "Une ligne sans point " is the one put in place of the carriage return,
// while the last line end leaves a lone space, which is no fragment. In the guillemets case "»
// dit-il." stays apart because it begins with a mark and not with a small letter.
INSTANTIATE_TEST_SUITE_P(Texts, MixedTextFragments,
    ::testing::Values(
        FragmentCase {"marks_and_a_small_letter_joined", u"Il pleut. Le chat dort ; il rêve."_s,
            {u"Il pleut."_s, u"Le chat dort ; il rêve."_s}},
        FragmentCase {"a_line_without_a_mark", u"Une ligne sans point\r\nLa suite.\r\n"_s,
            {u"Une ligne sans point "_s, u"La suite."_s}},
        FragmentCase {"the_first_small_stays_alone", u"le chat dort. Il rit."_s,
            {u"le chat dort."_s, u"Il rit."_s}},
        FragmentCase {"guillemets_and_dashes", u"« Viens ! » dit-il.\r\n- Oui."_s,
            {u"« Viens !"_s, u"» dit-il."_s, u"- Oui."_s}},
        FragmentCase {"only_punctuation", u". ; ! ?"_s, {}}),
    test::CaseName());

// draws is the script for the random source and order the offsets expected from bar 0 on.
struct OrderCase {
    const char* name;
    int n;
    QList<double> draws;
    QList<int> order;
};

class MixedOrder : public ::testing::TestWithParam<OrderCase> { };

// Worked for 0.5, 0, 0.99, 0, 0: Int(1 + 4 x 0.5) = 3 takes offset 2, then the first of 0, 1, 3,
// 4, then Int(1 + 2 x 0.99) = 2 takes 3 out of 1, 3, 4, then 1, and 4 is left.
TEST_P(MixedOrder, TheLastFragmentStaysLast)
{
    const OrderCase& c = GetParam();
    test::ScriptedRandom random;
    for (const double r : c.draws)
        random.push(r);
    EXPECT_EQ(mixed_order(c.n, random), c.order);
}

// Where one draw is listed for five fragments, the expected order needs that value at the later
// draws too: 0.99 takes the last but one of those left, which gives 3, 2, 1, 0.
INSTANTIATE_TEST_SUITE_P(Orders, MixedOrder,
    ::testing::Values(OrderCase {"zero_keeps_the_order", 5, {0.0}, {0, 1, 2, 3, 4}},
        OrderCase {"high_draws_reverse_all_but_the_last", 5, {0.99}, {3, 2, 1, 0, 4}},
        OrderCase {"mixed_draws", 5, {0.5, 0.0, 0.99, 0.0, 0.0}, {2, 0, 3, 1, 4}},
        OrderCase {"two_are_never_mixed", 2, {0.99}, {0, 1}}, OrderCase {"one", 1, {0.5}, {0}}),
    test::CaseName());

// The left of one step feeds the next: 12 gives 5 and 7, then 5 and 2, then 2 and 0.
TEST(MixedTextGroups, FiveFiveAndTwoThenNone)
{
    const GroupStep first = first_group(12);
    EXPECT_EQ(first.size, 5);
    EXPECT_EQ(first.left, 7);
    const GroupStep second = next_group(first.left);
    EXPECT_EQ(second.size, 5);
    EXPECT_EQ(second.left, 2);
    const GroupStep third = next_group(second.left);
    EXPECT_EQ(third.size, 2);
    EXPECT_EQ(third.left, 0);
    EXPECT_EQ(first_group(3).size, 3);
    EXPECT_EQ(first_group(6).left, 1) << "one left: no second group is offered";
}

// With three fragments from 0 on, bars 3 and 4 lie past the end and have to be empty to be right.
TEST(MixedTextCheck, EmptyBarsPastTheEndAreRight)
{
    const QStringList fragments {u"Un."_s, u"Deux."_s, u"Trois."_s};
    EXPECT_EQ(mixed_text_check(fragments, 0, {u"Un."_s, u"Deux."_s, u"Trois."_s, {}, {}}),
        (QList<bool> {true, true, true, true, true}));
    EXPECT_EQ(mixed_text_check(fragments, 0, {u"Deux."_s, u"Un."_s, u"Trois."_s, {}, {}}),
        (QList<bool> {false, false, true, true, true}));
    // An empty bar that should hold a fragment is wrong, unlike the empty ones past the end.
    EXPECT_EQ(mixed_text_check(fragments, 0, {{}, u"Deux."_s, u"Trois."_s, {}, {}}),
        (QList<bool> {false, true, true, true, true}));
}

// Eleven failures would give -1, which is held at 0. For the speed, 100 tokens count as 50, and 50
// / 10 x 1800 = 9000.
TEST(MixedTextScore, TenMinusTheFailedCorrectionsAndTheSpeed)
{
    EXPECT_EQ(mixed_text_score(0), 10);
    EXPECT_EQ(mixed_text_score(2), 8);
    EXPECT_EQ(mixed_text_score(11), 0);
    EXPECT_DOUBLE_EQ(mixed_text_speed(100, 10), 9000);
    EXPECT_DOUBLE_EQ(mixed_text_speed(100, 7), 7 * 1800.0) << "Int(50 / 7) = 7";
    EXPECT_DOUBLE_EQ(mixed_text_speed(100, 0), 90000) << "0 seconds counted as 1";
}

TEST(MixedTextSheet, ACircleForEveryBarAndTheFragmentsFromColumnFive)
{
    RecordingPrinter printer;
    ASSERT_TRUE(
        print_mixed_text_sheet(printer, u"Range les morceaux de ce texte en les numérotant"_s,
            {u"Le chat dort."_s, {}, u"Il rêve."_s}));
    const PrintRecord& r = *printer.record();
    ASSERT_EQ(r.circles.size(), 3);
    // The circles stand three rows apart, and the empty second bar takes its rows and its circle
    // like the others.
    EXPECT_EQ(r.circles.at(0), (PrintedCircle {1, 7, 2, 1.5}));
    EXPECT_EQ(r.circles.at(1), (PrintedCircle {1, 10, 2, 1.5}));
    EXPECT_EQ(r.circles.at(2), (PrintedCircle {1, 13, 2, 1.5}));
    bool header = false;
    bool fragment = false;
    // The header is looked for by its beginning, the fragment by its first word, which is recorded
    // as an item of its own.
    for (const PrintedItem& item : r.items) {
        header = header || (item.text.startsWith(u"Range les"_s) && item.font_size == 8);
        fragment = fragment || (item.row == 6 && item.column == 5 && item.text == u"Le"_s);
    }
    EXPECT_TRUE(header);
    EXPECT_TRUE(fragment);
    EXPECT_TRUE(r.ended);
}

} // namespace
} // namespace dorvel
