// Graticule positions, sweep heights and spike spacing: pure arithmetic, no painting.
#include "model/screengeometry.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <vector>

using namespace tobrel;
using Ints = std::vector<std::int32_t>;

// Registers the vector type with Qt's metatype system so addColumn and QFETCH can carry a whole
// list of expected rows or columns as one table cell.
Q_DECLARE_METATYPE(Ints)

namespace
{

// The 32-bit extremes feed the rows that check wide arithmetic and saturation.
constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();

// Collects from, from + step, and so on up to and including to, for a positive step: steps(0, 680,
// 80) stops at 640 because 720 passes 680.
Ints steps(std::int32_t from, std::int32_t to, std::int32_t step)
{
    Ints v;
    for (std::int32_t x = from; x <= to; x += step)
        v.push_back(x);
    return v;
}

} // namespace

// Each _data slot fills a table, and QtTest runs the slot of the same name once per row, fetching
// the columns by their names.
class TestScreenGeometry : public QObject
{
    Q_OBJECT

private slots:
    void dotRows_data();
    void dotRows();
    void dotColumns_data();
    void dotColumns();
    void secondMarks_data();
    void secondMarks();
    void stretchHeight_data();
    void stretchHeight();
    void tensionHeight_data();
    void tensionHeight();
    void electroneurogramRows_data();
    void electroneurogramRows();
    void spacing_data();
    void spacing();
};

void TestScreenGeometry::dotRows_data()
{
    QTest::addColumn<std::int32_t>("height");
    QTest::addColumn<Ints>("stretch");
    QTest::addColumn<Ints>("tension");
    // The expected rows fit 3H/4 − kH/8 for stretch (k = 0 to 4) and 3H/4 − kH/10 for tension (k =
    // 0 to 5), each quotient truncated on its own: for 124 that is 93 − 15 = 78 and 93 − 12 = 81.
    QTest::newRow("120 high") << 120 << Ints{90, 75, 60, 45, 30} << Ints{90, 78, 66, 54, 42, 30};
    // 124 is not a multiple of 16 nor of 10: each row truncates on its own.
    QTest::newRow("124 high") << 124 << Ints{93, 78, 62, 47, 31} << Ints{93, 81, 69, 56, 44, 31};
    QTest::newRow("176 high") << 176 << Ints{132, 110, 88, 66, 44} << Ints{132, 115, 97, 80, 62, 44};
    // A zero height puts every row on 0 but keeps the counts, five stretch rows and six tension
    // rows.
    QTest::newRow("empty") << 0 << Ints{0, 0, 0, 0, 0} << Ints{0, 0, 0, 0, 0, 0};
    // 3 x H and 10 x k x H are formed wide enough not to wrap.
    QTest::newRow("huge") << maxInt << Ints{1610612735, 1342177280, 1073741824, 805306368, 536870912}
                          << Ints{1610612735, 1395864371, 1181116006, 966367641, 751619277, 536870912};
}

void TestScreenGeometry::dotRows()
{
    QFETCH(std::int32_t, height);
    QFETCH(Ints, stretch);
    QFETCH(Ints, tension);
    QCOMPARE(stretchDotRows(height), stretch);
    QCOMPARE(tensionDotRows(height), tension);
}

void TestScreenGeometry::dotColumns_data()
{
    QTest::addColumn<std::int32_t>("width");
    QTest::addColumn<Ints>("columns");
    // Columns run from 16 every 8 pixels up to 8 × (W div 8) inclusive. For 687, 687 div 8 = 85
    // gives 680 as the last column, so the table is the same as for 680.
    QTest::newRow("680: 84 dots, the last at the edge") << 680 << steps(16, 680, 8);
    QTest::newRow("687: up to 8 x (W div 8)") << 687 << steps(16, 680, 8);
    QTest::newRow("16 wide: one dot") << 16 << Ints{16};
    // When 16 does not fit in the width, an empty vector is expected rather than a clamped dot.
    QTest::newRow("15 wide: none") << 15 << Ints{};
    QTest::newRow("0 wide: none") << 0 << Ints{};
}

void TestScreenGeometry::dotColumns()
{
    QFETCH(std::int32_t, width);
    QFETCH(Ints, columns);
    const Ints got = tobrel::dotColumns(width);
    QCOMPARE(got, columns);
}

