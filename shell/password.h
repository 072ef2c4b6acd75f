#pragma once
// The teacher password. The password itself is never stored: the program keeps its
// code, a number computed from the text, in pw.dat of the program directory.
//
// Code of a text of n characters: 7 x (sum over i = 1..n of i x c_i), c_i the
// Windows-1252 code of the i-th character (a character the code page cannot hold counts
// as "?", 63; a character outside the 16-bit range counts once). The sum is kept in 32
// bits and wraps around as a 32-bit two's-complement sum would. The empty text has code 0.
//
// pw.dat: Windows-1252 text, one line: the code with a leading space for its sign, a
// trailing space, then CR LF (" 15806 \r\n"). Read as the first item of the file (to the
// end of the line or a comma, surrounding spaces removed) taken as a decimal integer. A
// missing or unreadable file, an item that is not a 32-bit integer, or a code that is not
// positive gives the default code, an installation setting. Since a stored code is always
// positive, the empty password (code 0) is never accepted.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace dorvel {

inline constexpr QStringView password_file_name = u"pw.dat";

std::int32_t password_code_of(QStringView text);

std::int32_t decode_password_code(QByteArrayView bytes, std::int32_t default_code);
std::int32_t read_password_code(const QString& program_dir, std::int32_t default_code);

QByteArray encode_password_code(std::int32_t code);
// A code that is not positive (the empty password, or a very long one whose sum wrapped
// around) could not be read back, so it is refused with a French explanation in *error.
bool write_password_code(const QString& program_dir, std::int32_t code, QString* error = nullptr);

} // namespace dorvel
