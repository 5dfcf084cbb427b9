/*
 * Exercises GridModel without a view: tests build a small grid, change it through its methods and
 * check what it then reads, or what its listeners, observers and bound data source were told. Row
 * 0 is the header unless a test sets other fixed rows, so data starts at row 1, and record 0 of a
 * bound source is row 1. Listeners take part in edits and header sorts and can stop them, while
 * observers hear what a view has to draw again. Some tests search before a change as well as after
 * it, to bring out answers remembered from the earlier state.
 */
#include "platform/grid/GridModel.h"

#include "platform/grid/GridObserver.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/grid/FakeDataSource.h"
#include "platform/grid/RecordingListener.h"

#include <gtest/gtest.h>

#include <functional>

namespace grid {
namespace {

// A grid of `rows` x `cols` cells whose column-0 texts are given from row FixedRows on.
void fillColumn(GridModel& g, int col, const QStringList& texts)
{
    for (int i = 0; i < int(texts.size()); ++i)
        g.SetTextMatrix(g.FixedRows() + i, col, texts[i]);
}

QStringList column(const GridModel& g, int col, int from = 0)
{
    QStringList texts;
    for (int r = from; r < g.Rows(); ++r)
        texts << g.TextMatrix(r, col);
    return texts;
}

struct CountingObserver : GridObserver {
    int changes = 0, resets = 0;
    void CellsChanged(const CellRange&) override { ++changes; }
    void GridReset() override { ++resets; }
};

TEST(GridModelTest, CountsKeepTheRemainingCells)
{
    GridModel g;
    g.SetRows(3);
    g.SetCols(3);
    g.SetTextMatrix(1, 1, "b");
    g.SetTextMatrix(2, 2, "c");
    // Cuts row 2 and the c in it, then adds two columns. The cell at 1,1 lies inside both sizes
    // and keeps its text.
    g.SetRows(2);
    g.SetCols(5);
    EXPECT_EQ(g.TextMatrix(1, 1), "b");
    EXPECT_EQ(g.TextMatrix(1, 4), "");
    g.SetRows(4);
    EXPECT_EQ(g.TextMatrix(3, 1), "");
    g.SetRows(1);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.FixedRows(), 1);

    try {
        g.TextMatrix(1, 0);
        FAIL() << "no error for a row beyond the grid";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errSubscript);
    }
}

// Everything a caller reads of the grid's rows, one line a row after the grid's own state.
QStringList rowState(const GridModel& g)
{
    QStringList lines{QStringLiteral("rows %1 fixed %2 row %3 sel %4 top %5")
                          .arg(g.Rows()).arg(g.FixedRows()).arg(g.Row()).arg(g.RowSel()).arg(g.TopRow())};
    for (int r = 0; r < g.Rows(); ++r) {
        QString line = QStringLiteral("%1 h%2 m%3 s%4 t%5 d%6:").arg(g.RowHeight(r)).arg(g.RowHidden(r))
                           .arg(g.MergeRow(r)).arg(g.IsSubtotal(r)).arg(g.IsSelected(r)).arg(rt::CStr(g.RowData(r)));
        for (int c = 0; c < g.Cols(); ++c) {
            const CellStyle& style = g.Style(r, c);
            // FindRow from row 0 gives the first row with this text in the column, so a search
            // memory left over from before a refill shows here as a wrong row. A cell without a
            // back colour of its own prints -1.
            line += QStringLiteral(" [%1|%2|%3|%4|%5]").arg(g.TextMatrix(r, c)).arg(g.FindRow(g.TextMatrix(r, c), 0, c))
                        .arg(rt::CStr(g.CellData(r, c))).arg(style.back ? int(*style.back) : -1).arg(style.bold);
        }
        lines << line;
    }
    return lines;
}

// A refill writes every cell of the refilled rows again, many with the texts they held: the rows
// then read as if they had been cut and added again, and go on as such after new styles and a sort.
TEST(GridModelTest, RefilledRowsReadAsNewRowsOnceTheirCellsAreWritten)
{
    const QStringList texts{"7", "", "a", "12.5", "b", "3", "-1", "c", "40", "x"};
    // The ten texts run on across rows of three cells and then start over, so row 3 reads x, 7 and
    // empty.
    const auto text = [&](int r, int c) { return texts[(r * 3 + c) % texts.size()]; };
    const auto filled = [&](GridModel& g) {
        g.SetRows(6);
        g.SetCols(3);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                g.SetTextMatrix(r, c, text(r, c));
        g.SetFixedRows(2);
        g.SetCell(CellSetting::BackColor, 0, 0, 5, 2, 255);
        g.SetCell(CellSetting::FontBold, 4, 1, true);
        g.SetRowHidden(3, true);
        g.SetRowHeight(4, 400);
        g.SetRowData(5, 7);
        g.SetCellData(4, 2, 9);
        g.SetMergeRow(2, true);
        g.SetIsSelected(5, true);
        g.SetIsSubtotal(3, true);
        // Searching before the refill makes the grid remember its rows, and the selection in row 5
        // and the top row 4 lie on rows that the shorter cases cut, so leftovers of either kind
        // can show.
        g.FindRow(QStringLiteral("a"), 0, 1);
        g.Select(5, 1);
        g.SetTopRow(4);
    };
    // The same texts in columns 0 and 2 but where emptied, others in column 1.
    const auto written = [&](GridModel& g, int keep) {
        // Column 1 takes item 5 * r modulo ten, so even rows get 7 and odd rows 3, while column 2
        // is emptied in odd rows. Row 3 goes from x, 7, empty to x, 3, empty.
        for (int r = keep; r < g.Rows(); ++r)
            for (int c = 0; c < 3; ++c)
                g.SetTextMatrix(r, c, c == 1 ? text(r, 2 * r) : c == 2 && r % 2 ? QString() : text(r, c));
    };
    const auto refreshed = [](GridModel& g) {
        for (int r = 1; r < g.Rows(); r += 2)
            g.SetTextMatrix(r, 0, QString::number(9 - r));
        g.SetCell(CellSetting::FontBold, g.Rows() - 1, 0, true);
        g.Sort(SortKind::NumericAscending, 0);
    };
    // keep is the number of leading rows left alone and rows is the new total. The pairs include
    // keeping no row, writing none (2, 2), keeping more than the new total (4, 2) and keeping more
    // than the six rows there are: 8 then 10 adds two empty rows before the two that get written.
    const struct {
        int keep, rows;
    } cases[] = {{1, 6}, {1, 4}, {1, 9}, {0, 5}, {2, 2}, {4, 2}, {8, 3}, {8, 10}};
    for (const auto& c : cases) {
        GridModel refilled, added;
        filled(refilled);
        filled(added);
        refilled.RefillRows(c.keep, c.rows);
        // This is the yardstick: cutting to keep rows and growing again gives rows that hold
        // nothing of the old ones, and a refill followed by the same writes must read no
        // differently.
        added.SetRows(c.keep);
        added.SetRows(c.rows);
        written(refilled, c.keep);
        written(added, c.keep);
        EXPECT_EQ(rowState(refilled), rowState(added)) << c.keep << " then " << c.rows;
        refreshed(refilled);
        refreshed(added);
        EXPECT_EQ(rowState(refilled), rowState(added)) << c.keep << " then " << c.rows << ", refreshed";
    }
}

