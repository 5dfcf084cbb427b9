/*
 * Exports roster boards and reports to xlsx workbooks and checks the result in two ways: from the
 * workbook model in memory, and from the XML of the saved file. FillRosterSheet and
 * ReportControlToSheet fill a sheet, while ExportRostersToExcel and ShowWorkbook also save a file
 * in the data folder and hand it to the document opener. The fixture points that folder at a
 * temporary directory and records what is opened, so the tests find the file through the recorder.
 * ShowDocument is tested by itself for the message it gives on files and web addresses.
 */
#include "gridui/ExcelExport.h"

#include "GridUiFixture.h"
#include "common/ProgramGlobals.h"
#include "gridui/ShowDocument.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/ReportModel.h"
#include "platform/xlsx/Workbook.h"
#include "reports/XlsxCells.h"
#include "support/XlsxParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A roster board of two teams: 14 fields per team after the slot-label column, team names in
// row 0, headings in row 1, slots from row 2.
void fillBoard(grid::GridModel& board)
{
    // The first two entries belong to the name and heading rows. RB and Reserve come twice to give
    // runs that merge, and WR once to give one that does not.
    const char* labels[] = {"", "", "RB", "RB", "WR", "Reserve", "Reserve"};
    board.SetRows(7);
    board.SetCols(29);
    for (int r = 0; r < 7; ++r)
        board.SetTextMatrix(r, 0, labels[r]);
    // Columns 1 to 14 are Team A and 15 to 28 Team B; the headings start over for each team, so
    // column 15 is F0 again.
    for (int c = 1; c < 29; ++c) {
        board.SetTextMatrix(0, c, c <= 14 ? "Team A" : "Team B");
        board.SetTextMatrix(1, c, QString("F%1").arg((c - 1) % 14));
    }
    // A name, a number with more than two decimals and a plain text in a number's column let the
    // tests tell text from rounded values.
    board.SetTextMatrix(2, 1, "Smith");
    board.SetTextMatrix(2, 2, "12.3456");
    board.SetTextMatrix(3, 2, "abc");
}

// The exports land in the data folder, a temporary one here.
class ExcelExportTest : public GridUiFixture {
protected:
    // The base class goes first so that settings are in place, and TearDown undoes the steps in
    // reverse order.
    void SetUp() override
    {
        GridUiFixture::SetUp();
        gDataFolder = dataFolder.path();
    }
    void TearDown() override
    {
        gDataFolder.clear();
        GridUiFixture::TearDown();
    }

    // Reads the first file opened; value(0) gives an empty path instead of failing when nothing
    // was opened.
    QString sheetXml() { return XlsxPart(opener.opened.value(0), "xl/worksheets/sheet1.xml"); }

    QTemporaryDir dataFolder;
    RecordingDocumentOpener opener;
};

