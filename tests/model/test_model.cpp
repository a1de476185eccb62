// The preparation's model and the main window's layout arithmetic: no Qt in the code under test, QtTest only
// for the tables.
#include "model/layout.h"
#include "model/rounding.h"
#include "model/tickmodel.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <limits>
#include <string>

namespace tobrel
{
// Readable failures for layout boxes.
char* toString(const Box& b)
{
    // Defined in namespace tobrel so that QtTest finds it through argument-dependent lookup and
    // prints both boxes field by field on a mismatch.
    return QTest::toString(QByteArray("Box(left ") + QByteArray::number(b.left) + ", top " +
                           QByteArray::number(b.top) + ", width " + QByteArray::number(b.width) +
                           ", height " + QByteArray::number(b.height) + ")");
}
} // namespace tobrel

// Lets Box serve as a column type in the layout table.
Q_DECLARE_METATYPE(tobrel::Box)

using namespace tobrel;

namespace
{

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// A stretch channel row of a plotted point: any value of 1 or more means "a previous point exists".
constexpr int kPlotted = 16;
// −1 stands for no plotted point; the velocity term counts only from row 1 up, so 0 also means
// none.
constexpr int kNotPlotted = -1;

// Builds n copies for tick tables whose middle ticks are left unchecked: tickSequence skips an
// empty text and a rate of −1.
QStringList repeated(const QString& s, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << s;
    return l;
}

QList<int> repeated(int v, int n)
{
    return QList<int>(n, v);
}

std::string toStd(const QString& s)
{
    return s.toStdString();
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void stretchConversion_data();
    void stretchConversion();

    void roundingHalfToEven_data();
    void roundingHalfToEven();

    void tensionTextFormat_data();
    void tensionTextFormat();

    void tickSequence_data();
    void tickSequence();

    void resetKeepsStretchAndTension();
    void spinalCatKeepsAccumulatorsEvolving();
    void noAnimalTickChangesNothing();
    void stiffnessIsExactAtExtremeStretches();

    void layout_data();
    void layout();
};

// ---------------------------------------------------------------------------------------------------------
// Stretch text -> millimetres

void TestModel::stretchConversion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    // The parser skips leading spaces, takes one optional sign and then decimal digits, and stops
    // at the first non-digit, ignoring the rest. So "12.5" gives 12 and "1e3" gives 1.
    QTest::newRow("plain") << QByteArray("7") << 7;
    QTest::newRow("decimal part dropped") << QByteArray("12.5") << 12;
    QTest::newRow("leading blanks") << QByteArray("   7") << 7;
    QTest::newRow("unit after the number") << QByteArray("7 mm") << 7;
    QTest::newRow("negative") << QByteArray("-3") << -3;
    QTest::newRow("plus sign") << QByteArray("+4") << 4;
    QTest::newRow("blanks then sign") << QByteArray("  -12") << -12;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("many leading zeros") << QByteArray("00000000000000000000000000042") << 42;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("stops at exponent") << QByteArray("1e3") << 1;
    QTest::newRow("stops at inner blank") << QByteArray("12 34") << 12;

    // Text with no digit where one is expected yields 0 rather than an error, and only the space
    // character counts as a leading blank.
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("only blanks") << QByteArray("    ") << 0;
    QTest::newRow("letter first") << QByteArray("abc") << 0;
    QTest::newRow("lone minus") << QByteArray("-") << 0;
    QTest::newRow("lone plus") << QByteArray("+") << 0;
    QTest::newRow("blank between sign and digits") << QByteArray("- 3") << 0;
    QTest::newRow("tab is not a blank") << QByteArray("\t7") << 0;
    QTest::newRow("newline is not a blank") << QByteArray("\n7") << 0;
    QTest::newRow("decimal point first") << QByteArray(".5") << 0;
    QTest::newRow("non-ASCII digits") << QByteArray("\xd9\xa1\xd9\xa2") << 0;

    // A leading $, x, X, 0x or 0X switches to hexadecimal digits of either case, with no sign: $1A
    // is 26, and $1G stops at G for 1.
    QTest::newRow("dollar hex") << QByteArray("$1A") << 26;
    QTest::newRow("dollar hex lower case") << QByteArray("$ff") << 255;
    QTest::newRow("x hex") << QByteArray("x1A") << 26;
    QTest::newRow("X hex") << QByteArray("X1a") << 26;
    QTest::newRow("0x hex") << QByteArray("0x1A") << 26;
    QTest::newRow("0X hex") << QByteArray("0X1a") << 26;
    QTest::newRow("hex after blanks") << QByteArray("  $10") << 16;
    QTest::newRow("hex stops at non-hex digit") << QByteArray("$1G") << 1;
    QTest::newRow("hex stops at decimal point") << QByteArray("$A.8") << 10;
    QTest::newRow("lone dollar") << QByteArray("$") << 0;
    QTest::newRow("lone x") << QByteArray("x") << 0;
    QTest::newRow("0x without digits") << QByteArray("0x") << 0;
    QTest::newRow("0x then non-hex") << QByteArray("0xg") << 0;
    // A sign before a hex prefix stops the parse at the prefix, giving 0. "-0x1A" reads the
    // decimal 0 and stops at x.
    QTest::newRow("sign before dollar") << QByteArray("-$1A") << 0;
    QTest::newRow("plus before dollar") << QByteArray("+$1A") << 0;
    QTest::newRow("sign before x") << QByteArray("-x5") << 0;
    QTest::newRow("sign before 0x reads the 0") << QByteArray("-0x1A") << 0;
    QTest::newRow("hex with no sign of its own") << QByteArray("$-1") << 0;

