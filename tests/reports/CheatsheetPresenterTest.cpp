/*
 * Checks how the football and baseball cheat sheets are run, printed, exported and closed. A sheet
 * test loads the demo league, fixes the colour setting, calls Run to fill the presenter's grid,
 * and only then prints it or copies it into a workbook. Printing goes through a callback that
 * receives the grid and the job, so the print layout is read inside the callback and the screen's
 * layout is checked after PrintIt has ended.
 */
#include "reports/BBCheatsheetPresenter.h"
#include "reports/FBCheatsheetPresenter.h"

#include "DemoFootballLeague.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramOptions.h"
#include "platform/runtime/Error.h"
#include "platform/xlsx/Workbook.h"
#include "XlsxCells.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Carries what the callback saw out of it, because the print layout is gone once PrintIt returns.
// The fields start at zero and false, so a callback that never ran would fail the checks on
// orientation and font size.
struct PrintSeen {
    int orientation = 0;
    double fontSize = 0;
    int nameWidth = 0;
    int rowHeight = 0;
    bool white = false;
    bool copy = false;
    bool fileThere = false;
    QString title;
};

// Sets the global colour option for one scope and puts the old value back in the destructor, which
// also runs when a failed assertion leaves the test early.
class ColorSetting {
public:
    explicit ColorSetting(bool on) : saved_(gColorCheatSheets) { gColorCheatSheets = on; }
    ~ColorSetting() { gColorCheatSheets = saved_; }

private:
    bool saved_;
};

TEST(FBCheatsheetPresenterTest, PrintSetsTheLayoutsPageAndRestoresTheScreen)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    const QString printCopy = QDir(gDataFolder).filePath(QStringLiteral("cheatsheet.fg"));
    struct Case {
        bool condensed, colors;
        int orientation;
        double fontSize;
        int nameWidth, printRowHeight, screenRowHeight;
    };
    // The condensed sheet keeps its row height of 165 on paper, while the full one shrinks from
    // 240 on screen to 138. The third case repeats the first without colours, so only the use of a
    // copy differs.
    const Case cases[] = {
        {true, true, 2, 5.75, 1500, 165, 165},
        {false, true, 1, 4.75, 1050, 138, 240},
        {true, false, 2, 5.75, 1500, 165, 165},
    };
    for (const Case& c : cases) {
        ColorSetting colors(c.colors);
        FBCheatsheetPresenter sheet;
        ASSERT_TRUE(sheet.Run(c.condensed));
        const double screenFont = sheet.fg().Options().FontSize;
        PrintSeen seen;
        grid::Twips longestName = 0;
        ASSERT_TRUE(sheet.PrintIt([&](grid::GridModel& grid, const SheetPrintJob& job) {
            // The values follow the order of the fields in PrintSeen. Comparing the addresses of
            // the two grids tells whether the sheet's own grid or a copy is being printed.
            seen = {job.orientation,    grid.Options().FontSize, grid.ColWidth(8),
                    grid.RowHeight(1),  grid.Options().BackColor == grid::colorWhite,
                    &grid != &sheet.fg(), QFileInfo::exists(printCopy), job.title};
            // The widest name is measured with the grid's print font still in force, in bold where
            // the cell is bold, so it can be compared with the column's width on paper.
            for (int r = 1; r < grid.Rows(); ++r)
                longestName = std::max(longestName, grid.TextWidth(grid.DisplayText(r, 8), grid.Style(r, 8).bold));
            return true;
        }));
        EXPECT_EQ(seen.orientation, c.orientation);
        EXPECT_DOUBLE_EQ(seen.fontSize, c.fontSize);
        // The layout's width, or the names' own where they are longer: a cut name cannot be read.
        EXPECT_EQ(seen.nameWidth, std::max(c.nameWidth, longestName));
        // The maximum starts at 0, so a positive value shows that names were really measured.
        EXPECT_GT(longestName, 0);
        EXPECT_EQ(seen.rowHeight, c.printRowHeight);
        // With colours on, the sheet's own grid is printed. With colours off, a second grid is
        // handed over, and its file exists only while the print runs.
        EXPECT_EQ(seen.copy, !c.colors);
        EXPECT_EQ(seen.fileThere, !c.colors);
        EXPECT_TRUE(seen.title.contains(QStringLiteral(" cheatsheet, database date: ")));
        EXPECT_FALSE(QFileInfo::exists(printCopy));
        EXPECT_DOUBLE_EQ(sheet.fg().Options().FontSize, screenFont);
        EXPECT_EQ(sheet.fg().RowHeight(1), c.screenRowHeight);
    }
}

