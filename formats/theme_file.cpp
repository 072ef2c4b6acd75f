#include "formats/theme_file.h"

#include "formats/comma_fields.h"
#include "platform/files.h"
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

} // namespace dorvel
