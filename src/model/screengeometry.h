#pragma once
// Pixel positions of the recording screen: graticule, sweep heights and spike columns. Pure
// integer arithmetic so that it is tested without painting. Division truncates toward zero.
#include <cstdint>
#include <vector>

namespace tobrel
{

// Rows of the stretch graticule (stretches 0, 2, 4, 6, 8) for an image H pixels high.
std::vector<std::int32_t> stretchDotRows(std::int32_t height);
// Rows of the tension graticule (0, 10, ..., 50 N).
std::vector<std::int32_t> tensionDotRows(std::int32_t height);
// Dot columns of a graticule row: 16, 24, ... up to and including 8 x (W div 8); none below 16.
std::vector<std::int32_t> dotColumns(std::int32_t width);
// One mark per second of sweep, the first at x = 0 (may lie beyond the image; it is clipped).
std::vector<std::int32_t> secondMarkColumns(std::int32_t width, std::int32_t pasTemporel,
                                            std::int32_t timerIntervalMs = 100);

// Sweep heights of one tick. Results saturate to the 32-bit range instead of overflowing.
std::int32_t stretchY(std::int32_t height, std::int32_t etirement);
std::int32_t tensionY(std::int32_t height, double tension);
std::int32_t baselineY(std::int32_t height);
std::int32_t spikeTopY(std::int32_t height);

// Spacing of the spikes in pixels, (10 x PasTemporel) div Frequence, for Frequence > 0. A rate
// beyond 10 x PasTemporel would give 0: it is drawn as a spike in every column (spacing 1).
std::int32_t spikeSpacing(std::int32_t pasTemporel, std::int32_t frequence);

} // namespace tobrel
