#include "shell/password.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "shell/settings_files.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

std::int32_t password_code_of(QStringView text)
{
    // Unsigned arithmetic wraps around without undefined behaviour; converting back to
    // int32 gives the two's-complement value.
    std::uint32_t sum = 0;
    std::uint32_t position = 0;
    for (const char32_t c : text.toUcs4()) {
        ++position;
        const int code = cp1252::code_of(c);
        sum += position * static_cast<std::uint32_t>(code < 0 ? '?' : code);
    }
    return static_cast<std::int32_t>(7u * sum);
}

std::int32_t decode_password_code(QByteArrayView bytes, std::int32_t default_code)
{
    bool ok = false;
    const int code = first_item(bytes).toInt(&ok);
    return ok && code > 0 ? code : default_code;
}

std::int32_t read_password_code(const QString& program_dir, std::int32_t default_code)
{
    const std::optional<QByteArray> bytes
        = files::read_all(settings_file_path(program_dir, password_file_name));
    return bytes ? decode_password_code(*bytes, default_code) : default_code;
}

QByteArray encode_password_code(std::int32_t code)
{
    return cp1252::encode(QString(number_text(code) + u" \r\n"_s));
}

bool write_password_code(const QString& program_dir, std::int32_t code, QString* error)
{
    if (code <= 0) {
        if (error)
            *error = u"Ce mot de passe ne peut pas être enregistré : choisissez-en un autre."_s;
        return false;
    }
    const QString path = settings_file_path(program_dir, password_file_name);
    files::clear_attributes(path);
    const bool written = files::write_atomically(path, encode_password_code(code), error);
    files::set_hidden(path);
    return written;
}

} // namespace dorvel
