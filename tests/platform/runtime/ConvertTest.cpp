#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/RaisedNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace rt {
namespace {

TEST(ConvertTest, WholeNumbersRoundHalvesToEven)
{
    const struct {
        double x;
        int expected;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {12.5, 12}, {13.5, 14}, {-4.5, -4}, {-2.5, -2}, {0.5, 0}, {1.5, 2},
        {12 * 3.125, 38}, {12 * 3.375, 40},                  // slots over all teams
        {25.0 / 10, 2}, {35.0 / 10, 4}, {150.0 / 70, 2},     // line-wrap rounds
        {0.9 * 12 * 9, 97}, {0.9 * 25, 22}, {0.9 * 15, 14}, {0.9 * 5, 4},
        {9999.0 / 2, 5000}, {99.0 / 2, 50}, {69.0 / 2, 34}, {105.0 / 2, 52},
        {10000.0 / 365 - 0.5, 27}, {30 * 365 / 365.0 - 0.5, 30}, {31 * 365 / 365.0 - 0.5, 30},
        {(30 * 365 + 200) / 365.0 - 0.5, 30},                // ages
        {0.6 - 1, 0}, {0.4 - 1, -1},                         // ADP offsets
        {99.5, 100}, {98.5, 98},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.x), c.expected) << c.x;
        EXPECT_EQ(CLng(c.x), c.expected) << c.x;
        EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
    }
    // Running sums rounded after each addition.
    EXPECT_EQ(CInt(CInt(100.5) + 100.5), 200);
    EXPECT_EQ(CInt(CInt(101.5) + 100.0), 202);
    EXPECT_EQ(CInt(CInt(1.5) + 2.5), 4);
    // (value + 1) rounded, mod 2: the flag toggle.
    EXPECT_EQ(Mod(Variant(2 + 1), Variant(2)), 1);
    EXPECT_EQ(Mod(Variant(1 + 1), Variant(2)), 0);
}

TEST(ConvertTest, OutOfRangeIsOverflow)
{
    EXPECT_EQ(RaisedNumber([] { CInt(32767.5); }), errOverflow);
    EXPECT_EQ(RaisedNumber([] { CInt(Variant(32768)); }), errOverflow);
    EXPECT_EQ(RaisedNumber([] { CInt(-32768.6); }), errOverflow);
    EXPECT_EQ(CInt(-32768.5), -32768);
    EXPECT_EQ(RaisedNumber([] { CLng(2147483647.5); }), errOverflow);
    EXPECT_EQ(RaisedNumber([] { CLng(std::nan("")); }), errOverflow);
    EXPECT_EQ(RaisedNumber([] { CByte(Variant(256)); }), errOverflow);
    EXPECT_EQ(RaisedNumber([] { CByte(Variant(-1)); }), errOverflow);
    EXPECT_EQ(CByte(Variant(254.5)), 254);
}

TEST(ConvertTest, RoundGoesHalvesToEvenAtThePlace)
{
    const struct {
        double x;
        int digits;
        double expected;
    } cases[] = {
        {12.125, 2, 12.12}, {12.375, 2, 12.38}, {2.675, 2, 2.68}, {2.665, 2, 2.66},
        {-12.125, 2, -12.12}, {2.5, 0, 2}, {3.5, 0, 4}, {22.0 / 25, 0, 1}, {1000.0 / 16, 0, 62},
        {12.3456, 2, 12.35}, {0.005, 2, 0}, {0.015, 2, 0.02}, {99.995, 2, 100}, {7, 2, 7},
        {12.125, INT_MAX, 12.125}, {1.5e300, INT_MAX, 1.5e300}, {-2.5e-300, INT_MAX, -2.5e-300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.x, c.digits), c.expected) << c.x << " at " << c.digits;
    EXPECT_EQ(RaisedNumber([] { Round(1.5, -1); }), errInvalidCall);
}

