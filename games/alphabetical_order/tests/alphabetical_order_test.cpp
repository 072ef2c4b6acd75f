#include "games/alphabetical_order/alphabetical_order.h"

#include "testsupport/fakes.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(AlphabeticalCandidates, AreTheWordsInCapitalsByTheCodePage)
{
    EXPECT_EQ(alphabetical_candidates(u"L'été, -dit-il, à Noël: ß ÿ œuf."_s),
        (QStringList {u"L'ÉTÉ"_s, u"DIT-IL"_s, u"À"_s, u"NOËL"_s, u"ß"_s, u"Ÿ"_s, u"ŒUF"_s}));
    EXPECT_TRUE(alphabetical_candidates(u" ... "_s).isEmpty());
}

// The draw r = 0 gives candidate 1, r close to 1 the last one; a draw the rules refuse is
// drawn again.
TEST(AlphabeticalDraw, FollowsTheRulesOfTheMarks)
{
    struct Case {
        const char* name;
        QString text;
        std::initializer_list<double> draws;
        QList<std::optional<QString>> first;
    };
    // Positions 1..n-1 are drawn with r = (k - 1) / (n - 1) + a little.
    const Case cases[] = {
        // Once "TABLE" is drawn, "LE" (the tail of its mark) can never be; "LA" can.
        {"the tail of a used mark is refused", u"x table le la"_s, {0.0, 0.4, 0.7},
            {u"TABLE"_s, u"LA"_s}},
        {"a word already drawn is refused", u"x chat chat chien"_s, {0.0, 0.4, 0.7},
            {u"CHAT"_s, u"CHIEN"_s}},
        {"one letter, hyphen and apostrophe are refused", u"x a l'eau dit-il mer"_s,
            {0.0, 0.3, 0.55, 0.8}, {u"MER"_s}},
    };
    for (const Case& c : cases) {
        test::ScriptedRandom random(c.draws);
        const QList<std::optional<QString>> labels
            = draw_alphabetical_words(alphabetical_candidates(c.text), random);
        ASSERT_EQ(labels.size(), 12) << c.name;
        for (qsizetype i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(labels.at(i), c.first.at(i)) << c.name << " label " << i;
        // The rest could not be drawn in 300 redraws: hidden.
        EXPECT_EQ(labels.at(11), std::nullopt) << c.name;
    }
}

TEST(AlphabeticalDraw, NeverReadsPastTheCandidatesOfAShortText)
{
    for (const QString& text : {u""_s, u"Chat."_s}) {
        test::ScriptedRandom random {0.99};
        const auto labels = draw_alphabetical_words(alphabetical_candidates(text), random);
        EXPECT_EQ(random.draws(), 0) << text.toStdString();
        for (const auto& label : labels)
            EXPECT_FALSE(label) << text.toStdString();
    }
    // Two words: the first is never drawn, the second once, the other labels hidden after
    // their redraws.
    test::ScriptedRandom random {0.99};
    const auto labels = draw_alphabetical_words(alphabetical_candidates(u"Le chat."_s), random);
    EXPECT_EQ(labels.at(0), u"CHAT"_s);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), std::nullopt), 11);
    EXPECT_EQ(random.draws(), 1 + 11 * (1 + alphabetical_redraws));
}

TEST(AlphabeticalOrder, IsFrenchForTheSlotsAndByCodeForTheHint)
{
    const QList<std::optional<QString>> labels
        = {u"ZÈBRE"_s, std::nullopt, u"ÉTÉ"_s, u"ECOLE"_s, u"ARBRE"_s};
    const QStringList order = alphabetical_order_of(labels);
    EXPECT_EQ(order, (QStringList {u"ARBRE"_s, u"ECOLE"_s, u"ÉTÉ"_s, u"ZÈBRE"_s}));
    EXPECT_TRUE(alphabetical_drop_right(order, 2, u"ÉTÉ"_s));
    EXPECT_FALSE(alphabetical_drop_right(order, 1, u"ÉTÉ"_s));
    EXPECT_FALSE(alphabetical_drop_right(order, 4, u"ÉTÉ"_s)) << "past the end";
    EXPECT_FALSE(alphabetical_drop_right(order, -1, u"ARBRE"_s));
    // By code É (0xC9) comes after Z: the hint colours ZÈBRE before ÉTÉ.
    EXPECT_TRUE(alphabetical_hint_before(u"ZÈBRE"_s, u"ÉTÉ"_s));
    EXPECT_FALSE(alphabetical_hint_before(u"ÉTÉ"_s, u"ZÈBRE"_s));
    EXPECT_FALSE(alphabetical_hint_before(u"ARBRE"_s, u"ARBRE"_s));
}

TEST(AlphabeticalScore, RoundsHalvesToEvenTwiceAndNeverGoesBelowZero)
{
    struct Case {
        int placed, shown, penalties, score;
    };
    const Case cases[] = {
        {12, 12, 2, 8},
        {6, 12, 0, 5},
        {3, 12, 5, 0},
        {0, 12, 1, 0},
        {3, 12, 0, 2}, // 2.5 to 2
        {9, 12, 0, 8}, // 7.5 to 8
        {1, 4, 0, 2},  // 2.5 to 2: a short text is scored over the words it showed
        {4, 4, 1, 9},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alphabetical_score(c.placed, c.shown, c.penalties), c.score)
            << c.placed << "/" << c.shown << " -" << c.penalties;
}

} // namespace
} // namespace dorvel
