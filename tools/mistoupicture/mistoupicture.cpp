// Draws the animal message window's picture: Mistou, a light-coated cat with pale blue eyes, lying
// on a wooden floor beside a white door frame, above a white band carrying its message in a
// handwriting-like italic. Written as an uncompressed 8-bit BMP with a 256-colour palette.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

// The picture's size, matching the message window's label; 200 is divisible by 4, so BMP rows need
// no padding.
constexpr int Width = 200;
constexpr int Height = 340;
// The band therefore takes the last 74 rows.
constexpr int PhotoHeight = 266; // rows 0..265; the white band follows
// The photograph is rendered at 800x1064 and reduced to 200x266.
constexpr int Scale = 4;         // the photograph is drawn large and reduced, as a camera would smooth it
// Palette indices 0 to 23 hold the ink ramp; indices 24 to 255 are left for the photograph.
constexpr int InkLevels = 24;    // palette entries kept for the band: white down to the ink colour
const QColor Ink(24, 22, 48);

// Every random draw comes from this one generator in call order, so adding, removing or reordering
// any call changes everything drawn after it, even with the seed unchanged.
QRandomGenerator rng(15); // fixed seed: the picture is the same at every run

// Maps the generator's value in [0, 1) onto [lo, hi); hi itself is never returned.
double uniform(double lo, double hi)
{
    return lo + (hi - lo) * rng.generateDouble();
}

// Linear blend per channel: t = 0 gives a, t = 1 gives b, and 0.5 the midpoint. The result is
// always opaque because alpha is not carried over.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void drawWall(QPainter& p)
{
    // The wall gradient covers rows 0 to 118 and lightens downward; the floor starts at row 119.
    QLinearGradient wall(0, 0, 0, 118);
    wall.setColorAt(0, QColor(214, 203, 186));
    wall.setColorAt(1, QColor(232, 223, 206));
    p.fillRect(QRectF(0, 0, Width, 118), wall);
    // Skirting board along the wall.
    p.fillRect(QRectF(0, 106, Width, 13), QColor(244, 242, 236));
    p.fillRect(QRectF(0, 106, Width, 1.2), QColor(255, 255, 252));
    p.fillRect(QRectF(0, 117.5, Width, 1.5), QColor(170, 160, 150));
}

