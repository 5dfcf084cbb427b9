/*
 * Drives a RangeGrid through its cells and its Add and Remove commands and checks that the From-To
 * ranges of a rule stay contiguous. Rows are written straight into the grid model under heading
 * row 0, a gesture follows through edit(), ToggleCheck or a click method, and bounds() or cell()
 * reads the result back as text. Commands act on the row chosen with SetRow, so a test selects
 * before it clicks. The callback handed to the grid counts reported changes, and fill() sets that
 * count back to zero.
 */
#include "setup/RangeGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both bounds are inclusive, so the range after 0-99 starts at 100. They are texts, as the cells
// hold them.
struct Range {
    const char* from;
    const char* to;
};

// A grid of one rule's ranges with points 1, 2, ... and no units.
class RangeGridTest : public ::testing::Test {
protected:
    // Cutting the grid to one row drops an earlier case's ranges and keeps the heading. All rows
    // get one category and so form one rule; the rising points tell which row a split or merge
    // kept.
    void fill(const std::vector<Range>& ranges)
    {
        grid::GridModel& fg = ranges_.fg();
        fg.SetRows(1);
        int points = 1;
        for (const Range& range : ranges) {
            const int row = fg.Rows();
            fg.SetRows(row + 1);
            fg.SetTextMatrix(row, RangeGrid::colCategory, QStringLiteral("rushingYards"));
            fg.SetTextMatrix(row, RangeGrid::colFrom, QLatin1String(range.from));
            fg.SetTextMatrix(row, RangeGrid::colTo, QLatin1String(range.to));
            fg.SetTextMatrix(row, RangeGrid::colPoints, QString::number(points++));
            fg.SetTextMatrix(row, RangeGrid::colCheck, QStringLiteral("0"));
        }
        // Reset after the cells are written, so a later count covers the test's own gestures
        // alone.
        changes = 0;
    }
    QStringList bounds() const
    {
        QStringList texts;
        for (int row = 1; row < ranges_.fg().Rows(); ++row)
            texts << ranges_.fg().TextMatrix(row, RangeGrid::colFrom) + "-" + ranges_.fg().TextMatrix(row, RangeGrid::colTo);
        return texts;
    }
    // Edits a cell as the user does; false when the edit is refused before it starts.
    bool edit(int row, int col, const QString& text)
    {
        if (!ranges_.fg().EditCell(row, col))
            return false;
        ranges_.fg().SetEditText(text);
        return ranges_.fg().CommitEdit();
    }
    QString cell(int row, int col) const { return ranges_.fg().TextMatrix(row, col); }

    // Declared before ranges_, whose callback increments it: members are initialized in this
    // order, so the counter exists before the grid can report anything.
    int changes = 0;
    RangeGrid ranges_{QStringLiteral("RB"), [this] { ++changes; }};
};

// The middle of 0-9999 is 4999.5, which goes to the even 5000, and the new row starts one above at
// 5001. Likewise 100-199 gives 149.5 and so 150, with the rows around it untouched.
TEST_F(RangeGridTest, AddSplitsTheSelectedRangeHalfToEven)
{
    struct Case {
        std::vector<Range> ranges;
        int row;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {{{"0", "9999"}}, 1, {"0-5000", "5001-9999"}},
        {{{"0", "99"}, {"100", "199"}, {"200", "9999"}}, 2, {"0-99", "100-150", "151-199", "200-9999"}},
        {{{"0", "4"}, {"5", "5"}, {"6", "9999"}}, 2, {"0-4", "5-5", "6-5", "6-9999"}},
        {{{"0", "9999"}}, 0, {"0-9999"}},  // no range selected
    };
    for (const Case& c : cases) {
        fill(c.ranges);
        ranges_.fg().SetRow(c.row);
        ranges_.cmdAdd_Click();
        EXPECT_EQ(bounds(), c.expected) << c.expected.join(' ').toStdString();
    }
    // The second row keeps the points of the range it came from.
    fill({{"0", "9999"}});
    ranges_.fg().SetRow(1);
    ranges_.cmdAdd_Click();
    EXPECT_EQ(cell(2, RangeGrid::colPoints), QStringLiteral("1"));
    // Shortening one row and inserting another is reported as a single change.
    EXPECT_EQ(changes, 1);
}

