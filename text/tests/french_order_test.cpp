// The one French order of the sorted lists: the sort gives the collator's own order, keeps
// equal entries as they came, and puts a word padded with spaces before a longer one.
#include "text/french_order.h"

#include <QCollator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

std::string text(const QStringList& list)
{
    return list.join(u" | "_s).toStdString();
}

TEST(FrenchOrder, TheSortGivesTheCollatorsOrderAndKeepsEqualEntriesAsTheyCame)
{
    // "é" written as one character and as "e" with a combining accent collate equal: the
    // sort keeps them in the order they came, both ways round.
    const QString composed = u"\u00e9cole"_s;
    const QString decomposed = u"e\u0301cole"_s;
    const QStringList cases[] = {
        {u"chaton"_s, u"chat      "_s, u"Chat"_s, u"chat"_s, u"élan"_s, u"elan"_s, u"zèbre"_s,
            composed, u"Ecole"_s, decomposed, u"œuf"_s, u"oeuf"_s, u"Zoé Martin"_s, u"Zoé"_s},
        {decomposed, u"b"_s, composed, u"a"_s},
        {},
        {u"seul"_s},
    };
    for (const QStringList& list : cases) {
        SCOPED_TRACE(text(list));
        QStringList expected = list;
        std::stable_sort(expected.begin(), expected.end(), french_less);
        QStringList sorted = list;
        sort_french(sorted);
        EXPECT_EQ(text(sorted), text(expected));
    }
    QStringList words = {u"chaton"_s, u"Chat"_s, u"chat      "_s, decomposed, composed};
    sort_french(words);
    EXPECT_EQ(text(words), text({u"Chat"_s, u"chat      "_s, u"chaton"_s, decomposed, composed}));
}

} // namespace
} // namespace dorvel
