#pragma once
// An off-screen channel bitmap with a drawing surface in the manner of the classic Windows GDI:
// a current pen position, one-pixel lines that exclude their end point, dots, fills and opaque
// text, all clipped to the image.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

namespace tobrel
{

class ChannelCanvas
{
public:
    ChannelCanvas();

    // The bitmap comes into being at its first use with the size the component has then, and
    // keeps that size: later calls do nothing.
    void create(int width, int height);
    bool isCreated() const { return !image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }

    void setColours(QRgb background, QRgb pen);
    QRgb background() const { return background_; }
    QRgb pen() const { return pen_; }

    void fillAll(); // the whole image in the background colour
    void moveTo(int x, int y);
    // From the pen to (x, y), (x, y) excluded; the pen ends at (x, y). Each step along the longer
    // axis lights the pixel nearest the ideal line; when the line passes exactly halfway between two
    // pixels the one with the smaller coordinate wins (the upper one on a shallow line, the left one
    // on a steep line), so a line and its reverse light the same pixels apart from their end points.
    void lineTo(int x, int y);
    void dot(int x, int y);
    void textOut(int x, int y, const QString& text); // top-left corner at (x, y), opaque box
    QPoint penPosition() const { return pen_position_; }

    const QFont& font() const { return font_; }
    int fontPointSize() const { return font_.pointSize(); }

    // The platform's 8-point sans-serif, without antialiasing.
    static QFont defaultFont();

private:
    void drawLine(int x0, int y0, int x1, int y1);

    QImage image_;
    QRgb background_ = 0xff000000;
    QRgb pen_ = 0xff000000;
    QPoint pen_position_;
    QFont font_;
};

} // namespace tobrel
