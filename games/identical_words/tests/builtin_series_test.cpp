// Every rule the built-in series follow, checked on the committed table.

#include "games/identical_words/identical_words.h"

#include "platform/cp1252.h"
#include "text/token_list.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// The lengths of the words of each range of entries.
std::set<qsizetype> lengths_of(int entry)
{
    // Each limit closes the band opened by the one before, so the tests must stay in ascending
    // order: entry 45 has four letters, entry 46 five.
    if (entry <= 45)
        return {4};
    if (entry <= 135)
        return {5};
    if (entry <= 233)
        return {6};
    if (entry <= 364)
        return {7, 8};
    if (entry <= 382)
        return {9};
    if (entry <= 398)
        return {10};
    if (entry <= 402)
        return {11};
    return {12};
}

TEST(BuiltinSeries, KeepsTheGameSOwnRowsByteForByte)
{
    const QStringList& table = builtin_series();
    // Stops the test on a shorter table, since entry 404 is read below.
    ASSERT_EQ(table.size(), identical_builtin_count);
    const std::pair<int, QString> given[] = {
        {1, u"/face/race/café/sage/cage/rage/"_s},
        {2, u"/laid/haie/rail/faim/pain/sain/"_s},
        {100, u"/tronc/blond/front/abord/alors/sport/"_s},
        {200, u"/peuple/temple/propos/grappe/grippe/rompre/"_s},
        {300, u"/traîner/tourner/daigner/saigner/baigner/aligner/"_s},
        {404, u"/stupéfaction/interruption/superstition/propriétaire/dictionnaire/reconstruire/"_s},
    };
    // Entry numbers count from 1 and the list from 0, hence the - 1.
    for (const auto& [entry, text] : given)
        EXPECT_EQ(cp1252::encode(table.at(entry - 1)), cp1252::encode(text)) << entry;
}

TEST(BuiltinSeries, AreSixWordsOfTheirRangeSLengthWithTheNineDoubles)
{
    // In these entries one word stands twice. An answer is judged by its text, so either copy is
    // right when that word is the model.
    const std::set<int> doubled {24, 39, 49, 135, 161, 169, 176, 192, 385};
    const QStringList& table = builtin_series();
    for (int entry = 1; entry <= identical_builtin_count; ++entry) {
        const QString& series = table.at(entry - 1);
        // The split below takes off the first and last character unseen, so both must be slashes.
        ASSERT_TRUE(series.startsWith(u'/') && series.endsWith(u'/')) << entry;
        EXPECT_FALSE(series.contains(u',') || series.contains(u'"')) << entry;
        EXPECT_TRUE(cp1252::can_encode(series)) << entry;
        const QStringList words = series.mid(1, series.size() - 2).split(u'/');
        // Six words must be there before words.at(j) reads up to index 5 below.
        ASSERT_EQ(words.size(), 6) << entry << ": " << series.toStdString();
        std::set<QString> distinct;
        for (const QString& word : words) {
            EXPECT_TRUE(lengths_of(entry).contains(word.size()))
                << entry << ": " << word.toStdString() << " in " << series.toStdString();
            // Apostrophe, hyphen and digits are ruled out apart from is_word_letter, so the table
            // keeps to plain letters even where that function accepts more.
            for (const QChar c : word)
                EXPECT_TRUE(is_word_letter(c) && c != u'\'' && c != u'-' && !c.isDigit())
                    << entry << ": " << word.toStdString();
            distinct.insert(word);
        }
        // Five distinct words out of six mean exactly one pair.
        EXPECT_EQ(distinct.size(), doubled.contains(entry) ? 5u : 6u)
            << entry << ": " << series.toStdString();
        // The game cuts it into the same six words.
        const auto cut = series_words(series);
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(cut[static_cast<std::size_t>(j)], words.at(j)) << entry;
    }
}

} // namespace
} // namespace dorvel
