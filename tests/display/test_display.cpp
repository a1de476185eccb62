// The channel images on real pixels: the line rasteriser, text boxes, the clear with its graticule,
// labels and colours, one sweep step with its spikes, and the copy onto a window surface.
#include "display/channelcanvas.h"
#include "display/oscilloscope.h"
#include "model/screengeometry.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <limits>

using namespace tobrel;
using Points = QList<QPoint>;
using Ints = std::vector<std::int32_t>;

// Registering these types lets the data functions pass a std::vector<std::int32_t> column list and
// a Fibre through QTest columns.
Q_DECLARE_METATYPE(Ints)
Q_DECLARE_METATYPE(tobrel::Fibre)

namespace
{

// All colours are opaque ARGB values, so they compare equal to QImage::pixel on the RGB32
// canvases, which always report alpha 0xff.
constexpr QRgb kBlack = 0xff000000u;
constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kRed = 0xffff0000u;
constexpr QRgb kYellow = 0xffffff00u;
constexpr QRgb kTeal = 0xff008080u;
constexpr QRgb kGrey = 0xff808080u;
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

const QString kZero = QStringLiteral("0");
const QString kStretchTitle = QStringLiteral("Etirement (une graduation = 1 mm)");
const QString kTensionTitle = QStringLiteral("Tension (une graduation = 10 N)");
const QString kTimeScale = QStringLiteral("Echelle temporelle : 1 graduation = 1 seconde");

// referenceLine multiplies 64-bit deltas by 64-bit step counts. For example, a delta near 2^32
// times a count near 2^32 is about 2^64, which overflows std::int64_t, so the products are formed
// in 128 bits.
__extension__ typedef __int128 Int128;

// Sorting by y and then x matches the scan order of pixelsOf, so reference lists compare element
// by element with what is read back from an image.
bool rowMajor(const QPoint& a, const QPoint& b)
{
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

Points sorted(Points p)
{
    std::sort(p.begin(), p.end(), rowMajor);
    // Removing duplicates matters where two sources give the same pixel, for example a mark column
    // crossing a dotted row in graticule.
    p.erase(std::unique(p.begin(), p.end()), p.end());
    return p;
}

// Every pixel of the given colour, row by row.
Points pixelsOf(const QImage& image, QRgb colour)
{
    Points p;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) p.append(QPoint(x, y));
    return p;
}

// The ideal line from the start point toward the end point, end excluded, sampled at each pixel of
// the image along the longer axis: the nearest pixel, exact halves going to the smaller coordinate.
// Exact 128-bit rationals, and only the image's own columns (or rows) are visited.
Points referenceLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int w, int h)
{
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    // The >= puts exact diagonals on the x axis. When |dx| == |dy| either axis would give one
    // pixel per step anyway.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t a0 = xMajor ? x0 : y0;
    const std::int64_t b0 = xMajor ? y0 : x0;
    const std::int64_t da = xMajor ? dx : dy;
    const std::int64_t db = xMajor ? dy : dx;
    const int aSize = xMajor ? w : h;
    const int bSize = xMajor ? h : w;
    // A zero-length line gives L = 0, so the loop never runs and the result is empty, as the "zero
    // length draws nothing" row expects.
    const Int128 L = std::abs(da);
    Points p;
    for (int a = 0; a < aSize && L > 0; ++a) {
        // i counts steps from the start toward the end along the major axis. Keeping 0 <= i < L
        // draws the start pixel and leaves out the end pixel, and visiting only a in [0, aSize)
        // keeps billion-pixel lines cheap.
        const Int128 i = da > 0 ? Int128{a} - a0 : Int128{a0} - a;
        if (i < 0 || i >= L) continue;
        // The minor coordinate is b0 + db * i / L; twice that, times L, stays an integer.
        const Int128 twice = 2 * (Int128{b0} * L + Int128{db} * i); // 2 L b
        const Int128 twoL = 2 * L;
        // floor((twice + L) / 2L) is the nearest integer with halves going up; a half goes down.
        Int128 num = twice + L;
        // Integer division truncates toward zero. The next line turns it into a floor for negative
        // numerators, so num = -3 with twoL = 10 gives q = -1 and not 0.
        Int128 q = num / twoL;
        if (num % twoL != 0 && num < 0) --q;
        // num is a multiple of 2L only when the exact minor coordinate ends in one half. Example
        // (8,8)->(14,11) at a = 9: num = 2*(48 + 3) + 6 = 108, and 108 / 12 = 9 exactly, so q
        // drops to 8, giving (9, 8).
        if (num % twoL == 0) --q; // exactly halfway: the smaller coordinate
        const Int128 b = q;
        // Steps whose minor coordinate falls off the image are skipped. This is how the reference
        // clips on the other axis.
        if (b < 0 || b >= bSize) continue;
        p.append(xMajor ? QPoint(a, static_cast<int>(b)) : QPoint(static_cast<int>(b), a));
    }
    return sorted(p);
}

// Every pixel starts in the background colour, so the only pen-coloured pixels are the ones drawn
// afterwards.
ChannelCanvas blankCanvas(int w, int h, QRgb background = kBlack, QRgb pen = kWhite)
{
    ChannelCanvas c;
    c.create(w, h);
    c.setColours(background, pen);
    c.fillAll();
    return c;
}

// Returns the pixels the canvas's own moveTo/lineTo lit, as white on black, in row-major order for
// comparison with referenceLine.
Points drawnLine(int w, int h, QPoint from, QPoint to)
{
    ChannelCanvas c = blankCanvas(w, h);
    c.moveTo(from.x(), from.y());
    c.lineTo(to.x(), to.y());
    return pixelsOf(c.image(), kWhite);
}

