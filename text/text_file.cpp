#include "text/text_file.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>

namespace dorvel {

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
    result.content = cp1252::decode(bytes);
    result.status = bytes.size() < short_text_bytes ? TextReadStatus::ok_short : TextReadStatus::ok;
    return result;
}

} // namespace dorvel
