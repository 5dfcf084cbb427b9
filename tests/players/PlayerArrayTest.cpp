/*
 * Checks a store of cells that are written as variants or as numbers and read as text, number,
 * date or value. The rule behind the tests is that a numeric or date reading, where there is one,
 * agrees with the cell's text, and numbers are compared bit for bit. A finite number written by
 * SetNumber stays pending until its text is asked for, so the order of the reads matters in
 * several tests. Ranges and writes after a clear are compared with a second array that is written
 * cell by cell and has no earlier load.
 */
#include "players/PlayerArray.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The text path: the cell's text read by rt::CDbl, none where it raises.
std::optional<double> textReading(const PlayerArray& cells, int32_t column)
{
    // Reads record 0 only, so a caller has to write its cells there.
    return rt::TextNumber(cells.Text(0, column));
}

bool sameBits(double a, double b)
{
    // Bit patterns are compared because == takes 0 and -0.0 as equal and a NaN as different from
    // itself, and the number lists below hold such values.
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Cells as the loader and the valuation write them, bad input included.
std::vector<rt::Variant> storedValues()
{
    // Plain numbers stand beside texts with blanks, a thousands comma, a currency sign or an
    // exponent, and beside texts such as "abc" and ".". The two dates must stay last: the date
    // checks find them at count - 2 and count - 1.
    return {QString(),
            QStringLiteral("0"),
            QStringLiteral("12.5"),
            QStringLiteral(" 12 "),
            QStringLiteral("1,234"),
            QStringLiteral("$5"),
            QStringLiteral("1E-05"),
            QStringLiteral("True"),
            QStringLiteral("false"),
            QStringLiteral("abc"),
            QStringLiteral("12abc"),
            QStringLiteral("."),
            QStringLiteral("8/1/2016"),
            rt::Variant(),
            rt::Variant(true),
            rt::Variant(int32_t(-7)),
            rt::Variant(int16_t(3)),
            rt::Variant(0.1 + 0.2),
            rt::Variant(3.14159265358979),
            rt::Variant(-0.0),
            rt::Variant(1e300),
            rt::Variant(rt::Date{42583}),
            rt::Variant(rt::Date{42583.5})};
}

// The values written as one range from the first column on, as the loader writes a row.
void setRange(PlayerArray& cells, int32_t record, int32_t firstColumn, const std::vector<rt::Variant>& values)
{
    // The callback is asked for index k and assigns the value that belongs in column firstColumn +
    // k.
    cells.SetRange(record, firstColumn, values.size(), [&](size_t k, rt::Variant& value) { value = values[k]; });
}

TEST(PlayerArrayTest, TheNumericPathReadsEveryCellAsItsTextReads)
{
    PlayerArray cells;
    const std::vector<rt::Variant> values = storedValues();
    for (size_t c = 0; c < values.size(); ++c)
        cells.Set(0, int32_t(c), values[c]);
    // One column past the written ones: a cell never written.
    const int32_t columns = int32_t(values.size()) + 1;
    for (int32_t c = 0; c < columns; ++c) {
        const std::optional<double> text = textReading(cells, c);
        const std::optional<double> number = cells.TextNumber(0, c);
        const std::string cell = cells.Value(0, c).debugText().toStdString();
        // The numeric path may leave a cell to the text; where it answers, the text agrees.
        if (number) {
            // ASSERT rather than EXPECT, because the next line dereferences the text's number and
            // must not run without one.
            ASSERT_TRUE(text) << cell;
            EXPECT_TRUE(sameBits(*number, *text)) << cell;
        }
        // For a string cell the two must also agree that there is no number, so the numeric path
        // may not leave such a cell undecided.
        if (cells.Value(0, c).isString()) {
            EXPECT_EQ(number.has_value(), text.has_value()) << cell;
        }
    }
}

TEST(PlayerArrayTest, AWrittenNumberIsItsTextInEveryReading)
{
    const double denormal = std::numeric_limits<double>::denorm_min() * 3;
    // As a double, 0.1 + 0.2 is 0.30000000000000004, so a text with fewer digits reads back as a
    // different double. A written number has to read as its text does, even where that is not the
    // exact number stored.
    const std::vector<double> numbers = {0,     -0.0,        1,      -42,     12.5,   1.0 / 3,     -2.0 / 3 * 1e-7,
                                         0.1 + 0.2, 2.675,   1e15 + 0.3, 123456789012345678.0, 9.99999999999999e-5,
                                         1e21,  denormal,    std::nan(""), std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity()};
    PlayerArray written, asText;
    for (size_t c = 0; c < numbers.size(); ++c) {
        // One array gets the number and the other the text rt::NumberText makes of it. From here
        // on, no reading may tell the two apart.
        written.SetNumber(0, int32_t(c), numbers[c]);
        asText.Set(0, int32_t(c), rt::NumberText(numbers[c]));
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto c = int32_t(i);
        const std::string x = rt::NumberText(numbers[i]).toStdString();
        // Numeric reads first, so that the text is made last.
        EXPECT_TRUE(sameBits(written.Number(0, c), asText.Number(0, c))) << x;
        EXPECT_EQ(written.IsNumber(0, c), asText.IsNumber(0, c)) << x;
        EXPECT_EQ(written.TextNumber(0, c).has_value(), asText.TextNumber(0, c).has_value()) << x;
        if (written.TextNumber(0, c)) {
            EXPECT_TRUE(sameBits(*written.TextNumber(0, c), *asText.TextNumber(0, c))) << x;
        }
        // This is the first read that asks the written cell for its text; the Value compared after
        // it comes from a cell whose text is made.
        EXPECT_EQ(written.Text(0, c), asText.Text(0, c));
        EXPECT_TRUE(written.Value(0, c).identical(asText.Value(0, c))) << x;
    }
}

// Until its text is made, a written number's text is the text of its pending number, read as
// a number or not; the cells of any other value have none.
TEST(PlayerArrayTest, APendingNumberIsTheNumberItsTextIsMadeOf)
{
    const std::vector<double> numbers = {0, -0.0, 12.5, 1.0 / 3, 0.1 + 0.2, 2.675, 1e15 + 0.3, 1e21,
                                         std::nan(""), std::numeric_limits<double>::infinity()};
    PlayerArray cells;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto c = int32_t(i);
        const std::string x = rt::NumberText(numbers[i]).toStdString();
        // Records 0 and 1 get the same number, but record 1 is also read by Number, so the pending
        // number is checked both untouched and after a numeric read.
        cells.SetNumber(0, c, numbers[i]);
        cells.SetNumber(1, c, numbers[i]);
        cells.Number(1, c);
        for (int32_t record : {0, 1}) {
            const std::optional<double> pending = cells.PendingNumber(record, c);
            if (!std::isfinite(numbers[i])) {
                EXPECT_FALSE(pending) << x;  // written as its text
                continue;
            }
            ASSERT_TRUE(pending) << x;
            // The exact bits are asked of the unread cell only. After a numeric read the pending
            // number may be the one its text reads as, which makes the same text but need not have
            // the same bits.
            if (record == 0) {
                EXPECT_TRUE(sameBits(*pending, numbers[i])) << x;
            }
            // Asking for the text ends the pending state, so the pending number had to be fetched
            // before this line, and the next one must find none.
            EXPECT_EQ(rt::NumberText(*pending), cells.Text(record, c)) << x;
            EXPECT_FALSE(cells.PendingNumber(record, c)) << x << ": the text is made";
        }
    }
    const std::vector<rt::Variant> values = storedValues();
    for (size_t c = 0; c < values.size(); ++c) {
        cells.Set(2, int32_t(c), values[c]);
        EXPECT_FALSE(cells.PendingNumber(2, int32_t(c))) << values[c].debugText().toStdString();
    }
    // Nothing was written to record 3, and a cell without a value has no pending number either.
    EXPECT_FALSE(cells.PendingNumber(3, 0));
}

