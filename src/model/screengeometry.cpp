#include "model/screengeometry.h"

#include <cmath>
#include <limits>

namespace tobrel
{

namespace
{

using Wide = std::int64_t;

std::int32_t saturate(Wide v)
{
    constexpr Wide lo = std::numeric_limits<std::int32_t>::min();
    constexpr Wide hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// The zero of every channel lies at three quarters of its height. 3 x H is formed in 64 bits so that
// an absurd height cannot wrap.
Wide zeroRow(std::int32_t height)
{
    return 3 * Wide{height} / 4;
}

// Nearest integer, a half going to the even neighbour, whatever the floating-point rounding mode.
// Beyond the 64-bit range the value only needs to saturate; NaN counts as 0 so that a broken tension
// draws on the zero row instead of an arbitrary one.
Wide roundHalfEven(double v)
{
    if (std::isnan(v)) return 0;
    constexpr double limit = 9.0e18;
    if (v >= limit) return std::numeric_limits<Wide>::max();
    if (v <= -limit) return std::numeric_limits<Wide>::min();
    const double floor = std::floor(v);
    const double fraction = v - floor;
    auto r = static_cast<Wide>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && r % 2 != 0)) ++r;
    return r;
}

} // namespace

std::vector<std::int32_t> stretchDotRows(std::int32_t height)
{
    std::vector<std::int32_t> rows;
    for (Wide k = 0; k <= 4; ++k)
        rows.push_back(saturate(zeroRow(height) - ((2 * k * height) / 8) / 2));
    return rows;
}

std::vector<std::int32_t> tensionDotRows(std::int32_t height)
{
    std::vector<std::int32_t> rows;
    for (Wide k = 0; k <= 5; ++k)
        rows.push_back(saturate(zeroRow(height) - ((10 * k * height) / 50) / 2));
    return rows;
}

std::vector<std::int32_t> dotColumns(std::int32_t width)
{
    std::vector<std::int32_t> columns;
    const Wide last = 8 * (width / 8);
    // A 64-bit counter: the step past a last column near the 32-bit limit must not wrap.
    for (Wide x = 16; x <= last; x += 8)
        columns.push_back(static_cast<std::int32_t>(x));
    return columns;
}

std::vector<std::int32_t> secondMarkColumns(std::int32_t width, std::int32_t pasTemporel,
                                            std::int32_t timerIntervalMs)
{
    // A timer slower than one second, or a step that does not advance, has no whole number of
    // pixels per second: only the mark at the left edge remains, where every sweep starts.
    const std::int32_t ticksPerSecond = timerIntervalMs > 0 ? 1000 / timerIntervalMs : 0;
    if (ticksPerSecond <= 0 || pasTemporel <= 0) return {0};
    const std::int32_t n = (width / pasTemporel) / ticksPerSecond;
    std::vector<std::int32_t> columns;
    for (std::int32_t k = 0; k <= n; ++k)
        columns.push_back(saturate(Wide{ticksPerSecond} * k * pasTemporel));
    return columns;
}

std::int32_t stretchY(std::int32_t height, std::int32_t etirement)
{
    return saturate(zeroRow(height) - ((Wide{height} * etirement) / 8) / 2);
}

std::int32_t tensionY(std::int32_t height, double tension)
{
    const Wide r = roundHalfEven(height * tension / 50 / 2);
    // Both terms are far inside the 64-bit range unless r saturated; then the row is off-image anyway.
    if (r > std::numeric_limits<std::int32_t>::max() * Wide{4})
        return std::numeric_limits<std::int32_t>::min();
    if (r < std::numeric_limits<std::int32_t>::min() * Wide{4})
        return std::numeric_limits<std::int32_t>::max();
    return saturate(zeroRow(height) - r);
}

std::int32_t baselineY(std::int32_t height)
{
    return saturate(zeroRow(height));
}

std::int32_t spikeTopY(std::int32_t height)
{
    return height / 4;
}

// No rate, no spikes: 0 then, so that nobody takes it for a divisor.
std::int32_t spikeSpacing(std::int32_t pasTemporel, std::int32_t frequence)
{
    if (frequence <= 0) return 0;
    const Wide d = 10 * Wide{pasTemporel} / frequence;
    return d < 1 ? 1 : saturate(d);
}

} // namespace tobrel