QRect textBox(const ChannelCanvas& canvas, QPoint topLeft, const QString& text)
{
    // Measuring on the canvas's image, with the canvas's font, picks up that image's 96 dpi. The
    // box is the text's advance by the font height from topLeft.
    const QFontMetrics metrics(canvas.font(), &canvas.image());
    return QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
}

// The text alone, drawn the same way on a bare image of the same size and colours.
QImage textAlone(const ChannelCanvas& like, QPoint topLeft, const QString& text)
{
    ChannelCanvas c = blankCanvas(like.width(), like.height(), like.background(), like.pen());
    c.textOut(topLeft.x(), topLeft.y(), text);
    return c.image();
}

// Removes points that fall inside any label box. The labels overwrite whatever graticule lay under
// them, so the comparisons leave those areas out.
Points outside(const Points& points, const QList<QRect>& boxes)
{
    Points kept;
    for (const QPoint& p : points)
        if (std::none_of(boxes.begin(), boxes.end(), [&](const QRect& r) { return r.contains(p); }))
            kept.append(p);
    return kept;
}

// Builds the expected graticule: one dot per dotColumns(w) column on each given row, plus 15-pixel
// second marks from h - 15 to h - 1. For h = 120 that is rows 105 to 119. Everything is clipped to
// the image, then sorted and deduplicated.
Points graticule(const std::vector<std::int32_t>& rows, const std::vector<std::int32_t>& marks, int w, int h)
{
    Points p;
    for (const int y : rows)
        for (const int x : dotColumns(w))
            p.append(QPoint(x, y));
    for (const int x : marks)
        for (int y = h - 15; y < h; ++y)
            p.append(QPoint(x, y));
    Points inside;
    for (const QPoint& q : p)
        if (q.x() >= 0 && q.y() >= 0 && q.x() < w && q.y() < h) inside.append(q);
    return sorted(inside);
}

void createScope(Oscilloscope& scope, int w, int hE, int hT, int hN)
{
    // Only creates the three bitmaps. Each test then either clears them through the oscilloscope
    // or blanks them with blankScope.
    scope.ImageOscilloE.create(w, hE);
    scope.ImageOscilloT.create(w, hT);
    scope.ImageOscilloN.create(w, hN);
}

// Bare images for the sweep: black background, white pens, no graticule.
void blankScope(Oscilloscope& scope, int w, int hE, int hT, int hN)
{
    createScope(scope, w, hE, hT, hN);
    for (ChannelCanvas* c : {&scope.ImageOscilloE, &scope.ImageOscilloT, &scope.ImageOscilloN}) {
        c->setColours(kBlack, kWhite);
        c->fillAll();
    }
}

ChannelCanvas& channel(Oscilloscope& scope, char which)
{
    // Any letter other than 'E' or 'T' selects the electroneurogram image.
    return which == 'E' ? scope.ImageOscilloE : which == 'T' ? scope.ImageOscilloT : scope.ImageOscilloN;
}

} // namespace

// Each test builds canvases or an Oscilloscope directly, with no window, and reads the results
// back pixel by pixel.
class TestDisplay : public QObject
{
    Q_OBJECT

private slots:
    void lineRasterisation_data();
    void lineRasterisation();
    void lineClippingAgainstReference_data();
    void lineClippingAgainstReference();
    void lineReversedLightsTheSamePixels();
    void hugeLines_data();
    void hugeLines();
    void dotsAreClipped();
    void bitmapKeepsItsFirstSize();
    void textOutOpaqueBox();

    void graticuleOfA680By120Screen();
    void secondMarks_data();
    void secondMarks();
    void narrowImage();
    void labels_data();
    void labels();
    void colourSchemes_data();
    void colourSchemes();
    void electroneurogramCaption_data();
    void electroneurogramCaption();

    void heights();
    void moveWithoutJoinDrawsNothing();
    void segmentOnEachChannel();
    void spikes_data();
    void spikes();
    void traceBeyondTheTopIsClipped();
    void copyOntoSurface_data();
    void copyOntoSurface();
};

// --- Line rasteriser ---------------------------------------------------------------------------

