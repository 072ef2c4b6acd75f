#include "text/text_file.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

bool is_text_byte(unsigned char b)
{
    if (b < 0x20)
        return b == '\t' || b == '\n' || b == '\r';
    return b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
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
    const auto bad = std::find_if(text.begin(), text.end(),
        [](char b) { return !is_text_byte(static_cast<unsigned char>(b)); });
    if (bad != text.end()) {
        result.status = TextReadStatus::not_text;
        result.bad_byte = static_cast<unsigned char>(*bad);
        return result;
    }
    result.content = cp1252::decode(text);
    result.status = bytes.size() < short_text_bytes ? TextReadStatus::ok_short : TextReadStatus::ok;
    return result;
}

} // namespace dorvel