TEST_F(RangeGridTest, AddStopsAtTenRangesOfARule)
{
    fill({{"0", "9999"}});
    // Twelve Adds on one range would make thirteen; the first nine reach ten and the other three
    // do nothing. Row 1 is still 0-20 by then (5000, 2500, 1250, 625, 312, 156, 78, 39, 20), so it
    // is the limit that stops them and not a range too narrow to split.
    for (int k = 0; k < 12; ++k) {
        ranges_.fg().SetRow(1);
        ranges_.cmdAdd_Click();
    }
    EXPECT_EQ(ranges_.fg().Rows() - 1, 10);
}

// A removed range goes to the one above it, which takes over its To: without 100-199, 0-99 becomes
// 0-199. Only the first range has none above and is merged downwards.
TEST_F(RangeGridTest, RemoveMergesIntoTheNeighbour)
{
    struct Case {
        int row;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {3, {"0-99", "100-9999"}},   // the last range: the one above takes 9999
        {1, {"0-199", "200-9999"}},  // the first range: the one below starts at 0
        {2, {"0-199", "200-9999"}},
    };
    for (const Case& c : cases) {
        fill({{"0", "99"}, {"100", "199"}, {"200", "9999"}});
        ranges_.fg().SetRow(c.row);
        ranges_.cmdRemove_Click();
        EXPECT_EQ(bounds(), c.expected) << c.row;
    }
    // A rule's only range has no neighbour to merge into, so Remove leaves it and reports no
    // change.
    fill({{"0", "9999"}});
    ranges_.fg().SetRow(1);
    ranges_.cmdRemove_Click();
    EXPECT_EQ(bounds(), QStringList({"0-9999"}));
    EXPECT_EQ(changes, 0);
}

// A new bound moves the neighbour's facing bound: To 250 makes the next From 251, and From 150
// makes the previous To 149. An edit that would empty the neighbour is dropped, as To 299 would
// leave 300-299 below it and From 100 would leave 100-99 above it.
TEST_F(RangeGridTest, EditsKeepTheRangesContiguous)
{
    struct Case {
        int row;
        int col;
        const char* text;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {2, RangeGrid::colTo, "250", {"0-99", "100-250", "251-299", "300-9999"}},
        {2, RangeGrid::colTo, "299", {"0-99", "100-199", "200-299", "300-9999"}},
        {3, RangeGrid::colFrom, "150", {"0-99", "100-149", "150-299", "300-9999"}},
        {3, RangeGrid::colFrom, "100", {"0-99", "100-199", "200-299", "300-9999"}},
        {2, RangeGrid::colTo, "50", {"0-99", "100-199", "200-299", "300-9999"}},  // below its From
        {2, RangeGrid::colTo, "abc", {"0-99", "100-199", "200-299", "300-9999"}},
        {2, RangeGrid::colTo, "1,5", {"0-99", "100-199", "200-299", "300-9999"}},
    };
    for (const Case& c : cases) {
        fill({{"0", "99"}, {"100", "199"}, {"200", "299"}, {"300", "9999"}});
        // The result is ignored, because a rejected text shows in the unchanged bounds.
        edit(c.row, c.col, QLatin1String(c.text));
        EXPECT_EQ(bounds(), c.expected) << c.text;
    }
}

TEST_F(RangeGridTest, TheEndsAndCategoriesRefuseEditsAndBadPointsChangeNothing)
{
    fill({{"0", "99"}, {"100", "9999"}});
    // The first From and the last To have no neighbour to follow them, so editing either would
    // change the span the rule covers.
    EXPECT_FALSE(edit(1, RangeGrid::colFrom, "5"));
    EXPECT_FALSE(edit(2, RangeGrid::colTo, "500"));
    EXPECT_FALSE(edit(1, RangeGrid::colCategory, "passingYards"));
    EXPECT_FALSE(edit(1, RangeGrid::colUnit, "2"));  // the check mark comes first
    EXPECT_EQ(bounds(), QStringList({"0-99", "100-9999"}));

    for (const char* bad : {"", "abc", "$5", "-", "'", "\u00e9t\u00e9"}) {
        edit(1, RangeGrid::colPoints, QString::fromUtf8(bad));
        EXPECT_EQ(cell(1, RangeGrid::colPoints), QStringLiteral("1")) << bad;
    }
    // Counts everything since fill(): neither the refused edits nor the bad points may report a
    // change.
    EXPECT_EQ(changes, 0);
    // A sign and a fraction are valid in points, unlike a lone "-".
    edit(1, RangeGrid::colPoints, QStringLiteral("-2.5"));
    EXPECT_EQ(cell(1, RangeGrid::colPoints), QStringLiteral("-2.5"));
    EXPECT_EQ(changes, 1);
}