TEST(ConvertTest, VariantsToNumbers)
{
    EXPECT_EQ(CDbl(Variant()), 0);
    EXPECT_EQ(CDbl(Variant(true)), -1);
    EXPECT_EQ(CDbl(Variant(false)), 0);
    EXPECT_EQ(CDbl(Variant(" 12.5 ")), 12.5);
    EXPECT_EQ(CDbl(Variant("1,500")), 1500);
    EXPECT_EQ(CDbl(Variant("True")), -1);  // a flag cell after a write
    EXPECT_EQ(CDbl(Variant(Date{42583.5})), 42583.5);
    EXPECT_GE(CDbl(Variant("1.10")), CDbl(Variant("1.1")));
    EXPECT_EQ(CLng(Variant("1234")), 1234);
    EXPECT_EQ(CInt(Variant("80.5")), 80);
    EXPECT_EQ(CInt(Variant("81.5")), 82);
    EXPECT_EQ(CInt(Variant(" 150.5")), 150);
    EXPECT_EQ(CInt(Variant("151.5")), 152);
    EXPECT_EQ(CInt(Variant(true)), -1);
    EXPECT_EQ(RaisedNumber([] { CDbl(Variant("")); }), errTypeMismatch);
    EXPECT_EQ(RaisedNumber([] { CDbl(Variant("abc")); }), errTypeMismatch);
    EXPECT_EQ(RaisedNumber([] { CDbl(Variant::null()); }), errInvalidUseOfNull);
    EXPECT_EQ(RaisedNumber([] { CInt(Variant("")); }), errTypeMismatch);
    EXPECT_EQ(RaisedNumber([] { CDbl(Variant(ObjectRef())); }), errTypeMismatch);
}

TEST(ConvertTest, TruthValues)
{
    EXPECT_TRUE(CBool(Variant("True")));
    EXPECT_TRUE(CBool(Variant("true")));
    EXPECT_FALSE(CBool(Variant("False")));
    EXPECT_TRUE(CBool(Variant("1")));
    EXPECT_FALSE(CBool(Variant("0")));
    EXPECT_TRUE(CBool(Variant("-1")));
    EXPECT_TRUE(CBool(Variant(0.5)));
    EXPECT_FALSE(CBool(Variant()));
    EXPECT_EQ(RaisedNumber([] { CBool(Variant("yes")); }), errTypeMismatch);
    EXPECT_EQ(RaisedNumber([] { CBool(Variant::null()); }), errInvalidUseOfNull);
}

TEST(ConvertTest, NumbersToText)
{
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {12.5, "12.5"}, {25.0, "25"}, {4.0, "4"}, {0.5, "0.5"}, {-0.5, "-0.5"}, {6.0, "6"},
        {0.0, "0"}, {-0.0, "0"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"}, {123456789012345.0, "123456789012345"},
        {1234567.125, "1234567.125"}, {0.0001, "0.0001"}, {100.0 / 7, "14.2857142857143"},
        {1e15, "1E+15"}, {0.00001, "1E-05"}, {-1.5e-7, "-1.5E-07"}, {1e100, "1E+100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.x).toStdString(), c.expected) << c.x;
        EXPECT_EQ(CStr(Variant(c.x)).toStdString(), c.expected) << c.x;
    }
    // The cell round trip keeps 15 digits.
    EXPECT_EQ(CDbl(Variant(CStr(Variant(1.0 / 3)))), 0.333333333333333);
}

TEST(ConvertTest, VariantsToText)
{
    EXPECT_EQ(CStr(Variant()), "");
    EXPECT_EQ(CStr(Variant(true)), "True");
    EXPECT_EQ(CStr(Variant(false)), "False");
    EXPECT_EQ(CStr(Variant(int16_t(-7))), "-7");
    EXPECT_EQ(CStr(Variant(uint8_t(200))), "200");
    EXPECT_EQ(CStr(Variant(Date{42583.0})), "8/1/2016");
    EXPECT_EQ(CStr(Variant("QB")), "QB");
    EXPECT_EQ(QStringLiteral("%1 col:%2 asc:%3").arg(CStr(Variant(2)), CStr(Variant(15)), CStr(Variant(false))),
              "2 col:15 asc:False");
    EXPECT_EQ(RaisedNumber([] { CStr(Variant::null()); }), errInvalidUseOfNull);
}

TEST(ConvertTest, TheNumberGrammar)
{
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"12", 12}, {" 12 ", 12}, {"\t12", 12}, {"-12", -12}, {"+12", 12}, {"1,500", 1500},
        {"1,234,567.5", 1234567.5}, {"1.5", 1.5}, {".5", 0.5}, {"5.", 5}, {"-.5", -0.5},
        {"1e3", 1000}, {"1.5E-2", 0.015}, {"2E+2", 200}, {"$5", 5}, {"-$5", -5}, {"$-5", -5},
        {"$1,500.00", 1500}, {"0", 0},
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12 px", std::nullopt},
        {".", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt}, {"1.2.3", std::nullopt},
        {",5", std::nullopt}, {"5,", std::nullopt}, {"1e", std::nullopt}, {"1 2", std::nullopt},
        {"(5)", std::nullopt}, {"&H10", std::nullopt}, {"5-", std::nullopt}, {"1e999", std::nullopt},
        {"True", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(IsNumeric(Variant(c.text)), c.expected.has_value()) << '"' << c.text << '"';
    }
    EXPECT_TRUE(IsNumeric(Variant()));
    EXPECT_TRUE(IsNumeric(Variant(true)));
    EXPECT_FALSE(IsNumeric(Variant::null()));
    EXPECT_FALSE(IsNumeric(Variant(Date{1})));
}

