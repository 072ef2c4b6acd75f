#include "formats/series_file.h"

#include "formats/comma_fields.h"
#include "platform/cp1252.h"
#include "platform/files.h"

#include <QStringDecoder>

#include <algorithm>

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

// The text of bytes that are valid UTF-8 holding a multi-byte sequence; none for any other.
std::optional<QString> as_utf8(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(),
            [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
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
    const CommaFieldLimits limits = reading_limits();
    const bool past_bytes = bytes.size() > limits.max_bytes;
    const QByteArrayView read = bytes.first(std::min<qsizetype>(bytes.size(), limits.max_bytes));
    // Another editor's UTF-8: its characters as Windows-1252 has them ("é" one byte, not
    // "Ã©"), those it lacks as "?". No comma, quote or line end comes or goes.
    const std::optional<QString> utf8 = as_utf8(read);
    CommaFields fields
        = read_comma_fields(utf8 ? QByteArrayView(cp1252::encode(*utf8)) : read, limits);
    fields.bytes_cut = fields.bytes_cut || past_bytes;
    SeriesRead out = series_of(fields);
    out.utf8 = utf8.has_value();
    return out;
}

std::optional<SeriesRead> read_series_file_with_cuts(const QString& program_dir)
{
    // Opened as every file of the shared folder is; one byte past the bound tells that the
    // file goes on.
    const files::FileRead read
        = files::read_file(series_path(program_dir), identical_series_max_bytes + 1);
    if (read.problem != files::FileProblem::none)
        return std::nullopt;
    return read_series_with_cuts(read.bytes);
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
