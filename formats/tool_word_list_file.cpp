/*
 * Names, reads and writes the word lists numbered 1 to 3 that belong to a text. Reading turns
 * comma fields into one string of small-letter words between blanks; writing puts one word on each
 * line.
 */
#include "formats/tool_word_list_file.h"

#include "formats/comma_fields.h"
#include "platform/cp1252.h"
#include "platform/files.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QString tool_word_base(const QString& text_name)
{
    return list_base_name(text_name);
}

// "conte.txt" and 2 give "conte.da2"; the number is not checked here.
QString tool_word_list_name(const QString& text_name, int list)
{
    return tool_word_base(text_name) + u".da"_s + QString::number(list);
}

std::optional<QString> tool_word_list_path(
    const QString& program_dir, const QString& text_name, int list)
{
    if (list < 1 || list > 3)
        return std::nullopt;
    // This must precede resolve: a base such as "../conte" would lead out of program_dir.
    if (!files::is_plain_file_name(tool_word_base(text_name)))
        return std::nullopt;
    return files::resolve(program_dir, tool_word_list_name(text_name, list));
}

QString tool_word_list_of(const QStringList& fields)
{
    QString list;
    for (const QString& field : fields) {
        if (field.isEmpty() || field == u"\r"_s || field == u" "_s)
            continue;
        // Each word brings its leading blank and the return adds the last, so no word gives " ".
        list += u' ' + cp1252::to_lower(field);
    }
    return list + u' ';
}

QString decode_tool_word_list(QByteArrayView bytes)
{
    return tool_word_list_of(read_comma_fields(bytes).fields);
}

std::optional<QString> read_tool_word_list(const QString& path)
{
    const std::optional<CommaFields> read = read_comma_field_file(path);
    if (!read)
        return std::nullopt;
    return tool_word_list_of(read->fields);
}

QByteArray encode_tool_word_list(const QStringList& words)
{
    QString text;
    for (const QString& word : words)
        text += word + u"\r\n"_s;
    // The closing empty line adds no word when read back.
    text += u"\r\n"_s;
    return cp1252::encode(text);
}

bool write_tool_word_list(const QString& path, const QStringList& words, QString* error)
{
    return files::write_atomically(path, encode_tool_word_list(words), error);
}

} // namespace dorvel
