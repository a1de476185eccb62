#include "display/channelcanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tobrel
{

namespace
{

using i64 = std::int64_t;
using u64 = std::uint64_t;

// Text is laid out at 96 dots per inch whatever screen the program runs on, as on the platform the
// screen was designed for: 96 / 0.0254 dots per metre.
constexpr int dotsPerMeter96Dpi = 3780;

QRgb opaque(QRgb colour)
{
    return colour | 0xff000000u;
}

// A line of L steps along its longer axis and D along the shorter one (D <= L, both below 2^32)
// lights at step i the pixel at minor offset m(i) = floor((2 D i + L - b) / 2 L), the nearest one,
// with b = 1 when ties must stay behind (toward the start) and 0 when they must go ahead. Both
// functions below work in 64 bits only: L x q and D x i stay below 2^64.

// The smallest step whose minor offset reaches q, for 1 <= q <= D.
i64 firstStepReaching(u64 L, u64 D, u64 b, u64 q)
{
    // 2 D i >= 2 L q - L + b; write L q = a D + c so the right side is 2 a D + (2 c - L + b).
    const u64 p = L * q;
    const u64 a = p / D;
    const u64 c = p % D;
    const i64 t = 2 * static_cast<i64>(c) - static_cast<i64>(L) + static_cast<i64>(b);
    const i64 twoD = 2 * static_cast<i64>(D);
    const i64 ceilPart = t > 0 ? (t + twoD - 1) / twoD : -((-t) / twoD);
    return static_cast<i64>(a) + ceilPart;
}

// m(i) and the error term (2 D i + L - b) mod 2 L that carries it forward one step at a time.
void minorOffsetAt(u64 L, u64 D, u64 b, u64 i, u64& m, u64& error)
{
    const u64 n = D * i;
    m = n / L;
    error = 2 * (n % L) + L - b;
    if (error >= 2 * L) {
        error -= 2 * L;
        ++m;
    }
}

} // namespace

ChannelCanvas::ChannelCanvas() : font_(defaultFont()) {}

void ChannelCanvas::create(int width, int height)
{
    if (isCreated() || width <= 0 || height <= 0) return;
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.setDotsPerMeterX(dotsPerMeter96Dpi);
    image_.setDotsPerMeterY(dotsPerMeter96Dpi);
    image_.fill(background_);
}

void ChannelCanvas::setColours(QRgb background, QRgb pen)
{
    background_ = opaque(background);
    pen_ = opaque(pen);
}

void ChannelCanvas::fillAll()
{
    if (isCreated()) image_.fill(background_);
}

void ChannelCanvas::moveTo(int x, int y)
{
    pen_position_ = QPoint(x, y);
}

void ChannelCanvas::lineTo(int x, int y)
{
    const QPoint from = pen_position_;
    pen_position_ = QPoint(x, y);
    drawLine(from.x(), from.y(), x, y);
}

void ChannelCanvas::dot(int x, int y)
{
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = pen_;
}

// Only the steps whose pixel lies inside the image are visited: the first and the last of them are
// found in closed form, so a line thousands of millions of pixels long costs its visible part only.
void ChannelCanvas::drawLine(int x0, int y0, int x1, int y1)
{
    const i64 dx = i64{x1} - x0;
    const i64 dy = i64{y1} - y0;
    if (!isCreated() || (dx == 0 && dy == 0)) return;

    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const i64 a0 = xMajor ? x0 : y0; // major axis
    const i64 b0 = xMajor ? y0 : x0; // minor axis
    const i64 da = xMajor ? dx : dy;
    const i64 db = xMajor ? dy : dx;
    const i64 aSize = xMajor ? width() : height();
    const i64 bSize = xMajor ? height() : width();
    const i64 sa = da > 0 ? 1 : -1;
    const i64 sb = db >= 0 ? 1 : -1;
    const u64 L = static_cast<u64>(std::llabs(da));
    const u64 D = static_cast<u64>(std::llabs(db));
    // Ties go to the smaller coordinate: behind the start when the minor axis increases, ahead of it
    // when it decreases. That makes the rule independent of the direction of drawing.
    const u64 b = db > 0 ? 1 : 0;

    // Steps 0 .. L - 1 (the end point is excluded) whose major coordinate is inside the image.
    i64 first = 0;
    i64 last = static_cast<i64>(L) - 1;
    if (sa > 0) {
        first = std::max(first, -a0);
        last = std::min(last, aSize - 1 - a0);
    } else {
        first = std::max(first, a0 - (aSize - 1));
        last = std::min(last, a0);
    }
    // Minor offsets, 0 .. D, whose minor coordinate is inside the image; m(i) never decreases, so
    // they bound the steps from both sides.
    i64 mLo = sb > 0 ? -b0 : b0 - (bSize - 1);
    i64 mHi = sb > 0 ? bSize - 1 - b0 : b0;
    mLo = std::max<i64>(mLo, 0);
    mHi = std::min(mHi, static_cast<i64>(D));
    if (mLo > mHi) return;
    if (mLo > 0) first = std::max(first, firstStepReaching(L, D, b, static_cast<u64>(mLo)));
    if (mHi < static_cast<i64>(D))
        last = std::min(last, firstStepReaching(L, D, b, static_cast<u64>(mHi) + 1) - 1);
    if (first > last) return;

    u64 m = 0;
    u64 error = 0;
    minorOffsetAt(L, D, b, static_cast<u64>(first), m, error);
    uchar* const bits = image_.bits();
    const qsizetype bytesPerLine = image_.bytesPerLine();
    i64 a = a0 + sa * first;
    i64 minor = b0 + sb * static_cast<i64>(m);
    for (i64 i = first; i <= last; ++i) {
        const i64 x = xMajor ? a : minor;
        const i64 y = xMajor ? minor : a;
        reinterpret_cast<QRgb*>(bits + y * bytesPerLine)[x] = pen_;
        a += sa;
        error += 2 * D;
        if (error >= 2 * L) {
            error -= 2 * L;
            minor += sb;
        }
    }
}

void ChannelCanvas::textOut(int x, int y, const QString& text)
{
    if (!isCreated()) return;
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    const QFontMetrics metrics = painter.fontMetrics();
    // The opaque box is the text's advance by the font's full height, hiding whatever lay under it.
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                     QColor::fromRgb(background_));
    painter.setPen(QColor::fromRgb(pen_));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

QFont ChannelCanvas::defaultFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace tobrel