void drawFloor(QPainter& p)
{
    const double top = 119;
    QLinearGradient floor(0, top, 0, PhotoHeight);
    floor.setColorAt(0, QColor(150, 98, 52));
    floor.setColorAt(1, QColor(184, 124, 66));
    p.fillRect(QRectF(0, top, Width, PhotoHeight - top), floor);

    // Boards run along the wall; in perspective they widen toward the viewer.
    std::vector<double> seams;
    // Each board is 22% deeper than the one above it: seams at 119, 126, about 134.5, 145, 157.7
    // and so on, ten in all. The last board runs from about 243.3 down to the band at 266.
    for (double y = top, w = 7; y < PhotoHeight; w *= 1.22) {
        seams.push_back(y);
        y += w;
    }
    // One board per seam; the last board has no following seam and ends at PhotoHeight.
    for (size_t i = 0; i + 1 < seams.size() + 1; ++i) {
        const double y0 = seams[i];
        const double y1 = i + 1 < seams.size() ? seams[i + 1] : PhotoHeight;
        const double h = y1 - y0;
        // Each board its own shade, and its end joints staggered.
        const QColor tone = mix(QColor(160, 104, 56), QColor(198, 140, 80), uniform(0, 1));
        QLinearGradient board(0, y0, 0, y1);
        board.setColorAt(0, tone.lighter(108));
        board.setColorAt(1, tone.darker(104));
        p.fillRect(QRectF(0, y0, Width, h), board);
        // The number of grain strokes grows with board depth at 2.5 per unit, so the first 7-unit
        // board gets 17. Each stroke is a wavy line across the full width, starting slightly left
        // of the image.
        for (int g = 0; g < int(h * 2.5); ++g) {
            const double gy = uniform(y0 + 0.3, y1 - 0.3);
            QPainterPath grain;
            grain.moveTo(-5, gy);
            for (double x = 0; x <= Width + 10; x += 10)
                grain.lineTo(x, gy + std::sin(x / uniform(9, 20) + g) * h * 0.06);
            p.setPen(QPen(uniform(0, 1) < 0.5 ? tone.darker(118) : tone.lighter(110), uniform(0.12, 0.35)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(grain);
        }
        // End joints start at a random offset that may lie left of the image and repeat 70 to 140
        // units apart, so joints on neighbouring boards do not line up.
        double x = uniform(-60, 20);
        while (x < Width) {
            p.fillRect(QRectF(x, y0, 0.5 + h * 0.02, h), tone.darker(150));
            x += uniform(70, 140);
        }
        // A dark line along each board's top edge marks the seam.
        p.fillRect(QRectF(0, y0, Width, 0.35 + h * 0.03), QColor(84, 52, 26));
    }
    // Light from a window on the right lies on the floor.
    QRadialGradient sun(QPointF(175, 230), 90);
    sun.setColorAt(0, QColor(255, 236, 200, 70));
    sun.setColorAt(1, QColor(255, 236, 200, 0));
    // Drawn after all the boards, so the glow lies over every one of them.
    p.fillRect(QRectF(0, top, Width, PhotoHeight - top), sun);
}

void drawDoorFrame(QPainter& p)
{
    // An open doorway on the left: the dim hall beyond, then the white casing.
    QLinearGradient hall(0, 0, 22, 0);
    hall.setColorAt(0, QColor(96, 92, 96));
    hall.setColorAt(1, QColor(128, 122, 120));
    // The hall strip is drawn before the casing, which overlaps it from x 20.
    p.fillRect(QRectF(0, 0, 22, 121), hall);
    QLinearGradient hallFloor(0, 121, 0, 132);
    hallFloor.setColorAt(0, QColor(90, 62, 40));
    hallFloor.setColorAt(1, QColor(120, 80, 44));
    p.fillRect(QRectF(0, 119, 22, 12), hallFloor);

    QLinearGradient casing(20, 0, 44, 0);
    casing.setColorAt(0, QColor(214, 214, 210));
    casing.setColorAt(0.15, QColor(250, 250, 247));
    casing.setColorAt(0.55, QColor(242, 242, 238));
    casing.setColorAt(1, QColor(222, 220, 214));
    // The casing is 24 units wide and 128 high, reaching past the skirting so the plinth block
    // drawn later covers its foot.
    p.fillRect(QRectF(20, 0, 24, 128), casing);
    // Mouldings.
    for (double x : {25.0, 27.0, 37.5}) {
        p.fillRect(QRectF(x, 0, 0.8, 126), QColor(198, 198, 194));
        p.fillRect(QRectF(x + 0.8, 0, 0.6, 126), QColor(255, 255, 255));
    }
    // Its shadow on the wall, and the plinth block it stands on.
    QLinearGradient shade(44, 0, 52, 0);
    shade.setColorAt(0, QColor(120, 110, 96, 110));
    shade.setColorAt(1, QColor(120, 110, 96, 0));
    p.fillRect(QRectF(44, 0, 8, 119), shade);
    p.fillRect(QRectF(19, 114, 27, 14), QColor(236, 236, 232));
    p.fillRect(QRectF(19, 127, 27, 1.5), QColor(150, 120, 96));
}

// Paths in photograph units, before any painter transform; drawCat applies the head tilt itself.
struct Cat {
    QPainterPath body, head, tail, pawLeft, pawRight, earLeft, earRight;
    QPainterPath all;
};

Cat catShapes()
{
    Cat c;
    // Lying sphinx-like, turned three-quarters, the head toward the viewer.
    c.body.moveTo(66, 212);
    c.body.cubicTo(58, 180, 84, 150, 120, 146);
    c.body.cubicTo(152, 142, 186, 156, 190, 188);
    c.body.cubicTo(193, 210, 180, 226, 150, 228);
    c.body.cubicTo(120, 231, 80, 230, 66, 212);
    c.body.closeSubpath();

    c.tail.moveTo(184, 206);
    c.tail.cubicTo(196, 226, 176, 240, 140, 240);
    c.tail.cubicTo(120, 240, 106, 238, 98, 236);
    c.tail.cubicTo(96, 233, 98, 229, 104, 229);
    c.tail.cubicTo(126, 231, 160, 233, 172, 226);
    c.tail.cubicTo(180, 221, 180, 212, 176, 206);
    c.tail.closeSubpath();

    c.pawLeft.addEllipse(QRectF(56, 224, 26, 13));
    c.pawRight.addEllipse(QRectF(86, 226, 25, 12));

    c.head.moveTo(88, 124);
    c.head.cubicTo(108, 122, 124, 136, 124, 158);
    c.head.cubicTo(124, 180, 108, 196, 88, 196);
    c.head.cubicTo(66, 196, 50, 182, 50, 158);
    c.head.cubicTo(50, 136, 68, 124, 88, 124);
    c.head.closeSubpath();

    c.earLeft.moveTo(55, 145);
    c.earLeft.cubicTo(52, 128, 54, 112, 58, 100);
    c.earLeft.cubicTo(66, 106, 74, 116, 79, 127);
    c.earLeft.closeSubpath();
    c.earRight.moveTo(98, 126);
    c.earRight.cubicTo(104, 116, 112, 106, 121, 101);
    c.earRight.cubicTo(124, 114, 124, 128, 121, 144);
    c.earRight.closeSubpath();

    for (const QPainterPath* part :
         {&c.body, &c.tail, &c.pawLeft, &c.pawRight, &c.head, &c.earLeft, &c.earRight})
        c.all = c.all.united(*part);
    return c;
}

// Short strokes of hair following `angle` (radians), clipped to the shape.
void fur(QPainter& p, const QPainterPath& shape, double angle, double spread, const QColor& light,
         const QColor& dark, int count)
{
    // Saving the painter lets the clip and pen changes be undone at the end; the new clip is
    // intersected with any clip already set.
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    const QRectF box = shape.boundingRect();
    for (int i = 0; i < count; ++i) {
        // Candidate points are drawn in the shape's bounding box and those outside the shape are
        // skipped, so fewer than count strokes appear, and fewer still for a thin shape. Each
        // skipped point has still used two random numbers.
        const QPointF at(uniform(box.left(), box.right()), uniform(box.top(), box.bottom()));
        if (!shape.contains(at)) continue;
        // Each stroke deviates from angle by up to spread radians either way.
        const double a = angle + uniform(-spread, spread);
        const double len = uniform(1.5, 4.0);
        p.setPen(QPen(uniform(0, 1) < 0.55 ? light : dark, uniform(0.15, 0.4), Qt::SolidLine, Qt::RoundCap));
        // The clip cuts strokes that start inside the shape but run past its edge.
        p.drawLine(at, at + QPointF(std::cos(a) * len, std::sin(a) * len));
    }
    p.restore();
}

void drawEye(QPainter& p, QPointF centre, double rx, double ry, double tilt)
{
    p.save();
    // Translating and then rotating lets the eye be drawn at the origin, tilted by tilt degrees
    // about its own centre.
    p.translate(centre);
    p.rotate(tilt);
    QPainterPath eye;
    eye.addEllipse(QPointF(0, 0), rx, ry);
    p.setPen(QPen(QColor(70, 60, 60), 0.9));
    QRadialGradient iris(QPointF(0, 0.5), rx);
    iris.setColorAt(0, QColor(196, 228, 246));
    iris.setColorAt(0.6, QColor(150, 196, 230));
    iris.setColorAt(1, QColor(92, 138, 184));
    p.setBrush(iris);
    p.drawPath(eye);
    // Dilated pupils: the cat is pleased to see the student.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 20, 30));
    // The pupil spans 42% of the eye's width and 78% of its height; two white highlights of
    // decreasing opacity follow.
    p.drawEllipse(QPointF(0, 0.3), rx * 0.42, ry * 0.78);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawEllipse(QPointF(-rx * 0.28, -ry * 0.32), rx * 0.22, ry * 0.2);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(QPointF(rx * 0.3, ry * 0.35), rx * 0.1, ry * 0.09);
    p.restore();
}

void drawCat(QPainter& p)
{
    const Cat c = catShapes();
    const QColor cream(246, 240, 228), beige(222, 204, 176), fawn(196, 172, 140);

    // Contact shadow on the floor, squashed by the perspective.
    QRadialGradient shadow(QPointF(0, 0), 84);
    shadow.setColorAt(0, QColor(40, 22, 10, 150));
    shadow.setColorAt(0.7, QColor(40, 22, 10, 60));
    shadow.setColorAt(1, QColor(40, 22, 10, 0));
    p.save();
    // The shadow is a circle of radius 84 centred at (128, 233), squashed vertically to 24%: about
    // 168 wide and 40 high.
    p.translate(128, 233);
    p.scale(1, 0.24);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(0, 0), 84, 84);
    p.restore();

    // Later shapes paint over earlier ones: body and tail first, then shading clipped to the body,
    // fur, chest, legs and paws, and the head last.
    p.setPen(Qt::NoPen);
    // Body: lit from the upper right, the back a little darker, the chest white.
    QRadialGradient bodyShade(QPointF(140, 168), 70);
    bodyShade.setColorAt(0, cream);
    bodyShade.setColorAt(0.65, beige);
    bodyShade.setColorAt(1, fawn);
    p.setBrush(bodyShade);
    p.drawPath(c.body);
    QLinearGradient tailShade(184, 0, 98, 0);
    tailShade.setColorAt(0, beige);
    tailShade.setColorAt(0.7, fawn);
    tailShade.setColorAt(1, fawn.darker(135));
    p.setBrush(tailShade);
    p.drawPath(c.tail);
    // Back lit from above, belly in the floor's shadow.
    p.save();
    // The clip limits both the belly gradient and the neck shadow to the body outline; it is
    // undone before the fur is drawn.
    p.setClipPath(c.body);
    QLinearGradient belly(0, 150, 0, 230);
    belly.setColorAt(0, QColor(255, 252, 244, 110));
    belly.setColorAt(0.5, QColor(255, 252, 244, 0));
    belly.setColorAt(0.85, QColor(150, 120, 90, 0));
    belly.setColorAt(1, QColor(150, 120, 90, 110));
    p.fillRect(c.body.boundingRect(), belly);
    // The head's shadow on the shoulders.
    QRadialGradient neck(QPointF(92, 192), 34);
    neck.setColorAt(0, QColor(140, 112, 80, 130));
    neck.setColorAt(1, QColor(140, 112, 80, 0));
    p.setBrush(neck);
    p.drawEllipse(QPointF(92, 192), 36, 30);
    p.restore();
    fur(p, c.body, -2.6, 0.35, QColor(255, 252, 244, 150), QColor(200, 182, 156, 150), 1800);
    fur(p, c.tail, 3.1, 0.3, QColor(240, 228, 208, 150), QColor(176, 152, 120, 150), 400);
    // White chest between the front legs.
    QRadialGradient chest(QPointF(86, 210), 26);
    chest.setColorAt(0, QColor(252, 250, 244));
    chest.setColorAt(0.75, QColor(238, 230, 216));
    chest.setColorAt(1, QColor(238, 230, 216, 0));
    p.setBrush(chest);
    p.drawEllipse(QPointF(86, 212), 30, 24);
    // Front legs folded forward under the chest, as a cat lies.
    for (double x : {69.0, 98.5}) {
        QLinearGradient leg(x - 9, 0, x + 9, 0);
        leg.setColorAt(0, QColor(222, 210, 190));
        leg.setColorAt(0.45, QColor(250, 246, 238));
        leg.setColorAt(1, QColor(214, 200, 178));
        p.setBrush(leg);
        p.drawRoundedRect(QRectF(x - 9, 213, 18, 19), 8, 8);
    }
    for (const QPainterPath* paw : {&c.pawLeft, &c.pawRight}) {
        QRadialGradient pawShade(paw->boundingRect().center() - QPointF(2, 2), 14);
        pawShade.setColorAt(0, QColor(252, 249, 242));
        pawShade.setColorAt(1, QColor(214, 202, 184));
        p.setBrush(pawShade);
        p.drawPath(*paw);
    }
    // Toes.
    p.setPen(QPen(QColor(170, 150, 130), 0.5));
    for (double x : {64.0, 69.5, 75.0})
        p.drawLine(QPointF(x, 233), QPointF(x + 0.6, 236.5));
    for (double x : {94.0, 99.5, 105.0})
        p.drawLine(QPointF(x, 234.5), QPointF(x + 0.6, 237.5));
    p.setPen(Qt::NoPen);

    // The head, a little tilted: the cat is curious about the student.
    p.save();
    // Translate, rotate, translate back turns the head by -6 degrees about (88, 190), near the
    // neck. Everything up to the matching restore at the end is tilted with it: ears, head, eyes,
    // nose, mouth and whiskers.
    p.translate(88, 190);
    p.rotate(-6);
    p.translate(-88, -190);
    // Ears: light fawn outside, pink inside.
    for (const QPainterPath* ear : {&c.earLeft, &c.earRight}) {
        p.setBrush(beige);
        p.drawPath(*ear);
    }
    QPainterPath innerLeft;
    innerLeft.moveTo(60, 140);
    innerLeft.cubicTo(58, 128, 59, 116, 61, 108);
    innerLeft.cubicTo(67, 114, 71, 120, 74, 128);
    innerLeft.closeSubpath();
    QPainterPath innerRight;
    innerRight.moveTo(103, 128);
    innerRight.cubicTo(108, 120, 113, 113, 118, 109);
    innerRight.cubicTo(120, 120, 119, 130, 117, 140);
    innerRight.closeSubpath();
    // A single vertical gradient from y 104 to 140 is shared by both inner ears.
    QLinearGradient pink(0, 104, 0, 140);
    pink.setColorAt(0, QColor(232, 176, 170));
    pink.setColorAt(1, QColor(246, 214, 204));
    p.setBrush(pink);
    p.drawPath(innerLeft);
    p.drawPath(innerRight);

    // Head.
    QRadialGradient headShade(QPointF(82, 152), 46);
    headShade.setColorAt(0, QColor(252, 249, 242));
    headShade.setColorAt(0.7, cream);
    headShade.setColorAt(1, beige);
    p.setBrush(headShade);
    p.drawPath(c.head);
    // A light fawn mask on the forehead, as light-coated cats often have.
    QRadialGradient mask(QPointF(88, 136), 20);
    mask.setColorAt(0, QColor(214, 192, 160, 150));
    mask.setColorAt(1, QColor(214, 192, 160, 0));
    p.save();
    // The clip keeps the mask ellipse inside the head outline.
    p.setClipPath(c.head);
    p.setBrush(mask);
    p.drawEllipse(QPointF(88, 136), 22, 16);
    p.restore();

    // Hair, then a few ear tufts.
    fur(p, c.head, 1.57, 1.3, QColor(255, 253, 248, 140), QColor(214, 200, 180, 140), 900);
    for (const QPainterPath* ear : {&c.earLeft, &c.earRight})
        fur(p, *ear, -1.57, 0.5, QColor(250, 244, 232), QColor(190, 170, 140), 120);
    p.setPen(QPen(QColor(255, 255, 252), 0.35));
    // Seven thin light lines fan upward at the inner base of each ear.
    for (int i = 0; i < 7; ++i) {
        p.drawLine(QPointF(66 + i * 0.8, 128), QPointF(64 + i * 1.2, 118 + i * 0.6));
        p.drawLine(QPointF(108 + i * 0.8, 128), QPointF(112 + i * 0.9, 119 + i * 0.5));
    }

    // Face.
    drawEye(p, QPointF(74, 156), 8.0, 6.6, -8);
    drawEye(p, QPointF(102, 156), 8.0, 6.6, 8);
    // Nose, a small pink heart-like triangle.
    QPainterPath nose;
    nose.moveTo(84, 167);
    nose.cubicTo(86, 165.5, 90, 165.5, 92, 167);
    nose.cubicTo(91, 169.5, 89, 171, 88, 171.5);
    nose.cubicTo(87, 171, 85, 169.5, 84, 167);
    nose.closeSubpath();
    p.setPen(QPen(QColor(176, 106, 108), 0.5));
    p.setBrush(QColor(236, 154, 158));
    p.drawPath(nose);
    // A contented smile.
    QPainterPath mouth;
    mouth.moveTo(88, 171.5);
    mouth.lineTo(88, 174);
    mouth.moveTo(81.5, 174.5);
    mouth.quadTo(85, 178, 88, 174);
    mouth.quadTo(91, 178, 94.5, 174.5);
    p.setPen(QPen(QColor(140, 100, 96), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    // Pink cheeks.
    for (double x : {67.0, 109.0}) {
        QRadialGradient blush(QPointF(x, 170), 7);
        blush.setColorAt(0, QColor(246, 180, 176, 90));
        blush.setColorAt(1, QColor(246, 180, 176, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blush);
        p.drawEllipse(QPointF(x, 170), 7, 5);
    }
    // Whiskers.
    p.setBrush(Qt::NoBrush);
    // Three whiskers on each side, each drawn twice: first a faint grey copy offset by (0.4, 0.5)
    // as its shadow, then the white whisker on top.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath w;
            const QPointF root(88 + side * 8, 172 + i * 2.0);
            w.moveTo(root);
            w.quadTo(root + QPointF(side * 16, -3 + i * 2.5), root + QPointF(side * 34, -1 + i * 6.0));
            p.setPen(QPen(QColor(120, 110, 104, 150), 0.55));
            p.drawPath(w.translated(0.4, 0.5));
            p.setPen(QPen(QColor(255, 255, 255, 235), 0.45));
            p.drawPath(w);
        }
    }
    p.restore();
}

QImage drawPhotograph()
{
    // Rendered at four times the final size with the painter scaled, so all drawing code works in
    // 200x266 units.
    QImage big(Width * Scale, PhotoHeight * Scale, QImage::Format_RGB32);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Scale, Scale);
    drawWall(p);
    drawFloor(p);
    drawDoorFrame(p);
    drawCat(p);
    // A soft vignette, as a snapshot has.
    QRadialGradient vignette(QPointF(Width / 2.0, PhotoHeight / 2.0), 170);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, 0, Width, PhotoHeight), vignette);
    // The painter must end before the image is scaled, so that all drawing has reached the image.
    p.end();
    // Smooth reduction from 800x1064 averages neighbouring pixels, which softens every edge.
    QImage photo = big.scaled(Width, PhotoHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A little grain.
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // Truncation toward zero gives offsets from -4 to 4, with zero about twice as likely
            // as any other. The same offset goes on all three channels, so the grain changes
            // brightness, not hue, and qBound keeps each channel in 0..255.
            const int n = int(uniform(-5, 5));
            line[x] = qRgb(qBound(0, qRed(line[x]) + n, 255), qBound(0, qGreen(line[x]) + n, 255),
                           qBound(0, qBlue(line[x]) + n, 255));
        }
    }
    return photo;
}