// The order of one key column is the order Sort gives the rows holding its texts.
TEST(GridModelTest, SortOrderIsTheOrderOfTheSort)
{
    // The list holds equal keys, letters that differ only in case, an empty text, words and a
    // negative number, so both ties and mixed kinds are compared.
    const QStringList column{"5", "x", "10", "", "5", "B", "b", "-2", "a"};
    for (SortKind kind : {SortKind::NumericAscending, SortKind::NumericDescending, SortKind::GenericAscending,
                          SortKind::GenericDescending, SortKind::TextNoCaseAscending, SortKind::None}) {
        GridModel g;
        g.SetRows(1);
        g.SetCols(2);
        // Column 1 carries each text's place in the list, so reading it down after the sort gives
        // places counted from 0, the form in which SortOrder answers.
        for (int i = 0; i < int(column.size()); ++i)
            g.AddItem(column[i] + QStringLiteral("\t") + QString::number(i));
        g.Sort(kind, 0);
        std::vector<int> sorted;
        for (int r = 1; r < g.Rows(); ++r)
            sorted.push_back(g.TextMatrix(r, 1).toInt());
        EXPECT_EQ(GridModel::SortOrder(kind, std::vector<QString>(column.begin(), column.end())), sorted) << int(kind);
    }
}

TEST(GridModelTest, AddItemInsertRemoveAndMoveCarryWholeRows)
{
    GridModel g;
    g.SetRows(1);
    g.SetCols(3);
    g.AddItem("a\t1");
    g.AddItem("c\t3");
    // The tab splits an item into cells, and the row number makes this an insert: b goes in at row
    // 2 and pushes c to row 3.
    g.AddItem("b\t2", 2);
    g.SetCell(CellSetting::BackColor, 2, 0, 2, 2, 255);
    g.SetRowData(2, 7);
    EXPECT_EQ(column(g, 0, 1), (QStringList{"a", "b", "c"}));
    // Row 2 is taken out and put in at row 1, so a moves down. The back colour and the row data
    // must travel with b.
    g.MoveRow(2, 1);
    EXPECT_EQ(column(g, 0, 1), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(rt::CLng(g.Cell(CellSetting::BackColor, 1, 1)), 255);
    EXPECT_EQ(rt::CLng(g.RowData(1)), 7);
    g.RemoveItem(1);
    EXPECT_EQ(column(g, 0, 1), (QStringList{"a", "c"}));
    EXPECT_EQ(g.Clip({1, 0, 2, 1}), "a\t1\r\nc\t3");

    // Arranged anew: "a" goes, "c" moves up, a new empty row follows; the header row stays.
    g.AddItem("b\t2");
    g.SetCell(CellSetting::BackColor, 3, 0, 3, 2, 255);
    g.SetRowData(3, 7);
    g.SetTextMatrix(0, 0, "name");
    // Each entry names the old row that comes next below the header: old row 3 (b) becomes row 1,
    // old row 2 (c) is row 2 again, and -1 makes an empty row 3, which must not take on the colour
    // b had there.
    g.ArrangeRows({3, 2, -1});
    EXPECT_EQ(column(g, 0, 0), (QStringList{"name", "b", "c", ""}));
    EXPECT_EQ(rt::CLng(g.Cell(CellSetting::BackColor, 1, 1)), 255);
    EXPECT_EQ(rt::CLng(g.RowData(1)), 7);
    EXPECT_NE(rt::CLng(g.Cell(CellSetting::BackColor, 3, 1)), 255);
    EXPECT_EQ(g.FindRow("c", 1, 0), 2);
    // With rows 0 to 3 in the grid, these name one row twice, the fixed row, and a row past the
    // end.
    for (const std::vector<int>& wrong : {std::vector<int>{1, 1}, {0}, {4}})
        EXPECT_THROW(g.ArrangeRows(wrong), rt::Error);
}

TEST(GridModelTest, ColIndexFindsExactKeysAndAnswersMinusOne)
{
    GridModel g;
    g.SetCols(4);
    g.SetColKey(1, "PLAYER");
    g.SetColKey(2, "POS");
    // A key may repeat; the lookup then answers the lower column.
    g.SetColKey(3, "POS");
    EXPECT_EQ(g.ColIndex("PLAYER"), 1);
    EXPECT_EQ(g.ColIndex("POS"), 2);
    EXPECT_EQ(g.ColIndex("player"), -1);
    EXPECT_EQ(g.ColIndex(""), 0);  // column 0 has no key yet
    g.SetColKey(0, "RK");
    EXPECT_EQ(g.ColIndex(""), -1);
    g.SetCols(2);
    EXPECT_EQ(g.ColIndex("POS"), -1);
}

TEST(GridModelTest, FindRowAndNextShownRowScanFromTheRowOn)
{
    GridModel g;
    g.SetRows(6);
    g.SetCols(2);
    fillColumn(g, 1, {"12", "7", "", "12", "120"});  // row 3 keeps no texts: it reads ""
    FakeDataSource source({"id"}, {{"12"}, {"7"}, {"12"}});
    GridModel bound;
    bound.SetFlexDataSource(&source);
    bound.SetTextMatrix(0, 0, "id");
    struct Case {
        const GridModel& grid;
        QString text;
        int from;
        int col;
        int row;
    };
    // A match takes the whole text, so 1 does not find 12. The start row and the header are
    // searched too: id is found in row 0. Starting at 6, one past the last row, finds nothing,
    // while a negative start raises an error below.
    const Case cases[] = {
        {g, "12", 0, 1, 1}, {g, "12", 2, 1, 4}, {g, "12", 5, 1, -1}, {g, "1", 0, 1, -1},
        {g, "", 1, 1, 3},   {g, "", 1, 0, 1},   {g, "7", 6, 1, -1},  {bound, "12", 1, 0, 1},
        {bound, "12", 2, 0, 3}, {bound, "id", 0, 0, 0}, {bound, "9", 0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.grid.FindRow(c.text, c.from, c.col), c.row) << c.text.toStdString() << " from " << c.from;
    EXPECT_THROW(g.FindRow("7", 0, 2), rt::Error);
    EXPECT_THROW(g.FindRow("7", -1, 1), rt::Error);

    g.SetRowHidden(1, true);
    g.SetRowHidden(2, true);
    g.SetRowHidden(5, true);
    // Rows 1, 2 and 5 are hidden. From 1 the scan passes 2 and stops at 3; from 5 it runs off the
    // end and answers -1, as it does from 6, the row count itself.
    const std::pair<int, int> shown[] = {{0, 0}, {1, 3}, {3, 3}, {4, 4}, {5, -1}, {6, -1}};
    for (const auto& [from, row] : shown)
        EXPECT_EQ(g.NextShownRow(from), row) << from;
    EXPECT_EQ(bound.NextShownRow(1), 1);  // bound data rows keep no settings until one is set
    EXPECT_THROW(g.NextShownRow(-1), rt::Error);
}

// A search answers from rows it has seen before; every change to the rows or to the searched
// column's texts shows in the next search.
TEST(GridModelTest, FindRowFollowsEveryChangeToTheRows)
{
    struct Case {
        const char* change;
        std::function<void(GridModel&)> apply;
        int rowOf7;
    };
    // The 7 starts in row 3 of column 1. Sorting down gives 12, 7 and the empty text, so it moves
    // to row 2; removing row 1 lifts it to 2 as well; a grid of three rows ends before it; and a
    // column cut and added again comes back without its texts. A 7 in column 0 must leave the
    // answer at 3.
    const Case cases[] = {
        {"text in the column", [](GridModel& g) { g.SetTextMatrix(1, 1, "7"); }, 1},
        {"text elsewhere", [](GridModel& g) { g.SetTextMatrix(1, 0, "7"); }, 3},
        {"number", [](GridModel& g) { g.SetNumber(2, 1, 7); }, 2},
        {"copy", [](GridModel& g) { g.CopyCell(2, 0, 1); }, 2},
        {"sort", [](GridModel& g) { g.Sort(SortKind::NumericDescending, 1); }, 2},
        {"remove", [](GridModel& g) { g.RemoveItem(1); }, 2},
        {"move", [](GridModel& g) { g.MoveRow(3, 1); }, 1},
        {"insert", [](GridModel& g) { g.AddItem("x\t7", 1); }, 1},
        {"fewer rows", [](GridModel& g) { g.SetRows(3); }, -1},
        {"fewer columns", [](GridModel& g) { g.SetCols(1); g.SetCols(2); }, -1},
    };
    for (const Case& c : cases) {
        GridModel g;
        g.SetRows(4);
        g.SetCols(2);
        fillColumn(g, 0, {"7", "7", "a"});
        fillColumn(g, 1, {"12", "", "7"});
        // This first search gives the grid something to remember. Without it, the search after the
        // change would prove nothing about stale answers.
        ASSERT_EQ(g.FindRow("7", 1, 1), 3);
        c.apply(g);
        EXPECT_EQ(g.FindRow("7", 1, 1), c.rowOf7) << c.change;
    }
}

TEST(GridModelTest, DisplayTextFormatsNumbersOfDataRowsOnly)
{
    struct Case {
        const char* format;
        const char* text;
        const char* shown;
    };
    // A # shows a digit only where there is one, so 0 shows nothing, 12 keeps a bare point and 0.5
    // loses its zero, while a 0 in the format forces the digit. Halves round away from zero, as
    // -2.5 gives -3, and a text that is no number passes through.
    const Case cases[] = {
        {"#", "12.6", "13"},     {"#", "0", ""},          {"#.##", "12", "12."},
        {"#.##", "0.5", ".5"},   {"0.0", "12.34", "12.3"}, {"$0.00", "12.5", "$12.50"},
        {"0", "-2.5", "-3"},     {"#", "Smith", "Smith"},  {"(0)", "5", "(5)"},
        {"", "12.6", "12.6"},
    };
    for (const Case& c : cases) {
        GridModel g;
        g.SetColFormat(1, c.format);
        g.SetTextMatrix(0, 1, c.text);
        g.SetTextMatrix(1, 1, c.text);
        EXPECT_EQ(g.DisplayText(1, 1), c.shown) << c.format << " " << c.text;
        EXPECT_EQ(g.TextMatrix(1, 1), c.text);
        EXPECT_EQ(g.DisplayText(0, 1), c.text) << "fixed rows show the text as stored";
    }
}

TEST(GridModelTest, ComboCellsStoreTheIdAndShowTheText)
{
    GridModel g;
    // Bars separate the entries, each with an id after the # and the text to show after the
    // semicolon. 99 is no id in the list, so it shows as stored.
    g.SetColComboList(1, "#0; |#12;Sharks|#15;Owls");
    g.SetTextMatrix(1, 1, "15");
    EXPECT_EQ(g.DisplayText(1, 1), "Owls");
    EXPECT_EQ(g.TextMatrix(1, 1), "15");
    g.SetTextMatrix(2, 1, "99");
    EXPECT_EQ(g.DisplayText(2, 1), "99");

    ASSERT_TRUE(g.EditCell(1, 1));
    // The editor finds its entry from the stored id: 15 is the third, counted from 0. Choosing
    // entry 1 then stores the id 12, not the word Sharks.
    EXPECT_EQ(g.ComboIndex(), 2);
    g.SetComboIndex(1);
    ASSERT_TRUE(g.CommitEdit());
    EXPECT_EQ(g.TextMatrix(1, 1), "12");
}

TEST(GridModelTest, CellColoursReadBackAsTheEffectiveColour)
{
    GridModel g;
    EXPECT_EQ(uint32_t(rt::CLng(g.Cell(CellSetting::BackColor, 1, 1))), colorWhite);
    EXPECT_EQ(uint32_t(rt::CLng(g.Cell(CellSetting::BackColor, 0, 1))), colorButtonFace);
    g.SetCell(CellSetting::BackColor, 1, 1, 2, 2, int32_t(colorButtonFace));
    // The colour has its top bit set, so as a signed 32-bit value it reads negative: -2147483648
    // plus 15. The casts to uint32_t above compare the same bits unsigned.
    EXPECT_EQ(rt::CLng(g.Cell(CellSetting::BackColor, 2, 2)), -2147483633);
    g.SetCell(CellSetting::FontBold, 1, 1, true);
    EXPECT_TRUE(g.Style(1, 1).bold);
    EXPECT_FALSE(g.Style(1, 2).bold);
    EXPECT_THROW(g.SetCell(CellSetting::FontBold, 1, 1, "maybe"), rt::Error);
}

TEST(GridModelTest, CheckBoxTextsReadAsTruth)
{
    // Nonzero numbers such as -1 and 2.5 count as checked; the empty text and yes count as
    // unchecked and raise no error.
    const std::pair<const char*, bool> cases[] = {{"True", true},  {"false", false}, {"-1", true},
                                                  {"0", false},    {"2.5", true},    {"", false},
                                                  {"yes", false}};
    GridModel g;
    for (const auto& [text, checked] : cases) {
        g.SetTextMatrix(1, 1, text);
        EXPECT_EQ(g.CellChecked(1, 1), checked) << text;
    }
}

class GridSortTest : public ::testing::Test {
protected:
    // Names in column 0, values in column 1; a subtotal row at 2 and a total row at the end.
    void SetUp() override
    {
        g.SetRows(1);
        g.SetCols(2);
        for (const char* row : {"b\t5", "TOTAL\t", "a\t5", "c\t10", "d\tx", "e\t1", "SUM\t"})
            g.AddItem(row);
        g.SetIsSubtotal(2, true);
        g.SetIsSubtotal(7, true);
        // Row 3 is a. Hidden and struck through, it lets a test see whether settings travel with
        // their row.
        g.SetRowHidden(3, true);
        g.SetCell(CellSetting::FontStrikethru, 3, 0, 3, 1, true);
    }
    GridModel g;
};

TEST_F(GridSortTest, FixedAndSubtotalRowsStayWhereTheyAre)
{
    g.SetTextMatrix(0, 0, "Name");
    // The five rows that are no subtotals are ordered among themselves and fill rows 1, 3, 4, 5
    // and 6.
    g.Sort(SortKind::GenericAscending, 0);
    EXPECT_EQ(column(g, 0), (QStringList{"Name", "a", "TOTAL", "b", "c", "d", "e", "SUM"}));
}

TEST_F(GridSortTest, RowsMoveWithTheirSettingsAndEqualKeysKeepTheirOrder)
{
    g.Sort(SortKind::NumericDescending, 1);
    // "x" counts as 0; b and a tie at 5 and keep their order.
    EXPECT_EQ(column(g, 0, 1), (QStringList{"c", "TOTAL", "b", "a", "e", "d", "SUM"}));
    // By value the rows run 10, 5, 5, 1, 0, which puts a in row 4. Its settings have followed it
    // there, and row 3 now holds b and is shown.
    EXPECT_TRUE(g.RowHidden(4));
    EXPECT_TRUE(g.Style(4, 1).strikethru);
    EXPECT_FALSE(g.RowHidden(3));
}

TEST_F(GridSortTest, SortCodesAndColumnSortKinds)
{
    g.Sort(SortKind::GenericDescending, 1);
    // Numbers before texts, so the descending order puts the text first.
    EXPECT_EQ(column(g, 0, 1), (QStringList{"d", "TOTAL", "c", "b", "a", "e", "SUM"}));

    g.SetTextMatrix(1, 0, "B");  // d becomes B
    g.Sort(SortKind::TextNoCaseAscending, 0);
    // "B" and "b" are equal without case and keep their order.
    EXPECT_EQ(column(g, 0, 1), (QStringList{"a", "TOTAL", "B", "b", "c", "e", "SUM"}));

    // None leaves column 0 out of the key, so column 1 alone decides: B counts as 0, then come 1,
    // 5, 5 and 10. Of the two fives, a leads because the sort before left it ahead of b.
    g.SetColSort(0, SortKind::None);
    g.SetColSort(1, SortKind::NumericAscending);
    g.Sort(SortKind::UseColSort, 0, 1);
    EXPECT_EQ(column(g, 0, 1), (QStringList{"B", "TOTAL", "e", "a", "b", "c", "SUM"}));
}

TEST_F(GridSortTest, OnlyAUsersHeaderClickRaisesSortEvents)
{
    RecordingListener listener;
    g.AddListener(&listener);
    g.Sort(SortKind::GenericAscending, 0);
    EXPECT_TRUE(listener.events.isEmpty());

    // The first click on a column asks for order 1, ascending, and a second click on the same one
    // for 2, descending. Going to column 0 starts at 1 again.
    g.UserHeaderClick(1);
    g.UserHeaderClick(1);
    g.UserHeaderClick(0);
    EXPECT_EQ(listener.events, (QStringList{"BeforeSort 1 1", "AfterSort 1 1", "BeforeSort 1 2", "AfterSort 1 2",
                                            "BeforeSort 0 1", "AfterSort 0 1"}));
    EXPECT_EQ(column(g, 0, 1), (QStringList{"a", "TOTAL", "b", "c", "d", "e", "SUM"}));

    // The order is passed by reference, so the handler's 0 reaches the grid. A sort by column 1
    // would have moved a from the top, since its 5 is not the smallest value.
    listener.onBeforeSort = [](int, int& order) { order = 0; };
    g.UserHeaderClick(1);
    EXPECT_EQ(g.TextMatrix(1, 0), "a") << "a handler that clears the order stops the sort";
}

TEST_F(GridSortTest, TheTitleMarkFollowsTheGridsOwnSort)
{
    EXPECT_EQ(g.SortArrowOrder(), 0);
    g.UserHeaderClick(0);
    EXPECT_EQ(g.SortArrowCol(), 0);
    EXPECT_EQ(g.SortArrowOrder(), 1) << "ascending";
    EXPECT_EQ(g.TextMatrix(1, 0), "a");
    g.UserHeaderClick(0);
    EXPECT_EQ(g.SortArrowOrder(), 2) << "descending";
    EXPECT_EQ(g.TextMatrix(1, 0), "e");
    // The owner of the order says what it made.
    g.SetSortMark(1, 1);
    EXPECT_EQ(g.SortArrowCol(), 1);
    EXPECT_EQ(g.SortArrowOrder(), 1);
}

class GridSubtotalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetRows(5);
        g.SetCols(3);
        g.SetFixedRows(2);
        g.SetSubtotalPos(SubtotalPosition::Above);
        fillColumn(g, 1, {"10", "", "4.5"});
        fillColumn(g, 2, {"1", "2", "x"});
    }
    void subtotals(SubtotalFn fn)
    {
        // Clearing first takes out the row of an earlier call, so the data is back in rows 2 to 4.
        // The total of column 2 then joins the row made for column 1.
        g.Subtotal(SubtotalFn::Clear, -1, 0);
        for (int col : {1, 2})
            g.Subtotal(fn, -1, col, {}, colorButtonFace, {}, false, {}, true);
    }
    GridModel g;
};