TEST(FBCheatsheetPresenterTest, FailedPrintRestoresTheScreenAndRemovesTheCopy)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    ColorSetting colors(false);
    FBCheatsheetPresenter sheet;
    ASSERT_TRUE(sheet.Run(false));
    // The callback raises an error in the middle of the print, and PrintIt has to pass it on after
    // tidying up. The return type is spelled out because the body returns no value from which bool
    // could be deduced.
    EXPECT_THROW(sheet.PrintIt([](grid::GridModel&, const SheetPrintJob&) -> bool { rt::Raise(482); }), rt::Error);
    EXPECT_FALSE(QFileInfo::exists(QDir(gDataFolder).filePath(QStringLiteral("cheatsheet.fg"))));
    EXPECT_DOUBLE_EQ(sheet.fg().Options().FontSize, 6.75);
    EXPECT_EQ(sheet.fg().RowHeight(1), 240);
}

TEST(FBCheatsheetPresenterTest, EventsThatChangeTheSheetCloseIt)
{
    int closes = 0;
    FBCheatsheetPresenter sheet([&] { ++closes; });
    AppEventClass event;
    sheet.SettingsChangedEvent();
    sheet.ProjectionsEditedEvent(event);
    sheet.LeagueChangedEvent(event);
    sheet.RosterClearedEvent();
    sheet.PlayerDraftedEvent(event);
    // Five events were sent and four of them closed the sheet; only the total is checked.
    EXPECT_EQ(closes, 4);
    BBCheatsheetPresenter baseball([&] { ++closes; });
    baseball.RosterClearedEvent();
    baseball.SettingsChangedEvent();
    // The counter is shared and stands at 4, so of the two baseball events just one closes the
    // sheet.
    EXPECT_EQ(closes, 5);
}

// Looks for a merge within one row whose first and last columns both match exactly; a wider or
// narrower merge does not count. Rows and columns are the worksheet's, counted from 1.
bool hasMerge(const xlsx::Worksheet& sheet, int row, int firstCol, int lastCol)
{
    for (const xlsx::Range& m : sheet.Merges())
        if (m.firstRow == row && m.lastRow == row && m.firstCol == firstCol && m.lastCol == lastCol)
            return true;
    return false;
}

