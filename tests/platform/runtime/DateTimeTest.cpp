/*
 * These tests check the conversion between calendar parts, text, Qt date-times and one serial
 * number, a double whose whole part counts days and whose fraction is the time of day. The tests
 * mostly build a serial with DateSerial and TimeSerial, then read it back through the part
 * readers, the text forms or ParseDate. Out-of-range values are checked by the error number that
 * RaisedNumber catches. ParseDate reports bad text as an empty optional, so text needs no such
 * catch.
 */
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/RaisedNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace rt {
namespace {

// Day 0 is 30 December 1899, so 31 December is 1 and 1 January 1900 is 2.
TEST(DateTimeTest, SerialsCountDaysFromTheEndOf1899)
{
    EXPECT_EQ(DateSerial(1899, 12, 30).serial, 0);
    EXPECT_EQ(DateSerial(1900, 1, 1).serial, 2);
    EXPECT_EQ(DateSerial(2016, 8, 1).serial, 42583);
    EXPECT_EQ(DateSerial(2016, 13, 1).serial, DateSerial(2017, 1, 1).serial);  // months carry
    // Day 0 of a month is the day before its first. Since 2016 is a leap year, March 0 is February
    // 29, and month 0 is likewise December of the year before.
    EXPECT_EQ(DateSerial(2016, 3, 0).serial, DateSerial(2016, 2, 29).serial);
    EXPECT_EQ(DateSerial(2016, 0, 1).serial, DateSerial(2015, 12, 1).serial);
    EXPECT_EQ(DateSerial(16, 1, 1).serial, DateSerial(2016, 1, 1).serial);
    EXPECT_EQ(TimeSerial(12, 0, 0).serial, 0.5);

    // A date and a time combine by plain addition. 15:04:05 is 54245/86400 of a day, which a
    // double cannot hold exactly, so the part readers must still land on second 5 and not on 4.
    const Date d{DateSerial(2016, 8, 1).serial + TimeSerial(15, 4, 5).serial};
    EXPECT_EQ(Year(d), 2016);
    EXPECT_EQ(Month(d), 8);
    EXPECT_EQ(Day(d), 1);
    EXPECT_EQ(Hour(d), 15);
    EXPECT_EQ(Minute(d), 4);
    EXPECT_EQ(Second(d), 5);
    // The whole part of -1.25 is -1, which is 29 December 1899, and the fraction 0.25 adds six
    // hours to that day instead of taking them away.
    EXPECT_EQ(Day(Date{-1.25}), 29);  // before day 0 the time is still counted forward
    EXPECT_EQ(Hour(Date{-1.25}), 6);
}

TEST(DateTimeTest, DaysBetweenCountsMidnights)
{
    // The names tell the time within each day: late is about 23:45 on August 1 and early about
    // 00:14 on August 2. They lie only 0.02 of a day apart, yet one midnight falls between them,
    // so the count is 1.
    const Date late{DateSerial(2016, 8, 1).serial + 0.99};
    const Date early{DateSerial(2016, 8, 2).serial + 0.01};
    EXPECT_EQ(DaysBetween(late, early), 1);
    EXPECT_EQ(DaysBetween(early, late), -1);
    // The extra 0.7 of a day crosses no further midnight, so the result is cut to 10000 and not
    // rounded to 10001.
    EXPECT_EQ(DaysBetween(DateSerial(1986, 1, 1), Date{DateSerial(1986, 1, 1).serial + 10000.7}), 10000);
}

TEST(DateTimeTest, ParsesUsAndIsoText)
{
    // An empty optional marks text that is no date. Hour 12 AM adds nothing and 12 PM adds 0.5,
    // while an hour of 13 with PM is refused. A bare number such as 42583 is not read as a serial.
    const struct {
        const char* text;
        std::optional<double> serial;
    } cases[] = {
        {"8/1/2016", 42583},
        {"08/01/2016", 42583},
        {" 1/1/1990 ", 32874},
        {"1/1/16", 42370},
        {"8/1/2016 3:04:05 PM", 42583 + (15 * 3600 + 4 * 60 + 5) / 86400.0},
        {"8/1/2016 12:00 AM", 42583},
        {"8/1/2016 12:00:00 PM", 42583.5},
        {"8/1/2016 18:00", 42583.75},
        {"2016-08-01", 42583},
        {"2016-08-01 18:00:00", 42583.75},
        {"2016-08-01T18:00:00", 42583.75},
        {"2016-08-01 18:00:00.000", 42583.75},
        {"12:00:00 PM", 0.5},
        {"", std::nullopt},
        {"Not set", std::nullopt},
        {"2/30/2016", std::nullopt},
        {"13/1/2016", std::nullopt},
        {"2016-13-01", std::nullopt},
        {"8/1/2016 13:00 PM", std::nullopt},
        {"8/1/2016 x", std::nullopt},
        {"42583", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Date> d = ParseDate(QString::fromUtf8(c.text));
        // This must stop the test on a mismatch, because the next check dereferences both
        // optionals.
        ASSERT_EQ(d.has_value(), c.serial.has_value()) << c.text;
        if (d) {
            // The tolerance is in days: 1e-9 is less than a tenth of a millisecond.
            EXPECT_NEAR(d->serial, *c.serial, 1e-9) << c.text;
        }
        EXPECT_EQ(IsDate(Variant(c.text)), c.serial.has_value()) << c.text;
    }
    // For values that are not text the type decides: a Date counts, but a Double does not, even
    // when it holds the serial of a real day.
    EXPECT_TRUE(IsDate(Variant(Date{1})));
    EXPECT_FALSE(IsDate(Variant(42583.0)));
}

TEST(DateTimeTest, TextForms)
{
    const Date afternoon{DateSerial(2016, 8, 1).serial + TimeSerial(15, 4, 5).serial};
    EXPECT_EQ(GeneralDate(afternoon), "8/1/2016 3:04:05 PM");
    EXPECT_EQ(GeneralDate(DateSerial(2016, 8, 1)), "8/1/2016");
    // A serial without a whole part shows only its time, and one without a fraction only its date.
    // Serial 0 has neither and shows midnight.
    EXPECT_EQ(GeneralDate(Date{0.5}), "12:00:00 PM");
    EXPECT_EQ(GeneralDate(Date{0}), "12:00:00 AM");
    EXPECT_EQ(GeneralDate(Date{DateSerial(2016, 1, 8).serial + TimeSerial(0, 15, 7).serial}), "1/8/2016 12:15:07 AM");
    EXPECT_EQ(ToIso(afternoon), "2016-08-01 15:04:05");
    EXPECT_EQ(ToIso(DateSerial(2016, 8, 1)), "2016-08-01");
    EXPECT_EQ(ParseDate(GeneralDate(afternoon))->serial, ParseDate(ToIso(afternoon))->serial);
}

TEST(DateTimeTest, SerialsOutsideTheYears100To9999AreAnOverflow)
{
    // The valid days run from -657434 to 2958465, both included, so two of these values lie
    // exactly one day outside. NaN fails every ordered comparison and needs to be refused as well.
    const double outside[] = {1e300, -1e300, 2958466.0, -657435.0, std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (const double serial : outside) {
        const Date d{serial};
        EXPECT_FALSE(InDateRange(serial)) << serial;
        EXPECT_EQ(RaisedNumber([&] { Year(d); }), errOverflow) << serial;
        EXPECT_EQ(RaisedNumber([&] { Hour(d); }), errOverflow) << serial;
        EXPECT_EQ(RaisedNumber([&] { GeneralDate(d); }), errOverflow) << serial;
        EXPECT_EQ(RaisedNumber([&] { ToIso(d); }), errOverflow) << serial;
        EXPECT_EQ(RaisedNumber([&] { ToQDateTime(d); }), errOverflow) << serial;
        EXPECT_EQ(RaisedNumber([&] { DaysBetween(Date{0}, d); }), errOverflow) << serial;
    }
    EXPECT_EQ(GeneralDate(Date{-657434}), "1/1/100");
    EXPECT_EQ(GeneralDate(Date{2958465}), "12/31/9999");
    EXPECT_EQ(RaisedNumber([] { DateSerial(10000, 1, 1); }), errOverflow);
    // Months and days carry into years, so the extreme arguments must end in the overflow error
    // and not wrap round to a plausible date.
    EXPECT_EQ(RaisedNumber([] { DateSerial(INT_MAX, INT_MAX, INT_MAX); }), errOverflow);
    EXPECT_EQ(RaisedNumber([] { DateSerial(2016, INT_MIN, INT_MIN); }), errOverflow);
    EXPECT_EQ(RaisedNumber([] { TimeSerial(INT_MAX, INT_MAX, INT_MAX); }), errOverflow);
    EXPECT_EQ(DateSerial(9999, 12, 31).serial, 2958465);
    // Four written digits are taken literally: 0050 is the year 50, below the first allowed year,
    // whereas 16 alone means 2016. Text outside the range gives no date and raises nothing.
    EXPECT_FALSE(ParseDate(u"1/1/0050"));
    EXPECT_FALSE(ParseDate(u"0099-12-31"));
    EXPECT_TRUE(ParseDate(u"0100-01-01"));
}

TEST(DateTimeTest, QtDateTimes)
{
    const QDateTime dt(QDate(2016, 8, 1), QTime(15, 4, 5));
    const Date d = FromQDateTime(dt);
    EXPECT_EQ(GeneralDate(d), "8/1/2016 3:04:05 PM");
    EXPECT_EQ(ToQDateTime(d), dt);
    // Cutting Today to an int changes nothing, which shows that it carries no time of day. Now
    // lies within the one day that starts there.
    EXPECT_EQ(Today().serial, double(int(Today().serial)));
    EXPECT_GE(Now().serial, Today().serial);
    EXPECT_LT(Now().serial, Today().serial + 1);
}

}  // namespace
}  // namespace rt
