/*
 * Pins down how numbers are written, parsed and rounded, mostly through tables of input and
 * expected text. The writing tests cover the fixed, price, general and grouped formats; the
 * parsing tests cover accepted and refused texts and a foreign process locale. The last two fix
 * the tie rules and the airflow factor.
 */
#include "KvNumber.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace kv;

// Precision is applied before the decimals: 1234567.891 with 8 significant digits becomes
// 1234567,9 and is then padded to "1234567,90". A value that rounds to zero loses its sign, so
// -0.001 gives "0,00".
TEST(NumberFormat, FixedRoundsHalfAwayAndWritesDecimals)
{
    struct Case { double v; int p, d; const char* want; };
    const Case cases[] = {
        {2.5, 8, 0, "3"},
        {0.125, 8, 2, "0,13"},
        {1234567.891, 8, 2, "1234567,90"},
        {1800.0, 10, 2, "1800,00"},
        {301.0, 15, 2, "301,00"},
        {150.5, 15, 2, "150,50"},
        {-2.5, 8, 0, "-3"},
        {0.0, 8, 2, "0,00"},
        {-0.001, 8, 2, "0,00"},
        {999.996, 15, 2, "1000,00"},
        {1234567891.0, 8, 2, "1,2345679E9"},
        {1230000000.0, 8, 2, "1,23E9"},
        {-1234567891.0, 8, 2, "-1,2345679E9"},
        {12.0, 2, 3, "12,000"},
        {0.5, 8, 0, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floatToStrFixed(c.v, c.p, c.d).toStdString(), c.want) << c.v << " p=" << c.p << " d=" << c.d;
}

// 1234567.891 with precision 8 comes out as "1234567,89" here and as "1234567,90" from
// floatToStrFixed: the price form widens the precision to keep both decimals.
TEST(NumberFormat, PricesNeverInTheExponentForm)
{
    struct Case { double v; int p, d; const char* want; };
    const Case cases[] = {
        {558345750000.0, 8, 2, "558345750000,00"},
        {1234567891.0, 8, 2, "1234567891,00"},
        {-1234567891.0, 8, 0, "-1234567891"},
        {1234567.891, 8, 2, "1234567,89"}, // every decimal of the currency
        {12345678.99, 8, 2, "12345678,99"},
        {999999999998.99, 8, 2, "999999999998,99"}, // the largest gross price a quotation takes
        {123456.78, 8, 2, "123456,78"},
        {12345.125, 8, 3, "12345,125"},
        {0.0, 8, 2, "0,00"},
        {99999999.5, 8, 0, "100000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floatToStrPrice(c.v, c.p, c.d).toStdString(), c.want) << c.v;
}

TEST(NumberFormat, ExponentFormOfTheIssueExample)
{
    EXPECT_EQ(floatToStrFixed(1234567890.0, 9, 2).toStdString(), "1,23456789E9");
}

// The limits of the exponent form: 0.00001 is still written out while 0.000001 becomes "1E-6", and
// 15 integer digits are written out while 16 are not.
TEST(NumberFormat, GeneralFormat)
{
    struct Case { double v; const char* want; };
    const Case cases[] = {
        {0.0, "0"}, {1.5, "1,5"}, {-1.25, "-1,25"}, {100.0, "100"}, {0.1, "0,1"},
        {1.0 / 3.0, "0,333333333333333"}, {0.00001, "0,00001"}, {0.000001, "1E-6"},
        {123456789012345.0, "123456789012345"}, {1234567890123456.0, "1,23456789012346E15"},
        {2.0 / 3.0, "0,666666666666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(floatToStr(c.v).toStdString(), c.want) << c.v;
}

TEST(NumberFormat, NumberFormatGroupsThousands)
{
    EXPECT_EQ(floatToStrNumber(1234567.891, 15, 2).toStdString(), "1.234.567,89");
    EXPECT_EQ(floatToStrNumber(-999.0, 15, 0).toStdString(), "-999");
    EXPECT_EQ(floatToStrNumber(1000.0, 15, 0).toStdString(), "1.000");
}

// Digits may be missing on one side of the comma: ",5" is 0.5 and "2," is 2.
TEST(NumberParse, AcceptsTheProgramFormat)
{
    struct Case { const char* text; double want; };
    const Case cases[] = {
        {"1", 1}, {" 12,5 ", 12.5}, {"-3,25", -3.25}, {"+7", 7}, {",5", 0.5}, {"2,", 2},
        {"1E3", 1000}, {"1,5e-2", 0.015}, {"2E+2", 200}, {"0", 0},
    };
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_TRUE(tryStrToFloat(QString::fromUtf8(c.text), v)) << c.text;
        EXPECT_DOUBLE_EQ(v, c.want) << c.text;
    }
}

TEST(NumberParse, RejectsEverythingElse)
{
    for (const char* t : {"", "  ", "1.5", "1.000,5", "1,2,3", "abc", "1E", "E5", "-", ",", "1 2", "12a", "nan", "inf", "1e999"}) {
        // The 42 must survive the call: a refused text leaves the caller's variable untouched.
        double v = 42;
        EXPECT_FALSE(tryStrToFloat(QString::fromUtf8(t), v)) << t;
        EXPECT_EQ(v, 42);
    }
    EXPECT_THROW(strToFloat(QStringLiteral("1.5")), ConvertError);
    try {
        strToFloat(QStringLiteral("x"));
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'x' is not a valid floating point value"));
    }
}

TEST(NumberParse, WholeNumbersWithin32Bits)
{
    int v = 0;
    EXPECT_TRUE(tryStrToInt(QStringLiteral(" -2147483648 "), v));
    // The LL suffix is there because the minus sign is applied to 2147483648, which does not fit a
    // 32-bit int.
    EXPECT_EQ(v, -2147483648LL);
    EXPECT_TRUE(tryStrToInt(QStringLiteral("2147483647"), v));
    EXPECT_EQ(v, 2147483647);
    for (const char* t : {"2147483648", "-2147483649", "1,0", "", "+", "1e3", "99999999999999999999"})
        EXPECT_FALSE(tryStrToInt(QString::fromUtf8(t), v)) << t;
    EXPECT_EQ(strToIntDef(QStringLiteral("x"), 7), 7);
}

TEST(NumberParse, IndependentOfTheProcessLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text its earlier
    // result points to.
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        std::setlocale(LC_NUMERIC, "C");
    double v = 0;
    EXPECT_TRUE(tryStrToFloat(QStringLiteral("12,75"), v));
    EXPECT_DOUBLE_EQ(v, 12.75);
    EXPECT_EQ(floatToStrFixed(0.125, 8, 2), QStringLiteral("0,13"));
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Rounding, HalfEvenAndHalfUpAreDistinct)
{
    struct Case { double v; long long even, up; };
    const Case cases[] = {{0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {-2.5, -2, -3}, {2.4, 2, 2}, {2.6, 3, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.v), c.even) << c.v;
        EXPECT_EQ(roundHalfUp(c.v), c.up) << c.v;
    }
    // 1.25 is exact in binary, so at one decimal it is a true tie and the two rules part: 1,3
    // against 1,2.
    EXPECT_DOUBLE_EQ(roundHalfUp(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(roundHalfEven(1.25, 1), 1.2);
}

// 9, 45 and 81 divided by an exact 3.6 would be the ties 2.5, 12.5 and 22.5, which half to even
// rounds to 2, 12 and 22. The float 3.6f lies slightly below 3.6, so the quotients fall just above
// the ties and give 3, 13 and 23.
TEST(Airflow, SinglePrecisionFactor)
{
    EXPECT_EQ(lsFromM3h(1000), 278);
    EXPECT_EQ(m3hFromLs(583), 2099);
    EXPECT_EQ(lsFromM3h(2100), 583);
    EXPECT_EQ(lsFromM3h(9), 3);
    EXPECT_EQ(lsFromM3h(45), 13);
    EXPECT_EQ(lsFromM3h(81), 23);
}
