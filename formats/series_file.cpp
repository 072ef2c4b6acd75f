#include "formats/series_file.h"

#include "formats/comma_fields.h"
#include "platform/cp1252.h"
#include "platform/files.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Counting takes every field of the megabyte the reader reads; the game uses 400.
CommaFieldLimits counting_limits()
{
    CommaFieldLimits limits;
    limits.max_fields = limits.max_bytes;
    return limits;
}

CommaFieldLimits reading_limits()
{
    CommaFieldLimits limits;
    limits.max_bytes = identical_series_max_bytes;
    limits.max_field_length = identical_series_max_length;
    return limits;
}

SeriesRead series_of(const CommaFields& read)
{
    SeriesRead out;
    out.series = read.fields.mid(0, identical_series_maximum);
    out.past_maximum = read.fields_cut || read.fields.size() > identical_series_maximum;
    out.lines_cut = read.bytes_cut || read.length_cut;
    return out;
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

SeriesRead read_series_with_cuts(QByteArrayView bytes)
{
    return series_of(read_comma_fields(bytes, reading_limits()));
}

std::optional<SeriesRead> read_series_file_with_cuts(const QString& program_dir)
{
    const std::optional<CommaFields> read
        = read_comma_field_file(series_path(program_dir), reading_limits());
    if (!read)
        return std::nullopt;
    return series_of(*read);
}

QStringList read_series(QByteArrayView bytes)
{
    return read_series_with_cuts(bytes).series;
}

std::optional<QStringList> read_series_file(const QString& program_dir)
{
    std::optional<SeriesRead> read = read_series_file_with_cuts(program_dir);
    if (!read)
        return std::nullopt;
    return std::move(read->series);
}

QByteArray encode_series_file(const QStringList& series)
{
    QString text;
    for (const QString& line : series)
        text += line + u"\r\n"_s;
    return cp1252::encode(text);
}

bool write_series_file(const QString& program_dir, const QStringList& series, QString* error)
{
    return files::write_atomically(series_path(program_dir), encode_series_file(series), error);
}

} // namespace dorvel