TEST_F(GridSubtotalTest, TotalsShareOneRowAboveTheSlots)
{
    // Empty and non-numeric cells count in neither the sum nor the divisor: 14.5 over two values
    // is 7.25, and 3 over two is 1.5. None makes the row but leaves its totals empty.
    const std::tuple<SubtotalFn, const char*, const char*> cases[] = {
        {SubtotalFn::Sum, "14.5", "3"},
        {SubtotalFn::Average, "7.25", "1.5"},
        {SubtotalFn::None, "", ""},
    };
    for (const auto& [fn, first, second] : cases) {
        subtotals(fn);
        ASSERT_EQ(g.Rows(), 6);
        EXPECT_TRUE(g.IsSubtotal(2));
        EXPECT_EQ(g.TextMatrix(2, 1), first);
        EXPECT_EQ(g.TextMatrix(2, 2), second);
        EXPECT_EQ(g.TextMatrix(2, 0), "") << "totals only: no caption";
        EXPECT_EQ(uint32_t(rt::CLng(g.Cell(CellSetting::BackColor, 2, 0))), colorButtonFace);
        EXPECT_EQ(g.TextMatrix(3, 1), "10");
    }
}

TEST_F(GridSubtotalTest, TheColumnsNoValueMarkerShowsEmptyAndCountsInNoTotal)
{
    g.SetColFormat(1, "#.0");
    g.SetColNoValue(1, -10000);
    // Row 3 is the middle data row, which becomes row 4 once the subtotal row goes in above. Were
    // the marker counted, the sum would be -9985.5 and the average would divide by three.
    g.SetTextMatrix(3, 1, "-10000");
    const std::pair<SubtotalFn, const char*> cases[] = {{SubtotalFn::Sum, "14.5"}, {SubtotalFn::Average, "7.25"}};
    for (const auto& [fn, total] : cases) {
        subtotals(fn);
        EXPECT_EQ(g.TextMatrix(2, 1), total);
    }
    EXPECT_EQ(g.DisplayText(4, 1), "");
    EXPECT_EQ(g.TextMatrix(4, 1), "-10000") << "the stored text stays";
    EXPECT_EQ(g.DisplayText(5, 1), "4.5");
    // Without a marker, the same stored text is an ordinary number again and takes the column's
    // format.
    g.SetColNoValue(1, std::nullopt);
    EXPECT_EQ(g.DisplayText(4, 1), "-10000.0");
}