    // Decimal values saturate at the 32-bit ends instead of wrapping. Hexadecimal is unsigned, so
    // $80000000 and above clamp to kIntMax rather than turning negative.
    QTest::newRow("largest") << QByteArray("2147483647") << kIntMax;
    QTest::newRow("smallest") << QByteArray("-2147483648") << kIntMin;
    QTest::newRow("one above saturates") << QByteArray("2147483648") << kIntMax;
    QTest::newRow("one below saturates") << QByteArray("-2147483649") << kIntMin;
    QTest::newRow("far above saturates") << QByteArray("99999999999999999999999999999999") << kIntMax;
    QTest::newRow("far below saturates") << QByteArray("-99999999999999999999999999999999") << kIntMin;
    QTest::newRow("hex largest") << QByteArray("$7FFFFFFF") << kIntMax;
    QTest::newRow("hex 80000000 saturates, no wrap") << QByteArray("$80000000") << kIntMax;
    QTest::newRow("hex FFFFFFFF saturates, no wrap") << QByteArray("0xFFFFFFFF") << kIntMax;
    QTest::newRow("long hex saturates") << QByteArray("$FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF") << kIntMax;
}

void TestModel::stretchConversion()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    // The parser gets a view of exactly text.size() bytes, so its reading is bounded by that
    // length and not by a terminating NUL.
    QCOMPARE(parseStretch(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))),
             expected);
}

// ---------------------------------------------------------------------------------------------------------
// Rounding (the motor rate and the tenths of the tension text rely on it)

void TestModel::roundingHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // Ties go to the even neighbour: 2.5 → 2, 3.5 → 4, 0.5 → 0, and the same by symmetry for
    // negatives.
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("432.5") << 432.5 << 432.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    // These are the nearest doubles on either side of 2.5, so they are not ties and round
    // normally.
    QTest::newRow("below half") << 2.4999999999999996 << 2.0;
    QTest::newRow("above half") << 2.5000000000000004 << 3.0;
    QTest::newRow("negative above half") << -7.6 << -8.0;
    // Values that are already integral, up to 1e300 and 2^53 − 1, come back unchanged.
    QTest::newRow("huge stays") << 1e300 << 1e300;
    QTest::newRow("largest odd integer") << 9007199254740991.0 << 9007199254740991.0;
}

void TestModel::roundingHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(roundHalfEven(value), expected);
}

// ---------------------------------------------------------------------------------------------------------
// Tension text

