#include "formats/tool_word_list_file.h"

#include "platform/cp1252.h"
#include "platform/files.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QByteArray encode_tool_word_list(const QStringList& words)
{
    QString text;
    for (const QString& word : words)
        text += word + u"\r\n"_s;
    text += u"\r\n"_s;
    return cp1252::encode(text);
}

bool write_tool_word_list(const QString& path, const QStringList& words, QString* error)
{
    return files::write_atomically(path, encode_tool_word_list(words), error);
}

} // namespace dorvel