TEST_F(GridSubtotalTest, ClearRemovesExactlyTheSubtotalRows)
{
    subtotals(SubtotalFn::Sum);
    g.SetTextMatrix(2, 0, "Sum");
    g.Subtotal(SubtotalFn::Clear, -1, 0);
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(column(g, 1), (QStringList{"", "", "10", "", "4.5"}));
}

TEST_F(GridSubtotalTest, BelowWithCaptionAndFormat)
{
    g.SetSubtotalPos(SubtotalPosition::Below);
    g.Subtotal(SubtotalFn::Sum, -1, 1, "0.0", {}, {}, true, "Total");
    // With Below, the total comes after data rows 2 to 4, as row 5, and the caption goes in column
    // 0.
    EXPECT_TRUE(g.IsSubtotal(5));
    EXPECT_EQ(g.TextMatrix(5, 1), "14.5");
    EXPECT_EQ(g.TextMatrix(5, 0), "Total");
    EXPECT_TRUE(g.Style(5, 2).bold);
    EXPECT_THROW(g.Subtotal(SubtotalFn::Sum, 0, 1), rt::Error);
}

TEST(GridModelTest, BoundGridReadsAndWritesThroughItsSource)
{
    FakeDataSource source({"playerId", "PLAYER", "FP"}, {{"1", "Ames", "10"}, {"2", "Baker", "30"}});
    GridModel g;
    g.SetCols(4);
    g.SetColDataType(1, DataType::Boolean);
    g.SetColKey(2, "FP");
    // Binding takes the counts from the source: its three fields replace the four columns set
    // before, and two records plus the header make three rows.
    g.SetFlexDataSource(&source);

    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), "PLAYER");
    EXPECT_EQ(g.TextMatrix(2, 1), "Baker");
    EXPECT_EQ(g.ColDataType(1), DataType::Boolean) << "column settings survive the binding";
    EXPECT_EQ(g.ColIndex("FP"), 2);

    g.SetTextMatrix(1, 2, "12");
    EXPECT_EQ(source.records()[0][2], "12");
    g.SetTextMatrix(0, 2, "Points");
    EXPECT_EQ(g.TextMatrix(0, 2), "Points");
    EXPECT_EQ(source.writes, 1) << "the header row is the grid's own";

    // Formatting stays with the row position when the source reorders.
    g.SetRowHidden(1, true);
    // The records change places behind the grid. Texts come from the source when asked for, so
    // Baker shows in row 1 with no Refresh, while the hidden flag is kept by the grid.
    std::swap(source.records()[0], source.records()[1]);
    EXPECT_EQ(g.TextMatrix(1, 1), "Baker");
    EXPECT_TRUE(g.RowHidden(1));

    source.records().push_back({"3", "Cole", "5"});
    g.Refresh();
    EXPECT_EQ(g.Rows(), 4);
    g.SetCell(CellSetting::ForeColor, 3, 0, 3, 2, 255);
    EXPECT_EQ(rt::CLng(g.Cell(CellSetting::ForeColor, 3, 1)), 255);

    // Order and row count belong to the source while it is bound, so the grid refuses to change
    // either itself.
    EXPECT_THROW(g.Sort(SortKind::GenericAscending, 1), rt::Error);
    EXPECT_THROW(g.SetRows(10), rt::Error);
}