void TestModel::tensionTextFormat_data()
{
    QTest::addColumn<double>("tension");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QByteArray>("expected");

    // The rows fit one decimal: T × 10 is rounded half to even and shown as an integer part and a
    // tenth. The tenth and the separator are left out when the tenth is 0, and " N" follows. For
    // example, 73.625 → 736.25 → 736 → "73.6 N".
    QTest::newRow("rest") << 8.0 << QChar('.') << QByteArray("8 N");
    QTest::newRow("full stop") << 73.625 << QChar('.') << QByteArray("73.6 N");
    QTest::newRow("comma") << 73.625 << QChar(',') << QByteArray("73,6 N");
    // 43.25 and 65.875 are exact in binary, so 432.5 → 432 tests a true tie and 658.75 → 659 a
    // plain round-up.
    QTest::newRow("half tenth to even, down") << 43.25 << QChar('.') << QByteArray("43.2 N");
    QTest::newRow("half tenth to even, comma") << 43.25 << QChar(',') << QByteArray("43,2 N");
    QTest::newRow("half tenth to even, up") << 65.875 << QChar('.') << QByteArray("65.9 N");
    QTest::newRow("above half tenth") << 41.5625 << QChar('.') << QByteArray("41.6 N");
    // 10.03125 → 100.3125 → 100 leaves a tenth of 0, which is dropped: "10 N".
    QTest::newRow("tenths rounding to a whole") << 10.03125 << QChar('.') << QByteArray("10 N");
    QTest::newRow("rounding up to a whole") << 9.96875 << QChar(',') << QByteArray("10 N");
    QTest::newRow("zeros of the integer part kept") << 100.0 << QChar('.') << QByteArray("100 N");
    QTest::newRow("zero") << 0.0 << QChar('.') << QByteArray("0 N");
    QTest::newRow("below a twentieth") << 0.03125 << QChar('.') << QByteArray("0 N");
    QTest::newRow("tenths only") << 0.75 << QChar('.') << QByteArray("0.8 N");
    QTest::newRow("tenths only, comma") << 0.625 << QChar(',') << QByteArray("0,6 N");
    QTest::newRow("negative whole") << -6.0 << QChar('.') << QByteArray("-6 N");
    QTest::newRow("negative tenths") << -45.5 << QChar(',') << QByteArray("-45,5 N");
    // The minus stays while the rounded tenths are non-zero: −0.25 → −2.5 → −2 gives "-0.2 N".
    // −0.03125 → −0.3125 → 0 and −0.0 print no minus.
    QTest::newRow("negative below a tenth") << -0.25 << QChar('.') << QByteArray("-0.2 N");
    QTest::newRow("no minus on a zero") << -0.03125 << QChar('.') << QByteArray("0 N");
    QTest::newRow("negative zero") << -0.0 << QChar('.') << QByteArray("0 N");
    // These are 2E at the 32-bit stretch extremes, the tensions the spinal cat reaches.
    QTest::newRow("spinal cat at the largest stretch")
        << 4294967294.0 << QChar('.') << QByteArray("4294967294 N");
    QTest::newRow("spinal cat at the smallest stretch")
        << -4294967296.0 << QChar('.') << QByteArray("-4294967296 N");
    // The rows fit 15 significant digits, with later digits printed as zeros: 1234567890123456789
    // becomes 123456789012346 followed by four zeros.
    QTest::newRow("15 significant digits with a tenth")
        << 12345678901234.5 << QChar(',') << QByteArray("12345678901234,5 N");
    QTest::newRow("16th digit rounded away")
        << 123456789012345.625 << QChar('.') << QByteArray("123456789012346 N");
    QTest::newRow("1e15") << 1e15 << QChar('.') << QByteArray("1000000000000000 N");
    QTest::newRow("digits past the 15th are zeros")
        << 1234567890123456789.0 << QChar('.') << QByteArray("1234567890123460000 N");
    QTest::newRow("negative large") << -1e20 << QChar('.') << QByteArray("-100000000000000000000 N");
    // The largest double prints as its 15 leading digits followed by 294 zeros, 309 digits in all.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << QChar('.')
                                    << QByteArray("179769313486232") + QByteArray(294, '0') + " N";
    // Non-finite values print as INF, -INF or NAN before the unit.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QChar('.') << QByteArray("INF N");
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << QChar('.')
                                    << QByteArray("-INF N");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QChar('.')
                                  << QByteArray("NAN N");
}

void TestModel::tensionTextFormat()
{
    QFETCH(double, tension);
    QFETCH(QChar, separator);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(tensionText(tension, separator.toLatin1())), expected);
}

// ---------------------------------------------------------------------------------------------------------
// Tick sequences
//
// Each row runs ticks from a zeroed state. `events` has one character per tick, applied before that tick:
//   '.' nothing, 'R' model reset, 'L' the scene reports the leg forced, 'l' the leg released.
// The stretch channel's last row handed to the tick is -1 on the first tick and on the tick right after a
// reset (the screen was cleared), `plottedY` otherwise (1 or more while recording, -1 when not recording).
// An empty expected text or a rate of -1 is not checked (ticks that only bring the preparation to a state).