void TestDisplay::lineRasterisation_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Points>("pixels");
    // Classic GDI behaviour: the start point is drawn, the end point is not.
    QTest::newRow("rightward") << QPoint(0, 0) << QPoint(5, 0)
                               << Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // Reversing the direction moves the lit run from 0..4 to 1..5, because the start pixel is
    // drawn and the end pixel is not.
    QTest::newRow("leftward") << QPoint(5, 0) << QPoint(0, 0)
                              << Points{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    QTest::newRow("upward") << QPoint(3, 10) << QPoint(3, 4)
                            << Points{{3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {3, 10}};
    QTest::newRow("shallow, nearest pixel")
        << QPoint(0, 0) << QPoint(5, 3) << Points{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    // Only four pixels: the end (6,5) is excluded, and the run ends at the start (2,9).
    QTest::newRow("diagonal") << QPoint(2, 9) << QPoint(6, 5) << Points{{5, 6}, {4, 7}, {3, 8}, {2, 9}};
    QTest::newRow("zero length draws nothing") << QPoint(4, 4) << QPoint(4, 4) << Points{};
    QTest::newRow("one step") << QPoint(4, 4) << QPoint(5, 5) << Points{{4, 4}};
    // Slope one half in each octant: every other step lies exactly between two pixels, and the
    // smaller coordinate takes it.
    QTest::newRow("octant E-SE") << QPoint(8, 8) << QPoint(14, 11)
                                 << Points{{8, 8}, {9, 8}, {10, 9}, {11, 9}, {12, 10}, {13, 10}};
    QTest::newRow("octant S-SE") << QPoint(8, 8) << QPoint(11, 14)
                                 << Points{{8, 8}, {8, 9}, {9, 10}, {9, 11}, {10, 12}, {10, 13}};
    QTest::newRow("octant S-SW") << QPoint(8, 8) << QPoint(5, 14)
                                 << Points{{8, 8}, {7, 9}, {7, 10}, {6, 11}, {6, 12}, {5, 13}};
    QTest::newRow("octant W-SW") << QPoint(8, 8) << QPoint(2, 11)
                                 << Points{{8, 8}, {7, 8}, {6, 9}, {5, 9}, {4, 10}, {3, 10}};
    QTest::newRow("octant W-NW") << QPoint(8, 8) << QPoint(2, 5)
                                 << Points{{8, 8}, {7, 7}, {6, 7}, {5, 6}, {4, 6}, {3, 5}};
    QTest::newRow("octant N-NW") << QPoint(8, 8) << QPoint(5, 2)
                                 << Points{{8, 8}, {7, 7}, {7, 6}, {6, 5}, {6, 4}, {5, 3}};
    QTest::newRow("octant N-NE") << QPoint(8, 8) << QPoint(11, 2)
                                 << Points{{8, 8}, {8, 7}, {9, 6}, {9, 5}, {10, 4}, {10, 3}};
    QTest::newRow("octant E-NE") << QPoint(8, 8) << QPoint(14, 5)
                                 << Points{{8, 8}, {9, 7}, {10, 7}, {11, 6}, {12, 6}, {13, 5}};
    // The start lies outside the image and is not drawn. Columns 0 to 2 remain, since the end at x
    // = 3 is excluded.
    QTest::newRow("clipped on the left") << QPoint(-3, 2) << QPoint(3, 2) << Points{{0, 2}, {1, 2}, {2, 2}};
    // The image is 17 rows tall, so only rows 14 to 16 of the run to row 20 are visible.
    QTest::newRow("clipped at the bottom")
        << QPoint(1, 14) << QPoint(1, 20) << Points{{1, 14}, {1, 15}, {1, 16}};
    // The line y = x + 1 enters at (0,1). It leaves at (15,16), the last row, so sixteen pixels
    // are lit.
    QTest::newRow("clipped both ends")
        << QPoint(-2, -1) << QPoint(18, 19)
        << Points{{0, 1}, {1, 2},  {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},
                  {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}};
    QTest::newRow("entirely outside") << QPoint(-5, -5) << QPoint(20, -1) << Points{};
    // The line y = -x meets the image only at its corner pixel (0,0).
    QTest::newRow("grazing a corner") << QPoint(-3, 3) << QPoint(4, -4) << Points{{0, 0}};
}

void TestDisplay::lineRasterisation()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Points, pixels);
    // The expected lists are written in drawing order, so they are sorted first to match the
    // row-major output of pixelsOf.
    QCOMPARE(drawnLine(17, 17, from, to), sorted(pixels));
}

void TestDisplay::lineClippingAgainstReference_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The 1 x 9 and 9 x 1 images check clipping where one axis has a single pixel.
    QTest::newRow("20 x 15") << 20 << 15;
    QTest::newRow("1 x 9") << 1 << 9;
    QTest::newRow("9 x 1") << 9 << 1;
}

// Many short lines starting and ending inside, outside and across the edges, drawn on a small image
// and compared with the reference sampled at the image's pixels only.
void TestDisplay::lineClippingAgainstReference()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // A fixed seed gives the same lines on every run. The endpoint ranges, -25 to 45 and -25 to
    // 40, reach well past every edge of the 20 x 15 image.
    QRandomGenerator random(20240611);
    for (int n = 0; n < 4000; ++n) {
        const QPoint from(random.bounded(-25, 46), random.bounded(-25, 41));
        const QPoint to(random.bounded(-25, 46), random.bounded(-25, 41));
        const Points got = drawnLine(width, height, from, to);
        const Points want = referenceLine(from.x(), from.y(), to.x(), to.y(), width, height);
        // The warning names the offending endpoints before QCOMPARE stops the test, because
        // QCOMPARE itself prints only the two pixel lists.
        if (got != want) qWarning() << "line" << from << to;
        QCOMPARE(got, want);
    }
}

void TestDisplay::lineReversedLightsTheSamePixels()
{
    QRandomGenerator random(7);
    for (int n = 0; n < 2000; ++n) {
        const QPoint a(random.bounded(0, 30), random.bounded(0, 30));
        const QPoint b(random.bounded(0, 30), random.bounded(0, 30));
        // Equal endpoints draw nothing, so there is no excluded end to add back.
        if (a == b) continue;
        Points forward = drawnLine(30, 30, a, b);
        Points backward = drawnLine(30, 30, b, a);
        QVERIFY(forward.contains(a) && !forward.contains(b));
        // Adding each run's excluded end turns both runs into the full closed segment. They must
        // then match, which requires exact halves to round the same way whichever direction the
        // line is drawn.
        forward.append(b);
        backward.append(a);
        if (sorted(forward) != sorted(backward)) qWarning() << "line" << a << b;
        QCOMPARE(sorted(forward), sorted(backward));
    }
}