TEST_F(ExcelExportTest, RosterBoardSheetHasMergesBoxesAndPane)
{
    grid::GridModel board;
    fillBoard(board);
    GuiUtility::ExportRostersToExcel(board, "Demo League");
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].endsWith("Rosters for Demo League.xlsx"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith("The workbook is in the file\n\n")) << messages.shown[0].prompt.toStdString();

    const QString xml = sheetXml();
    // Sheet rows and columns count from 1 and the board's from 0, so Team A's board columns 1 to
    // 14 become B to O, and the RB rows 2 and 3 become A3:A4.
    for (const char* merge : {"B1:O1", "P1:AC1", "A3:A4", "A6:A7"})
        EXPECT_TRUE(xml.contains(QString("<mergeCell ref=\"%1\"/>").arg(merge))) << merge;
    EXPECT_FALSE(xml.contains("ref=\"A5:")) << "a single WR row stays unmerged";
    // B3 as the first scrolling cell keeps the two heading rows and the label column in place.
    EXPECT_TRUE(xml.contains("topLeftCell=\"B3\""));
    // Without a column format the board's 12.3456 is written rounded to two places.
    EXPECT_TRUE(xml.contains("<v>12.35</v>"));
    EXPECT_TRUE(XlsxPart(opener.opened[0], "xl/workbook.xml").contains("name=\"Rosters for Demo League\""));
    const QString styles = XlsxPart(opener.opened[0], "xl/styles.xml");
    EXPECT_TRUE(styles.contains("<left style=\"thin\">") && styles.contains("<bottom style=\"thin\">"));
    EXPECT_TRUE(styles.contains("vertical=\"center\""));

    // The same board is filled into a second workbook, because borders and bold are easier to
    // check per cell in the model than through style numbers in the XML.
    xlsx::Workbook book;
    GuiUtility::FillRosterSheet(board, book, "Demo League");
    const xlsx::Worksheet& sheet = book.Item(1);
    // Each team's box runs from its heading row to the last slot: B2 is the top left corner of
    // Team A's, and O7 its bottom right.
    EXPECT_TRUE(sheet.Format(2, 2).borderTop && sheet.Format(2, 2).borderLeft);
    EXPECT_TRUE(sheet.Format(7, 15).borderRight && sheet.Format(7, 15).borderBottom);
    // Column 16 starts Team B's box, while column 5 lies inside Team A's and so has no left edge.
    EXPECT_TRUE(sheet.Format(2, 16).borderLeft);
    EXPECT_FALSE(sheet.Format(4, 5).borderLeft);
    EXPECT_TRUE(sheet.Format(1, 1).bold && sheet.Format(3, 20).bold && sheet.Format(7, 1).bold);
    EXPECT_FALSE(sheet.Format(4, 20).bold);
    EXPECT_EQ(sheet.Text(4, 3), "abc");
}

TEST_F(ExcelExportTest, HiddenColumnsAndRowsCloseUp)
{
    grid::GridModel board;
    fillBoard(board);
    // Board column 1 is Team A's first field, so its second field moves into sheet column 2 and 29
    // columns become 28.
    board.SetColHidden(1, true);
    board.SetRowHidden(3, true);  // the second RB row
    xlsx::Workbook book;
    GuiUtility::FillRosterSheet(board, book, "Demo");
    const xlsx::Worksheet& sheet = book.Item(1);
    EXPECT_EQ(sheet.Text(3, 2), "12.35");
    EXPECT_EQ(sheet.LastCol(), 28);
    EXPECT_EQ(sheet.Text(4, 1), "WR");
    std::vector<QString> merged;
    for (const xlsx::Range& m : sheet.Merges())
        merged.push_back(xlsx::Worksheet::ColumnLetters(m.firstCol) + QString::number(m.firstRow) + ":" +
                         xlsx::Worksheet::ColumnLetters(m.lastCol) + QString::number(m.lastRow));
    // Merges follow the visible cells: Team A has 13 columns left (B to N), and the RB label has
    // one row and no merge. The two empty labels at the top count as equal and merge as A1:A2.
    EXPECT_EQ(merged, (std::vector<QString>{"A1:A2", "A5:A6", "B1:N1", "O1:AB1"}));
}

TEST_F(ExcelExportTest, FormattedColumnsHoldTheirFullValuesUnderTheirFormats)
{
    grid::GridModel board;
    fillBoard(board);
    // Both the team name row and the heading row are fixed, so the column formats below apply to
    // the slots from row 2 on.
    board.SetFixedRows(2);
    // The board shows dollars whole ("$#") and values with two places.
    board.SetColFormat(2, "$#");
    board.SetColFormat(3, "#.##");
    board.SetTextMatrix(2, 2, "47.583");
    board.SetTextMatrix(2, 3, "12.3456");
    GuiUtility::ExportRostersToExcel(board, "Demo League");
    ASSERT_EQ(opener.opened.size(), 1);
    const QMap<QString, XlsxCell> cells = XlsxTypedCells(opener.opened[0], 1);
    // C3 is board row 2, column 2. The cell keeps 47.583 and leaves the rounding to its format,
    // unlike an unformatted column, where the value itself is cut to two places.
    const XlsxCell dollars = cells.value("C3");
    EXPECT_TRUE(dollars.IsNumber());
    EXPECT_EQ(dollars.value, "47.583");
    EXPECT_TRUE(dollars.format.contains(u'$') && dollars.format.contains(u'#')) << dollars.format.toStdString();
    EXPECT_FALSE(dollars.format.contains(u'.')) << dollars.format.toStdString();
    const XlsxCell value = cells.value("D3");
    EXPECT_TRUE(value.IsNumber());
    EXPECT_EQ(value.value, "12.3456");
    EXPECT_TRUE(value.format.contains(QStringLiteral("#.##"))) << value.format.toStdString();
    // Headings stay texts.
    EXPECT_EQ(cells.value("C2").type, "s");
}