void TestModel::tickSequence_data()
{
    QTest::addColumn<int>("fibre");
    QTest::addColumn<int>("preparation");
    QTest::addColumn<int>("plottedY");
    QTest::addColumn<QStringList>("stretches");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("rates");

    const int ia = int(Fibre::Ia);
    const int ii = int(Fibre::II);
    const int mot = int(Fibre::Motrice);
    const int dec = ChatDecerebre;
    const int spi = ChatDemedulle;

    // At rest after a reset.
    QTest::newRow("rest, Ia") << ia << dec << kPlotted << QStringList{"0", "0"} << "R."
                              << QStringList{"8 N", "8 N"} << QList<int>{5, 5};
    QTest::newRow("rest, II") << ii << dec << kPlotted << QStringList{"0", "0"} << "R."
                              << QStringList{"8 N", "8 N"} << QList<int>{5, 5};
    QTest::newRow("rest, motor") << mot << dec << kPlotted << QStringList{"0", "0"} << "R."
                                 << QStringList{"8 N", "8 N"} << QList<int>{2, 2};
    // An empty stretch text parses to 0, so it reads as rest.
    QTest::newRow("empty text reads as rest") << mot << dec << kPlotted << QStringList{"", ""} << "R."
                                              << QStringList{"8 N", "8 N"} << QList<int>{2, 2};

    // A step to 10 held from rest: the peak fades tick after tick toward 0.375 x 100 + 8.
    QTest::newRow("held 10 from rest, motor")
        << mot << dec << kPlotted << QStringList{"0"} + repeated("10", 5) << "R....."
        << QStringList{"8 N", "73.6 N", "66.6 N", "61.3 N", "57.4 N", "54.4 N"}
        << QList<int>{2, 15, 13, 12, 11, 11};
    // The motor fibre ignores whether a point was plotted and gives the same tensions and rates as
    // when recording.
    QTest::newRow("held 10 from rest, motor, not recording")
        << mot << dec << kNotPlotted << QStringList{"0"} + repeated("10", 5) << "R....."
        << QStringList{"8 N", "73.6 N", "66.6 N", "61.3 N", "57.4 N", "54.4 N"}
        << QList<int>{2, 15, 13, 12, 11, 11};
    // Only the 120th tick is checked. By then the peak has decayed to 45.5 N, and 45.5 / 5 = 9.1 →
    // 9.
    QTest::newRow("held 10 tends to 45.5 N")
        << mot << dec << kPlotted << repeated("10", 120) << "R" + QString(119, '.')
        << repeated("", 119) + QStringList{"45.5 N"} << repeated(-1, 119) + QList<int>{9};

    // The velocity is one tick late, and only counts after a plotted point.
    QTest::newRow("held 10 from rest, Ia, recording")
        << ia << dec << kPlotted << QStringList{"0", "10", "10", "10"} << "R..." << repeated("", 4)
        << QList<int>{5, 7, 57, 7};
    // The II rows fit 5 + 2E plus, after a plotted point, the change between the two stretches
    // before this tick divided by 5 and truncated: tick 3 is 25 + 10 / 5 = 27.
    QTest::newRow("held 10 from rest, II, recording")
        << ii << dec << kPlotted << QStringList{"0", "10", "10", "10"} << "R..." << repeated("", 4)
        << QList<int>{5, 25, 27, 25};
    QTest::newRow("held 10 from rest, Ia, not recording")
        << ia << dec << kNotPlotted << QStringList{"0", "10", "10", "10"} << "R..." << repeated("", 4)
        << QList<int>{5, 7, 7, 7};
    // The Ia rows fit 5 + E/5 truncated plus 5 × that same change once a point is plotted, clipped
    // at 0. Row 0 drops the term, so tick 3 stays at 7. Row 1 keeps it: 7 + 5 × (10 − 0) = 57.
    QTest::newRow("row 0 means no previous point")
        << ia << dec << 0 << QStringList{"0", "10", "10"} << "R.." << repeated("", 3) << QList<int>{5, 7, 7};
    QTest::newRow("row 1 is a previous point")
        << ia << dec << 1 << QStringList{"0", "10", "10"} << "R.." << repeated("", 3) << QList<int>{5, 7, 57};

    // The leg forced before the 4th tick and released before the 9th: the inhibition doubles (1, 3, 7, 15,
    // 31), then halves; the first tick that finds the leg released clears the adaptation for the next one.
    QTest::newRow("leg forced then released, motor")
        << mot << dec << kPlotted << repeated("10", 10) << "R..L....l."
        << QStringList{"73.6 N", "66.6 N", "61.3 N", "56.4 N", "51.4 N",
                       "45.2 N", "35.5 N", "18.3 N", "32.8 N", "65.9 N"}
        << QList<int>{15, 13, 12, 11, 10, 9, 7, 4, 7, 13};
    QTest::newRow("leg held forced floors the tension at 4 N")
        << mot << dec << kPlotted << repeated("10", 10) << "R..L......"
        << repeated("", 8) + QStringList{"4 N", "4 N"} << repeated(-1, 8) + QList<int>{1, 1};
    // At rest the forced leg pulls 8 N down to 7 N and 5 N before it reaches the 4 N floor, whose
    // rate 4 / 5 = 0.8 rounds to 1.
    QTest::newRow("leg forced at rest")
        << mot << dec << kPlotted << repeated("0", 5) << "R.L.."
        << QStringList{"8 N", "8 N", "7 N", "5 N", "4 N"} << QList<int>{2, 2, 1, 1, 1};
    // The leg is forced before tick 2 and never released. The reset before tick 23 clears it, and
    // ticks 23 and 24 then match the reset-while-held row below: 41.5 N, then 42.5 N.
    QTest::newRow("reset clears the forced leg without a release")
        << mot << dec << kPlotted << repeated("10", 24) << ".L" + QString(20, '.') + "R."
        << repeated("", 22) + QStringList{"41.5 N", "42.5 N"} << repeated(-1, 22) + QList<int>{8, 8};

    // A reset while the stretch is held: no rise, so the adaptation starts capped at half the tension.
    QTest::newRow("reset while held at 10, motor")
        << mot << dec << kPlotted << repeated("10", 25) << "R" + QString(19, '.') + "R...."
        << repeated("", 20) + QStringList{"41.5 N", "42.5 N", "43.2 N", "43.8 N", "44.2 N"}
        << repeated(-1, 20) + QList<int>{8, 8, 9, 9, 9};
    // Both motor-rate rows land on ties: 17.5 / 5 = 3.5 → 4 and 12.5 / 5 = 2.5 → 2, each taken to
    // even.
    QTest::newRow("motor rate at 17.5 N")
        << mot << dec << kPlotted << repeated("6", 4) << "R..R" << repeated("", 3) + QStringList{"17.5 N"}
        << repeated(-1, 3) + QList<int>{4};
    QTest::newRow("motor rate at 12.5 N")
        << mot << dec << kPlotted << QStringList{"0", "5", "8", "4"} << "RLLl"
        << QStringList{"8 N", "23.4 N", "47 N", "12.5 N"} << QList<int>{2, 5, 9, 2};

    // A falling stretch caps the adaptation at half of the new resting-plus-stretch tension.
    QTest::newRow("fall from a held 10 to 4")
        << mot << dec << kPlotted << repeated("10", 40) + QStringList{"4"} << "R" + QString(40, '.')
        << repeated("", 40) + QStringList{"10 N"} << repeated(-1, 40) + QList<int>{2};

    // Rates clipped at 0 and divisions truncated toward zero.
    QTest::newRow("Ia silent while the stretch falls")
        << ia << dec << kPlotted << QStringList{"10", "8", "6", "4", "4", "4"} << "R....." << repeated("", 6)
        << QList<int>{7, 56, 0, 0, 0, 5};
    // Tick 4 is 5 + 6 = 11 plus (3 − 10) / 5 = −1.4, truncated to −1, giving 10; a floor would
    // give 9.
    QTest::newRow("II velocity division truncates toward zero")
        << ii << dec << kPlotted << QStringList{"10", "10", "3", "3"} << "R..." << repeated("", 4)
        << QList<int>{25, 27, 11, 10};
    // −7 / 5 = −1.4 truncates to −1, so the rate is 5 − 1 = 4 where a floor would give 3.
    QTest::newRow("Ia stretch division truncates toward zero")
        << ia << dec << kNotPlotted << QStringList{"-7", "-7"} << "R." << repeated("", 2) << QList<int>{4, 4};
    // 5 + 2 × (−3) = −1 is clipped to 0 on both ticks.
    QTest::newRow("II negative stretch clipped at 0")
        << ii << dec << kPlotted << QStringList{"-3", "-3"} << "R." << QStringList{"8 N", "8.4 N"}
        << QList<int>{0, 0};

    // A tick right after a reset has no velocity, whatever the two stretches before it.
    QTest::newRow("velocity after a reset is 0") << ia << dec << kPlotted << QStringList{"0", "20", "20"}
                                                 << "R.R" << repeated("", 3) << QList<int>{5, 9, 9};
    // Without the second reset, tick 3 adds 5 × (20 − 0) = 100 to 5 + 20 / 5 = 9, giving 109. With
    // the reset the term is dropped and the rate stays 9.
    QTest::newRow("velocity without the reset") << ia << dec << kPlotted << QStringList{"0", "20", "20"}
                                                << "R.." << repeated("", 3) << QList<int>{5, 9, 109};

    // The spinal cat: tension 2 N per mm with no floor, silent motor fibre, Ia and II as for the other cat.
    QTest::newRow("spinal cat, motor")
        << mot << spi << kPlotted << QStringList{"0", "10", "10", "-3", "40"} << "R...."
        << QStringList{"0 N", "20 N", "20 N", "-6 N", "80 N"} << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("spinal cat, Ia held 10")
        << ia << spi << kNotPlotted << QStringList{"0", "10", "10"} << "R.."
        << QStringList{"0 N", "20 N", "20 N"} << QList<int>{5, 7, 7};
    QTest::newRow("spinal cat, II held 10")
        << ii << spi << kNotPlotted << QStringList{"0", "10", "10"} << "R.."
        << QStringList{"0 N", "20 N", "20 N"} << QList<int>{5, 25, 25};
    // Forcing the leg leaves the spinal cat's 2E tension and 0 motor rate as they were, while its
    // adaptation and inhibition still move underneath.
    QTest::newRow("spinal cat, leg forced changes nothing shown")
        << mot << spi << kPlotted << repeated("10", 6) << "R.LLLL" << repeated("20 N", 6) << repeated(0, 6);

    // Extreme stretches: no wrap-around, rates saturate at the 32-bit maximum, tension texts stay exact.
    QTest::newRow("Ia velocity from the smallest to the largest stretch")
        << ia << dec << kPlotted << QStringList{"-2147483648", "2147483647", "2147483647"} << "R.."
        << repeated("", 3) << QList<int>{0, 0, kIntMax};
    // Tick 2 is 5 + 2 × 2147483647 + (kIntMin − 0) / 5 = 3865470570 in wide arithmetic, which
    // clamps to kIntMax. Tick 1 is negative and clips to 0.
    QTest::newRow("II velocity from the smallest to the largest stretch")
        << ii << dec << kPlotted << QStringList{"-2147483648", "2147483647", "2147483647"} << "R.."
        << repeated("", 3) << QList<int>{0, kIntMax, kIntMax};
    // Tick 1 is 5 + 2147483647 / 5 = 429496734, with no velocity right after the reset. Tick 2
    // adds 5 × 2147483647 and clamps.
    QTest::newRow("Ia velocity from the largest to the smallest stretch")
        << ia << dec << kPlotted << QStringList{"2147483647", "-2147483648", "-2147483648"} << "R.."
        << repeated("", 3) << QList<int>{429496734, kIntMax, 0};
    QTest::newRow("II velocity from the largest to the smallest stretch")
        << ii << dec << kPlotted << QStringList{"2147483647", "-2147483648", "-2147483648"} << "R.."
        << repeated("", 3) << QList<int>{kIntMax, 0, 0};
    // The third stretch text saturates to kIntMax on parsing, and the motor rate clamps; its
    // tension text is not checked.
    QTest::newRow("motor rate saturates")
        << mot << dec << kPlotted << QStringList{"0", "2147483647", "99999999999999"} << "R.."
        << QStringList{"8 N", "3026418946774400000 N", ""} << QList<int>{2, kIntMax, kIntMax};
    // Stretch texts beyond 32 bits clamp first, so −99999999999 reads as kIntMin and $FFFFFFFFF as
    // kIntMax, giving the same ±2E as the extremes.
    QTest::newRow("spinal cat at the extreme stretches")
        << mot << spi << kPlotted << QStringList{"2147483647", "-2147483648", "-99999999999", "$FFFFFFFFF"}
        << "R..." << QStringList{"4294967294 N", "-4294967296 N", "-4294967296 N", "4294967294 N"}
        << QList<int>{0, 0, 0, 0};
}