void TestDisplay::hugeLines_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("visible"); // pixels expected on the 40 x 30 image, as a sanity check
    QTest::newRow("vertical through the image") << QPoint(5, -2000000000) << QPoint(5, 2000000000) << 30;
    // kMaxInt - kMinInt does not fit in an int. referenceLine takes 64-bit arguments, so its
    // differences are formed after widening.
    QTest::newRow("horizontal through the image") << QPoint(kMaxInt, 7) << QPoint(kMinInt, 7) << 40;
    QTest::newRow("full-range diagonal") << QPoint(kMinInt, kMinInt) << QPoint(kMaxInt, kMaxInt) << 30;
    QTest::newRow("steep sweep step up") << QPoint(16, 2000000000) << QPoint(24, -2000000000) << 30;
    // Only rows 20 to 29 of this steep line fall inside the 30-row image, hence 10 pixels.
    QTest::newRow("steep sweep step down") << QPoint(8, 20) << QPoint(16, kMaxInt) << 10;
    QTest::newRow("shallow, both deltas huge")
        << QPoint(kMinInt, -1000000000) << QPoint(kMaxInt, 1000000050) << 10;
    QTest::newRow("steep, both deltas huge")
        << QPoint(-1999999990, kMaxInt) << QPoint(2000000010, kMinInt) << 11;
    // The line passes close to the image without lighting any pixel in it.
    QTest::newRow("near miss") << QPoint(-2000000000, -2000000040) << QPoint(2000000000, 1999999940) << 0;
    QTest::newRow("far away") << QPoint(kMinInt, kMinInt) << QPoint(kMinInt + 1, kMaxInt) << 0;
}

// Lines of thousands of millions of pixels: only their visible part is drawn, exactly where the
// ideal line crosses the image.
void TestDisplay::hugeLines()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, visible);
    // Each row's visible count is checked against the reference as well, so a reference that drew
    // nothing could not pass on its own.
    const Points got = drawnLine(40, 30, from, to);
    QCOMPARE(got, referenceLine(from.x(), from.y(), to.x(), to.y(), 40, 30));
    QCOMPARE(got.size(), visible);
}

void TestDisplay::dotsAreClipped()
{
    ChannelCanvas c = blankCanvas(10, 6);
    // (10,5) and (9,6) are just past the right and bottom edges. Only the two in-range corners may
    // be lit.
    for (const QPoint p : {QPoint(0, 0), QPoint(9, 5), QPoint(10, 5), QPoint(9, 6), QPoint(-1, 2),
                           QPoint(4, -1), QPoint(kMaxInt, kMinInt)})
        c.dot(p.x(), p.y());
    QCOMPARE(pixelsOf(c.image(), kWhite), (Points{{0, 0}, {9, 5}}));
}

void TestDisplay::bitmapKeepsItsFirstSize()
{
    ChannelCanvas c;
    QVERIFY(!c.isCreated());
    // Drawing and writing text before create() must do nothing and must not crash.
    c.lineTo(5, 5); // nothing to draw on yet: harmless
    c.textOut(0, 0, kZero);
    c.create(680, 120);
    // A second create() with another size is ignored: the bitmap keeps 680 x 120.
    c.create(100, 50);
    QCOMPARE(c.image().size(), QSize(680, 120));
    QCOMPARE(c.image().format(), QImage::Format_RGB32);
    // Text is laid out at 96 dpi whatever the screen says.
    QCOMPARE(c.image().logicalDpiX(), 96);
    QCOMPARE(c.image().logicalDpiY(), 96);
    QCOMPARE(c.fontPointSize(), 8);
}

// The text's box, advance by font height from the top-left corner, replaces whatever lay under it;
// inside it only the two colours appear, the glyphs unsmoothed.
void TestDisplay::textOutOpaqueBox()
{
    // With background and pen both red, any pixel that is not red afterwards was written by
    // textOut in its new colours.
    ChannelCanvas c = blankCanvas(80, 30, kRed, kRed);
    c.setColours(kBlack, kWhite);
    c.textOut(5, 7, QStringLiteral("E0"));
    const QRect box = textBox(c, QPoint(5, 7), QStringLiteral("E0"));
    QVERIFY(box.height() >= 10);

    Points changed;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            if (c.image().pixel(x, y) != kRed) changed.append(QPoint(x, y));
    QRect bounds;
    for (const QPoint& p : changed)
        bounds |= QRect(p, QSize(1, 1));
    // The changed pixels span exactly the box, and their count equals its area. Together these
    // show that every pixel of the box was repainted.
    QCOMPARE(bounds, box);
    QCOMPARE(changed.size(), box.width() * box.height());
    const Points glyphs = pixelsOf(c.image(), kWhite);
    QVERIFY(!glyphs.isEmpty());
    // Every changed pixel is either black or white, so no smoothed in-between colours were drawn.
    QCOMPARE(pixelsOf(c.image(), kBlack).size() + glyphs.size(), changed.size());
}

// --- The clear -------------------------------------------------------------------------------

void TestDisplay::graticuleOfA680By120Screen()
{
    Oscilloscope scope;
    createScope(scope, 680, 120, 120, 122);
    // The first argument selects the black scheme, and the fourth step value, 8, gives second
    // marks every 80 columns. Across these tests the mark spacing is ten times that value.
    scope.clear(true, Fibre::II, 8, 100, 8);
    const ChannelCanvas& e = scope.ImageOscilloE;
    const ChannelCanvas& t = scope.ImageOscilloT;
    const ChannelCanvas& n = scope.ImageOscilloN;
    const Ints marks{0, 80, 160, 240, 320, 400, 480, 560, 640};

    // The zero label sits at h - 38 and the time-scale label at h - 24. Here that is 82 and 96; in
    // narrowImage's 40-row images it is 22 and 16.
    const QList<QRect> boxesE{textBox(e, {2, 82}, kZero), textBox(e, {2, 8}, kStretchTitle),
                              textBox(e, {2, 96}, kTimeScale)};
    // The stretch dots lie every 15 rows from 90 up to 30. The tension dots below lie every 12
    // rows from 90 up to 30.
    const Points wantE = outside(graticule({90, 75, 60, 45, 30}, marks, 680, 120), boxesE);
    QCOMPARE(outside(pixelsOf(e.image(), kRed), boxesE), wantE);
    // This fixes how many dots are left on the zero row once the label boxes are removed.
    QCOMPARE(std::count_if(wantE.begin(), wantE.end(), [](const QPoint& p) { return p.y() == 90; }), 83);

    const QList<QRect> boxesT{textBox(t, {2, 82}, kZero), textBox(t, {2, 8}, kTensionTitle)};
    QCOMPARE(outside(pixelsOf(t.image(), kYellow), boxesT),
             outside(graticule({90, 78, 66, 54, 42, 30}, marks, 680, 120), boxesT));

    // The electroneurogram image has marks only, from its own bottom edge.
    const QList<QRect> boxesN{textBox(n, {2, 8}, Oscilloscope::fibreCaption(Fibre::II))};
    // The 122-row image puts its marks on rows 107 to 121, measured from its own height rather
    // than from the other images.
    QCOMPARE(outside(pixelsOf(n.image(), kTeal), boxesN), graticule({}, marks, 680, 122));
}

