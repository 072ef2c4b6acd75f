/*
 * Checks the text rules with small tables of input and expected result, each failure printing the
 * input concerned. The rules keep no state, so the tests can run in any order.
 */
#include "authoring/authoring_rules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {
namespace {

TEST(UtilDir, TheProgramFolderEndsInOneSeparator)
{
    EXPECT_EQ(util_dir_of(u"/opt/dorvel"_s), u"/opt/dorvel/"_s);
    EXPECT_EQ(util_dir_of(u"/"_s), u"/"_s);
}

TEST(InstructionsText, MoreThanFourCharactersOtherThanDotsAreAccepted)
{
    struct Case {
        QString text;
        bool valid;
    };
    // Five dots pass because only exactly three are refused by name; "Lise" fails with 4
    // characters where 5 are needed.
    const Case cases[] = {{u""_s, false}, {u"..."_s, false}, {u"Lisez"_s, true}, {u"Lise"_s, false},
        {u"....."_s, true}};
    for (const Case& c : cases)
        EXPECT_EQ(instructions_text_valid(c.text), c.valid) << c.text.toStdString();
}

TEST(ToolWordPick, TheSelectionBecomesTheWordOfTheRules)
{
    struct Case {
        QString selection;
        QString word;
    };
    // The elision rows and the "aujourd'hui" and "quelqu'un" rows belong together: the first cut
    // at the apostrophe, the others must not.
    const Case cases[] = {
        {u"l'école"_s, u"école"_s},
        {u"ensuite, "_s, u"ensuite"_s},
        {u"l'école,"_s, u"école,"_s}, // the apostrophe rule comes last
        {u"fin.\r\n"_s, u"fin"_s},
        {u"oui!?"_s, u"oui!"_s}, // the last mark tested that is present: "?"
        {u"aujourd'hui"_s, u"aujourd'hui"_s},
        {u"Aujourd'hui,"_s, u"Aujourd'hui"_s},
        {u"quelqu'un."_s, u"quelqu'un"_s},
        {u"l’arbre"_s, u"arbre"_s},
        {u"\"chat\""_s, u"chat"_s},
        {u"l'"_s, u""_s},
        {u","_s, u""_s},
        {u"   "_s, u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picked_word(c.selection), c.word) << c.selection.toStdString();
}

TEST(ToolWordPick, ADoubleClickTakesTheBlankDelimitedRun)
{
    const QString text = u"Le chat, l'école.\r\nFin"_s;
    // Position 4 is the "h" of "chat,": the run goes from 3 up to the blank at 8, comma included.
    EXPECT_EQ(blank_run_at(text, 4), std::make_pair(qsizetype(3), qsizetype(8)));
    EXPECT_EQ(blank_run_at(text, 12), std::make_pair(qsizetype(9), qsizetype(17)));
    // "Fin" starts at 19, after the line end at 17 and 18, and its end is the text's length, 22.
    EXPECT_EQ(blank_run_at(text, 20), std::make_pair(qsizetype(19), qsizetype(22)));
    EXPECT_EQ(blank_run_at(text, 2), std::make_pair(qsizetype(2), qsizetype(2)));
    EXPECT_EQ(blank_run_at(text, 99), std::make_pair(qsizetype(99), qsizetype(99)));
}

TEST(ToolWordPick, TheLabelKeepsTheLastTwelveCharactersOfTheName)
{
    // "chaperon.txt" is exactly 12 characters; "conte.txt" has 9 and is shown whole.
    EXPECT_EQ(text_file_label(u"/home/p/textes/le_petit_chaperon.txt"_s), u"chaperon.txt"_s);
    EXPECT_EQ(text_file_label(u"/p/conte.txt"_s), u"conte.txt"_s);
}

} // namespace
} // namespace dorvel::authoring