void TestModel::tickSequence()
{
    QFETCH(int, fibre);
    QFETCH(int, preparation);
    QFETCH(int, plottedY);
    QFETCH(QStringList, stretches);
    QFETCH(QString, events);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, rates);
    // Every per-tick table must be as long as the stretch list, since the loop indexes all of them
    // by tick.
    QCOMPARE(events.size(), stretches.size());
    QCOMPARE(texts.size(), stretches.size());
    QCOMPARE(rates.size(), stretches.size());

    ModelState s;
    bool firstTick = true;
    for (qsizetype i = 0; i < stretches.size(); ++i) {
        // The first tick, and any tick right after a reset, hands −1 as the last plotted row
        // because the screen was cleared.
        bool cleared = firstTick;
        switch (events[i].toLatin1()) {
        case 'R':
            resetModel(s);
            cleared = true;
            break;
        case 'L':
            // Forcing the leg only sets the flag, and stepModel reads it on this same tick.
            s.PatteEtiree = true;
            break;
        case 'l':
            s.PatteEtiree = false;
            break;
        default:
            break;
        }
        firstTick = false;
        const int dernierY = cleared ? kNotPlotted : plottedY;
        const std::string text = toStd(stretches[i]);
        // stepModel updates s in place and returns this tick's rate; the tension is then read back
        // from s.TensionMuscle.
        const std::int32_t f = stepModel(s, text, Fibre(fibre), preparation, dernierY);
        const QByteArray tick = "tick " + QByteArray::number(i + 1);
        if (!texts[i].isEmpty()) {
            const std::string got = tensionText(s.TensionMuscle, '.');
            QVERIFY2(QString::fromStdString(got) == texts[i], tick + ": tension " +
                                                                  QByteArray::fromStdString(got) +
                                                                  ", expected " + texts[i].toLatin1());
        }
        if (rates[i] != -1)
            QVERIFY2(f == rates[i],
                     tick + ": rate " + QByteArray::number(f) + ", expected " + QByteArray::number(rates[i]));
        // Every tick of every row is checked for a non-negative rate, even when the rate column is
        // −1.
        QVERIFY2(f >= 0, tick + ": negative rate");
    }
}