void TestScreenGeometry::secondMarks_data()
{
    QTest::addColumn<std::int32_t>("width");
    QTest::addColumn<std::int32_t>("pas");
    QTest::addColumn<std::int32_t>("interval");
    QTest::addColumn<Ints>("columns");
    // The rows fit one mark every pas × (1000 div interval) columns, from x = 0 up to the width
    // inclusive. At 100 ms there are 10 ticks a second, so step 4 puts marks 40 apart and 680
    // itself is the last.
    QTest::newRow("step 4, the last beyond the edge") << 680 << 4 << 100 << steps(0, 680, 40);
    QTest::newRow("step 8") << 680 << 8 << 100 << steps(0, 640, 80);
    QTest::newRow("step 12") << 680 << 12 << 100 << steps(0, 600, 120);
    QTest::newRow("step 16") << 680 << 16 << 100 << steps(0, 640, 160);
    QTest::newRow("1278 wide, step 8") << 1278 << 8 << 100 << steps(0, 1200, 80);
    QTest::newRow("narrow: only x = 0") << 12 << 8 << 100 << Ints{0};
    // 1000 div 50 = 20 ticks a second, so step 8 spaces the marks 160 apart.
    QTest::newRow("50 ms ticks: 20 per second") << 680 << 8 << 50 << steps(0, 640, 160);
    // 1000 div 2000 is 0. A zero interval or a zero step likewise gives no spacing, and all three
    // expect only the mark at x = 0.
    QTest::newRow("ticks slower than a second") << 680 << 8 << 2000 << Ints{0};
    QTest::newRow("no timer interval") << 680 << 8 << 0 << Ints{0};
    QTest::newRow("no step") << 680 << 0 << 100 << Ints{0};
}

void TestScreenGeometry::secondMarks()
{
    QFETCH(std::int32_t, width);
    QFETCH(std::int32_t, pas);
    QFETCH(std::int32_t, interval);
    QFETCH(Ints, columns);
    QCOMPARE(secondMarkColumns(width, pas, interval), columns);
}

void TestScreenGeometry::stretchHeight_data()
{
    QTest::addColumn<std::int32_t>("height");
    QTest::addColumn<std::int32_t>("etirement");
    QTest::addColumn<std::int32_t>("y");
    // The rows fit y = 3H/4 − E·H/16, with the quotient truncated toward zero: 5 mm on 120 is 600
    // / 16 = 37.5 → 37, and 90 − 37 = 53.
    QTest::newRow("5 mm") << 120 << 5 << 53;
    QTest::newRow("rest") << 120 << 0 << 90;
    QTest::newRow("-3 truncates toward zero") << 120 << -3 << 112;
    QTest::newRow("12 reaches the top row") << 120 << 12 << 0;
    QTest::newRow("16 spans the height") << 120 << 16 << -30;
    QTest::newRow("124 high, 7 mm") << 124 << 7 << 39;
    // −7 × 124 / 16 = −54.25 truncates to −54, so 93 + 54 = 147, where a floor division would give
    // 148.
    QTest::newRow("-7: not a floor division") << 124 << -7 << 147;
    // 120 × 100000000 = 1.2e10 needs a wide product, and 1.2e10 / 16 = 750000000, so 90 −
    // 750000000 = −749999910.
    QTest::newRow("product beyond 32 bits") << 120 << 100000000 << -749999910;
    // Results outside the 32-bit range clamp to the nearest end instead of wrapping.
    QTest::newRow("saturates high") << 1000 << minInt << maxInt;
    QTest::newRow("saturates low") << 1000 << maxInt << minInt;
}

void TestScreenGeometry::stretchHeight()
{
    QFETCH(std::int32_t, height);
    QFETCH(std::int32_t, etirement);
    QFETCH(std::int32_t, y);
    QCOMPARE(stretchY(height, etirement), y);
}