TEST(FBCheatsheetPresenterTest, ExportMergesTitlesAndCopiesColours)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    ColorSetting colors(true);
    FBCheatsheetPresenter sheet;
    ASSERT_TRUE(sheet.Run(true));
    xlsx::Workbook book;
    sheet.FillWorkbook(book);
    ASSERT_TRUE(book.Exists(QStringLiteral("sheet1")));
    const xlsx::Worksheet& ws = book.Item(QStringLiteral("sheet1"));
    // The blocks are five columns wide with one bar column between them: 2 to 6, the bar in 7,
    // then 8 to 12 and so on.
    for (int first : {2, 8, 14, 20})
        EXPECT_TRUE(hasMerge(ws, 1, first, first + 4)) << first;
    EXPECT_TRUE(hasMerge(ws, 1, 26, 30));
    EXPECT_TRUE(hasMerge(ws, 36, 2, 6));  // "Defenses"
    for (const xlsx::Range& m : ws.Merges())
        EXPECT_TRUE(m.firstRow == 1 || ws.Text(m.firstRow, m.firstCol) == sheet.fg().TextMatrix(m.firstRow - 1, m.firstCol - 1));
    // The worksheet counts from 1 and the grid from 0, so grid cell (1, 1) lands in sheet cell (2,
    // 2), which is B2 in the file.
    EXPECT_EQ(ws.Text(2, 2), sheet.fg().TextMatrix(1, 1));
    // A cell without a fill or font colour reads as 0 here, which differs from each expected
    // value, so a colour that was not copied fails.
    EXPECT_EQ(ws.Format(36, 2).fill.value_or(0), 0x000040u);
    EXPECT_EQ(ws.Format(36, 2).fontColor.value_or(0), 0xFFFFFFu);
    EXPECT_EQ(ws.Format(3, 7).fill.value_or(0), 0x0000FFu);  // a bar

    // Read back from the file: the title in the merged first cell, the rank a number.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Cheatsheet.xlsx"));
    book.SaveAs(path);
    const QString xml = XlsxPart(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<mergeCell ref=\"B1:F1\"/>")));
    // Column 26 is Z and column 30 is AD, so this is the merge from 26 to 30 checked above, now as
    // the file spells it.
    EXPECT_TRUE(xml.contains(QStringLiteral("<mergeCell ref=\"Z1:AD1\"/>")));
    const QMap<QString, QString> cells = XlsxCells(path, 1);
    const grid::GridModel& fg = sheet.fg();
    EXPECT_EQ(cells.value(QStringLiteral("B1")), QStringLiteral("Quarterbacks"));
    EXPECT_EQ(cells.value(QStringLiteral("Z1")), QStringLiteral("Overall Draft Rank"));
    EXPECT_EQ(cells.value(QStringLiteral("B2")), QStringLiteral("1"));  // a number
    EXPECT_EQ(cells.value(QStringLiteral("C2")), fg.TextMatrix(1, 2));
    EXPECT_EQ(cells.value(QStringLiteral("D2")), fg.TextMatrix(1, 3));
    // Compared as numbers, since the same value may be written differently in the grid and in the
    // file, as 12.50 and 12.5.
    EXPECT_DOUBLE_EQ(cells.value(QStringLiteral("F2")).toDouble(), fg.TextMatrix(1, 5).toDouble());
    EXPECT_EQ(cells.value(QStringLiteral("AA2")), fg.TextMatrix(1, 26));
    EXPECT_EQ(cells.value(QStringLiteral("B36")), QStringLiteral("Defenses"));
}

TEST(BBCheatsheetPresenterTest, BaseballSheetBlocksAndExport)
{
    DemoLeagueTables demo{"BB", "custombdb.mdb"};
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    gPlayerTables[0] = demo.load(0);
    gPlayerTables[1] = demo.load(1);
    ColorSetting colors(true);
    BBCheatsheetPresenter sheet;
    ASSERT_TRUE(sheet.Run());
    const grid::GridModel& fg = sheet.fg();
    EXPECT_EQ(fg.Cols(), 32);
    QStringList titles;
    // These are the first columns of the five groups. A title is recognised by a merging row whose
    // text is repeated in the next column; a blank row that merges is passed over.
    for (int c : {1, 6, 11, 16, 21})
        for (int r = 0; r < fg.Rows(); ++r)
            if (fg.MergeRow(r) && !fg.TextMatrix(r, c).isEmpty() && fg.TextMatrix(r, c) == fg.TextMatrix(r, c + 1))
                titles << fg.TextMatrix(r, c);
    // Sorting makes the check independent of where on the sheet each block stands.
    titles.sort();
    EXPECT_EQ(titles.join(u','), QStringLiteral("1st Basemen,2nd Basemen,3rd Basemen,Catcher,Designated Hitters,"
                                                "Outfielders,Pitchers,Relief Pitchers,Shortstop"));
    EXPECT_EQ(fg.TextMatrix(1, 26), QStringLiteral("1"));
    EXPECT_TRUE(fg.ColHidden(31));
    EXPECT_EQ(fg.ColWidth(5), 25);

    xlsx::Workbook book;
    sheet.FillWorkbook(book);
    const xlsx::Worksheet& ws = book.Item(QStringLiteral("sheet1"));
    EXPECT_TRUE(hasMerge(ws, 1, 2, 5));
    EXPECT_TRUE(hasMerge(ws, 1, 27, 31));
    // A merge needs equal texts side by side, so a title next to a different heading stays in its
    // own cell.
    EXPECT_FALSE(hasMerge(ws, 1, 22, 25));  // "Relief Pitchers" and its value heading differ
    EXPECT_EQ(ws.Format(1, 27).fontColor.value_or(0), 0xFFFFFFu);
    // Sheet column 32 is grid column 31, the hidden one, and its contents must not reach the
    // workbook.
    for (int r = 1; r <= fg.Rows(); ++r)
        EXPECT_TRUE(ws.Text(r, 32).isEmpty());
}

}  // namespace
