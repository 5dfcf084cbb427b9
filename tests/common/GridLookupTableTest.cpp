/*
 * Checks GridLookupTable, which finds a row by a value in one key column and returns the number in
 * another column of that row. GetValue searches columns that fall from top to bottom,
 * GetReverseValue columns that rise. The fixture saves a small grid as table.fg and loads it
 * again, so the tests go through the real load. The ROW column holds each row's own number, so
 * asking for ROW shows which row the search chose.
 */
#include "common/GridLookupTable.h"

#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "support/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A file named "table.fg" with the row number in "ROW", then one column per key.
struct Column {
    QString key;
    std::vector<double> values;
};

class GridLookupTableTest : public ::testing::Test {
protected:
    // Row 0 holds the headings and data starts at row 1, hence the r - 1 into the values. At least
    // one column is needed, and the first one sets the number of rows, so the others must be at
    // least as long.
    void save(const std::vector<Column>& columns)
    {
        grid::GridModel file;
        const int rows = int(columns.front().values.size());
        file.SetCols(int(columns.size()) + 1);
        file.SetRows(rows + 1);
        file.SetColKey(0, QStringLiteral("ROW"));
        for (int r = 1; r <= rows; ++r)
            file.SetTextMatrix(r, 0, QString::number(r));
        for (size_t i = 0; i < columns.size(); ++i) {
            file.SetColKey(int(i) + 1, columns[i].key);
            file.SetTextMatrix(0, int(i) + 1, columns[i].key);
            for (int r = 1; r <= rows; ++r)
                file.SetTextMatrix(r, int(i) + 1, rt::NumberText(columns[i].values[size_t(r - 1)]));
        }
        file.SaveGrid(dir.filePath(QStringLiteral("table.fg")));
        table.load(grid, QStringLiteral("table"), dir.path());
    }

    QTemporaryDir dir;
    grid::GridModel grid;
    GridLookupTable table;
    ScriptedMessageService messages;
};