TEST_F(RangeGridTest, TheCheckMarkPutsUnitsAsideAndBringsThemBack)
{
    fill({{"0", "9999"}});
    grid::GridModel& fg = ranges_.fg();
    fg.ToggleCheck(1, RangeGrid::colCheck);
    // The first check fills both cells with 1. Other values are typed next, so that the last check
    // can show it restores 10 and 0.5 and not these defaults.
    EXPECT_EQ(cell(1, RangeGrid::colUnit), QStringLiteral("1"));
    EXPECT_EQ(cell(1, RangeGrid::colThereafter), QStringLiteral("1"));
    edit(1, RangeGrid::colUnit, QStringLiteral("10"));
    edit(1, RangeGrid::colThereafter, QStringLiteral("0.5"));
    fg.ToggleCheck(1, RangeGrid::colCheck);
    EXPECT_EQ(cell(1, RangeGrid::colUnit), QString());
    EXPECT_EQ(cell(1, RangeGrid::colThereafter), QString());
    fg.ToggleCheck(1, RangeGrid::colCheck);
    EXPECT_EQ(cell(1, RangeGrid::colUnit), QStringLiteral("10"));
    EXPECT_EQ(cell(1, RangeGrid::colThereafter), QStringLiteral("0.5"));
}

}  // namespace

namespace {

// Stored rules need not start at 0: Remove on the first range of such a rule merges it into the
// range below it and writes neither into the heading row nor into another rule.
TEST(RangeGridRemove, TheFirstRangeOfARuleMergesDownWhateverItsFrom)
{
    RangeGrid ranges(QStringLiteral("RB"), [] {});
    grid::GridModel& fg = ranges.fg();
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"rushingYards", "100", "199"}, {"rushingYards", "200", "9999"}, {"receptions", "5", "9"}, {"receptions", "10", "9999"}};
    for (const auto& [category, from, to] : rows) {
        const int row = fg.Rows();
        fg.SetRows(row + 1);
        fg.SetTextMatrix(row, RangeGrid::colCategory, QLatin1String(category));
        fg.SetTextMatrix(row, RangeGrid::colFrom, QLatin1String(from));
        fg.SetTextMatrix(row, RangeGrid::colTo, QLatin1String(to));
        fg.SetTextMatrix(row, RangeGrid::colPoints, QStringLiteral("1"));
    }
    // The lower rule goes first, so rows 1 and 2 keep their numbers for the second Remove. The row
    // above 5-9 belongs to rushingYards and must not absorb it; 10-9999 below becomes 5-9999.
    fg.SetRow(3);
    ranges.cmdRemove_Click();
    fg.SetRow(1);
    ranges.cmdRemove_Click();
    // Row 1 has only the heading above it, so a merge upwards would overwrite this text.
    EXPECT_EQ(fg.TextMatrix(0, RangeGrid::colTo), QStringLiteral("To"));
    ASSERT_EQ(fg.Rows(), 3);
    // The merged range keeps the removed From of 100 and is not stretched down to 0.
    EXPECT_EQ(fg.TextMatrix(1, RangeGrid::colFrom) + "-" + fg.TextMatrix(1, RangeGrid::colTo), QStringLiteral("100-9999"));
    EXPECT_EQ(fg.TextMatrix(2, RangeGrid::colFrom) + "-" + fg.TextMatrix(2, RangeGrid::colTo), QStringLiteral("5-9999"));
}

}  // namespace
