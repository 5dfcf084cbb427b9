/*
 * Checks that a grid written with SaveGrid comes back the same through LoadGrid, and that a
 * malformed or missing file raises an error while the grid keeps its text. buildBoard fills a grid
 * with many kinds of setting, expectSame compares two grids setting by setting, and the fixture
 * gives each test its own temporary directory. The remaining tests write the file text by hand to
 * feed exact lines to the loader.
 */
#include "platform/grid/GridModel.h"

#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace grid {
namespace {

class GridFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // An ASSERT in a helper leaves the helper only, so after a failed open the calling test runs
    // on. The file closes when f goes out of scope, before a load reads it.
    void write(const QString& file, const QByteArray& bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

// A small roster board: team names merged across row 0, headings in row 1, the subtotal row 2,
// slot labels merged down column 0.
void buildBoard(GridModel& g)
{
    g.SetRows(5);
    g.SetCols(5);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    g.SetSubtotalPos(SubtotalPosition::Above);
    g.SetMergeCells(MergeMode::Free);
    g.SetMergeRow(0, true);
    g.SetMergeRow(1, true);
    g.SetMergeCol(0, true);
    g.SetColWidthMin(600);
    g.Options().FontSize = 6.75;
    g.Options().BackColor = 0xF0F0F0;
    for (int c = 1; c < 5; ++c) {
        // The text holds a tab and a line break, which also separate the fields and records of the
        // file, so it survives only if the save escapes them.
        g.SetTextMatrix(0, c, "Sharks\tof the\nNorth\\");
        g.SetColKey(c, QStringLiteral("k%1").arg(c));
        g.SetColWidth(c, 500 + c);
    }
    g.SetTextMatrix(1, 1, "PLAYER");
    g.SetTextMatrix(1, 2, "Cost");
    g.SetColFormat(2, "$#");
    g.SetColDataType(3, DataType::Boolean);
    g.SetColComboList(4, "#1;Ames|#2;Baker");
    g.SetColAlignment(0, alignCenterCenter);
    g.SetColSort(2, SortKind::NumericDescending);
    g.SetColHidden(4, true);
    g.SetTextMatrix(2, 0, "Slot");
    g.SetTextMatrix(3, 0, "QB");
    g.SetTextMatrix(4, 0, "QB");
    g.SetTextMatrix(3, 1, "Ames");
    g.SetTextMatrix(3, 2, "12.5");
    g.SetTextMatrix(4, 2, "3");
    g.SetTextMatrix(4, 1, QStringLiteral("Mu\u00f1oz\tJr."));
    // With two fixed rows and the position Above, the total goes in as row 2 and adds 12.5 and 3.
    // The rows below move down by one, so from here on the Ames row is 4 and the last row is 5.
    g.Subtotal(SubtotalFn::Sum, -1, 2, {}, colorButtonFace, {}, false, {}, true);
    g.SetTextMatrix(2, 0, "Sum");
    g.SetCell(CellSetting::FontBold, 0, 0, 1, 4, true);
    g.SetCell(CellSetting::ForeColor, 4, 1, 4, 2, 0x0000FF);
    g.SetCell(CellSetting::Picture, 4, 1, "imgKeeper");
    g.SetCell(CellSetting::PictureAlignment, 4, 1, 4);
    g.SetCell(CellSetting::FontStrikethru, 5, 1, 5, 2, true);
    g.SetCell(CellSetting::FloodPercent, 5, 2, 75.5);
    g.SetCell(CellSetting::LeftBorderColor, 3, 3, 5, 3, 0);
    g.SetRowHidden(5, true);
    g.SetRowHeight(1, 300);
}

void expectSame(const GridModel& a, const GridModel& b)
{
    // Different counts end the comparison at once, since the loops below index both grids by the
    // counts of a.
    ASSERT_EQ(a.Rows(), b.Rows());
    ASSERT_EQ(a.Cols(), b.Cols());
    EXPECT_EQ(a.FixedRows(), b.FixedRows());
    EXPECT_EQ(a.FixedCols(), b.FixedCols());
    EXPECT_EQ(a.MergeCells(), b.MergeCells());
    EXPECT_EQ(a.SubtotalPos(), b.SubtotalPos());
    EXPECT_EQ(a.ColWidthMin(), b.ColWidthMin());
    EXPECT_EQ(a.Options().FontSize, b.Options().FontSize);
    EXPECT_EQ(a.Options().BackColor, b.Options().BackColor);
    for (int c = 0; c < a.Cols(); ++c) {
        EXPECT_EQ(a.ColKey(c), b.ColKey(c));
        EXPECT_EQ(a.ColWidth(c), b.ColWidth(c));
        EXPECT_EQ(a.ColHidden(c), b.ColHidden(c));
        EXPECT_EQ(a.ColFormat(c), b.ColFormat(c));
        EXPECT_EQ(a.ColDataType(c), b.ColDataType(c));
        EXPECT_EQ(a.ColComboList(c), b.ColComboList(c));
        EXPECT_EQ(a.ColAlignment(c), b.ColAlignment(c));
        EXPECT_EQ(a.ColSort(c), b.ColSort(c));
        EXPECT_EQ(a.MergeCol(c), b.MergeCol(c));
    }
    for (int r = 0; r < a.Rows(); ++r) {
        EXPECT_EQ(a.RowHidden(r), b.RowHidden(r)) << r;
        EXPECT_EQ(a.RowHeight(r), b.RowHeight(r)) << r;
        EXPECT_EQ(a.MergeRow(r), b.MergeRow(r)) << r;
        EXPECT_EQ(a.IsSubtotal(r), b.IsSubtotal(r)) << r;
        for (int c = 0; c < a.Cols(); ++c) {
            EXPECT_EQ(a.TextMatrix(r, c), b.TextMatrix(r, c)) << r << "," << c;
            EXPECT_TRUE(a.Style(r, c) == b.Style(r, c)) << r << "," << c;
        }
    }
}

TEST_F(GridFileTest, BoardRoundTripsWithItsSubtotalRow)
{
    GridModel board;
    buildBoard(board);
    board.SaveGrid(path("Quorvantel-FBdr.fg"));

    GridModel loaded;
    loaded.LoadGrid(path("Quorvantel-FBdr.fg"));
    expectSame(board, loaded);

    // The next start clears the old totals before it makes new ones: no row may pile up.
    loaded.Subtotal(SubtotalFn::Clear, -1, 0);
    // Clear can remove the row only if its subtotal mark came through the file. With it gone, six
    // rows are five again and Slot is back in row 2.
    EXPECT_EQ(loaded.Rows(), 5);
    EXPECT_EQ(loaded.TextMatrix(2, 0), "Slot");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Quorvantel-FBdr.fg"});
}

TEST_F(GridFileTest, SavingReplacesTheFile)
{
    GridModel g;
    g.SetTextMatrix(1, 1, "first");
    g.SaveGrid(path("a.fg"));
    g.SetRows(3);
    g.SetTextMatrix(2, 1, "second");
    g.SaveGrid(path("a.fg"));
    GridModel loaded;
    loaded.LoadGrid(path("a.fg"));
    expectSame(g, loaded);
}

TEST_F(GridFileTest, ANumberNoDateCanHoldShowsAsStoredUnderADateFormat)
{
    write(path("dates.fg"), "QuorvantelGrid\t1\ngrid\trows=3\tcols=2\tfixedRows=1\n"
                            "col\t1\tformat=mmmm d, yyyy\n"
                            "cell\t1\t1\ttext=1e300\ncell\t2\t1\ttext=42583\nend\n");
    GridModel g;
    g.LoadGrid(path("dates.fg"));
    // Dates are stored as days counted from 30 December 1899, so 42583 is August 1, 2016. 1e300
    // lies far outside the calendar, and the display falls back to the stored text.
    EXPECT_EQ(g.DisplayText(1, 1), "1e300");
    EXPECT_EQ(g.DisplayText(2, 1), "August 1, 2016");
}

TEST_F(GridFileTest, FailedLoadRaisesAndKeepsTheGrid)
{
    // The oversized entries claim more than so few bytes can back. 2000 rows by 2000 columns look
    // modest apart but make four million cells; rows without columns make a product of zero, so a
    // limit on the product alone would pass them; and 4294967298 is 2 to the power of 32 plus 2,
    // which cut to 32 bits would read as a plausible 2.
    const std::pair<const char*, QByteArray> bad[] = {
        {"not a grid", "hello\n"},
        {"newer version", "QuorvantelGrid\t2\ngrid\trows=1\tcols=1\nend\n"},
        {"truncated", "QuorvantelGrid\t1\ngrid\trows=2\tcols=2\ncell\t1\t1\ttext=x\n"},
        {"cell outside", "QuorvantelGrid\t1\ngrid\trows=2\tcols=2\ncell\t5\t1\ttext=x\nend\n"},
        {"bad number", "QuorvantelGrid\t1\ngrid\trows=two\tcols=2\nend\n"},
        {"unknown field", "QuorvantelGrid\t1\ngrid\trows=2\tcols=2\tsparkle=1\nend\n"},
        {"settings twice", "QuorvantelGrid\t1\ngrid\trows=2\tcols=2\ncell\t1\t1\ttext=x\ngrid\trows=2\tcols=3\nend\n"},
        {"rows beyond the file", "QuorvantelGrid\t1\ngrid\trows=40000000\tcols=2\nend\n"},
        {"columns beyond the file", "QuorvantelGrid\t1\ngrid\trows=2\tcols=40000000\nend\n"},
        {"cells beyond the file", "QuorvantelGrid\t1\ngrid\trows=2000\tcols=2000\nend\n"},
        {"rows without columns", "QuorvantelGrid\t1\ngrid\trows=2000000000\tcols=0\tfixedCols=0\nend\n"},
        {"a count past the integers", "QuorvantelGrid\t1\ngrid\trows=4294967298\tcols=2\nend\n"},
    };
    GridModel g;
    // One grid goes through the whole list, so its text must outlast each failed load.
    g.SetTextMatrix(1, 1, "kept");
    for (const auto& [why, bytes] : bad) {
        write(path("bad.fg"), bytes);
        EXPECT_THROW(g.LoadGrid(path("bad.fg")), rt::Error) << why;
        EXPECT_EQ(g.TextMatrix(1, 1), "kept") << why;
    }
    try {
        g.LoadGrid(path("missing.fg"));
        FAIL() << "no error for a missing file";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errFileNotFound);
    }
}

}  // namespace
}  // namespace grid
