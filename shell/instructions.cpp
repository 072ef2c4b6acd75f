#include "shell/instructions.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QFile>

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

QString instructions_file_name(const QString& group_file)
{
    if (!files::is_plain_file_name(group_file) || group_file.size() <= 4)
        return {};
    return group_file.left(group_file.size() - 4) + u".cns"_s;
}

GroupInstructions read_group_instructions(const QString& program_dir, const QString& group_file)
{
    GroupInstructions out;
    const QString name = instructions_file_name(group_file);
    if (name.isEmpty())
        return out;
    QFile file(files::resolve(program_dir, name));
    if (files::is_dir(file.fileName()) || !file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = file.read(instructions_shown_bytes);
    if (bytes.isEmpty())
        return out;
    out.present = true;
    out.cut = !file.atEnd();
    out.text = visible(cp1252::decode(bytes));
    if (out.cut)
        out.text
            += u"\r\n[…] La suite de ce fichier de consignes est trop longue pour être affichée."_s;
    return out;
}

} // namespace dorvel