TEST_F(ExcelExportTest, HeadingOnlyBoardAndRefusedNameKeepSheet1)
{
    grid::GridModel board;
    // With one row and no slots there is nothing to write, so the sheet gets its name but stays
    // empty.
    board.SetRows(1);
    xlsx::Workbook book;
    GuiUtility::FillRosterSheet(board, book, "Demo");
    EXPECT_EQ(book.Item(1).Name(), "Rosters for Demo");
    EXPECT_EQ(book.Item(1).LastRow(), 0);
    xlsx::Workbook refused;
    // Excel does not allow a slash in a sheet name; the refusal leaves the default name and does
    // not stop the fill.
    GuiUtility::FillRosterSheet(board, refused, "A/B");
    EXPECT_EQ(refused.Item(1).Name(), "Sheet1");
}

TEST_F(ExcelExportTest, ReportSheetsSkipColumnsAndSort)
{
    grid::ReportModel report;
    const char* captions[] = {"RK", "Player", "Pos", "FP"};
    for (int i = 0; i < 4; ++i)
        report.AddColumn(i, captions[i], 50, true);
    // Deliberately out of order, so that the sorted sheet (200, 120.5, 80) differs from the order
    // of entry.
    const double points[] = {120.5, 80, 200};
    for (int i = 0; i < 3; ++i) {
        grid::ReportRecord& record = report.AddRecord();
        record.AddItem(rt::Variant(int32_t(i + 1)));
        record.AddItem(rt::Variant(QString("P%1").arg(i)));
        record.AddItem(rt::Variant("RB"));
        record.AddItem(rt::Variant(points[i]));
    }
    grid::ReportModel empty;
    empty.AddColumn(0, "FP", 50, true);

    xlsx::Workbook book;
    // The skipped columns are given as captions joined by colons. playerId matches no column here
    // and is passed over, leaving FP as the only one.
    EXPECT_TRUE(GuiUtility::ReportControlToSheet(report, book, "Points", "RK:Player:Pos:playerId", "A", false,
                                                 grid::ReportModel::ExportScope::Everything));
    // A report without records still succeeds, but its sheet stays empty, without even the caption
    // row.
    EXPECT_TRUE(GuiUtility::ReportControlToSheet(empty, book, "Empty", "", "", true,
                                                 grid::ReportModel::ExportScope::Everything));
    // A colon is not allowed in a sheet name either; here the call returns false and tells the
    // user, which accounts for the single message.
    EXPECT_FALSE(GuiUtility::ReportControlToSheet(report, book, "Bad:Name", "", "", true,
                                                  grid::ReportModel::ExportScope::Everything));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith("Error creating report, the error was: "));
    EXPECT_EQ(messages.shown[0].icon, 32);

    // Sheets are found by name without regard to case: this one was added as "Points".
    const xlsx::Worksheet& points_ = book.Item("points");
    EXPECT_EQ(points_.LastCol(), 1);
    const QStringList expected = {"FP", "200", "120.5", "80"};
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(points_.Text(row, 1), expected[row - 1]) << row;
    EXPECT_TRUE(points_.Format(1, 1).bold && points_.Format(1, 1).underline);
    EXPECT_EQ(book.Item("Empty").LastRow(), 0);

    // The report sheets were added behind the workbook's starting sheet. Deleting that one makes
    // Points the first, which is the part sheetXml reads.
    book.Delete(book.Item(1));
    EXPECT_TRUE(GuiUtility::ShowWorkbook(book, "Weekly Points"));
    const QString xml = sheetXml();
    EXPECT_TRUE(xml.contains("<v>200</v>")) << xml.toStdString();
}