// ---------------------------------------------------------------------------------------------------------
// State handling

void TestModel::resetKeepsStretchAndTension()
{
    ModelState s;
    resetModel(s);
    // Two ticks, with the leg forced before the second, leave a positive inhibition and the
    // previous-leg flag set, so the reset has something to clear.
    stepModel(s, "4", Fibre::II, ChatDecerebre, kNotPlotted);
    s.PatteEtiree = true;
    stepModel(s, "9", Fibre::II, ChatDecerebre, kPlotted);
    const ModelState before = s;
    QVERIFY(before.Inhibition > 0.0);
    QVERIFY(before.PatteEtireePrecedente);

    // The reset restores adaptation to 1000 and clears inhibition and both leg flags. It keeps
    // both stretches, the stiffness and the tension, so the next tick starts from where the
    // preparation stood.
    resetModel(s);
    QCOMPARE(s.Adaptation, 1000.0);
    QCOMPARE(s.Inhibition, 0.0);
    QCOMPARE(s.PatteEtiree, false);
    QCOMPARE(s.PatteEtireePrecedente, false);
    QCOMPARE(s.Etirement, 9);
    QCOMPARE(s.EtirementPrecedent, 4);
    QCOMPARE(s.Raideur, before.Raideur);
    QCOMPARE(s.TensionMuscle, before.TensionMuscle);
}

