// The stretch conversion: the experiment scene hands the stretch over as text, and every text gives a
// whole number of millimetres.
#include "model/tickmodel.h"

#include <cstdint>
#include <limits>

namespace tobrel
{

namespace
{

constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
// Once the magnitude passes this bound the result is saturated anyway; stopping the growth there keeps
// the accumulator far from the 64-bit limits however many digits follow.
constexpr std::int64_t kCap = kMax + 1 + 1;

bool isDecimal(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// The text is read from its start: blanks (the space character only) are skipped, then either a
// hexadecimal number introduced by "$", "x", "X", "0x" or "0X" (no sign allowed before it), or an
// optional "+" or "-" and decimal digits. Reading stops at the first character that is not a digit of
// the number's base; the digits read so far make the value (none: 0). The conversion never fails.
//
// Out of range: a value beyond the 32-bit signed range saturates, to INT32_MAX above it and to INT32_MIN
// below it (a hexadecimal number is a non-negative magnitude, so "$FFFFFFFF" gives INT32_MAX, not -1).
std::int32_t parseStretch(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    std::int64_t magnitude = 0;
    bool negative = false;

    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    if (hex) {
        for (; i < n; ++i) {
            const int d = hexValue(text[i]);
            if (d < 0) break;
            magnitude = magnitude * 16 + d;
            if (magnitude > kCap) magnitude = kCap;
        }
    } else {
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        for (; i < n && isDecimal(text[i]); ++i) {
            magnitude = magnitude * 10 + (text[i] - '0');
            if (magnitude > kCap) magnitude = kCap;
        }
    }

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > kMax) return static_cast<std::int32_t>(kMax);
    if (value < kMin) return static_cast<std::int32_t>(kMin);
    return static_cast<std::int32_t>(value);
}

} // namespace tobrel