TEST_F(ExcelExportTest, AWorkbookNoProgramOpensIsNamedAndOneNotWrittenIsAFailure)
{
    // A newly built recorder takes over from the fixture's, since ShowWorkbook is not given an
    // opener; false makes it report that no program started.
    RecordingDocumentOpener noProgram(false);
    xlsx::Workbook book;
    EXPECT_FALSE(GuiUtility::ShowWorkbook(book, "Nothing Opens"));
    // The result is false although the file was written, so callers cannot take false to mean that
    // nothing was saved.
    ASSERT_EQ(noProgram.opened.size(), 1);
    EXPECT_EQ(QFileInfo(noProgram.opened[0]).absolutePath(), QFileInfo(dataFolder.path()).absoluteFilePath());
    EXPECT_TRUE(QFile::exists(noProgram.opened[0]));
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString& written = messages.shown[0].prompt;
    EXPECT_TRUE(written.startsWith("The workbook is in the file\n\n")) << written.toStdString();
    EXPECT_TRUE(written.contains(QDir::toNativeSeparators(noProgram.opened[0])));
    EXPECT_EQ(messages.shown[0].icon, 64);

    EXPECT_FALSE(GuiUtility::ShowWorkbook(book, QString(300, 'x')));  // longer than a file name can be
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[1].prompt.startsWith("The workbook could not be saved: "))
        << messages.shown[1].prompt.toStdString();
    EXPECT_EQ(noProgram.opened.size(), 1) << "nothing written, nothing to open";
}

// The user learns at once where the document is: the desktop's opener goes on by itself, and when
// it finds no program it says so only seconds later, if at all.
TEST_F(ExcelExportTest, WhereADocumentOrPageIsIsToldAtOnceWhetherTheOpenerStartedOrNot)
{
    // Each case gives the start and the end of the expected message. A file URL is shown as a
    // plain path, web addresses get wording about a browser, and the description loses its capital
    // when it falls inside a sentence.
    const struct {
        const char* target;
        const char* what;
        bool started;
        const char* says;
        const char* ends;
    } cases[] = {
        {"/opt/tolvern/programguide.htm", "The program guide", false,
         "The program guide is in the file\n\n/opt/tolvern/programguide.htm\n\n",
         "No program on this computer opened it; open it from there with a program of your choice."},
        {"file:///opt/tolvern/programguide.htm", "The program guide", false,
         "The program guide is in the file\n\n/opt/tolvern/programguide.htm\n\n", "a program of your choice."},
        {"http://www.example.com/help/faq.htm", "The questions and answers page", false,
         "No web browser on this computer opened the questions and answers page. Its address is\n\n",
         "http://www.example.com/help/faq.htm"},
        {"/home/user/Roster Report.xlsx", "The workbook", true,
         "The workbook is in the file\n\n/home/user/Roster Report.xlsx\n\n",
         "It is being opened with this computer's program for it.\nIf none opens it, open it from there with a "
         "program of your choice."},
        {"http://www.example.com/help/faq.htm", "The questions and answers page", true,
         "The questions and answers page is being opened in the web browser. If none opens it, its address is\n\n",
         "http://www.example.com/help/faq.htm"},
    };
    for (const auto& c : cases) {
        // Hides the fixture's opener of the same name, so that each case has its own result and an
        // empty record.
        RecordingDocumentOpener opener(c.started);
        // The message list belongs to the fixture and would otherwise keep growing from case to
        // case.
        messages.shown.clear();
        EXPECT_EQ(GuiUtility::ShowDocument(QLatin1String(c.target), QLatin1String(c.what)), c.started);
        // The opener gets the target exactly as given, even where the message shows a file URL as
        // a path.
        EXPECT_EQ(opener.opened, QStringList(QLatin1String(c.target)));
        ASSERT_EQ(messages.shown.size(), 1u) << c.target;
        const QString& told = messages.shown[0].prompt;
        EXPECT_TRUE(told.startsWith(QLatin1String(c.says))) << told.toStdString();
        EXPECT_TRUE(told.endsWith(QLatin1String(c.ends))) << told.toStdString();
    }
}

}  // namespace
