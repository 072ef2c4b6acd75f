#include "text/text_file.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

bool is_text_byte(unsigned char b)
{
    if (b < 0x20)
        return b == '\t' || b == '\n' || b == '\r';
    return b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
}

// In a UTF-8 text every byte of 0x80 and above belongs to a multi-byte sequence.
bool is_utf8_text_byte(unsigned char b)
{
    if (b < 0x20)
        return b == '\t' || b == '\n' || b == '\r';
    return b != 0x7F;
}

// Valid UTF-8 holding a byte of 0x80 or above: written by an editor that saves UTF-8.
std::optional<QString> as_utf8(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; }))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

QString not_text_message(int bad_byte)
{
    return u"Ce fichier n'est pas un texte : il contient un caractère invalide (octet de code "_s
        + QString::number(bad_byte) + u")."_s;
}

bool is_start_text_name(const QString& path)
{
    return path.compare(QStringLiteral("intro.txt"), Qt::CaseInsensitive) == 0
        || QFileInfo(path).fileName().compare(QStringLiteral("intro.txt"), Qt::CaseInsensitive)
        == 0;
}

DecodedText decode_text_bytes(QByteArrayView bytes)
{
    DecodedText result;
    const std::optional<QString> utf8 = as_utf8(bytes);
    const auto bad = std::find_if(bytes.begin(), bytes.end(), [&utf8](char b) {
        const auto byte = static_cast<unsigned char>(b);
        return utf8 ? !is_utf8_text_byte(byte) : !is_text_byte(byte);
    });
    if (bad != bytes.end()) {
        result.bad_byte = static_cast<unsigned char>(*bad);
        return result;
    }
    result.content = utf8 ? *utf8 : cp1252::decode(bytes);
    return result;
}

TextRead read_text_file(const QString& path)
{
    TextRead result;
    // Never through a link, never a FIFO or a device, never more than a text can hold: a
    // longer file is refused as too long without being read whole.
    const files::FileRead read = files::read_file(path, max_text_bytes);
    if (read.problem != files::FileProblem::none)
        return result;
    if (!read.whole) {
        result.status = TextReadStatus::too_long;
        return result;
    }
    const QByteArray& bytes = read.bytes;
    QByteArrayView text(bytes);
    while (text.endsWith('\x1A'))
        text.chop(1);
    DecodedText decoded = decode_text_bytes(text);
    if (decoded.bad_byte >= 0) {
        result.status = TextReadStatus::not_text;
        result.bad_byte = decoded.bad_byte;
        return result;
    }
    result.content = std::move(decoded.content);
    result.status = bytes.size() < short_text_bytes ? TextReadStatus::ok_short : TextReadStatus::ok;
    return result;
}

} // namespace dorvel
