/*
 * Reads and writes signed 16-bit and 32-bit values at a caller-given offset in a byte buffer, low
 * byte first whatever the byte order of the machine.
 */
#pragma once
// Little-endian integer fields inside fixed-size records.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace dorvel::le {

inline std::int16_t get_i16(QByteArrayView b, qsizetype at)
{
    // The cast to unsigned keeps a byte of 0x80 or more from sign-extending over the other half:
    // bytes FE FF give 0xFFFE, which is -2.
    const auto lo = static_cast<std::uint8_t>(b.at(at));
    const auto hi = static_cast<std::uint8_t>(b.at(at + 1));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

inline std::int32_t get_i32(QByteArrayView b, qsizetype at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
    return static_cast<std::int32_t>(v);
}

inline void put_i16(QByteArray& b, qsizetype at, std::int16_t value)
{
    const auto v = static_cast<std::uint16_t>(value);
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

inline void put_i32(QByteArray& b, qsizetype at, std::int32_t value)
{
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
}

} // namespace dorvel::le