void TestDisplay::secondMarks_data()
{
    QTest::addColumn<int>("pas");
    QTest::addColumn<Ints>("columns"); // the visible ones
    QTest::newRow("very wide: every 160") << 16 << Ints{0, 160, 320, 480, 640};
    QTest::newRow("wide: every 120") << 12 << Ints{0, 120, 240, 360, 480, 600};
    QTest::newRow("normal: every 80") << 8 << Ints{0, 80, 160, 240, 320, 400, 480, 560, 640};
    // 17 marks every 40 columns would put the last one at 680, one column past the image's last
    // column, 679.
    QTest::newRow("narrow: every 40, the mark at 680 clipped")
        << 4 << Ints{0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 400, 440, 480, 520, 560, 600, 640};
}

// Each image gets the same columns, from its own bottom edge: 15 pixels, the 16th row up excluded.
void TestDisplay::secondMarks()
{
    QFETCH(int, pas);
    QFETCH(Ints, columns);
    Oscilloscope scope;
    // All three heights differ, so marks placed from a shared height rather than each image's own
    // bottom would show up.
    createScope(scope, 680, 120, 124, 122);
    // false selects the white scheme, in which every pen is black (see colourSchemes_data).
    scope.clear(false, Fibre::Ia, pas, 100, 8);

    QList<int> bottom;
    const QImage& e = scope.ImageOscilloE.image();
    for (int x = 0; x < 680; ++x)
        if (e.pixel(x, 119) == kBlack) bottom.append(x);
    QCOMPARE(bottom, QList<int>(columns.begin(), columns.end()));

    for (const ChannelCanvas* c : {&scope.ImageOscilloT, &scope.ImageOscilloN}) {
        const int h = c->height();
        Points want;
        for (const int x : columns)
            for (int y = h - 15; y < h; ++y)
                want.append(QPoint(x, y));
        Points got;
        for (const QPoint& p : pixelsOf(c->image(), kBlack))
            if (p.y() >= h - 16) got.append(p);
        QCOMPARE(got, sorted(want));
    }
}

// Narrower than 16 pixels: no dots, the mark at x = 0 all the same.
void TestDisplay::narrowImage()
{
    Oscilloscope scope;
    createScope(scope, 12, 40, 40, 40);
    scope.clear(true, Fibre::Motrice, 8, 100, 8);
    const Points mark = graticule({}, {0}, 12, 40);
    // One mark column of 15 rows. Nothing else in the 12-column images may carry the pen colour
    // outside the label boxes.
    QCOMPARE(mark.size(), 15);
    const ChannelCanvas& e = scope.ImageOscilloE;
    const ChannelCanvas& t = scope.ImageOscilloT;
    const ChannelCanvas& n = scope.ImageOscilloN;
    QCOMPARE(
        outside(pixelsOf(e.image(), kRed), {textBox(e, {2, 22}, kZero), textBox(e, {2, 8}, kStretchTitle),
                                            textBox(e, {2, 16}, kTimeScale)}),
        mark);
    QCOMPARE(outside(pixelsOf(t.image(), kYellow),
                     {textBox(t, {2, 22}, kZero), textBox(t, {2, 8}, kTensionTitle)}),
             mark);
    QCOMPARE(
        outside(pixelsOf(n.image(), kTeal), {textBox(n, {2, 8}, Oscilloscope::fibreCaption(Fibre::Motrice))}),
        mark);
}

void TestDisplay::labels_data()
{
    QTest::addColumn<char>("image");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("hidesGraticule");
    QTest::newRow("stretch zero") << 'E' << 120 << kZero << 82 << false;
    QTest::newRow("stretch title") << 'E' << 120 << kStretchTitle << 8 << false;
    QTest::newRow("time scale, over the second marks") << 'E' << 120 << kTimeScale << 96 << true;
    QTest::newRow("tension zero") << 'T' << 120 << kZero << 82 << false;
    QTest::newRow("tension title") << 'T' << 120 << kTensionTitle << 8 << false;
    // A low screen brings dotted rows under the boxes.
    QTest::newRow("time scale over stretch dots") << 'E' << 40 << kTimeScale << 16 << true;
    QTest::newRow("tension title over its dots") << 'T' << 40 << kTensionTitle << 8 << true;
}