TEST(GridModelTest, HeaderClickOnABoundGridLeavesTheOrderToTheHandler)
{
    FakeDataSource source({"PLAYER"}, {{"b"}, {"a"}});
    GridModel g;
    g.SetFlexDataSource(&source);
    RecordingListener listener;
    // The handler puts the records in order, and the grid raises its two events around that; its
    // own Sort refuses a bound grid.
    listener.onBeforeSort = [&](int, int&) { std::swap(source.records()[0], source.records()[1]); };
    g.AddListener(&listener);
    g.UserHeaderClick(0);
    EXPECT_EQ(listener.events, (QStringList{"BeforeSort 0 1", "AfterSort 0 1"}));
    EXPECT_EQ(g.TextMatrix(1, 0), "a");

    g.SetFlexDataSource(nullptr);
    EXPECT_EQ(g.TextMatrix(2, 0), "b") << "unbinding keeps what the grid showed";
}

TEST(GridModelTest, EditCycle)
{
    GridModel g;
    RecordingListener listener;
    g.AddListener(&listener);
    g.SetTextMatrix(1, 1, "old");

    listener.cancelEdit = [](int, int c) { return c == 2; };
    EXPECT_FALSE(g.EditCell(1, 2));
    EXPECT_FALSE(g.IsEditing());

    ASSERT_TRUE(g.EditCell(1, 1));
    EXPECT_EQ(g.EditText(), "old");
    g.SetEditText("bad");
    // Validation runs while the new text is still in the editor, so the handler reads EditText,
    // and the cell keeps its old text until the new one is accepted.
    listener.refuseEdit = [&](int, int) { return g.EditText() == "bad"; };
    EXPECT_FALSE(g.CommitEdit());
    EXPECT_TRUE(g.IsEditing()) << "a refused text keeps the editor open";
    EXPECT_EQ(g.TextMatrix(1, 1), "old");

    QString seen;
    listener.onAfterEdit = [&](int r, int c) { seen = g.TextMatrix(r, c); };
    g.SetEditText("new");
    EXPECT_TRUE(g.CommitEdit());
    EXPECT_EQ(seen, "new");
    // The cancelled edit leaves only its BeforeEdit. ValidateEdit comes twice, for the refused and
    // the accepted text, and AfterEdit once, after the store.
    EXPECT_EQ(listener.events, (QStringList{"BeforeEdit 1 2", "BeforeEdit 1 1", "ValidateEdit 1 1",
                                            "ValidateEdit 1 1", "AfterEdit 1 1"}));
}

