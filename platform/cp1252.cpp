/*
 * Converts between UTF-16 text and Windows-1252 bytes, and changes case within that code page.
 * Text is read by code point, so that a surrogate pair counts as one character, and each one is
 * looked up with code_of(), where -1 means the code page lacks it. Encoding, the check for
 * unencodable text and the case mapping all rest on that answer.
 */
#include "platform/cp1252.h"

#include <array>

namespace dorvel::cp1252 {

namespace {

// 0x80..0x9F, the only bytes where Windows-1252 differs from Latin-1. The five
// bytes the code page leaves undefined keep the C1 control of their own number.
constexpr std::array<char16_t, 32> high_table = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

constexpr char replacement = '?';

// The code point at text[i], advancing i past it. A lone surrogate is returned as is
// (it cannot be encoded either way).
char32_t next_code_point(QStringView text, qsizetype& i)
{
    const QChar c = text[i++];
    // The bound is tested before text[i] is read, since a high surrogate may be the last unit.
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.unicode();
}

void append_code_point(QString& out, char32_t c)
{
    if (QChar::requiresSurrogates(c)) {
        out.append(QChar(QChar::highSurrogate(c)));
        out.append(QChar(QChar::lowSurrogate(c)));
    } else {
        out.append(QChar(static_cast<char16_t>(c)));
    }
}

template <typename MapCode> QString map_case(QStringView text, MapCode map)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const char32_t c = next_code_point(text, i);
        const int code = code_of(c);
        // A character outside the code page is copied unchanged, not replaced as in encode(). For
        // ÿ in upper case: code 0xFF maps to 0x9F, which to_unicode() turns into U+0178.
        append_code_point(out, code < 0 ? c : to_unicode(static_cast<unsigned char>(map(code))));
    }
    return out;
}

} // namespace

char32_t to_unicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return high_table[byte - 0x80];
    return byte;
}

int code_of(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // U+20AC is found at index 0 and gives 0x80. U+0080 is not in the table, because the euro sign
    // holds that place, so it gives -1, whereas U+0081 gives 0x81.
    for (std::size_t i = 0; i < high_table.size(); ++i) {
        if (high_table[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

int code_of(QChar c)
{
    if (c.isSurrogate())
        return -1;
    return code_of(static_cast<char32_t>(c.unicode()));
}

QString decode(QByteArrayView bytes)
{
    // The buffer starts uninitialized; the loop fills it exactly, as each byte becomes one UTF-16
    // unit.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const char b : bytes)
        *to++ = QChar(static_cast<char16_t>(to_unicode(static_cast<unsigned char>(b))));
    return out;
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const int code = code_of(next_code_point(text, i));
        // A surrogate pair leaves a single '?', so the result can be shorter than the text.
        out.append(code < 0 ? replacement : static_cast<char>(code));
    }
    return out;
}

std::optional<char32_t> first_unencodable(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        // A '?' in the result of encode() may come from the text itself; this search tells a real
        // one from a loss. A lone surrogate is returned as its own value.
        const char32_t c = next_code_point(text, i);
        if (code_of(c) < 0)
            return c;
    }
    return std::nullopt;
}

bool can_encode(QStringView text)
{
    return !first_unencodable(text).has_value();
}

int to_lower_code(int code)
{
    // 0xD7 is the multiplication sign, which sits among the capitals but has no case. É, 0xC9,
    // becomes 0xE9.
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7))
        return code + 0x20;
    switch (code) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return code + 0x10;
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return code;
    }
}

int to_upper_code(int code)
{
    // 0xF7 is the division sign. The range starts after 0xDF, ß, which has no capital in this code
    // page, and stops before ÿ, since 0xFF - 0x20 would give ß.
    if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
        return code - 0x20;
    switch (code) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        return code - 0x10;
    case 0xFF: // ÿ
        return 0x9F;
    default:
        return code;
    }
}

QString to_lower(QStringView text)
{
    return map_case(text, to_lower_code);
}

QString to_upper(QStringView text)
{
    return map_case(text, to_upper_code);
}

} // namespace dorvel::cp1252