QImage drawBand()
{
    // A 200x74 band, white before any text is drawn.
    QImage band(Width, Height - PhotoHeight, QImage::Format_RGB32);
    band.fill(Qt::white);
    QPainter p(&band);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Ink);
    const QStringList lines = {QStringLiteral("MISTOU, 15 mois"), QStringLiteral("Ne vous inquiétez pas,"),
                               QStringLiteral("je vais très bien !")};
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setItalic(true);
    font.setPixelSize(15);
    font.setHintingPreference(QFont::PreferNoHinting);
    const int lineHeight = 22;
    // Three 22-pixel lines take 66 of the band's 74 rows; the remaining 8 rows are split evenly,
    // so the text starts at row 4.
    const int top = (band.height() - lineHeight * 3) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        QFont f = font;
        if (i == 0) f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, top + i * lineHeight, Width, lineHeight), Qt::AlignCenter, lines[i]);
    }
    return band;
}

// A 256-colour palette: the ink ramp for the band, the rest fitted to the photograph by k-means.
QList<QRgb> makePalette(const QImage& photo)
{
    QList<QRgb> palette;
    for (int i = 0; i < InkLevels; ++i) {
        // Entry 0 is white and entry 23 is the ink colour, with even steps between them.
        const QColor c = mix(Qt::white, Ink, double(i) / (InkLevels - 1));
        palette.append(c.rgb());
    }
    // 232 clusters, filling the palette to exactly 256 entries.
    const int k = 256 - InkLevels;
    std::vector<std::array<double, 3>> centres(k);
    std::vector<std::array<int, 3>> pixels;
    // Collects every photograph pixel: 53,200 for a 200x266 photograph.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb c = photo.pixel(x, y);
            pixels.push_back({qRed(c), qGreen(c), qBlue(c)});
        }
    // Each centre starts on a randomly picked pixel; two centres may start on the same colour.
    for (int i = 0; i < k; ++i) {
        const auto& px = pixels[size_t(rng.bounded(int(pixels.size())))];
        centres[size_t(i)] = {double(px[0]), double(px[1]), double(px[2])};
    }
    std::vector<int> owner(pixels.size());
    // A fixed twelve rounds of assign-then-average with no convergence test, so both the running
    // time and the result are fixed.
    for (int round = 0; round < 12; ++round) {
        std::vector<std::array<double, 4>> sums(size_t(k), {0, 0, 0, 0});
        for (size_t i = 0; i < pixels.size(); ++i) {
            double best = 1e18;
            for (int j = 0; j < k; ++j) {
                const double dr = pixels[i][0] - centres[size_t(j)][0],
                             dg = pixels[i][1] - centres[size_t(j)][1],
                             db = pixels[i][2] - centres[size_t(j)][2];
                // Squared distance weighted 2, 4 and 3 for red, green and blue, so green
                // differences count most; nearest() uses the same weights, so the palette is
                // searched the way it was fitted.
                const double d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
                // The strict comparison keeps the lowest index on ties.
                if (d < best) {
                    best = d;
                    owner[i] = j;
                }
            }
            // s[3] counts the cluster's members; the other three entries sum its channels for the
            // mean.
            auto& s = sums[size_t(owner[i])];
            s[0] += pixels[i][0];
            s[1] += pixels[i][1];
            s[2] += pixels[i][2];
            s[3] += 1;
        }
        for (int j = 0; j < k; ++j) {
            const auto& s = sums[size_t(j)];
            if (s[3] > 0)
                centres[size_t(j)] = {s[0] / s[3], s[1] / s[3], s[2] / s[3]};
            else { // an empty cluster restarts on a random pixel
                const auto& px = pixels[size_t(rng.bounded(int(pixels.size())))];
                centres[size_t(j)] = {double(px[0]), double(px[1]), double(px[2])};
            }
        }
    }
    // Centres are means of pixel values, so they stay within 0..255; each channel is rounded to
    // the nearest integer.
    for (const auto& c : centres)
        palette.append(qRgb(int(std::lround(c[0])), int(std::lround(c[1])), int(std::lround(c[2]))));
    return palette;
}

