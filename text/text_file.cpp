#include "text/text_file.h"

#include "platform/cp1252.h"

#include <QFile>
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
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return result;
    const qint64 size = file.size();
    if (size > max_text_bytes) {
        result.status = TextReadStatus::too_long;
        return result;
    }
    // At most one byte more than allowed: a file that grew since its size was taken is
    // still refused as too long, and a device that never ends cannot hold us.
    const QByteArray bytes = file.read(max_text_bytes + 1);
    if (file.error() != QFileDevice::NoError)
        return result;
    if (bytes.size() > max_text_bytes) {
        result.status = TextReadStatus::too_long;
        return result;
    }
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
