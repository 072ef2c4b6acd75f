/*
 * Checks the conversion of bar-separated text and pattern pairs into the filter string Qt's file
 * dialogs take.
 */
#include "platform/file_filter.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

TEST(FileFilter, PairsBecomeQtEntries)
{
    struct Case {
        QString given;
        QString qt;
    };
    // Textes|*.txt;*.text|Tous|* holds two pairs: semicolons become spaces and ";;" joins the
    // entries. A text with a missing or empty pattern yields no entry, and a string already in
    // Qt's form passes unchanged.
    const Case cases[] = {
        {u"text files (*.txt)|*.txt"_s, u"text files (*.txt)"_s},
        {u"text files (*.da*)|*.da*"_s, u"text files (*.da*)"_s},
        {u"text files (*.qcm)|*.qcm"_s, u"text files (*.qcm)"_s},
        {u"Textes|*.txt;*.text|Tous|*"_s, u"Textes (*.txt *.text);;Tous (*)"_s},
        // The patterns after the bar are the ones that filter, whatever the text says.
        {u"listes (*.lst)|*.itr"_s, u"listes (*.itr)"_s},
        {u"|*.lec"_s, u"(*.lec)"_s},
        {u"texts|*.txt|orphan"_s, u"texts (*.txt)"_s},
        {u"nothing|"_s, u""_s},
        {u"Qt form (*.txt);;All (*)"_s, u"Qt form (*.txt);;All (*)"_s},
        {u""_s, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(qt_file_filter(c.given), c.qt);
    }
}

} // namespace
} // namespace dorvel
