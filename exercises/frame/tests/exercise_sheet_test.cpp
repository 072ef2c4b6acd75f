// The printed exercise sheet: its ruled header, the text with gaps as wide as the words
// they stand for, and the wrapping of the flow, read back from a recording printer.

#include "exercises/frame/exercise_sheet.h"

#include "platform/recording_printer.h"
#include "text/token_list.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TokenList cut(const QString& text)
{
    TextCounts counts;
    counts.sentence_count = 1;
    TokenList list;
    build_token_list(text, list, counts);
    return list;
}

// The words at the given indices are gaps, one underscore per character.
SheetGap gaps_at(const TokenList& tokens, std::set<qsizetype> indices)
{
    return [&tokens, indices](qsizetype i) -> std::optional<QString> {
        if (indices.count(i) == 0)
            return std::nullopt;
        return gap_of_width(tokens.at(i).size());
    };
}

TEST(ExerciseSheet, NameLineThenHeaderBetweenTwoRulesThenTheTextFromRowSix)
{
    const TokenList tokens = cut(u"Le chat dort."_s);
    RecordingPrinter printer(30, 58);
    ASSERT_TRUE(print_exercise_sheet(printer, tokens,
        {u"Trouve les mots qui manquent dans le texte."_s, 0}, gaps_at(tokens, {})));

    const QString rule = QString(29, u'_');
    EXPECT_EQ(printer.page_text(1),
        (QStringList {u" Nom : ______________________________"_s, u" "_s + rule, u""_s,
            u" Trouve les mots qui manquent dans le texte."_s, u" "_s + rule, u""_s,
            u" Le chat dort."_s}));
    EXPECT_TRUE(printer.record()->ended);

    // The header alone is small; the rules and the text are in 12 points.
    for (const PrintedItem& item : printer.items()) {
        const bool header = item.text.startsWith(u"Trouve"_s);
        EXPECT_EQ(item.font_size, header ? 8.0 : 12.0) << item.text.toStdString();
        EXPECT_EQ(item.column >= 1, true) << item.text.toStdString();
    }
}

TEST(ExerciseSheet, GapsAreAsWideAsTheirWordsAndExtraLinesMoveTheText)
{
    const TokenList tokens = cut(u"Le petit chat dort sur le mur."_s);
    ASSERT_EQ(tokens.at(2), u"petit"_s);
    RecordingPrinter printer;
    ASSERT_TRUE(print_exercise_sheet(
        printer, tokens, {u"Reconstitution"_s, 1}, gaps_at(tokens, {2, 8, 12})));

    const QStringList page = printer.page_text(1);
    ASSERT_EQ(page.size(), 8);
    EXPECT_EQ(page.at(3), u" Reconstitution"_s);
    EXPECT_EQ(page.at(6), u""_s);
    EXPECT_EQ(page.at(7), u" Le _____ chat dort ___ le ___."_s);
}

TEST(ExerciseSheet, AGapThatWouldReachTheMarginStartsTheNextDoubleSpacedLine)
{
    // Width 37: a token that would end at column 32 or beyond goes to the next line. The
    // word "grand" ends at 31 and stays; a gap of 8 in its place would end at 34.
    const TokenList tokens = cut(u"Le chat gris dort sur le grand."_s);
    const qsizetype grand = tokens.tokens().indexOf(u"grand"_s);
    ASSERT_GT(grand, 0);
    const auto sheet = [&](qsizetype gap_width) {
        RecordingPrinter printer(37, 58);
        EXPECT_TRUE(print_exercise_sheet(
            printer, tokens, {u"Closure"_s, 0}, [&](qsizetype i) -> std::optional<QString> {
                if (i != grand)
                    return std::nullopt;
                return gap_of_width(gap_width);
            }));
        return printer.page_text(1).mid(6);
    };
    EXPECT_EQ(sheet(5), (QStringList {u" Le chat gris dort sur le _____."_s}));
    EXPECT_EQ(sheet(8), (QStringList {u" Le chat gris dort sur le"_s, u""_s, u" ________."_s}));
}

TEST(ExerciseSheet, GapWidths)
{
    EXPECT_EQ(gap_of_width(3), u"___"_s);
    EXPECT_EQ(gap_of_width(0), QString());
    EXPECT_EQ(gap_of_width(-2), QString());
}

} // namespace
} // namespace dorvel
