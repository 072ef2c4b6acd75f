/*
 * Splits a filter on "|" and turns each description and its pattern list into one Qt entry,
 * independently of the others.
 */
#include "platform/file_filter.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QString qt_file_filter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    // Anchored at the end, so "A (x) (y)" loses only " (y)".
    static const QRegularExpression trailing_group(u"\\s*\\([^()]*\\)\\s*$"_s);
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Three pieces stop the loop after i = 0, so an unpaired last description is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // SkipEmptyParts still lets through a piece of spaces, as in "*.a; ;*.b".
            if (!p.trimmed().isEmpty())
                patterns.append(p.trimmed());
        }
        if (patterns.isEmpty())
            continue;
        const QString joined = patterns.join(QLatin1Char(' '));
        QString description = parts[i].trimmed();
        description.remove(trailing_group);
        const QString shown = description.isEmpty() ? QString() : description + QLatin1Char(' ');
        entries.append(shown + u"("_s + joined + u")"_s);
    }
    return entries.join(u";;"_s);
}

} // namespace dorvel