TEST(PlayerArrayTest, CopiesAndDatesAgreeWithTheirTexts)
{
    PlayerArray cells;
    const std::vector<rt::Variant> values = storedValues();
    const auto count = int32_t(values.size());
    for (int32_t c = 0; c < count; ++c)
        cells.Set(0, c, values[size_t(c)]);
    // With the 23 stored values, the written number lies in column 23 and column 24 stays empty.
    // The loop takes both as sources besides the stored values, and the copies go to column 25,
    // which is never a source.
    cells.SetNumber(0, count, 1.0 / 7);
    for (int32_t c = 0; c <= count + 1; ++c) {
        // This array is taken before cells.Text is called below, so 1/7 is still a pending number
        // when Copy runs on it.
        PlayerArray copied = cells;
        copied.Copy(0, c, count + 2);
        PlayerArray byText = cells;
        byText.Set(0, count + 2, cells.Text(0, c));
        EXPECT_TRUE(copied.Value(0, count + 2).identical(byText.Value(0, count + 2))) << c;
        EXPECT_TRUE(sameBits(copied.Number(0, count + 2), byText.Number(0, count + 2))) << c;

        // TextDate may give no answer, which leaves the cell to its text. Where it does answer,
        // the text must parse to the same serial.
        if (const std::optional<rt::Date> date = cells.TextDate(0, c)) {
            const std::optional<rt::Date> parsed = rt::ParseDate(cells.Text(0, c));
            ASSERT_TRUE(parsed) << c;
            EXPECT_EQ(date->serial, parsed->serial) << c;
        }
    }
    // The whole date 42583 must get an answer, or the check inside the loop could pass without
    // having compared any date value.
    EXPECT_TRUE(cells.TextDate(0, count - 2).has_value());
    EXPECT_FALSE(cells.TextDate(0, count - 1).has_value());  // a time of day: the text decides
}

