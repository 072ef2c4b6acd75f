/*
 * Writes a teacher's word list to a temporary folder and reads it back through the path the
 * exercise works out from the text's name.
 */
#include "exercises/tool_words/tool_words.h"
#include "formats/tool_word_list_file.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(ToolWordListRoundTrip, WhatTheMakerWritesTheExerciseReadsAsItsList)
{
    test::TempProgramDir dir;
    const QStringList words {u"aujourd'hui"_s, u"école"_s, u"la"_s, u"Le"_s};
    ASSERT_TRUE(write_tool_word_list(dir.file(u"conte.da2"_s), words));
    const auto path = tool_word_list_path(
        dir.path(), u"conte.txt"_s, teacher_list_number(ToolWordChoice::list_2));
    ASSERT_TRUE(path.has_value());
    const auto list = read_tool_word_list(*path);
    ASSERT_TRUE(list.has_value());
    // "Le" comes back as "le", and a space stands at both ends as well as between entries, so
    // every word has one on each side.
    EXPECT_EQ(list->toStdString(), " aujourd'hui école la le ");
    EXPECT_TRUE(tool_word_covers(*list, u"École"_s));
    // Built-in choices have no file, hence no path.
    for (const ToolWordChoice built_in : {ToolWordChoice::articles_pronouns,
             ToolWordChoice::prepositions_adverbs_conjunctions, ToolWordChoice::punctuation})
        EXPECT_EQ(tool_word_list_path(dir.path(), u"conte.txt"_s, teacher_list_number(built_in)),
            std::nullopt);
}

} // namespace
} // namespace dorvel
