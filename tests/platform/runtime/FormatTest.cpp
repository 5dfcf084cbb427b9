/*
 * These tests run values of several kinds through Format and compare the text that comes out. Most
 * of them are tables handed to expectAll, where a row holds a value, a pattern and the expected
 * text. The value's kind and the pattern together decide the path: digit patterns round and place
 * digits, date patterns read the value as a date serial, and an empty pattern gives the general
 * form. Values that cannot be formatted are checked by the error number that RaisedNumber returns.
 */
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/RaisedNumber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rt {
namespace {

// The value is a Variant, so a row may give a plain double or a Date and have it converted.
struct Case {
    Variant value;
    const char* pattern;
    const char* expected;
};

// A failure is reported at the line of the shared check and not at the row, so the message prints
// the value and the pattern to identify it. The remaining rows still run.
void expectAll(std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.expected)
            << c.value.debugText().toStdString() << " with \"" << c.pattern << "\"";
}

TEST(FormatTest, DigitPlaceholdersAndThePoint)
{
    // A # shows a digit only where the number has one, while a 0 pads. The point stays even with
    // nothing around it, so zero in "#.##" gives a lone point. Extra whole digits are never cut:
    // 1234 in "00" stays 1234. A comma after the last digit place divides by a thousand, so 1500
    // in "#," becomes 1.5 and rounds to 2.
    expectAll({
        {0.95, "##.######", ".95"},
        {181.25, "#.##", "181.25"},
        {0.0, "#.##", "."},
        {0.0, "#", ""},
        {3.0, "0.#", "3."},
        {12.0, "0.##", "12."},
        {12.3456, "0.##", "12.35"},
        {2.34, "0.#", "2.3"},
        {-0.5, "0.#", "-0.5"},
        {12.6, "0.00", "12.60"},
        {12.6, "0", "13"},
        {0.854, ".00", ".85"},
        {1.2, ".00", "1.20"},
        {12.0, "0.0", "12.0"},
        {0.0, "0.0", "0.0"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.0, "#,##0", "999"},
        {1500.0, "#,", "2"},
        {3.0, "#.#0", "3.00"},
        {3.25, "#.#0", "3.25"},
        {7.0, "000", "007"},
        {1234.0, "00", "1234"},
        {65.0, "0.00", "65.00"},
        {-1234.5, "#,##0", "-1,235"},
        {0.5, "#,##0.00", "0.50"},
        {1e20, "0", "100000000000000000000"},
    });
}

TEST(FormatTest, HalvesGoAwayFromZeroOnTheDecimalForm)
{
    // Rounding works on the decimal digits that the number prints as, not on its binary value.
    // Carries may add a digit: 99.96 in "#.#" becomes 100.0, whose last zero # then drops. The
    // sign is decided after rounding, so -0.4 gives "0".
    expectAll({
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {12.5, "0", "13"},
        {8.75, "0", "9"},
        {1.2, "0", "1"},
        {2.675, "0.00", "2.68"},  // binary 2.67499999...
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {9.995, "0.00", "10.00"},
        {99.96, "#.#", "100."},
        {-0.4, "0", "0"},       // rounds to zero: no sign
        {-0.004, "0.00", "0.00"},
    });
}

TEST(FormatTest, PercentSignsAndLiterals)
{
    // A percent sign multiplies by 100 first. With one section a negative number gets its minus
    // before all literals, as in "-(3)"; a second section replaces that minus with its own signs,
    // and an empty one falls back to the first. The third section serves zero. Rounding can raise
    // the exponent: 99999 is 9.9999E+04, which becomes 1.0E+05.
    expectAll({
        {0.126, "0%", "13%"},
        {0.6, "0%", "60%"},
        {1.0, "0%", "100%"},
        {0.0, "0%", "0%"},
        {0.125, "0.0%", "12.5%"},
        {-3.0, "(0)", "-(3)"},
        {3.0, "(0)", "(3)"},
        {-3.0, "$0.00", "-$3.00"},
        {12.5, "$0.00", "$12.50"},
        {5.0, "$#", "$5"},
        {2.5, "(#.##)", "(2.5)"},
        {4.0, "0 \"pts\"", "4 pts"},
        {4.0, "\\#0", "#4"},
        {-12.5, "0.0;(0.0)", "(12.5)"},
        {12.5, "0.0;(0.0)", "12.5"},
        {0.0, "0.0;(0.0);\"none\"", "none"},
        {-1.0, "0;;\"zero\"", "-1"},
        {12345.0, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0E-0", "1.2E-4"},
        {99999.0, "0.0E+00", "1.0E+05"},
    });
}

TEST(FormatTest, ValueKindsAndTheGeneralForm)
{
    // Text that reads as a number, even with blanks and a thousands comma, is formatted as one,
    // and other text passes through unchanged. Empty counts as 0 under a digit pattern, but Null
    // gives empty text. True counts as -1.
    expectAll({
        {Variant("12.6"), "0", "13"},
        {Variant(" 1,500 "), "#,##0.00", "1,500.00"},
        {Variant("QB"), "0.00", "QB"},
        {Variant(""), "0.00", ""},
        {Variant(), "0", "0"},
        {Variant(), "", ""},
        {Variant::null(), "0", ""},
        {Variant(true), "0", "-1"},
        {Variant(true), "", "True"},
        {Variant(int16_t(7)), "00", "07"},
        {12.5, "", "12.5"},
        {25.0, "", "25"},
    });
}

TEST(FormatTest, DatePatterns)
{
    const Date logTime = Date{DateSerial(2016, 1, 8).serial + TimeSerial(0, 15, 7).serial};
    const Date afternoon = Date{DateSerial(2016, 8, 1).serial + TimeSerial(15, 4, 5).serial};
    // An m means minutes when it follows hours and the month elsewhere; n means minutes. An AM/PM
    // marker switches the hours from 15 to 3, and its letter case carries over to the result. Text
    // that reads as a date is converted first. A quote that is never closed runs to the end of the
    // pattern.
    expectAll({
        {logTime, "mm/dd/yyyy hh:mm:ss AMPM", "01/08/2016 12:15:07 AM"},
        {afternoon, "mm/dd/yyyy hh:mm:ss AMPM", "08/01/2016 03:04:05 PM"},
        {afternoon, "m/d/yy h:nn", "8/1/16 15:04"},
        {afternoon, "h:mm am/pm", "3:04 pm"},
        {afternoon, "hh:mm A/P", "03:04 P"},
        {afternoon, "dddd, mmmm d, yyyy", "Monday, August 1, 2016"},
        {afternoon, "ddd mmm dd", "Mon Aug 01"},
        {afternoon, "yyyymmdd", "20160801"},
        {afternoon, "", "8/1/2016 3:04:05 PM"},
        {Variant("2016-08-01"), "mm/dd/yyyy", "08/01/2016"},
        {Variant("2016-08-01 13:30:00"), "mm/dd/yyyy hh:nn", "08/01/2016 13:30"},
        {Variant("8/1/2016"), "yyyy-mm-dd", "2016-08-01"},
        {Variant(42583.0), "mm/dd/yyyy", "08/01/2016"},
        {Variant("Not set"), "mm/dd/yyyy", "Not set"},
        {afternoon, "\"day\" d \\at h", "day 1 at 15"},
        {afternoon, "yyyy\"-unterminated", "2016-unterminated"},
        {DateSerial(2016, 8, 1), "0", "42583"},
    });
}

TEST(FormatTest, DatesOutsideTheRuntimesYearsAreAnOverflow)
{
    // Plain numbers and numeric text are read as serials here because the pattern is a date
    // pattern. Each pattern is tried with each value, since even one that shows only a quarter or
    // a weekday must refuse them.
    for (const char* pattern : {"mmmm d, yyyy", "mmm", "dddd", "ddd", "w", "ww", "q", "y", "c", "dddddd", "hh:nn AM/PM"})
        for (const Variant& value : {Variant(1e300), Variant(-1e300), Variant(std::nan("")), Variant("1e300"),
                                     Variant(2958466.0), Variant(-657435.0)})
            EXPECT_EQ(RaisedNumber([&] { Format(value, QString::fromUtf8(pattern)); }), errOverflow)
                << value.debugText().toStdString() << " with \"" << pattern << "\"";
    expectAll({
        {-657434.0, "mmmm d, yyyy", "January 1, 100"},
        {2958465.0, "mmmm d, yyyy", "December 31, 9999"},
    });
}

TEST(FormatTest, RegionalPercent)
{
    // Without a second argument no decimals are shown, so 12.6 percent rounds to 13. Thousands are
    // grouped: 12.5 is 1,250 percent.
    EXPECT_EQ(FormatPercent(0.126), "13%");
    EXPECT_EQ(FormatPercent(-0.05), "-5%");
    EXPECT_EQ(FormatPercent(0.005, 1), "0.5%");
    EXPECT_EQ(FormatPercent(12.5), "1,250%");
}

TEST(FormatTest, ObjectsAreATypeMismatch)
{
    // The reference is empty, yet the value still has the object type, and that alone is refused.
    EXPECT_EQ(RaisedNumber([] { Format(Variant(ObjectRef()), u"0"); }), errTypeMismatch);
}

}  // namespace
}  // namespace rt