void TestModel::spinalCatKeepsAccumulatorsEvolving()
{
    // The spinal cat replaces only the tension and the motor rate: adaptation and inhibition follow the same
    // course as for the decerebrate cat, so a later change of preparation starts from them.
    const QStringList stretches{"0", "5", "9", "9", "9", "3", "3", "12", "12", "12"};
    const QString legs = "...LLL..L.";
    ModelState dec;
    ModelState spi;
    resetModel(dec);
    resetModel(spi);
    for (qsizetype i = 0; i < stretches.size(); ++i) {
        // Both states see the same leg flags and texts, so any drift between them can come only
        // from the preparation.
        dec.PatteEtiree = spi.PatteEtiree = legs[i] == 'L';
        const std::string text = toStd(stretches[i]);
        const std::int32_t fDec = stepModel(dec, text, Fibre::II, ChatDecerebre, kPlotted);
        const std::int32_t fSpi = stepModel(spi, text, Fibre::II, ChatDemedulle, kPlotted);
        QCOMPARE(spi.Adaptation, dec.Adaptation);
        QCOMPARE(spi.Inhibition, dec.Inhibition);
        QCOMPARE(spi.PatteEtireePrecedente, dec.PatteEtireePrecedente);
        QCOMPARE(spi.Raideur, dec.Raideur);
        // The II rate matches as well, since the two preparations differ only in tension and motor
        // rate.
        QCOMPARE(fSpi, fDec);
        QCOMPARE(spi.TensionMuscle, 2.0 * spi.Etirement);
        // The decerebrate tension never drops below the 4 N floor, while the spinal tension is
        // exactly 2E with no floor.
        QVERIFY(dec.TensionMuscle >= 4.0);
    }
}

void TestModel::noAnimalTickChangesNothing()
{
    ModelState s;
    resetModel(s);
    stepModel(s, "7", Fibre::Motrice, ChatDecerebre, kNotPlotted);
    s.PatteEtiree = true;
    const ModelState before = s;
    // With PasDAnimal the tick returns 0 and leaves every field as it was, the stretch included,
    // so "15" is never taken in.
    QCOMPARE(stepModel(s, "15", Fibre::Ia, PasDAnimal, kPlotted), 0);
    QCOMPARE(s.Etirement, before.Etirement);
    QCOMPARE(s.EtirementPrecedent, before.EtirementPrecedent);
    QCOMPARE(s.Raideur, before.Raideur);
    QCOMPARE(s.TensionMuscle, before.TensionMuscle);
    QCOMPARE(s.Adaptation, before.Adaptation);
    QCOMPARE(s.Inhibition, before.Inhibition);
    QCOMPARE(s.PatteEtiree, before.PatteEtiree);
    QCOMPARE(s.PatteEtireePrecedente, before.PatteEtireePrecedente);
}

void TestModel::stiffnessIsExactAtExtremeStretches()
{
    // 6 x E would not fit 32 bits beyond 357,913,941 mm; the stiffness stays 0.75 x E all the same.
    ModelState s;
    resetModel(s);
    stepModel(s, "2147483647", Fibre::Motrice, ChatDecerebre, kNotPlotted);
    // 0.75 × 2147483647 = 1610612735.25, which is exact in a double.
    QCOMPARE(s.Raideur, 1610612735.25);
    stepModel(s, "-2147483648", Fibre::Motrice, ChatDecerebre, kNotPlotted);
    QCOMPARE(s.Raideur, -1610612736.0);
    // Each tick moves the stored stretch into EtirementPrecedent before taking the new one.
    QCOMPARE(s.EtirementPrecedent, kIntMax);
    stepModel(s, "357913942", Fibre::Motrice, ChatDecerebre, kNotPlotted);
    // 357913942 is the first stretch whose sixfold passes kIntMax, and 0.75 × 357913942 =
    // 268435456.5.
    QCOMPARE(s.Raideur, 268435456.5);
    stepModel(s, "8", Fibre::Motrice, ChatDecerebre, kNotPlotted);
    QCOMPARE(s.Raideur, 6.0);
}

