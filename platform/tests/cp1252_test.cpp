/*
 * Pins the Windows-1252 conversions and case mapping in both directions, by byte, by character and
 * by whole string. Hand-written tables give the expected values for the irregular parts, and loops
 * over the 256 codes check that nothing is lost between them. Unencodable characters are the
 * recurring edge: a single lookup answers -1, encoding writes a question mark, and case mapping
 * leaves them as they are.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// 0x80..0x9F as Windows-1252 defines them; the five undefined bytes keep their C1
// control so that they survive a read and a write.
constexpr std::array<char32_t, 32> expected_high = {
    U'€',
    0x81,
    U'‚',
    U'ƒ',
    U'„',
    U'…',
    U'†',
    U'‡',
    U'ˆ',
    U'‰',
    U'Š',
    U'‹',
    U'Œ',
    0x8D,
    U'Ž',
    0x8F,
    0x90,
    U'‘',
    U'’',
    U'“',
    U'”',
    U'•',
    U'–',
    U'—',
    U'˜',
    U'™',
    U'š',
    U'›',
    U'œ',
    0x9D,
    U'ž',
    U'Ÿ',
};

TEST(Cp1252, HighBytesFollowTheCodePage)
{
    for (int b = 0x80; b <= 0x9F; ++b) {
        SCOPED_TRACE(b);
        // The table starts at 0x80, so byte 0x92 is checked against entry 18, the curly
        // apostrophe.
        EXPECT_EQ(cp1252::to_unicode(static_cast<unsigned char>(b)), expected_high[b - 0x80]);
        EXPECT_EQ(cp1252::code_of(expected_high[b - 0x80]), b);
    }
}

TEST(Cp1252, UndefinedBytesBecomeTheirC1ControlsAndBack)
{
    for (const int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        SCOPED_TRACE(b);
        EXPECT_EQ(cp1252::to_unicode(static_cast<unsigned char>(b)), static_cast<char32_t>(b));
        EXPECT_EQ(cp1252::code_of(static_cast<char32_t>(b)), b);
    }
    // The C1 controls whose bytes hold printable characters cannot be written.
    EXPECT_EQ(cp1252::code_of(char32_t {0x80}), -1);
    EXPECT_EQ(cp1252::code_of(char32_t {0x92}), -1);
}

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = cp1252::decode(all);
    // One UTF-16 unit per byte: the size proves it, and it lets the checks below use a byte's
    // value as its position in the text.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::encode(text), all);
    EXPECT_TRUE(cp1252::can_encode(text));
    EXPECT_EQ(text.mid(0xE9, 1), u"é"_s);
    EXPECT_EQ(text.mid(0x80, 1), u"€"_s);
}

TEST(Cp1252, UnencodableCharactersBecomeOneQuestionMarkEach)
{
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes;
        std::optional<char32_t> first_bad;
    };
    // An emoji takes two UTF-16 units but must give one question mark, so a😀b, four units long,
    // becomes three bytes. A lone surrogate half counts as a bad character of its own. The first
    // literal is split after \xE9 because a hex escape takes in every hex digit that follows, and
    // the c of "cole" is one.
    const Case cases[] = {
        {"plain French", u"Noël à l'école, 5 €"_s,
            "No\xEBl \xE0 l'\xE9"
            "cole, 5 \x80",
            std::nullopt},
        {"a macron", u"ā"_s, "?", U'ā'},
        {"emoji is one code point", u"a😀b"_s, "a?b", U'😀'},
        {"two emoji", u"😀😀"_s, "??", U'😀'},
        {"Greek after good text", u"œuf π"_s,
            "\x9C"
            "uf ?",
            U'π'},
        {"lone high surrogate", QString(QChar(0xD83D)) + u"x"_s, "?x", char32_t {0xD83D}},
        {"lone low surrogate", u"x"_s + QChar(0xDE00), "x?", char32_t {0xDE00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cp1252::encode(c.text), c.bytes);
        EXPECT_EQ(cp1252::first_unencodable(c.text), c.first_bad);
        EXPECT_EQ(cp1252::can_encode(c.text), !c.first_bad.has_value());
    }
}

TEST(Cp1252, CodeOfQCharRefusesSurrogateHalves)
{
    EXPECT_EQ(cp1252::code_of(QChar(u'é')), 0xE9);
    EXPECT_EQ(cp1252::code_of(QChar(u'’')), 0x92);
    // A QChar is a single UTF-16 unit, so half of a pair cannot name a character and gets -1.
    EXPECT_EQ(cp1252::code_of(QChar(0xD83D)), -1);
    EXPECT_EQ(cp1252::code_of(QChar(u'ā')), -1);
}

TEST(Cp1252, CaseMappingTable)
{
    struct Pair {
        int lower;
        int upper;
    };
    // No single offset covers these: à and À are 0x20 apart, œ and Œ 0x10, ÿ and Ÿ 0x60.
    const Pair pairs[] = {
        {'a', 'A'}, {'z', 'Z'}, {0xE0, 0xC0}, // à À
        {0xE9, 0xC9},                         // é É
        {0xE7, 0xC7},                         // ç Ç
        {0xFE, 0xDE},                         // þ Þ
        {0x9A, 0x8A},                         // š Š
        {0x9C, 0x8C},                         // œ Œ
        {0x9E, 0x8E},                         // ž Ž
        {0xFF, 0x9F},                         // ÿ Ÿ
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.lower);
        EXPECT_EQ(cp1252::to_upper_code(p.lower), p.upper);
        EXPECT_EQ(cp1252::to_lower_code(p.upper), p.lower);
        // Mapping a letter already in the wanted case must change nothing.
        EXPECT_EQ(cp1252::to_upper_code(p.upper), p.upper);
        EXPECT_EQ(cp1252::to_lower_code(p.lower), p.lower);
    }
    // No other case in the code page: ß µ ÷ × and signs stay as they are.
    for (const int same : {0xDF, 0xB5, 0xF7, 0xD7, int {'1'}, int {' '}, 0x80, 0x92, -1, 300}) {
        // The values -1 and 300 are not bytes; they come back unchanged, so the -1 of code_of can
        // be passed straight in.
        SCOPED_TRACE(same);
        EXPECT_EQ(cp1252::to_upper_code(same), same);
        EXPECT_EQ(cp1252::to_lower_code(same), same);
    }
}

// Every code against Unicode's own simple case mapping: where Unicode's counterpart can
// be written in the code page the two agree, elsewhere the code stays.
TEST(Cp1252, CaseMappingAgreesWithUnicodeWhereTheCodePageCanHoldIt)
{
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const char32_t c = cp1252::to_unicode(static_cast<unsigned char>(code));
        const int unicode_upper = cp1252::code_of(QChar::toUpper(c));
        const int unicode_lower = cp1252::code_of(QChar::toLower(c));
        // Byte 0xFF is ÿ, whose capital Ÿ has the code 0x9F, so 0x9F is expected. The capital of µ
        // is a Greek letter outside the code page: code_of gives -1 and 0xB5 is expected to stay.
        EXPECT_EQ(cp1252::to_upper_code(code), unicode_upper < 0 ? code : unicode_upper);
        EXPECT_EQ(cp1252::to_lower_code(code), unicode_lower < 0 ? code : unicode_lower);
    }
}

TEST(Cp1252, StringCaseMappingLeavesUnencodableCharactersAlone)
{
    EXPECT_EQ(cp1252::to_upper(u"élève œuf ÿ ß µ ā 😀"_s), u"ÉLÈVE ŒUF Ÿ ß µ ā 😀"_s);
    // Ā keeps its case although Unicode has a small ā, since neither can be written in the code
    // page.
    EXPECT_EQ(cp1252::to_lower(u"ÉLÈVE ŒUF Ÿ Ā 😀"_s), u"élève œuf ÿ Ā 😀"_s);
}

} // namespace
} // namespace dorvel