TEST(GridModelTest, UserToggleOfACheckBoxStoresMinusOneOrZero)
{
    GridModel g;
    g.SetColDataType(1, DataType::Boolean);
    g.SetTextMatrix(1, 1, "False");
    RecordingListener listener;
    g.AddListener(&listener);
    bool seen = false;
    listener.onAfterEdit = [&](int r, int c) { seen = g.CellChecked(r, c); };

    // A toggle is a whole edit in one call. False reads as unchecked, so the first stores -1 and
    // the next stores 0.
    EXPECT_TRUE(g.ToggleCheck(1, 1));
    EXPECT_EQ(g.TextMatrix(1, 1), "-1");
    EXPECT_TRUE(seen) << "after-edit sees the new state";
    EXPECT_TRUE(g.ToggleCheck(1, 1));
    EXPECT_EQ(g.TextMatrix(1, 1), "0");

    // Unlike a refused text, a refused toggle leaves no editor open.
    listener.refuseEdit = [](int, int) { return true; };
    EXPECT_FALSE(g.ToggleCheck(1, 1));
    EXPECT_EQ(g.TextMatrix(1, 1), "0");
    EXPECT_FALSE(g.IsEditing());
}

TEST(GridModelTest, PerEditListSetByBeforeEdit)
{
    GridModel g;
    RecordingListener listener;
    g.AddListener(&listener);
    listener.cancelEdit = [&](int, int) {
        g.SetEditComboList(" |Ames|Baker");
        return false;
    };
    ASSERT_TRUE(g.EditCell(1, 1));
    // The empty cell matches no entry, the first being a space, so none is chosen. Entries without
    // ids store their text, so entry 2 puts Baker in the cell.
    EXPECT_EQ(g.ComboIndex(), -1);
    g.SetComboIndex(2);
    ASSERT_TRUE(g.CommitEdit());
    EXPECT_EQ(g.TextMatrix(1, 1), "Baker");
    EXPECT_TRUE(g.ColComboList(1).isEmpty()) << "the list was for that edit only";
}

