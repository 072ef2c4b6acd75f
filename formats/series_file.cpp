#include "formats/series_file.h"

#include "formats/comma_fields.h"
#include "platform/cp1252.h"
#include "platform/files.h"

namespace dorvel {

namespace {

// Counting takes every field of the megabyte the reader reads; the game uses 400.
CommaFieldLimits counting_limits()
{
    CommaFieldLimits limits;
    limits.max_fields = limits.max_bytes;
    return limits;
}

QString series_path(const QString& program_dir)
{
    return files::resolve(program_dir, identical_series_file.toString());
}

} // namespace

int count_series_items(QStringView text)
{
    return static_cast<int>(
        read_comma_fields(cp1252::encode(text), counting_limits()).fields.size());
}

std::optional<int> count_series_file_items(const QString& program_dir)
{
    const std::optional<CommaFields> read
        = read_comma_field_file(series_path(program_dir), counting_limits());
    // A file past the longest series file read (identical_series_max_bytes) cannot be read.
    if (!read || read->bytes_cut)
        return std::nullopt;
    return static_cast<int>(read->fields.size());
}

QStringList read_series(QByteArrayView bytes)
{
    return read_comma_fields(bytes).fields.mid(0, identical_series_maximum);
}

std::optional<QStringList> read_series_file(const QString& program_dir)
{
    const std::optional<CommaFields> read = read_comma_field_file(series_path(program_dir));
    if (!read)
        return std::nullopt;
    return read->fields.mid(0, identical_series_maximum);
}

} // namespace dorvel