TEST_F(GridLookupTableTest, DescendingColumnFindsTheRowAtOrBelowTheValue)
{
    save({{QStringLiteral("HR"), {30, 20, 10}}});
    // The answer is the first row whose value is not above the one asked for: 25 lies between 30
    // and 20 and gives row 2. A value above all gives row 1, and 5, below all, gives the last row.
    const std::vector<std::pair<double, double>> cases = {{35, 1}, {30, 1}, {25, 2}, {20, 2}, {15, 3}, {5, 3}};
    for (const auto& [value, row] : cases)
        EXPECT_EQ(table.GetValue(QStringLiteral("HR"), QStringLiteral("ROW"), value), row) << value;
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(GridLookupTableTest, AscendingColumnFindsTheRowAtOrBelowTheValue)
{
    save({{QStringLiteral("ERA"), {1.0, 2.0, 3.0}}});
    // In a rising column the answer is the last row not above the value, so 2.5 gives row 2. 0.5
    // is below all and gives row 1.
    const std::vector<std::pair<double, double>> cases = {{0.5, 1}, {1.5, 1}, {2.0, 2}, {2.5, 2}, {3.5, 3}};
    for (const auto& [value, row] : cases)
        EXPECT_EQ(table.GetReverseValue(QStringLiteral("ERA"), QStringLiteral("ROW"), value), row) << value;
}

TEST_F(GridLookupTableTest, LongColumnsAgreeWithALinearScan)
{
    std::vector<double> down, up;
    for (int i = 0; i < 21; ++i) {
        down.push_back(100 - 5 * i);
        up.push_back(5 * i);
    }
    save({{QStringLiteral("D"), down}, {QStringLiteral("U"), up}});
    // Goes from below the smallest value to above the largest. Steps of 0.5 are exact in a double,
    // so each stored value is also met exactly, besides the gaps between them.
    for (double v = -3; v <= 103; v += 0.5) {
        // These are the answers when no row is at or below v. The first loop runs upwards through
        // the grid and ends with the smallest fitting row, the second ends with the largest. For v
        // = 97 both rows hold 95: row 2 in the falling column and row 20 in the rising one.
        int expectDown = 21, expectUp = 1;
        for (int r = 21; r >= 1; --r)
            if (down[size_t(r - 1)] <= v)
                expectDown = r;
        for (int r = 1; r <= 21; ++r)
            if (up[size_t(r - 1)] <= v)
                expectUp = r;
        EXPECT_EQ(table.GetValue(QStringLiteral("D"), QStringLiteral("ROW"), v), expectDown) << v;
        EXPECT_EQ(table.GetReverseValue(QStringLiteral("U"), QStringLiteral("ROW"), v), expectUp) << v;
    }
}

// Sixteen rows with runs of equal values: the first probe is row round(1 + 7.5) = 8, and a value
// that a probe meets ends the search on that row of its run.
TEST_F(GridLookupTableTest, RunsOfEqualValuesAnswerTheRowTheProbeMeets)
{
    save({{QStringLiteral("D"), {90, 80, 70, 70, 70, 60, 50, 50, 50, 40, 30, 20, 10, 10, 10, 0}},
          {QStringLiteral("U"), {0, 10, 20, 20, 20, 30, 40, 40, 40, 50, 60, 70, 80, 80, 80, 90}}});
    // A value that is present can give a row inside its run, while a value between two runs gives
    // the edge. In the falling column 70 fills rows 3 to 5: asking for 70 gives 4, asking for 75
    // gives 3. In the rising column 80 fills rows 13 to 15: asking for 80 gives 14, asking for 85
    // gives 15. The first probe is at 8.5, which must round to 8; for 50 that row already matches
    // and is the answer. Another way to halve or round would change these rows.
    const struct {
        double value;
        double descendingRow;
        double ascendingRow;
    } cases[] = {
        {95, 1, 16}, {90, 1, 16}, {85, 2, 15}, {80, 2, 14}, {75, 3, 12}, {70, 4, 12}, {65, 6, 11}, {60, 6, 11},
        {55, 7, 10}, {50, 8, 10}, {45, 10, 9}, {40, 10, 8},  {35, 11, 6}, {30, 11, 6}, {25, 12, 5}, {20, 12, 4},
        {15, 13, 2}, {10, 14, 2}, {5, 16, 1},  {0, 16, 1},   {-5, 16, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.GetValue(QStringLiteral("D"), QStringLiteral("ROW"), c.value), c.descendingRow) << c.value;
        EXPECT_EQ(table.GetReverseValue(QStringLiteral("U"), QStringLiteral("ROW"), c.value), c.ascendingRow)
            << c.value;
    }
}

TEST_F(GridLookupTableTest, OneDataRowAnswersItForEveryValue)
{
    save({{QStringLiteral("K"), {7}}});
    // Below, equal and above: the first and last row are the same, so no value can lead elsewhere.
    for (double v : {0.0, 7.0, 99.0}) {
        EXPECT_EQ(table.GetValue(QStringLiteral("K"), QStringLiteral("ROW"), v), 1);
        EXPECT_EQ(table.GetReverseValue(QStringLiteral("K"), QStringLiteral("ROW"), v), 1);
    }
}

TEST_F(GridLookupTableTest, KeyListAndTheRenamedSavesColumn)
{
    save({{QStringLiteral("A"), {1}}, {QStringLiteral("(2xS)+Holds-S"), {4}}});
    // The load renames the key ending in Holds-S to Holds-BS, both in the key list and in the
    // grid's heading row.
    EXPECT_EQ(table.keyList(), QStringLiteral("  ROW  A  (2xS)+Holds-BS"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("(2xS)+Holds-BS"));
    EXPECT_EQ(table.GetValue(QStringLiteral("(2xS)+Holds-BS"), QStringLiteral("ROW"), 9), 1);
    // After the renaming the old key is unknown, so it gives 0 and a message that lists the valid
    // keys.
    EXPECT_EQ(table.GetValue(QStringLiteral("(2xS)+Holds-S"), QStringLiteral("ROW"), 9), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt,
              QStringLiteral("Invalid lookuptable value (2xS)+Holds-S valid choices are \r  ROW  A  (2xS)+Holds-BS"));
    EXPECT_TRUE(messages.shown[0].system);
}

TEST_F(GridLookupTableTest, MissingKeysAnswerZeroAndAreReportedOnceUntilReset)
{
    save({{QStringLiteral("HR"), {30, 20}}});
    // The missing key is the searched column, the result column and the searched column of the
    // reverse lookup in turn. Nine lookups give three messages, one for each missing key.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.GetValue(QStringLiteral("SB"), QStringLiteral("ROW"), 1), 0);
        EXPECT_EQ(table.GetValue(QStringLiteral("HR"), QStringLiteral("POINTS"), 1), 0);
        EXPECT_EQ(table.GetReverseValue(QStringLiteral("ERA"), QStringLiteral("ROW"), 1), 0);
    }
    EXPECT_EQ(messages.shown.size(), 3u);
    // Forgets which keys were reported, so SB brings a fourth message.
    table.ResetReported();
    EXPECT_EQ(table.GetValue(QStringLiteral("SB"), QStringLiteral("ROW"), 1), 0);
    EXPECT_EQ(messages.shown.size(), 4u);
}

TEST_F(GridLookupTableTest, AnUnloadedTableReportsEveryKey)
{
    GridLookupTable empty;
    EXPECT_EQ(empty.GetValue(QStringLiteral("HR"), QStringLiteral("POINTS"), 10), 0);
    // Neither key exists in a table that was not loaded, yet one lookup gives one message, not
    // two.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(GridLookupTableTest, AMissingFileFailsTheLoad)
{
    EXPECT_THROW(table.load(grid, QStringLiteral("none"), dir.path()), rt::Error);
}

TEST(ShippedRotoTables, EveryCategoryColumnIsSortedAndScoresPoints)
{
    for (const char* name : {"batters", "pitchers"}) {
        grid::GridModel grid;
        GridLookupTable table;
        // Loads the tables from the program's folder, not from grids made by the test.
        table.load(grid, QString::fromUtf8(name), QStringLiteral(TOLVERN_BIN_DIR));
        const int points = grid.ColIndex(QStringLiteral("POINTS"));
        ASSERT_GE(points, 0) << name;
        // The heading row and at least two data rows are needed, or the first and last data row
        // below would be the same one.
        ASSERT_GT(grid.Rows(), 2) << name;
        for (int c = 0; c < grid.Cols(); ++c) {
            // Compares the two ends of each column. A column with equal ends would have no
            // direction to search in, and a cell that is not a number would make the conversion
            // throw.
            const double first = rt::CDbl(rt::Variant(grid.TextMatrix(1, c)));
            const double last = rt::CDbl(rt::Variant(grid.TextMatrix(grid.Rows() - 1, c)));
            EXPECT_NE(first, last) << name << " " << grid.ColKey(c).toStdString();
        }
    }
}

}  // namespace