TEST(PlayerArrayTest, ARangeReadsAsItsCellsWrittenOneByOneAlsoAfterAClear)
{
    const std::vector<rt::Variant> values = storedValues();
    const auto width = int32_t(values.size());
    // A record's cells before the range: none, all of them (read once), or fewer than the range's
    // first column.
    struct Case {
        // With a width of 23, {3, width + 5} writes columns 3 to 25 inside a record that already
        // has 28 cells. {6, 2} writes columns 6 to 28 after two cells and leaves columns 2 to 5 as
        // a gap that must read as never written.
        int32_t firstColumn;
        int32_t cellsBefore;
    } cases[] = {{0, 0}, {3, width + 5}, {6, 2}};
    for (const bool cleared : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.firstColumn << " " << c.cellsBefore << " " << cleared);
            PlayerArray cells;
            PlayerArray expected;
            for (int32_t column = 0; column < c.cellsBefore; ++column) {
                // The cell is read once after the write, so a number kept from that reading would
                // show up as 7 if the range replaced only the value. The expected array is not
                // read here and holds no such number.
                cells.Set(1, column, rt::Variant(QStringLiteral("7")));
                cells.Number(1, column);
                expected.Set(1, column, rt::Variant(QStringLiteral("7")));
            }
            if (cleared) {
                // A wider load before: none of its cells may show.
                for (int32_t record = 0; record < 3; ++record)
                    setRange(cells, record, 0, std::vector<rt::Variant>(size_t(width + 8), rt::Variant(QStringLiteral("9"))));
                // The clear also removes the cells written before, so both arrays are cleared, and
                // the expected one then holds the range alone.
                cells.Clear();
                expected.Clear();
            }
            setRange(cells, 1, c.firstColumn, values);
            for (int32_t k = 0; k < width; ++k)
                expected.Set(1, c.firstColumn + k, values[size_t(k)]);
            for (int32_t record = 0; record < 3; ++record) {
                // Width + 10 goes beyond the wider load's width + 8 columns, and records 0 and 2
                // are checked although the range goes into record 1, so leftovers beside the range
                // show too.
                for (int32_t column = 0; column < width + 10; ++column) {
                    EXPECT_TRUE(cells.Value(record, column).identical(expected.Value(record, column))) << record << "," << column;
                    EXPECT_TRUE(sameBits(cells.Number(record, column), expected.Number(record, column))) << record << "," << column;
                }
            }
        }
    }
}

TEST(PlayerArrayTest, CellsWrittenOneByOneAfterAClearShowNothingOfTheLoadBefore)
{
    // The writes of a load after the clear: one cell, one past the first record's old width, a
    // written number and a copy, into records read before and after the wider load.
    struct Write {
        int32_t record;
        int32_t column;
        enum { Text, Number, CopyFromFirst } kind;
    };
    // Column 40 lies past the 24 columns of the load before, and record 4 was not part of it.
    // Column 0 of record 1 is not written again after the clear, so the copy into column 9 must
    // carry over an empty cell and not the old value.
    const std::vector<Write> writes = {{0, 6, Write::Text},  {0, 40, Write::Number}, {1, 2, Write::Number},
                                       {1, 9, Write::CopyFromFirst}, {2, 0, Write::Text}, {4, 3, Write::Number}};
    // Both arrays go through the same writes, so any difference between them can come only from
    // the earlier load.
    const auto write = [](PlayerArray& cells, const Write& w) {
        switch (w.kind) {
        case Write::Text:
            cells.Set(w.record, w.column, QStringLiteral("4"));
            break;
        case Write::Number:
            cells.SetNumber(w.record, w.column, 2.5);
            break;
        case Write::CopyFromFirst:
            // Copy takes the record, the source column and the target column: column 0 of the same
            // record is copied.
            cells.Copy(w.record, 0, w.column);
            break;
        }
    };
    PlayerArray cells;
    const std::vector<rt::Variant> values = storedValues();
    // Each cell is read as a number before the clear, so that numbers kept from reading have to
    // vanish along with the values. The 7.25 adds a cell written by SetNumber behind the range.
    for (int32_t record = 0; record < 3; ++record) {
        setRange(cells, record, 0, values);
        cells.SetNumber(record, int32_t(values.size()), 7.25);
        for (int32_t column = 0; column <= int32_t(values.size()); ++column)
            cells.Number(record, column);
    }
    cells.Clear();
    PlayerArray expected;
    for (const Write& w : writes) {
        write(cells, w);
        write(expected, w);
    }
    // The bounds take in the farthest writes, record 4 and column 40, and the unwritten cells
    // around them, which must read as in an array that was never loaded.
    for (int32_t record = 0; record < 5; ++record) {
        for (int32_t column = 0; column < 45; ++column) {
            EXPECT_TRUE(cells.Value(record, column).identical(expected.Value(record, column))) << record << "," << column;
            EXPECT_TRUE(sameBits(cells.Number(record, column), expected.Number(record, column))) << record << "," << column;
            EXPECT_EQ(cells.IsNumber(record, column), expected.IsNumber(record, column)) << record << "," << column;
        }
    }
}

}  // namespace