// Searches palette indices from from (inclusive) to to (exclusive) and returns from when the range
// is empty. -1 marks that no distance has been seen yet, so the first entry is always taken at the
// start; ties keep the lower index.
int nearest(const QList<QRgb>& palette, int from, int to, int r, int g, int b)
{
    int best = from;
    long bestDistance = -1;
    for (int i = from; i < to; ++i) {
        const long dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g, db = qBlue(palette[i]) - b;
        const long d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Floyd-Steinberg over the photograph's part of the palette; the band takes the nearest ink level.
QImage toIndexed(const QImage& picture, const QList<QRgb>& palette)
{
    QImage indexed(Width, Height, QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Two error rows, current and next, each two entries wider than the image: index x+1 stands
    // for column x, so the neighbours at columns x-1 and x+1 never fall outside the buffer.
    std::vector<std::array<double, 3>> error(size_t(Width + 2) * 2, {0, 0, 0});
    for (int y = 0; y < Height; ++y) {
        uchar* out = indexed.scanLine(y);
        // The two rows swap roles by parity; the next row is cleared before use because it still
        // holds the row before last.
        auto* cur = &error[size_t(y % 2) * (Width + 2)];
        auto* next = &error[size_t((y + 1) % 2) * (Width + 2)];
        for (int x = 0; x < Width + 2; ++x)
            next[x] = {0, 0, 0};
        for (int x = 0; x < Width; ++x) {
            const QRgb c = picture.pixel(x, y);
            // Band rows take the nearest ink entry with no dithering; any error carried from the
            // last photograph row is dropped.
            if (y >= PhotoHeight) {
                out[x] = uchar(nearest(palette, 0, InkLevels, qRed(c), qGreen(c), qBlue(c)));
                continue;
            }
            // The wanted colour is the source pixel plus the carried error. It may leave 0..255
            // and is clamped only for the search, so the full error is passed on.
            const double want[3] = {qRed(c) + cur[x + 1][0], qGreen(c) + cur[x + 1][1],
                                    qBlue(c) + cur[x + 1][2]};
            // Only indices 24 to 255, the fitted colours, are searched for the photograph.
            const int index = nearest(palette, InkLevels, 256, qBound(0, int(want[0]), 255),
                                      qBound(0, int(want[1]), 255), qBound(0, int(want[2]), 255));
            out[x] = uchar(index);
            const double got[3] = {double(qRed(palette[index])), double(qGreen(palette[index])),
                                   double(qBlue(palette[index]))};
            for (int ch = 0; ch < 3; ++ch) {
                // The error is split 7/16 to the right, 3/16 below left, 5/16 below and 1/16 below
                // right: an error of 16 passes on 7, 3, 5 and 1. At the first and last columns,
                // the shares that would fall outside the image land in padding entries and are
                // lost.
                const double e = want[ch] - got[ch];
                cur[x + 2][ch] += e * 7 / 16;
                next[x][ch] += e * 3 / 16;
                next[x + 1][ch] += e * 5 / 16;
                next[x + 2][ch] += e * 1 / 16;
            }
        }
    }
    return indexed;
}

// Uncompressed 8-bit BMP: file header, BITMAPINFOHEADER, 256 palette entries, rows bottom-up.
QByteArray bmpBytes(const QImage& indexed)
{
    static_assert(Width % 4 == 0, "rows need no padding");
    // 256 entries of 4 bytes each; pixel data starts at 14 + 40 + 1024 = 1078, and the whole file
    // is 1078 + 68,000 = 69,078 bytes.
    const quint32 paletteBytes = 256 * 4;
    const quint32 offset = 14 + 40 + paletteBytes;
    const quint32 pixelBytes = quint32(Width * Height);
    QByteArray out;
    auto u16 = [&out](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 2);
    };
    auto u32 = [&out](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    // File header: magic bytes, total size, two reserved zero fields, then the offset to the
    // pixels.
    out.append("BM", 2);
    u32(offset + pixelBytes);
    u16(0);
    u16(0);
    u32(offset);
    // Info header: its own size of 40, width, height, one plane, 8 bits per pixel, no compression,
    // image size, resolution, colours used and important colours.
    u32(40);
    u32(quint32(Width));
    u32(quint32(Height)); // positive: bottom-up
    u16(1);
    u16(8);
    u32(0); // BI_RGB
    u32(pixelBytes);
    u32(3780); // 96 dpi
    u32(3780);
    // All 256 colours are used; the 0 that follows counts every colour as important.
    u32(256);
    u32(0);
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < 256; ++i) {
        // QList::value returns 0, which is black, for an index past the end, so exactly 256
        // entries are always written. Each entry is stored as blue, green, red, then a reserved
        // zero.
        const QRgb c = table.value(i);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    // Rows are written last first, matching the positive height.
    for (int y = Height - 1; y >= 0; --y)
        out.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), Width);
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    // Defaults to the offscreen platform so the tool runs without a display; a value already set
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exits with code 2 when no output path is given.
    if (argc < 2) {
        std::fprintf(stderr, "usage: mistoupicture <picture.bmp> [preview.png]\n");
        return 2;
    }
    // White background; the photograph goes at the top and the band at row 266.
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The painter is scoped so it ends before the picture is read.
        QPainter p(&picture);
        p.drawImage(0, 0, drawPhotograph());
        p.drawImage(0, PhotoHeight, drawBand());
    }
    // The palette is fitted to the photograph rows only, so the band's white and ink take no
    // clusters.
    const QImage indexed = toIndexed(picture, makePalette(picture.copy(0, 0, Width, PhotoHeight)));
    const QByteArray bytes = bmpBytes(indexed);
    QFile file(QString::fromLocal8Bit(argv[1]));
    // Exits with code 1 when the file cannot be opened or fewer bytes than expected are written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "mistoupicture: cannot write %s\n", argv[1]);
        return 1;
    }
    // Optional preview at three times the size, 600x1020. scaled's default fast transformation
    // keeps each palette pixel as a sharp 3x3 block, and the image is saved in the format given by
    // its file name.
    if (argc > 2)
        indexed.convertToFormat(QImage::Format_RGB32)
            .scaled(Width * 3, Height * 3)
            .save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
