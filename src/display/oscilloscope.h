#pragma once
// The three channel images of the recording screen: their clear with graticule and labels, and one
// step of the sweep. The sweep's bookkeeping (Abscisse, DernierY, the wrap) belongs to the window.
#include "display/channelcanvas.h"
#include "model/tickmodel.h"

#include <cstdint>

namespace tobrel
{

struct SweepHeights {
    std::int32_t yE = 0;    // stretch point
    std::int32_t yT = 0;    // tension point
    std::int32_t yBase = 0; // electroneurogram baseline
    std::int32_t yTop = 0;  // spike top
};

class Oscilloscope
{
public:
    ChannelCanvas ImageOscilloE; // stretch
    ChannelCanvas ImageOscilloT; // tension
    ChannelCanvas ImageOscilloN; // electroneurogram

    // Colours, fill, dotted rows, second marks and labels on the three images, which the window
    // creates with their sizes before the first clear. `windowFontPointSize` places the
    // electroneurogram caption. Pen positions end wherever the last second mark left them.
    void clear(bool noir, Fibre fibre, std::int32_t pasTemporel, std::int32_t timerIntervalMs,
               int windowFontPointSize);

    // The four heights of this tick for the current image sizes.
    SweepHeights heights(std::int32_t etirement, double tensionMuscle) const;

    // One sweep step at column x = abscisse + 8. Without a previous point (`join` false) the pens
    // only move; otherwise a segment on each channel and, if `frequence` > 0, the spikes of the
    // step; the electroneurogram pen then returns to the baseline at x.
    void plotStep(std::int32_t abscisse, const SweepHeights& h, bool join, std::int32_t frequence,
                  std::int32_t pasTemporel);

    // Copy the three whole images, pixel for pixel, onto `surface` with their top-left corners at
    // the given points (stretch, tension, electroneurogram in that order), clipped to the surface.
    void copyTo(QImage& surface, QPoint topLeftE, QPoint topLeftT, QPoint topLeftN) const;

    static QString fibreCaption(Fibre fibre);
};

} // namespace tobrel