// Each label's box, at x = 2 and its row, holds exactly the text on the background: whatever
// graticule lay under it is hidden.
void TestDisplay::labels()
{
    QFETCH(char, image);
    QFETCH(int, height);
    QFETCH(QString, text);
    QFETCH(int, y);
    QFETCH(bool, hidesGraticule);
    Oscilloscope scope;
    createScope(scope, 680, height, height, height);
    scope.clear(true, Fibre::II, 8, 100, 8);
    const ChannelCanvas& c = channel(scope, image);
    const QRect box = textBox(c, {2, y}, text);
    const QImage alone = textAlone(c, {2, y}, text);
    // The pixels the graticule would have in this image, from the same dot-row and mark-column
    // helpers the scope uses.
    const Points under = graticule(image == 'E' ? stretchDotRows(height) : tensionDotRows(height),
                                   secondMarkColumns(680, 8), 680, height);

    int hidden = 0;
    for (int py = box.top(); py <= box.bottom(); ++py) {
        for (int px = box.left(); px <= box.right(); ++px) {
            // Every pixel of the box equals the text drawn alone on a blank image, so whatever lay
            // under the box was replaced.
            QCOMPARE(c.image().pixel(px, py), alone.pixel(px, py));
            // A graticule pixel that shows background in the text-alone image was covered by the
            // box. At least one such pixel is needed for hidesGraticule rows to pass, and none may
            // exist otherwise.
            if (under.contains(QPoint(px, py)) && alone.pixel(px, py) == kBlack) ++hidden;
        }
    }
    QVERIFY(pixelsOf(alone, c.pen()).size() > 0);
    QCOMPARE(hidden > 0, hidesGraticule);
}

void TestDisplay::colourSchemes_data()
{
    QTest::addColumn<bool>("noir");
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QRgb>("stretch");
    QTest::addColumn<QRgb>("tension");
    QTest::addColumn<QRgb>("electroneurogram");
    QTest::newRow("black screen") << true << kBlack << kRed << kYellow << kTeal;
    QTest::newRow("white screen") << false << kWhite << kBlack << kBlack << kBlack;
}

void TestDisplay::colourSchemes()
{
    QFETCH(bool, noir);
    QFETCH(QRgb, background);
    QFETCH(QRgb, stretch);
    QFETCH(QRgb, tension);
    QFETCH(QRgb, electroneurogram);
    Oscilloscope scope;
    createScope(scope, 680, 120, 120, 120);
    // Start from the other scheme: the clear must repaint everything.
    scope.clear(!noir, Fibre::Ia, 8, 100, 8);
    scope.clear(noir, Fibre::Ia, 8, 100, 8);

    const struct {
        const ChannelCanvas* canvas;
        QRgb pen;
        QPoint graticulePixel;
        QRect label;
    } channels[] = {
        {&scope.ImageOscilloE, stretch, {16, 90}, textBox(scope.ImageOscilloE, {2, 8}, kStretchTitle)},
        {&scope.ImageOscilloT, tension, {16, 78}, textBox(scope.ImageOscilloT, {2, 8}, kTensionTitle)},
        {&scope.ImageOscilloN,
         electroneurogram,
         {0, 119},
         textBox(scope.ImageOscilloN, {2, 8}, Oscilloscope::fibreCaption(Fibre::Ia))},
    };
    for (const auto& ch : channels) {
        const QImage& img = ch.canvas->image();
        QCOMPARE(img.pixel(679, 0), background);
        QCOMPARE(img.pixel(400, 100), background);
        QCOMPARE(img.pixel(ch.graticulePixel), ch.pen);
        int penPixels = 0;
        for (int y = ch.label.top(); y <= ch.label.bottom(); ++y) {
            for (int x = ch.label.left(); x <= ch.label.right(); ++x) {
                const QRgb p = img.pixel(x, y);
                QVERIFY2(p == background || p == ch.pen, "text in two colours only");
                penPixels += p == ch.pen ? 1 : 0;
            }
        }
        QVERIFY(penPixels > 20);
        // The whole 680 x 120 image uses exactly two colours, with no leftovers from the first
        // scheme.
        QCOMPARE(pixelsOf(img, background).size() + pixelsOf(img, ch.pen).size(), qsizetype{680 * 120});
    }
}

void TestDisplay::electroneurogramCaption_data()
{
    QTest::addColumn<Fibre>("fibre");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("windowFontPointSize");
    QTest::newRow("type II") << Fibre::II << QStringLiteral("Electroneurogramme (fibre nerveuse de type II)")
                             << 8;
    QTest::newRow("type Ia") << Fibre::Ia << QStringLiteral("Electroneurogramme (fibre nerveuse de type Ia)")
                             << 8;
    QTest::newRow("motor") << Fibre::Motrice << QStringLiteral("Electroneurogramme (fibre motrice)") << 8;
    // The last argument of clear is used as the caption's y position, so point size 11 moves the
    // caption down to row 11.
    QTest::newRow("row from the window's font")
        << Fibre::II << QStringLiteral("Electroneurogramme (fibre nerveuse de type II)") << 11;
}

// The fibre's caption at x = 2 and y = the window font's point size, and nothing else but the marks.
void TestDisplay::electroneurogramCaption()
{
    QFETCH(Fibre, fibre);
    QFETCH(QString, caption);
    QFETCH(int, windowFontPointSize);
    QCOMPARE(Oscilloscope::fibreCaption(fibre), caption);

    Oscilloscope scope;
    createScope(scope, 680, 120, 120, 122);
    scope.clear(true, fibre, 8, 100, windowFontPointSize);
    const QImage& n = scope.ImageOscilloN.image();
    const QImage alone = textAlone(scope.ImageOscilloN, {2, windowFontPointSize}, caption);
    const QRect box = textBox(scope.ImageOscilloN, {2, windowFontPointSize}, caption);
    // Rows 0 to box.bottom() + 7 must match the caption drawn alone. The marks start at row 107,
    // below that range.
    for (int y = 0; y < box.bottom() + 8; ++y)
        for (int x = 0; x < 680; ++x)
            QCOMPARE(n.pixel(x, y), alone.pixel(x, y));
    // Outside the caption box, the only teal pixels are the marks, read from the 122-row height.
    QCOMPARE(outside(pixelsOf(n, kTeal), {box}),
             graticule({}, {0, 80, 160, 240, 320, 400, 480, 560, 640}, 680, 122));
}

