#pragma once
// Numbers as the program shows and stores them.

#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>

namespace dorvel {

// A number as text: a leading space stands for the sign of 0 and positive numbers,
// a negative number carries its "-" (7 gives " 7", -3 gives "-3").
inline QString number_text(qint64 n)
{
    return n >= 0 ? QString(QChar(u' ')) + QString::number(n) : QString::number(n);
}

// Int: the largest integer not above x (-2.5 gives -3).
inline double int_floor(double x)
{
    return std::floor(x);
}

// "Rounded": to the nearest, halves to the even neighbour.
inline double round_half_even(double x)
{
    return std::nearbyint(x);
}

// Stored into a signed 16-bit field: computed wider, saturated.
inline std::int16_t saturate_i16(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (x <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(x);
}

inline std::int32_t saturate_i32(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (x <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

} // namespace dorvel