// ---------------------------------------------------------------------------------------------------------
// Main window layout

void TestModel::layout_data()
{
    // The rows fit panel1 = {0, H − H/2, 2W/3, H/2} and a panel2 starting one pixel right of it,
    // S/3 wide and H high, where W is the client width and S the screen width. The three images
    // are 2S/3 − 2 wide and stacked upward from row H − H/2 with one-pixel gaps, each H/6 high
    // except the top one. For 748 that gives h = 124, imageE at 374 − 1 − 124 = 249, imageT at
    // 124, and imageN filling rows 1 to 122.
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<Box>("panel1");
    QTest::addColumn<Box>("panel2");
    QTest::addColumn<Box>("imageN");
    QTest::addColumn<Box>("imageT");
    QTest::addColumn<Box>("imageE");

    // Box{left, top, width, height}
    QTest::newRow("1024 x 748") << 1024 << 748 << 1024 << Box{0, 374, 682, 374} << Box{683, 0, 341, 748}
                                << Box{1, 1, 680, 122} << Box{1, 124, 680, 124} << Box{1, 249, 680, 124};
    // 2560 div 3 = 853, not 2 x (1280 div 3) = 852.
    QTest::newRow("1280 x 1004") << 1280 << 1004 << 1280 << Box{0, 502, 853, 502} << Box{854, 0, 426, 1004}
                                 << Box{1, 1, 851, 164} << Box{1, 166, 851, 167} << Box{1, 334, 851, 167};
    // A width divisible by 3: the right column ends one pixel beyond the client area (769 + 384 = 1153).
    QTest::newRow("1152 x 844") << 1152 << 844 << 1152 << Box{0, 422, 768, 422} << Box{769, 0, 384, 844}
                                << Box{1, 1, 766, 138} << Box{1, 140, 766, 140} << Box{1, 281, 766, 140};
    // An odd height leaves the extra row to the upper half.
    QTest::newRow("odd height 749") << 1024 << 749 << 1024 << Box{0, 375, 682, 374} << Box{683, 0, 341, 749}
                                    << Box{1, 1, 680, 123} << Box{1, 125, 680, 124} << Box{1, 250, 680, 124};
    // The right column's width and the channel widths follow the screen, not the client area.
    QTest::newRow("client narrower than the screen")
        << 1000 << 700 << 1024 << Box{0, 350, 666, 350} << Box{667, 0, 341, 700} << Box{1, 1, 680, 114}
        << Box{1, 116, 680, 116} << Box{1, 233, 680, 116};
    // No overflow of the doubled widths.
    QTest::newRow("largest sizes") << kIntMax << kIntMax << kIntMax
                                   << Box{0, 1073741824, 1431655764, 1073741823}
                                   << Box{1431655765, 0, 715827882, kIntMax}
                                   << Box{1, 1, 1431655762, 357913938}
                                   << Box{1, 357913940, 1431655762, 357913941}
                                   << Box{1, 715827882, 1431655762, 357913941};
    // At kIntMin the same formulas, computed without overflow, give negative sizes: 2 × kIntMin /
    // 3 truncates to −1431655765, and panel2 starts one past that.
    QTest::newRow("smallest sizes") << kIntMin << kIntMin << kIntMin
                                    << Box{0, -1073741824, -1431655765, -1073741824}
                                    << Box{-1431655764, 0, -715827882, kIntMin}
                                    << Box{1, 1, -1431655767, -357913946}
                                    << Box{1, -357913944, -1431655767, -357913941}
                                    << Box{1, -715827884, -1431655767, -357913941};
}

void TestModel::layout()
{
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(int, screenWidth);
    QFETCH(Box, panel1);
    QFETCH(Box, panel2);
    QFETCH(Box, imageN);
    QFETCH(Box, imageT);
    QFETCH(Box, imageE);

    // The screen width is passed separately because the right column and the image widths follow
    // it, not the client width.
    const MainLayout l = computeLayout(clientWidth, clientHeight, screenWidth);
    QCOMPARE(l.panel1, panel1);
    QCOMPARE(l.panel2, panel2);
    QCOMPARE(l.imageN, imageN);
    QCOMPARE(l.imageT, imageT);
    QCOMPARE(l.imageE, imageE);
}

// No QApplication is built, since the code under test uses no Qt.
QTEST_APPLESS_MAIN(TestModel)
#include "test_model.moc"