// --- One sweep step ------------------------------------------------------------------------------

void TestDisplay::heights()
{
    Oscilloscope scope;
    createScope(scope, 680, 120, 125, 122);
    // heights takes a stretch and a tension and maps them to rows for the 120-row stretch and
    // 125-row tension images. yBase and yTop are the baseline and top rows that plotStep uses for
    // the electroneurogram.
    SweepHeights h = scope.heights(5, 2.0);
    QCOMPARE(h.yE, 53);
    QCOMPARE(h.yT, 91);
    QCOMPARE(h.yBase, 91);
    QCOMPARE(h.yTop, 30);
    // A negative stretch gives a row below the zero row at 90, here 112.
    h = scope.heights(-3, 6.0);
    QCOMPARE(h.yE, 112);
    QCOMPARE(h.yT, 85);
    h = scope.heights(12, 8.0);
    QCOMPARE(h.yE, 0);
    QCOMPARE(h.yT, 83);
}

void TestDisplay::moveWithoutJoinDrawsNothing()
{
    Oscilloscope scope;
    blankScope(scope, 680, 120, 120, 120);
    scope.ImageOscilloE.moveTo(8, 8);
    const SweepHeights h{53, 80, 90, 30};
    // With join false nothing is drawn, not even spikes at rate 80. Each pen only moves to x = 8 +
    // 8 = 16: E and T to their heights, N to yBase.
    scope.plotStep(8, h, false, 80, 8);
    for (const ChannelCanvas* c : {&scope.ImageOscilloE, &scope.ImageOscilloT, &scope.ImageOscilloN})
        QCOMPARE(pixelsOf(c->image(), kWhite).size(), 0);
    QCOMPARE(scope.ImageOscilloE.penPosition(), QPoint(16, 53));
    QCOMPARE(scope.ImageOscilloT.penPosition(), QPoint(16, 80));
    QCOMPARE(scope.ImageOscilloN.penPosition(), QPoint(16, 90));
}

// Each channel joins its previous point to the new one at x = Abscisse + 8, end point excluded.
void TestDisplay::segmentOnEachChannel()
{
    Oscilloscope scope;
    blankScope(scope, 680, 120, 120, 120);
    // The first step only places the pens at x = 16. The second joins them to x = 24.
    scope.plotStep(8, SweepHeights{90, 80, 90, 30}, false, 0, 8);
    scope.plotStep(16, SweepHeights{53, 83, 90, 30}, true, 0, 8);

    QCOMPARE(pixelsOf(scope.ImageOscilloE.image(), kWhite), referenceLine(16, 90, 24, 53, 680, 120));
    // (16,90)->(24,53) is steep, with |dy| = 37, so it lights one pixel per row and leaves out the
    // end row: 37 pixels.
    QCOMPARE(pixelsOf(scope.ImageOscilloE.image(), kWhite).size(), 37);
    QCOMPARE(pixelsOf(scope.ImageOscilloT.image(), kWhite), referenceLine(16, 80, 24, 83, 680, 120));
    // With a rate of 0 the electroneurogram is only the baseline, from 16 to 23 at row 90.
    QCOMPARE(pixelsOf(scope.ImageOscilloN.image(), kWhite),
             (Points{{16, 90}, {17, 90}, {18, 90}, {19, 90}, {20, 90}, {21, 90}, {22, 90}, {23, 90}}));
    QCOMPARE(scope.ImageOscilloE.penPosition(), QPoint(24, 53));
    QCOMPARE(scope.ImageOscilloT.penPosition(), QPoint(24, 83));
    QCOMPARE(scope.ImageOscilloN.penPosition(), QPoint(24, 90));
}

void TestDisplay::spikes_data()
{
    QTest::addColumn<int>("pas");
    QTest::addColumn<int>("frequence");
    QTest::addColumn<int>("abscisse");
    QTest::addColumn<QList<int>>("columns");
    // The spike spacing is ten times the step value divided by the rate, rounded down: 80 / 20 =
    // 4, 80 / 3 = 26, 40 / 7 = 5. Spikes fall on columns c from x - pas to x inclusive where c - 8
    // is a multiple of the spacing.
    QTest::newRow("20/s, spacing 4") << 8 << 20 << 16 << QList<int>{16, 20, 24};
    QTest::newRow("20/s, next tick shares a column") << 8 << 20 << 24 << QList<int>{24, 28, 32};
    // With x = 34, the columns run from 26 to 34. Only 34 - 8 = 26 is a multiple of 26.
    QTest::newRow("3/s, spacing 26, first after a start") << 8 << 3 << 26 << QList<int>{34};
    QTest::newRow("3/s, the shared column again") << 8 << 3 << 34 << QList<int>{34};
    QTest::newRow("3/s, none in this step") << 8 << 3 << 42 << QList<int>{};
    QTest::newRow("3/s, second") << 8 << 3 << 52 << QList<int>{60};
    QTest::newRow("3/s, first step after a wrap") << 8 << 3 << 8 << QList<int>{8};
    QTest::newRow("step 4, 7/s, spacing 5") << 4 << 7 << 40 << QList<int>{48};
    QTest::newRow("80/s, spacing 1: a solid band")
        << 8 << 80 << 40 << QList<int>{40, 41, 42, 43, 44, 45, 46, 47, 48};
    // Above 80 per second the spacing would round to 0, yet every column of the step still gets a
    // spike.
    QTest::newRow("beyond 80/s: still every column")
        << 8 << 1000 << 40 << QList<int>{40, 41, 42, 43, 44, 45, 46, 47, 48};
    QTest::newRow("huge rate, step 16")
        << 16 << kMaxInt << 16
        << QList<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    // The step reaches x = 680, so column 680 lies outside the 680-column image and is dropped.
    QTest::newRow("right edge: columns beyond the image dropped")
        << 8 << 80 << 672 << QList<int>{672, 673, 674, 675, 676, 677, 678, 679};
    QTest::newRow("no rate: flat baseline") << 8 << 0 << 40 << QList<int>{};
}

