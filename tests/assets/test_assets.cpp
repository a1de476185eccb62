// The message window's picture as it is stored: an uncompressed 8-bit palette BMP of Mistou above
// a white band carrying three centred lines of text.
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace
{

constexpr int Width = 200;
constexpr int Height = 340;
constexpr int BandTop = 266;

quint16 u16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
qint32 s32(const QByteArray& b, int at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

struct Rgb {
    int r, g, b;
    bool white() const { return r == 255 && g == 255 && b == 255; }
    int luminance() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

    QByteArray bytes;

    // The colour of pixel (x, y), row 0 at the top, read straight from the file.
    Rgb pixel(int x, int y) const
    {
        const int offset = int(u32(bytes, 10));
        const int index = quint8(bytes[offset + (Height - 1 - y) * Width + x]); // rows stored bottom-up
        const int entry = 54 + index * 4; // palette entries are B, G, R, 0
        return {quint8(bytes[entry + 2]), quint8(bytes[entry + 1]), quint8(bytes[entry])};
    }

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(TOBREL_SOURCE_DIR "/assets/mistou.bmp"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        bytes = file.readAll();
    }

    void storedAsUncompressedPaletteBitmap()
    {
        QCOMPARE(bytes.size(), 69078);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(u32(bytes, 2), 69078u); // file size
        QCOMPARE(u32(bytes, 10), 1078u); // pixels after both headers and the 256-entry palette
        QCOMPARE(u32(bytes, 14), 40u);   // BITMAPINFOHEADER
        QCOMPARE(s32(bytes, 18), Width);
        QCOMPARE(s32(bytes, 22), Height); // positive: bottom-up rows
        QCOMPARE(u16(bytes, 26), quint16(1));
        QCOMPARE(u16(bytes, 28), quint16(8)); // bits per pixel
        QCOMPARE(u32(bytes, 30), 0u);         // BI_RGB, no compression
        const quint32 colours = u32(bytes, 46);
        QVERIFY(colours == 256 || colours == 0); // 0 means the full 256 for 8 bits
        QCOMPARE(1078 + Width * Height, 69078);  // no row padding: 200 is a multiple of 4
        for (int i = 0; i < 256; ++i)
            QCOMPARE(quint8(bytes[54 + i * 4 + 3]), quint8(0));
    }

    // Qt reads it as the window will show it: same size, same colours as the raw file.
    void readByQtAsStored()
    {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "BMP"));
        QCOMPARE(image.size(), QSize(Width, Height));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        for (int y = 0; y < Height; y += 7)
            for (int x = 0; x < Width; x += 3) {
                const Rgb p = pixel(x, y);
                QCOMPARE(image.pixel(x, y), qRgb(p.r, p.g, p.b));
            }
    }

    // The band is white but for three centred lines of dark writing, separated by white rows.
    void whiteBandWithThreeCentredLines()
    {
        struct Line {
            int top = -1, bottom = -1, left = Width, right = -1;
        };
        QList<Line> lines;
        int whitePixels = 0;
        bool inLine = false;
        for (int y = BandTop; y < Height; ++y) {
            bool dark = false;
            for (int x = 0; x < Width; ++x) {
                const Rgb p = pixel(x, y);
                whitePixels += p.white() ? 1 : 0;
                // Nothing coloured: white, the dark ink, or the soft edges between them.
                QVERIFY2(qAbs(p.r - p.g) < 48 && qAbs(p.g - p.b) < 48,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                if (p.luminance() < 110) {
                    if (!inLine && !dark) lines.append(Line{y, y});
                    dark = true;
                    lines.last().bottom = y;
                    lines.last().left = qMin(lines.last().left, x);
                    lines.last().right = qMax(lines.last().right, x);
                }
            }
            inLine = dark;
        }
        QVERIFY(whitePixels > Width * (Height - BandTop) * 8 / 10);
        QCOMPARE(lines.size(), 3);
        for (const Line& line : lines) {
            QVERIFY(line.bottom - line.top >= 6); // a line of writing, not a stray dot
            const int leftMargin = line.left, rightMargin = Width - 1 - line.right;
            QVERIFY2(qAbs(leftMargin - rightMargin) <= 8,
                     qPrintable(QStringLiteral("margins %1 and %2").arg(leftMargin).arg(rightMargin)));
        }
        for (int x = 0; x < Width; ++x) {
            QVERIFY(pixel(x, BandTop).white());
            QVERIFY(pixel(x, Height - 1).white());
        }
    }

    // The photograph above: no white band, the warm wood of the floor and the cat's pale blue eyes.
    void photographAbove()
    {
        int white = 0, wood = 0, paleBlue = 0;
        for (int y = 0; y < BandTop; ++y)
            for (int x = 0; x < Width; ++x) {
                const Rgb p = pixel(x, y);
                white += p.white() ? 1 : 0;
                wood += (p.r > p.g + 25 && p.g > p.b + 15) ? 1 : 0;
                paleBlue += (p.b > p.r + 40 && p.b > 150) ? 1 : 0;
            }
        QVERIFY(white < Width * BandTop / 20);
        QVERIFY(wood > Width * BandTop / 5);
        QVERIFY(paleBlue > 20);
        bool anyRowAllWhite = false;
        for (int y = BandTop - 20; y < BandTop; ++y) {
            bool all = true;
            for (int x = 0; x < Width && all; ++x)
                all = pixel(x, y).white();
            anyRowAllWhite = anyRowAllWhite || all;
        }
        QVERIFY(!anyRowAllWhite); // the photograph runs down to the band
    }
};

QTEST_APPLESS_MAIN(TestAssets)
#include "test_assets.moc"
