#include "formats/instructions_file.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// A control character that a text box would show as nothing (or would stop at, for
// NUL) becomes a mark: the C0 controls their "control picture", the C1 controls the
// replacement character.
QString visible(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\t')
            out += c;
        else if (u < 0x20)
            out += QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            out += QChar(char16_t(0x2421));
        else if (u >= 0x80 && u < 0xA0)
            out += QChar(char16_t(0xFFFD));
        else
            out += c;
    }
    return out;
}

} // namespace

QString group_instructions_file_name(const QString& group_file)
{
    if (!files::is_plain_file_name(group_file) || group_file.size() <= 4)
        return {};
    return group_file.left(group_file.size() - 4) + u".cns"_s;
}

GroupInstructions decode_group_instructions(QByteArrayView bytes)
{
    GroupInstructions out;
    if (bytes.isEmpty())
        return out;
    out.present = true;
    out.cut = bytes.size() > instructions_shown_bytes;
    out.text = visible(
        cp1252::decode(bytes.first(std::min<qsizetype>(bytes.size(), instructions_shown_bytes))));
    if (out.cut)
        out.text += instructions_cut_note;
    return out;
}

GroupInstructions read_group_instructions(const QString& program_dir, const QString& group_file)
{
    const QString name = group_instructions_file_name(group_file);
    if (name.isEmpty())
        return {};
    // One byte past the shown part is enough to know that the file goes on.
    const files::FileRead read
        = files::read_file(files::resolve(program_dir, name), instructions_shown_bytes + 1);
    if (read.problem != files::FileProblem::none)
        return {};
    return decode_group_instructions(read.bytes);
}

QByteArray encode_group_instructions(QStringView text)
{
    QString lines = text.toString();
    lines.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    lines += u"\r\n"_s;
    return cp1252::encode(lines);
}

bool write_group_instructions(
    const QString& program_dir, const QString& cns_name, QStringView text, QString* error)
{
    if (!files::is_plain_file_name(cns_name)) {
        if (error)
            *error = u"Nom de fichier incorrect!"_s;
        return false;
    }
    return files::write_atomically(
        files::resolve(program_dir, cns_name), encode_group_instructions(text), error);
}

} // namespace dorvel