TEST(ConvertTest, ValReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0}, {"abc", 0}, {"12 px", 12}, {" 1 2 3", 123}, {"-4.5x", -4.5}, {"1,500", 1},
        {"3.5.1", 3.5}, {"1e3", 1000}, {"1e", 1}, {".25", 0.25}, {"-", 0}, {"$5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(ConvertTest, IntegerDivisionAndRemainder)
{
    EXPECT_EQ(Mod(Variant(7), Variant(3)), 1);
    EXPECT_EQ(Mod(Variant(-7), Variant(3)), -1);  // the sign of the dividend
    EXPECT_EQ(Mod(Variant(7), Variant(-3)), 1);
    EXPECT_EQ(Mod(Variant(12.5), Variant(5)), 2);  // 12.5 rounds to 12
    EXPECT_EQ(Mod(Variant(INT32_MIN), Variant(-1)), 0);
    EXPECT_EQ(IntDivide(Variant(7), Variant(2)), 3);
    EXPECT_EQ(IntDivide(Variant(-7), Variant(2)), -3);
    EXPECT_EQ(IntDivide(Variant("25"), Variant(10)), 2);
    EXPECT_EQ(RaisedNumber([] { Mod(Variant(1), Variant(0)); }), errDivisionByZero);
    EXPECT_EQ(RaisedNumber([] { IntDivide(Variant(1), Variant(0.4)); }), errDivisionByZero);
    EXPECT_EQ(RaisedNumber([] { IntDivide(Variant(INT32_MIN), Variant(-1)); }), errOverflow);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(13.0 / 14), 0);
}

TEST(ConvertTest, Dates)
{
    EXPECT_EQ(CDate(Variant("8/1/2016")).serial, 42583);
    EXPECT_EQ(CDate(Variant("2016-08-01 12:00:00")).serial, 42583.5);
    EXPECT_EQ(CDate(Variant(42583.25)).serial, 42583.25);
    EXPECT_EQ(RaisedNumber([] { CDate(Variant("Not set")); }), errTypeMismatch);
    EXPECT_EQ(RaisedNumber([] { CDate(Variant("")); }), errTypeMismatch);
    EXPECT_EQ(CDate(Variant(-657434.0)).serial, -657434.0);    // 1 Jan 100
    EXPECT_EQ(CDate(Variant(2958465.5)).serial, 2958465.5);    // 31 Dec 9999
    for (const Variant& outside : {Variant(1e300), Variant(-1e300), Variant(2958466.0), Variant(-657435.0),
                                   Variant(std::nan("")), Variant("1e300")})
        EXPECT_EQ(RaisedNumber([&] { CDate(outside); }), errOverflow) << outside.debugText().toStdString();
}

}  // namespace
}  // namespace rt
