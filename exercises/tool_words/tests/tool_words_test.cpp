/*
 * Checks the tool word lists, the tokens they cover in a text, and the figures computed from the
 * answers. The list checks pass through covered_tokens, which cuts a text into tokens and applies
 * a list to them, while the score checks call the arithmetic directly.
 */
#include "exercises/tool_words/tool_words.h"
#include "formats/tool_word_list_file.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// choose_tool_words gives token indices; they are turned back into the tokens' text so that a case
// can state its expectation as words, in the order returned.
QStringList covered_tokens(const QString& text, const QString& list)
{
    TokenList tokens;
    TextCounts counts;
    build_token_list(text, tokens, counts);
    QStringList out;
    for (const qsizetype i : choose_tool_words(tokens, counts.token_count, list))
        out.append(tokens.at(i));
    return out;
}

TEST(ToolWordLists, BuiltInListsAreTheProgramsOwn)
{
    // Each mark has its own space on both sides, so two spaces separate neighbours here, unlike
    // the word lists.
    EXPECT_EQ(built_in_tool_words(ToolWordChoice::punctuation), u"  ;  .  ,  ?  !  :  "_s);
    const QString articles = built_in_tool_words(ToolWordChoice::articles_pronouns);
    EXPECT_TRUE(articles.startsWith(u" le la les un une des du l' me moi "_s));
    EXPECT_TRUE(articles.endsWith(u" qui dont ma ta sa "_s));
    const QString others = built_in_tool_words(ToolWordChoice::prepositions_adverbs_conjunctions);
    EXPECT_TRUE(
        others.startsWith(u" de par mais où et donc or ni car parce que quand quoique si à "_s));
    EXPECT_TRUE(others.contains(u" aujourd'hui auparavant auprès ainsi "_s));
    EXPECT_TRUE(others.endsWith(u" trop vite vivement "_s));
    EXPECT_FALSE(others.contains(u"  "_s)) << "one space between entries";
    // Teacher lists come from files, so they have no built-in text.
    for (const ToolWordChoice teacher :
        {ToolWordChoice::list_1, ToolWordChoice::list_2, ToolWordChoice::list_3})
        EXPECT_TRUE(built_in_tool_words(teacher).isEmpty());
}

TEST(ToolWordLists, CoverTheTokensOfTheirKind)
{
    const QString text = u"À la maison, Le chat dort. Il mange l'os.\r\nVoilà !"_s;
    struct Case {
        const char* name;
        QString list;
        QStringList covered;
    };
    // The text has two full stops, but the one after "os" is followed by a line break, so ". " is
    // expected once. "l'" and "os" are separate tokens: the articles cover the first, the
    // teacher's list the second.
    const Case cases[] = {
        {"articles: a capital at a sentence start, l'",
            built_in_tool_words(ToolWordChoice::articles_pronouns),
            {u"la"_s, u"Le"_s, u"Il"_s, u"l'"_s}},
        {"prepositions: À in the Windows-1252 small letters",
            built_in_tool_words(ToolWordChoice::prepositions_adverbs_conjunctions),
            {u"À"_s, u"Voilà"_s}},
        {"punctuation: a dot and a space, not a dot and a line feed",
            built_in_tool_words(ToolWordChoice::punctuation), {u", "_s, u". "_s, u" !"_s}},
        {"a teacher's list in capitals", tool_word_list_of({u"CHAT"_s, u"Os"_s}),
            {u"chat"_s, u"os"_s}},
        {"empty entries match nothing", tool_word_list_of({QString(), u" "_s, u"\r"_s}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(covered_tokens(text, c.list), c.covered) << c.name;
}

TEST(ToolWordLists, AtMostFortyBoxes)
{
    // Fifty matching words are offered, more than the limit, so the size shows the cut.
    EXPECT_EQ(covered_tokens(u"le "_s.repeated(50) + u"."_s,
                  built_in_tool_words(ToolWordChoice::articles_pronouns))
                  .size(),
        tool_word_max_boxes);
}

TEST(ToolWordScore, IsTheIntegerPartOfTheShareOfRightAnswers)
{
    struct Case {
        int right, boxes, score;
    };
    // The fraction is dropped, not rounded: 5 of 7 is 7.14 and gives 7, 1 of 40 is 0.25 and gives
    // 0. No boxes at all gives 0 instead of a division by zero.
    const Case cases[] = {{20, 25, 8}, {5, 7, 7}, {7, 7, 10}, {0, 5, 0}, {0, 0, 0}, {1, 40, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(tool_words_score(c.right, c.boxes), c.score) << c.right << "/" << c.boxes;
    EXPECT_EQ(tool_words_speed_sample(300, 100), 10800);
    EXPECT_EQ(tool_words_speed_sample(300, 151), 0);
    EXPECT_EQ(tool_words_speed_sample(4, 0), 21600) << "0 seconds counts as 1";
}

} // namespace
} // namespace dorvel
