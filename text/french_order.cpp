#include "text/french_order.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <utility>
#include <vector>

namespace dorvel {

const QCollator& french_collator()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::French, QLocale::France));
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setIgnorePunctuation(false);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

bool french_less(const QString& a, const QString& b)
{
    return french_collator().compare(a, b) < 0;
}

void sort_french(QStringList& list)
{
    // Each entry's sort key is made once and keys compare as bytes: a list of a whole
    // school sorts in a few milliseconds, where comparing the texts themselves collates
    // every pair again. Keys order exactly as the collator's compare.
    if (list.size() < 2)
        return;
    const QCollator& collator = french_collator();
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keyed;
    keyed.reserve(static_cast<std::size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        keyed.emplace_back(collator.sortKey(list.at(i)), i);
    std::stable_sort(keyed.begin(), keyed.end(),
        [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList sorted;
    sorted.reserve(list.size());
    for (const auto& [key, at] : keyed)
        sorted.append(std::move(list[at]));
    list = std::move(sorted);
}

} // namespace dorvel