// Spikes rise from the baseline to just below the top row at each column of the step whose sweep
// offset is a multiple of the spacing; the baseline segment joins the two points.
void TestDisplay::spikes()
{
    QFETCH(int, pas);
    QFETCH(int, frequence);
    QFETCH(int, abscisse);
    QFETCH(QList<int>, columns);
    Oscilloscope scope;
    blankScope(scope, 680, 120, 120, 120);
    // x is the new point's column: the abscissa plus 8.
    const int x = abscisse + 8;
    const SweepHeights h{60, 60, 90, 30};
    // This step, without a join, places the pens at x - pas. The next step then covers x - pas to
    // x.
    scope.plotStep(abscisse - pas, h, false, frequence, pas);
    scope.plotStep(abscisse, h, true, frequence, pas);

    Points want;
    // The baseline runs from x - pas to x - 1, since the end is excluded, clipped at column 679.
    for (int c = x - pas; c < std::min(x, 680); ++c)
        want.append(QPoint(c, 90));
    for (const int c : columns)
        for (int y = 31; y <= 90; ++y)
            want.append(QPoint(c, y));
    QCOMPARE(pixelsOf(scope.ImageOscilloN.image(), kWhite), sorted(want));
    QCOMPARE(scope.ImageOscilloN.penPosition(), QPoint(x, 90));
}

// A point far above the image (a stretch beyond the scale) still draws its visible part.
void TestDisplay::traceBeyondTheTopIsClipped()
{
    Oscilloscope scope;
    blankScope(scope, 680, 120, 120, 120);
    const SweepHeights far = scope.heights(kMaxInt, 1.0e12);
    // Values far beyond the scale saturate to kMinInt instead of overflowing.
    QCOMPARE(far.yE, kMinInt);
    QCOMPARE(far.yT, kMinInt);
    scope.plotStep(8, scope.heights(0, 8.0), false, 0, 8);
    scope.plotStep(16, far, true, 0, 8);
    Points column;
    for (int y = 0; y <= 90; ++y)
        column.append(QPoint(16, y));
    // The segment from (16,90) toward (24, kMinInt) is so steep that its visible part is column
    // 16, from row 90 up to row 0.
    QCOMPARE(pixelsOf(scope.ImageOscilloE.image(), kWhite), column);
    QCOMPARE(scope.ImageOscilloE.penPosition(), QPoint(24, kMinInt));
}

void TestDisplay::copyOntoSurface_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QPoint>("offset"); // shifts all three images, to push them across the edges
    QTest::newRow("window surface") << QImage::Format_RGB32 << QPoint(0, 0);
    QTest::newRow("premultiplied surface") << QImage::Format_ARGB32_Premultiplied << QPoint(0, 0);
    QTest::newRow("24-bit surface") << QImage::Format_RGB888 << QPoint(0, 0);
    // The offsets push the images past the surface's edges, so copyTo has to clip on every side.
    QTest::newRow("clipped left and top") << QImage::Format_RGB32 << QPoint(-30, -20);
    QTest::newRow("clipped right and bottom") << QImage::Format_RGB32 << QPoint(150, 60);
}

// The three images replace the surface's pixels at their places; the rest of the surface is kept.
void TestDisplay::copyOntoSurface()
{
    QFETCH(QImage::Format, format);
    QFETCH(QPoint, offset);
    Oscilloscope scope;
    createScope(scope, 200, 40, 40, 50);
    // The 200-column images with step value 4 get a full clear and one joined step, so they hold
    // labels, graticule and trace.
    scope.clear(true, Fibre::II, 4, 100, 8);
    scope.plotStep(0, scope.heights(0, 8.0), false, 0, 4);
    scope.plotStep(4, scope.heights(6, 20.0), true, 40, 4);

    QImage surface(300, 160, format);
    surface.fill(QColor::fromRgb(kGrey));
    // N covers rows 1 to 50, T rows 52 to 91, and E rows 93 to 132 before the offset. They do not
    // overlap, so the order in which expected paints them does not matter.
    const QPoint n = QPoint(1, 1) + offset;
    const QPoint t = QPoint(1, 52) + offset;
    const QPoint e = QPoint(1, 93) + offset;
    scope.copyTo(surface, e, t, n);

    // The expected surface is built by copying pixel by pixel, skipping any point outside the 300
    // x 160 rect.
    const QImage expected = [&] {
        QImage img(300, 160, QImage::Format_RGB32);
        img.fill(kGrey);
        for (const auto& [image, at] :
             {std::pair{&scope.ImageOscilloE.image(), e}, std::pair{&scope.ImageOscilloT.image(), t},
              std::pair{&scope.ImageOscilloN.image(), n}})
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x)
                    if (QRect(0, 0, 300, 160).contains(at + QPoint(x, y)))
                        img.setPixel(at + QPoint(x, y), image->pixel(x, y));
        return img;
    }();
    // Converting to RGB32 lets the 24-bit and premultiplied surfaces be compared with an RGB32
    // image. All pixels are opaque, so premultiplying changes none of them.
    QCOMPARE(surface.convertToFormat(QImage::Format_RGB32), expected);
}

int main(int argc, char* argv[])
{
    // QGuiApplication is enough for the fonts and QFontMetrics the canvases use, since no widget
    // is made.
    QGuiApplication app(argc, argv);
    TestDisplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_display.moc"
