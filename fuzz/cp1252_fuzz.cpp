// Fuzz target: the Windows-1252 codec, on bytes read from a file and on any UTF-16 text.
// Every byte round-trips; encoding writes one byte per code point; case mapping keeps the
// length and stays inside the code page.

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

qsizetype code_points_in(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return n;
}

void check_bytes(QByteArrayView bytes)
{
    const QString text = cp1252::decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(cp1252::can_encode(text));
    FUZZ_CHECK(cp1252::encode(text) == bytes);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        FUZZ_CHECK(cp1252::code_of(text.at(i)) == byte);
        FUZZ_CHECK(cp1252::code_of(cp1252::to_unicode(byte)) == byte);
    }
    // Case mapping of what a file holds stays in the code page, one byte per byte.
    const QString lower = cp1252::to_lower(text);
    const QString upper = cp1252::to_upper(text);
    FUZZ_CHECK(lower.size() == text.size() && upper.size() == text.size());
    FUZZ_CHECK(cp1252::can_encode(lower) && cp1252::can_encode(upper));
    FUZZ_CHECK(cp1252::to_lower(lower) == lower);
    FUZZ_CHECK(cp1252::to_upper(upper) == upper);
}

void check_text(const QString& text)
{
    const QByteArray bytes = cp1252::encode(text);
    FUZZ_CHECK(bytes.size() == code_points_in(text));
    const std::optional<char32_t> bad = cp1252::first_unencodable(text);
    FUZZ_CHECK(cp1252::can_encode(text) == !bad.has_value());
    if (bad)
        FUZZ_CHECK(cp1252::code_of(*bad) < 0);
    if (!bad) {
        FUZZ_CHECK(cp1252::decode(bytes) == text);
    } else {
        // Only the characters the code page cannot hold change, each into one '?'.
        const QString back = cp1252::decode(bytes);
        FUZZ_CHECK(back.size() == bytes.size());
        FUZZ_CHECK(cp1252::can_encode(back));
        FUZZ_CHECK(bytes.contains('?'));
    }
    // Characters outside the code page are left as they are, so the length holds.
    FUZZ_CHECK(cp1252::to_lower(text).size() == text.size());
    FUZZ_CHECK(cp1252::to_upper(text).size() == text.size());
    for (const QChar c : text) {
        const int code = cp1252::code_of(c);
        FUZZ_CHECK(code >= -1 && code <= 255);
        if (code >= 0) {
            FUZZ_CHECK(cp1252::to_unicode(static_cast<unsigned char>(code)) == c.unicode());
            const int lower = cp1252::to_lower_code(code);
            const int upper = cp1252::to_upper_code(code);
            FUZZ_CHECK(lower >= 0 && lower <= 255 && upper >= 0 && upper <= 255);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = fuzz::bytes_of(data, size);
    check_bytes(bytes);
    check_text(fuzz::utf16_of(bytes));
    const int code = size >= 4 ? static_cast<int>(data[0] | (data[1] << 8) | (data[2] << 16)
                         | (static_cast<unsigned>(data[3]) << 24))
                               : 0;
    // Any int, as code_of's -1 or an out-of-range value, comes back unchanged or mapped
    // inside the code page.
    const int lower = cp1252::to_lower_code(code);
    const int upper = cp1252::to_upper_code(code);
    if (code < 0 || code > 255) {
        FUZZ_CHECK(lower == code && upper == code);
    }
    return 0;
}
