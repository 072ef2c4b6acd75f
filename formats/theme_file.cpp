#include "formats/theme_file.h"

#include "formats/comma_fields.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "text/text_file.h"
#include "text/token_list.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// A list of 41 words is about 500 characters; the field bound is kept well above any
// list the editor writes.
CommaFieldLimits theme_limits()
{
    CommaFieldLimits limits;
    limits.max_field_length = 4096;
    return limits;
}

std::optional<QStringList> usable(const CommaFields& read)
{
    if (read.fields.size() < theme_file_minimum_lists)
        return std::nullopt;
    QStringList lists;
    for (const QString& field : read.fields.mid(0, theme_file_maximum_lists)) {
        QString list = field + u' ';
        if (cut_theme_list(list).size() < theme_list_minimum_words)
            return std::nullopt;
        lists.append(list);
    }
    return lists;
}

} // namespace

QString theme_file_name(int intrus_list)
{
    switch (intrus_list) {
    case 2:
        return u"listea.itr"_s;
    case 3:
        return u"listeb.itr"_s;
    case 4:
        return u"listec.itr"_s;
    default:
        return {};
    }
}

QStringList cut_theme_list(QStringView list)
{
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (is_word_letter(list[i])) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            words.append(list.mid(start, i - start).toString());
            start = -1;
        }
    }
    // A word ends only at a separator: one still open at the end is not a word.
    return words;
}

std::optional<QStringList> read_theme_lists(QByteArrayView bytes)
{
    return usable(read_comma_fields(bytes, theme_limits()));
}

std::optional<QStringList> read_theme_file(const QString& program_dir, const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    const std::optional<CommaFields> read
        = read_comma_field_file(files::resolve(program_dir, name), theme_limits());
    if (!read)
        return std::nullopt;
    return usable(*read);
}

QString theme_line(const QStringList& words)
{
    if (words.isEmpty())
        return {};
    return u"  "_s + words.join(u' ') + u' ';
}

QByteArray encode_theme_file(const QStringList& lists)
{
    QString text;
    for (const QString& list : lists)
        text += list + u"\r\n"_s;
    return cp1252::encode(text);
}

bool write_theme_file(const QString& path, const QStringList& lists, QString* error)
{
    return files::write_atomically(path, encode_theme_file(lists), error);
}

ThemeTexts decode_theme_texts(QByteArrayView bytes)
{
    ThemeTexts out;
    const CommaFieldLimits limits = theme_limits();
    bool bytes_cut = false;
    if (bytes.size() > limits.max_bytes) {
        // Cut at a line end, so a UTF-8 file is not cut inside a character.
        bytes = bytes.first(limits.max_bytes);
        const qsizetype line_end = bytes.lastIndexOf('\n');
        if (line_end >= 0)
            bytes = bytes.first(line_end + 1);
        bytes_cut = true;
    }
    while (!bytes.empty() && bytes.back() == '\x1A')
        bytes.chop(1);
    const DecodedText decoded = decode_text_bytes(bytes);
    if (decoded.bad_byte >= 0) {
        out.status = ThemeTextsStatus::not_text;
        return out;
    }
    // The field reading takes the program's own code page. A file read as UTF-8 is taken as
    // UTF-8 only when every character it gives is one the code page holds: otherwise its bytes
    // were Windows-1252 that happen to form UTF-8 sequences.
    out.utf8 = decoded.content != cp1252::decode(bytes) && cp1252::can_encode(decoded.content);
    if (!out.utf8) {
        // Read as Windows-1252, where the five undefined bytes stand for C1 controls.
        for (const char byte : bytes) {
            const char32_t c = cp1252::to_unicode(static_cast<unsigned char>(byte));
            if (c >= 0x80 && c < 0xA0) {
                out.status = ThemeTextsStatus::not_text;
                return out;
            }
        }
    }
    const QByteArray own = out.utf8 ? cp1252::encode(decoded.content) : bytes.toByteArray();
    CommaFields read = read_comma_fields(own, limits);
    read.bytes_cut = read.bytes_cut || bytes_cut;
    out.cut_note = cut_note(read, limits);
    out.lists_cut = read.fields.size() > theme_file_editor_lists;
    for (const QString& field : read.fields.mid(0, theme_file_editor_lists))
        out.lists.append(field + u' ');
    return out;
}

ThemeTexts read_theme_texts(const QString& path)
{
    ThemeTexts unreadable;
    unreadable.status = ThemeTextsStatus::unreadable;
    if (path.isEmpty())
        return unreadable;
    const files::FileRead read = files::read_file(path, theme_limits().max_bytes + 1);
    if (read.problem != files::FileProblem::none)
        return unreadable;
    return decode_theme_texts(read.bytes);
}

} // namespace dorvel
