// The tension text sent to the experiment scene: whole tenths of a newton, then " N".
#include "model/tickmodel.h"

#include "model/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace tobrel
{

namespace
{

// Below this many tenths the value has at most 15 significant digits and is an exact integer in a double.
constexpr double kExactTenths = 1e15;

// A value of at least 1e14 newtons keeps no tenths within 15 significant digits: the integer part, rounded
// to 15 significant digits, written out in full (the digits past the fifteenth become zeros; no exponent).
std::string largeMagnitudeText(double newtons)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, newtons, std::chars_format::scientific, 14);
    // Form: d.dddddddddddddde+XX
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t k = 0; k < ePos; ++k)
        if (sci[k] != '.') digits += sci[k];
    int exponent = 0;
    std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
    // exponent >= 14 here, so the 15 digits all belong to the integer part.
    digits.append(static_cast<std::size_t>(exponent - 14), '0');
    return digits;
}

} // namespace

// round(10 x T) tenths, half to even; at most 15 significant digits, no trailing zeros, no separator
// when the tenths digit is 0, "-" when negative. Non-finite values cannot come out of the model; they are
// written "NAN", "INF" and "-INF".
std::string tensionText(double tension, char decimalSeparator)
{
    const double tenths = roundHalfEven(10.0 * tension);
    std::string text;
    if (std::isnan(tension)) {
        text = "NAN";
    } else if (std::isinf(tension)) {
        text = tension < 0 ? "-INF" : "INF";
    } else if (std::isinf(tenths)) {
        // Ten times the largest doubles overflows; tenths mean nothing there: the newtons themselves.
        if (tension < 0) text += '-';
        text += largeMagnitudeText(std::fabs(tension));
    } else {
        const double magnitude = std::fabs(tenths);
        if (tenths < 0) text += '-'; // -0 compares equal to 0 and gets no sign
        if (magnitude < kExactTenths) {
            const auto whole = static_cast<std::int64_t>(magnitude);
            text += std::to_string(whole / 10);
            if (const auto tenth = static_cast<char>(whole % 10); tenth != 0) {
                text += decimalSeparator;
                text += static_cast<char>('0' + tenth);
            }
        } else {
            text += largeMagnitudeText(magnitude / 10.0);
        }
    }
    text += " N";
    return text;
}

} // namespace tobrel