void TestScreenGeometry::tensionHeight_data()
{
    QTest::addColumn<std::int32_t>("height");
    QTest::addColumn<double>("tension");
    QTest::addColumn<std::int32_t>("y");
    // The rows fit y = (3H/4 truncated) − T·H/100, with the offset rounded half to even. On 125, 2
    // N gives 2.5 → 2 and 93 − 2 = 91, and 6 N gives 7.5 → 8 and 93 − 8 = 85.
    QTest::newRow("2.5 rounds down to even") << 125 << 2.0 << 91;
    QTest::newRow("7.5 rounds up to even") << 125 << 6.0 << 85;
    // On 120, 8 N lies 9.6 → 10 rows above the 90 baseline, and 50 N lies 60 above it, on the
    // topmost tension dot row at 30; the dot rows are thus 10 N apart.
    QTest::newRow("rest 8 N on 120") << 120 << 8.0 << 80;
    QTest::newRow("50 N, top graticule row") << 120 << 50.0 << 30;
    QTest::newRow("just above a half") << 125 << 2.0001 << 90;
    QTest::newRow("-2.5 rounds to -2") << 125 << -2.0 << 95;
    QTest::newRow("-3.5 rounds to -4") << 125 << -2.8 << 97;
    // Huge or infinite tensions clamp to the 32-bit ends. NaN gets no offset and sits at 3H/4.
    QTest::newRow("saturates high") << 120 << -1.0e300 << maxInt;
    QTest::newRow("saturates low") << 120 << 1.0e300 << minInt;
    QTest::newRow("infinite") << 120 << std::numeric_limits<double>::infinity() << minInt;
    QTest::newRow("not a number sits on the zero row")
        << 120 << std::numeric_limits<double>::quiet_NaN() << 90;
}

void TestScreenGeometry::tensionHeight()
{
    QFETCH(std::int32_t, height);
    QFETCH(double, tension);
    QFETCH(std::int32_t, y);
    QCOMPARE(tensionY(height, tension), y);
}

void TestScreenGeometry::electroneurogramRows_data()
{
    QTest::addColumn<std::int32_t>("height");
    QTest::addColumn<std::int32_t>("base");
    QTest::addColumn<std::int32_t>("top");
    // The baseline is 3H/4 and the spike top H/4, each truncated: 122 gives 91.5 → 91 and 30.5 →
    // 30.
    QTest::newRow("120") << 120 << 90 << 30;
    QTest::newRow("122") << 122 << 91 << 30;
    QTest::newRow("175") << 175 << 131 << 43;
    QTest::newRow("huge") << maxInt << 1610612735 << 536870911;
}

void TestScreenGeometry::electroneurogramRows()
{
    QFETCH(std::int32_t, height);
    QFETCH(std::int32_t, base);
    QFETCH(std::int32_t, top);
    QCOMPARE(baselineY(height), base);
    QCOMPARE(spikeTopY(height), top);
}

void TestScreenGeometry::spacing_data()
{
    QTest::addColumn<std::int32_t>("pas");
    QTest::addColumn<std::int32_t>("frequence");
    QTest::addColumn<std::int32_t>("d");
    // The rows fit d = 10 × pas div frequence: step 8 at 20 spikes a second gives 80 / 20 = 4
    // columns.
    QTest::newRow("step 8, 20/s") << 8 << 20 << 4;
    QTest::newRow("step 8, 3/s") << 8 << 3 << 26;
    QTest::newRow("step 8, 80/s: every column") << 8 << 80 << 1;
    // 80 div 81 is 0, so any positive rate is held to a spacing of at least 1.
    QTest::newRow("step 8, 81/s would divide by zero") << 8 << 81 << 1;
    QTest::newRow("step 4, huge rate") << 4 << maxInt << 1;
    QTest::newRow("step 16, 1/s") << 16 << 1 << 160;
    // A zero or negative rate means no spikes and a spacing of 0.
    QTest::newRow("no spikes") << 8 << 0 << 0;
    QTest::newRow("negative rate, no spikes") << 8 << -5 << 0;
    // 10 × maxInt exceeds 32 bits and clamps to maxInt.
    QTest::newRow("huge step saturates") << maxInt << 1 << maxInt;
}

void TestScreenGeometry::spacing()
{
    QFETCH(std::int32_t, pas);
    QFETCH(std::int32_t, frequence);
    QFETCH(std::int32_t, d);
    QCOMPARE(spikeSpacing(pas, frequence), d);
}

// No QApplication is built, since the code under test paints nothing.
QTEST_APPLESS_MAIN(TestScreenGeometry)
#include "test_screengeometry.moc"
