#pragma once
// Windows-1252 codec: every file the program reads or writes, and every algorithm that
// works on character codes, goes through this table. Inside the program text is QString.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace dorvel::cp1252 {

// The character a byte stands for. The five bytes Windows-1252 leaves undefined
// (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 controls of the same number, so every
// byte round-trips.
char32_t to_unicode(unsigned char byte);

// The Windows-1252 code of a character, or -1 when the code page cannot hold it.
int code_of(char32_t c);
int code_of(QChar c);

// Whole strings. decode never fails. encode writes exactly one byte per code point
// (a surrogate pair counts once): a character the code page cannot hold becomes '?',
// so a fixed-width field is never widened.
QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

// Where a user types: the first code point that cannot be encoded, if any.
std::optional<char32_t> first_unencodable(QStringView text);
bool can_encode(QStringView text);

// Case mapping over codes, as the code page defines it (a-z, and 0xE0..0xFE except
// 0xF7 map to 0xC0..0xDE; 0x9A 0x9C 0x9E map to 0x8A 0x8C 0x8E; 0xFF to 0x9F).
// ß (0xDF) and µ (0xB5) have no other case here; any other code, and codes outside
// 0..255 such as code_of's -1, come back unchanged. The string forms map each
// character through its code and leave characters the code page cannot hold as they are.
int to_lower_code(int code);
int to_upper_code(int code);
QString to_lower(QStringView text);
QString to_upper(QStringView text);

} // namespace dorvel::cp1252