TEST(GridModelTest, RedrawOffHoldsNotificationsUntilRestored)
{
    // The grid tells its observers when it goes, so they outlive it.
    CountingObserver observer;
    GridModel g;
    g.AddObserver(&observer);
    g.SetRedraw(RedrawMode::Buffered);
    try {
        RedrawScope off(g);
        EXPECT_EQ(g.Redraw(), RedrawMode::Off);
        for (int r = 1; r < 10; ++r)
            g.SetTextMatrix(r, 1, "x");
        g.SetColHidden(2, true);
        // Leaving by an exception shows that the scope's destructor puts the mode back, to the
        // Buffered it found.
        throw std::runtime_error("failure inside the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(g.Redraw(), RedrawMode::Buffered);
    // Nine text changes and a hidden column, held back while drawing was off, come out as one
    // reset.
    EXPECT_EQ(observer.changes, 0);
    EXPECT_EQ(observer.resets, 1);
    g.SetTextMatrix(1, 1, "y");
    EXPECT_EQ(observer.changes, 1);
}

// What a view hears of each change: a row's or a column's size, a column's cells, or the
// selection, alone, and nothing when a setting is set as it was; never the whole reset that makes
// a view lay out every row and column again.
struct NoteRecorder : GridObserver {
    QStringList notes;
    void CellsChanged(const CellRange&) override { notes << "cells"; }
    void GridReset() override { notes << "reset"; }
    void ColumnsResized(int col1, int col2) override { notes << QStringLiteral("columns %1-%2").arg(col1).arg(col2); }
    void RowResized(int row) override { notes << QStringLiteral("row %1").arg(row); }
    void SelectionChanged() override { notes << "selection"; }
};

TEST(GridModelTest, SizesAndSelectionTellTheViewsOnlyWhatChanged)
{
    GridModel g;
    g.SetRows(6);
    g.SetCols(5);
    NoteRecorder observer;
    g.AddObserver(&observer);
    // The cases run in order on one grid, so a repeated call meets the state the call before it
    // left. The minimum width touches all five columns, yet gives a single note.
    const struct {
        std::function<void()> change;
        const char* note;
    } cases[] = {
        {[&] { g.SetColWidth(2, 900); }, "columns 2-2"},
        {[&] { g.SetColWidth(2, 900); }, ""},
        {[&] { g.SetColHidden(3, true); }, "columns 3-3"},
        {[&] { g.SetColAlignment(1, alignRightCenter); }, "cells"},
        {[&] { g.SetColAlignment(1, alignRightCenter); }, ""},
        {[&] { g.SetColFormat(2, "#.#"); }, "cells"},
        {[&] { g.AutoSize(1, 3); }, "columns 1-3"},
        {[&] { g.SetColWidthMin(300); }, "columns 0-4"},
        {[&] { g.SetRowHidden(4, true); }, "row 4"},
        {[&] { g.SetRowHidden(4, true); }, ""},
        {[&] { g.SetRowHeight(2, 600); }, "row 2"},
        {[&] { g.Select(2, 1, 3, 2); }, "selection"},
        {[&] { g.SetIsSelected(3, true); }, "selection"},
        {[&] { g.SetIsSelected(-1, false); }, "selection"},
    };
    for (const auto& c : cases) {
        observer.notes.clear();
        c.change();
        EXPECT_EQ(observer.notes, *c.note ? QStringList{c.note} : QStringList{}) << c.note;
    }
    EXPECT_TRUE(g.ColHidden(3));
    EXPECT_TRUE(g.RowHidden(4));
    EXPECT_EQ(g.RowHeight(2), 600);

    // Drawing off: a hundred changes are one reset when it is on again.
    observer.notes.clear();
    {
        RedrawScope off(g);
        for (int i = 0; i < 100; ++i) {
            g.SetRowHidden(1 + i % 5, i % 2 == 0);
            g.SetColWidth(i % 5, 500 + i);
        }
    }
    EXPECT_EQ(observer.notes, QStringList{"reset"});
    // Declared after the grid, the observer is destroyed first, so it has to be taken off before
    // the grid tells its observers that it goes.
    g.RemoveObserver(&observer);
}

TEST(GridModelTest, CurrentCellAndScrollRaiseTheirEventsOnChange)
{
    GridModel g;
    RecordingListener listener;
    g.AddListener(&listener);
    // The current cell is the first corner, 3,2. The next call only shrinks the selection to that
    // cell, so it raises no second event.
    g.Select(3, 2, 5, 4);
    g.Select(3, 2);
    g.SetTopRow(4);
    g.SetTopRow(4);
    g.SetLeftCol(0);  // clamps to the first scrolling column
    EXPECT_EQ(listener.events, (QStringList{"AfterRowColChange 3 2", "AfterScroll 4 1"}));
    EXPECT_EQ(g.RowSel(), 3);

    g.SetIsSelected(2, true);
    g.SetIsSelected(6, true);
    // SelectedRow counts the selected rows from 0, so 1 gives the second of them. Row -1 then
    // clears them all.
    EXPECT_EQ(g.SelectedRow(1), 6);
    g.SetIsSelected(-1, false);
    EXPECT_TRUE(g.SelectedRows().empty());
}

TEST(GridModelTest, AGridAtItsFirstScrollingRowAndColumnStaysThereWhenItsFrozenOnesChange)
{
    GridModel g;
    g.SetRows(10);
    g.SetCols(6);
    g.SetFixedCols(0);
    g.SetFixedRows(0);
    EXPECT_EQ(g.LeftCol(), 0);
    EXPECT_EQ(g.TopRow(), 0);
    // The grid stands at the first column and row that scroll. Freezing two columns and one row
    // moves those to 2 and 1, and the position follows, so it does not start inside the frozen
    // part.
    g.SetFixedCols(2);
    g.SetFixedRows(1);
    EXPECT_EQ(g.LeftCol(), 2);
    EXPECT_EQ(g.TopRow(), 1);
    // A scrolled grid keeps its place.
    g.SetLeftCol(4);
    g.SetTopRow(7);
    g.SetFixedCols(1);
    g.SetFixedRows(0);
    EXPECT_EQ(g.LeftCol(), 4);
    EXPECT_EQ(g.TopRow(), 7);
}

TEST(GridModelTest, MergesFollowTheFlagsAndEqualTexts)
{
    GridModel g;
    g.SetRows(6);
    g.SetCols(5);
    g.SetMergeCells(MergeMode::Free);
    g.SetMergeRow(0, true);
    g.SetMergeCol(0, true);
    for (int c = 1; c <= 4; ++c)
        g.SetTextMatrix(0, c, c <= 2 ? "Sharks" : "Owls");
    fillColumn(g, 0, {"RB", "RB", "WR", "", ""});
    g.SetTextMatrix(1, 1, "RB");  // row 1 is not flagged

    EXPECT_EQ(g.MergedRange(0, 2), (CellRange{0, 1, 0, 2}));
    EXPECT_EQ(g.MergedRange(0, 3), (CellRange{0, 3, 0, 4}));
    EXPECT_EQ(g.MergedRange(2, 0), (CellRange{1, 0, 2, 0}));
    EXPECT_EQ(g.MergedRange(4, 0), (CellRange{4, 0, 4, 0})) << "empty cells never merge";
    // Two blocks in row 0 and the RB block in column 0; cells that stand alone are not listed.
    EXPECT_EQ(g.MergedRanges().size(), 3u);

    g.SetMergeCells(MergeMode::Never);
    EXPECT_TRUE(g.MergedRanges().empty());
}

TEST(GridModelTest, RestrictRowsMergesOnlyInsideTheBlocksAbove)
{
    GridModel g;
    g.SetRows(2);
    g.SetCols(4);
    g.SetFixedCols(0);
    g.SetMergeCells(MergeMode::RestrictRows);
    g.SetMergeRow(0, true);
    g.SetMergeRow(1, true);
    // Row 1 holds x throughout, yet its merge breaks between columns 1 and 2, where the block
    // above changes from A to B.
    for (int c = 0; c < 4; ++c) {
        g.SetTextMatrix(0, c, c < 2 ? "A" : "B");
        g.SetTextMatrix(1, c, "x");
    }
    EXPECT_EQ(g.MergedRange(1, 1), (CellRange{1, 0, 1, 1}));
    EXPECT_EQ(g.MergedRange(1, 2), (CellRange{1, 2, 1, 3}));
}

TEST(GridModelTest, AutoSizeFitsTheWidestDisplayText)
{
    GridModel g;
    // At 100 a character plus 50 for bold, six plain characters make 600 and five bold ones 550,
    // so column 1 gets 600. The single a needs 100 and is raised to the minimum of 300.
    g.SetTextMeasurer([](const QString& text, bool bold) { return Twips(text.size() * 100 + (bold ? 50 : 0)); });
    g.SetColWidthMin(300);
    g.SetTextMatrix(1, 1, "abcdef");
    g.SetTextMatrix(2, 1, "abcde");
    g.SetCell(CellSetting::FontBold, 2, 1, true);
    g.SetTextMatrix(1, 2, "a");
    g.AutoSize(1, 2);
    EXPECT_EQ(g.ColWidth(1), 600);
    EXPECT_EQ(g.ColWidth(2), 300);
}

}  // namespace
}  // namespace grid
