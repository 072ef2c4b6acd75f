#include "formats/series_file.h"

#include "platform/cp1252.h"
#include "platform/files.h"

namespace dorvel {

int count_series_items(QStringView text)
{
    int items = 0;
    qsizetype line_start = 0;
    while (line_start < text.size()) {
        qsizetype line_end = text.indexOf(u'\n', line_start);
        if (line_end < 0)
            line_end = text.size();
        QStringView line = text.mid(line_start, line_end - line_start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        line_start = line_end + 1;
        if (line.trimmed().isEmpty())
            continue;
        qsizetype i = 0;
        while (true) {
            while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
                ++i;
            if (i < line.size() && line[i] == u'"') {
                const qsizetype close = line.indexOf(u'"', i + 1);
                i = close < 0 ? line.size() : close + 1;
            }
            const qsizetype comma = line.indexOf(u',', i);
            ++items;
            if (comma < 0)
                break;
            i = comma + 1;
        }
    }
    return items;
}

std::optional<int> count_series_file_items(const QString& program_dir)
{
    const std::optional<QByteArray> bytes = files::read_all(
        files::resolve(program_dir, identical_series_file.toString()), identical_series_max_bytes);
    if (!bytes)
        return std::nullopt;
    return count_series_items(cp1252::decode(*bytes));
}

} // namespace dorvel
