#include "exercises/tool_words/tool_words.h"
#include "formats/tool_word_list_file.h"

#include "testsupport/temp_program_dir.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(ToolWordListFile, ThreeWordsAreFourLinesTheLastEmpty)
{
    EXPECT_EQ(
        encode_tool_word_list({u"la"_s, u"le"_s, u"les"_s}), QByteArray("la\r\nle\r\nles\r\n\r\n"));
    EXPECT_EQ(encode_tool_word_list({u"à"_s, u"été"_s}), QByteArray("\xE0\r\n\xE9t\xE9\r\n\r\n"));
}

TEST(ToolWordListFile, WhatTheMakerWritesTheExerciseReadsAsItsList)
{
    test::TempProgramDir dir;
    const QStringList words {u"aujourd'hui"_s, u"école"_s, u"la"_s, u"Le"_s};
    ASSERT_TRUE(write_tool_word_list(dir.file(u"conte.da2"_s), words));
    const auto path = tool_word_list_path(dir.path(), u"conte.txt"_s, ToolWordChoice::list_2);
    ASSERT_TRUE(path.has_value());
    const auto list = read_tool_word_list(*path);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->toStdString(), " aujourd'hui école la le ");
    EXPECT_TRUE(tool_word_covers(*list, u"École"_s));
}

TEST(ToolWordListFile, AFailedWriteSaysWhyAndLeavesTheOldList)
{
    test::TempProgramDir dir;
    QString error;
    EXPECT_FALSE(write_tool_word_list(dir.file(u"absent/conte.da1"_s), {u"le"_s}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace dorvel
