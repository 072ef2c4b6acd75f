#include "text/french_order.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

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
    std::stable_sort(list.begin(), list.end(), french_less);
}

} // namespace dorvel
