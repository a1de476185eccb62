#include "display/oscilloscope.h"

#include "model/screengeometry.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <limits>

namespace tobrel
{

namespace
{

constexpr QRgb black = 0xff000000u;
constexpr QRgb white = 0xffffffffu;
constexpr QRgb red = 0xffff0000u;
constexpr QRgb yellow = 0xffffff00u;
constexpr QRgb teal = 0xff008080u;

// Second marks rise 16 pixels from the bottom edge; the bottom row itself is the excluded end point.
constexpr int markLength = 16;
// The time-scale caption sits this far above the bottom edge of the stretch channel.
constexpr int timeScaleCaptionOffset = 24;
constexpr int labelX = 2;
// The trace's current point is this far right of the sweep offset.
constexpr std::int64_t sweepMargin = 8;

int clampToInt(std::int64_t v)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void dotRows(ChannelCanvas& canvas, const std::vector<std::int32_t>& rows)
{
    const std::vector<std::int32_t> columns = dotColumns(canvas.width());
    for (const std::int32_t y : rows)
        for (const std::int32_t x : columns)
            canvas.dot(x, y);
}

// Rows of 32-bit pixels copied straight into a 32-bit surface; any other surface goes through
// QPainter in source mode, which replaces the pixels all the same.
void blit(QImage& surface, const QImage& image, QPoint topLeft)
{
    if (image.isNull() || surface.isNull()) return;
    const QImage::Format f = surface.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) {
        QPainter painter(&surface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(topLeft, image);
        return;
    }
    const QRect target = QRect(topLeft, image.size()).intersected(surface.rect());
    if (target.isEmpty()) return;
    const int sourceX = target.left() - topLeft.x();
    const int sourceY = target.top() - topLeft.y();
    const auto rowBytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    for (int row = 0; row < target.height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(sourceY + row)) + sourceX;
        auto* to = reinterpret_cast<QRgb*>(surface.scanLine(target.top() + row)) + target.left();
        std::memcpy(to, from, rowBytes);
    }
}

} // namespace

void Oscilloscope::clear(bool noir, Fibre fibre, std::int32_t pasTemporel, std::int32_t timerIntervalMs,
                         int windowFontPointSize)
{
    const QRgb background = noir ? black : white;
    ImageOscilloE.setColours(background, noir ? red : black);
    ImageOscilloT.setColours(background, noir ? yellow : black);
    ImageOscilloN.setColours(background, noir ? teal : black);

    ImageOscilloE.fillAll();
    ImageOscilloT.fillAll();
    ImageOscilloN.fillAll();

    dotRows(ImageOscilloE, stretchDotRows(ImageOscilloE.height()));
    dotRows(ImageOscilloT, tensionDotRows(ImageOscilloT.height()));

    // The stretch channel's width sets the marks of all three, which share it in the window.
    for (const std::int32_t x : secondMarkColumns(ImageOscilloE.width(), pasTemporel, timerIntervalMs)) {
        for (ChannelCanvas* canvas : {&ImageOscilloE, &ImageOscilloT, &ImageOscilloN}) {
            canvas->moveTo(x, canvas->height());
            canvas->lineTo(x, canvas->height() - markLength);
        }
    }

    // The font's point size doubles as a pixel offset for the labels.
    const int sE = ImageOscilloE.fontPointSize();
    const int hE = ImageOscilloE.height();
    ImageOscilloE.textOut(labelX, baselineY(hE) - sE, QStringLiteral("0"));
    ImageOscilloE.textOut(labelX, sE, QStringLiteral("Etirement (une graduation = 1 mm)"));
    ImageOscilloE.textOut(labelX, hE - timeScaleCaptionOffset,
                          QStringLiteral("Echelle temporelle : 1 graduation = 1 seconde"));

    const int sT = ImageOscilloT.fontPointSize();
    ImageOscilloT.textOut(labelX, baselineY(ImageOscilloT.height()) - sT, QStringLiteral("0"));
    ImageOscilloT.textOut(labelX, sT, QStringLiteral("Tension (une graduation = 10 N)"));

    ImageOscilloN.textOut(labelX, windowFontPointSize, fibreCaption(fibre));
}

SweepHeights Oscilloscope::heights(std::int32_t etirement, double tensionMuscle) const
{
    SweepHeights h;
    h.yE = stretchY(ImageOscilloE.height(), etirement);
    h.yT = tensionY(ImageOscilloT.height(), tensionMuscle);
    h.yBase = baselineY(ImageOscilloN.height());
    h.yTop = spikeTopY(ImageOscilloN.height());
    return h;
}

void Oscilloscope::plotStep(std::int32_t abscisse, const SweepHeights& h, bool join, std::int32_t frequence,
                            std::int32_t pasTemporel)
{
    const int x = clampToInt(abscisse + sweepMargin);
    if (!join) {
        ImageOscilloE.moveTo(x, h.yE);
        ImageOscilloT.moveTo(x, h.yT);
        ImageOscilloN.moveTo(x, h.yBase);
        return;
    }
    ImageOscilloE.lineTo(x, h.yE);
    ImageOscilloT.lineTo(x, h.yT);
    ImageOscilloN.lineTo(x, h.yBase);

    if (frequence > 0) {
        // Spikes stand where the sweep offset is a multiple of the spacing, over the columns from the
        // previous point to this one, both included. Columns off the image cannot show a spike, so
        // only the visible ones are walked.
        const std::int64_t d = spikeSpacing(pasTemporel, frequence);
        const std::int64_t from = std::max<std::int64_t>(-std::int64_t{pasTemporel}, -std::int64_t{x});
        const std::int64_t to = std::min<std::int64_t>(0, std::int64_t{ImageOscilloN.width()} - 1 - x);
        for (std::int64_t i = from; i <= to; ++i) {
            const int column = static_cast<int>(x + i);
            ImageOscilloN.moveTo(column, h.yBase);
            if ((abscisse + i) % d == 0) ImageOscilloN.lineTo(column, h.yTop);
        }
    }
    ImageOscilloN.moveTo(x, h.yBase);
}

void Oscilloscope::copyTo(QImage& surface, QPoint topLeftE, QPoint topLeftT, QPoint topLeftN) const
{
    blit(surface, ImageOscilloE.image(), topLeftE);
    blit(surface, ImageOscilloT.image(), topLeftT);
    blit(surface, ImageOscilloN.image(), topLeftN);
}

QString Oscilloscope::fibreCaption(Fibre fibre)
{
    switch (fibre) {
    case Fibre::II:
        return QStringLiteral("Electroneurogramme (fibre nerveuse de type II)");
    case Fibre::Ia:
        return QStringLiteral("Electroneurogramme (fibre nerveuse de type Ia)");
    case Fibre::Motrice:
        break;
    }
    return QStringLiteral("Electroneurogramme (fibre motrice)");
}

} // namespace tobrel
