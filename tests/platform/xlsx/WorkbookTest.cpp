/*
 * These tests build workbooks in memory, change their sheets, and save them as xlsx files. Some
 * checks ask the Worksheet for its state, while others use XlsxPart to read single XML parts of
 * the saved file, so SaveAs must come first. Files go to temporary folders that are removed when
 * the test ends. Refused operations are checked by the error number that ErrorNumberOf returns.
 * One test covers SheetNumberFormat alone, which turns a runtime pattern into a spreadsheet format
 * code.
 */
#include "platform/xlsx/Workbook.h"

#include "platform/runtime/Error.h"
#include "platform/xlsx/SheetNumberFormat.h"
#include "support/ErrorNumber.h"
#include "support/XlsxParts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using xlsx::Range;
using xlsx::Workbook;
using xlsx::Worksheet;

// Writes the rows of texts into the sheet from its first cell; an empty text writes no cell.
void setRows(Worksheet& sheet, const std::vector<QStringList>& rows)
{
    // The vectors count from 0 and the sheet's cells from 1, hence the added ones.
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                sheet.SetText(int(r) + 1, c + 1, rows[r][c]);
}

TEST(WorkbookTest, SheetsByPositionAndNameWithoutCase)
{
    Workbook book;
    ASSERT_EQ(book.Count(), 1);
    EXPECT_EQ(book.Item(1).Name(), "Sheet1");
    Worksheet& second = book.Add();
    EXPECT_EQ(second.Name(), "Sheet2");
    // The addresses are compared, so the lookup must return the very sheet that Add returned and
    // not an equal one.
    EXPECT_EQ(&book.Item("SHEET2"), &second);
    EXPECT_EQ(ErrorNumberOf([&] { book.Item(3); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { book.Item("Sheet9"); }), 9);

    // A name is refused when it is empty, holds a slash or brackets, is wrapped in apostrophes, is
    // too long at 34 characters, or matches another sheet's name apart from case. After each
    // refusal the sheet must keep its old name.
    const char* refused[] = {"", "a/b", "[x]", "'quoted'", "0123456789012345678901234567890123", "sheet2"};
    for (const char* name : refused) {
        EXPECT_EQ(ErrorNumberOf([&] { book.Rename(book.Item(1), name); }), 1004) << name;
        EXPECT_EQ(book.Item(1).Name(), "Sheet1") << name;
    }
    book.Rename(book.Item(1), "Rosters for Demo");
    EXPECT_TRUE(book.Exists("rosters for demo"));

    // The second sheet is made active before the first is deleted, and both the reference and the
    // active state must survive that. A workbook keeps at least one sheet, so deleting the last
    // one fails.
    book.Activate(second);
    book.Delete(book.Item(1));
    EXPECT_EQ(&book.ActiveSheet(), &second);
    EXPECT_EQ(ErrorNumberOf([&] { book.Delete(second); }), 1004);
}

TEST(WorksheetTest, SortAndFit)
{
    Worksheet sheet("Report");
    setRows(sheet, {{"Name", "FP"}, {"Bob", "12.5"}, {"Al", ""}, {"Cy", "30"}, {"Dee", "n/a"}});
    EXPECT_EQ(sheet.LastRow(), 5);
    EXPECT_EQ(sheet.LastCol(), 2);
    // Row 1 stays in place as the heading. In descending order text comes before numbers, so "n/a"
    // leads, then 30 and 12.5 by value. Al has no cell in this column and goes last.
    sheet.SortRows(2, false);
    QStringList order;
    for (int row = 1; row <= 5; ++row)
        order << sheet.Text(row, 1);
    EXPECT_EQ(order, QStringList({"Name", "Dee", "Cy", "Bob", "Al"}));
    sheet.SortRows(1, true);
    EXPECT_EQ(sheet.Text(2, 1), "Al");
    EXPECT_EQ(sheet.Text(1, 1), "Name");

    sheet.SetBold(Range{1, 1, 1, 2});
    sheet.AutoFitAllColumns();
    // The widest texts of both columns have four characters, so the extra 0.4 comes from the bold
    // type.
    EXPECT_DOUBLE_EQ(sheet.ColumnWidth(1), 5.4);  // "Name" in bold
    EXPECT_DOUBLE_EQ(sheet.ColumnWidth(2), 5.0);  // "12.5"
    // Letters work as digits from 1 to 26: A gives 26 and C adds 3. Text that is not purely
    // letters gives 0.
    EXPECT_EQ(Worksheet::ColumnLetters(29), "AC");
    EXPECT_EQ(Worksheet::ColumnNumber("u"), 21);
    EXPECT_EQ(Worksheet::ColumnNumber("A2"), 0);
}

TEST(WorkbookTest, WrittenFileHoldsMergesBordersPaneAndNumbers)
{
    QTemporaryDir dir;
    Workbook book;
    Worksheet& sheet = book.Item(1);
    book.Rename(sheet, "Board");
    setRows(sheet, {{"", "Team A", "Team A"}, {"QB", "Smith", "12.35"}});
    sheet.Merge(Range{1, 2, 1, 3});
    sheet.CentreAcross(Range{1, 2, 1, 3});
    sheet.Box(Range{2, 2, 2, 3});
    // The arguments name the first cell that scrolls, row 3 and column 2, which is B3. Rows 1 and
    // 2 and column A stay in view.
    sheet.FreezePanes(3, 2);
    const QString path = dir.filePath("board.xlsx");
    book.SaveAs(path);

    const QString xml = XlsxPart(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(xml.contains("<mergeCell ref=\"B1:C1\"/>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("topLeftCell=\"B3\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<v>12.35</v>")) << xml.toStdString();
    EXPECT_TRUE(XlsxPart(path, "xl/workbook.xml").contains("name=\"Board\""));
    const QString styles = XlsxPart(path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("<left style=\"thin\">")) << styles.toStdString();
    EXPECT_TRUE(styles.contains("horizontal=\"center\"")) << styles.toStdString();
}

TEST(WorkbookTest, TextsThatReadAsFiniteNumbersAreWrittenAsNumbers)
{
    struct Case {
        const char* text;
        bool number;
    };
    // Signs, exponents and blanks at the edges are accepted. A decimal comma is not, nor are the
    // words for infinity and NaN, although many number parsers take them.
    const Case cases[] = {
        {"12.35", true}, {"-3", true}, {"1e3", true}, {"+.5", true}, {" 7 ", true},
        {"1,5", false},  {"Team 4", false}, {"Inf", false}, {"-inf", false}, {"NaN", false}, {"QB", false},
    };
    QTemporaryDir dir;
    Workbook book;
    for (int i = 0; i < int(std::size(cases)); ++i)
        book.Item(1).SetText(i + 1, 1, cases[i].text);
    const QString path = dir.filePath("numbers.xlsx");
    book.SaveAs(path);

    const QString xml = XlsxPart(path, "xl/worksheets/sheet1.xml");
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // The closing quote is part of the search text, so that A1 does not also find A10.
        const QString cell = QStringLiteral("<c r=\"A%1\"").arg(i + 1);
        const qsizetype at = xml.indexOf(cell);
        ASSERT_GE(at, 0) << cases[i].text;
        const QString written = xml.mid(at, xml.indexOf(QStringLiteral("</c>"), at) - at);
        // The mark t="s" says that the cell points into the shared strings; a cell without it
        // holds a number.
        EXPECT_EQ(!written.contains(QStringLiteral("t=\"s\"")), cases[i].number) << written.toStdString();
    }
}

TEST(SheetNumberFormatTest, TheRuntimesPatternsInTheSpreadsheetsCode)
{
    // Literals end up in quotes, whether they were bare, escaped or quoted before. An empty
    // section for negatives is written out as a minus and the first section, since the spreadsheet
    // would otherwise show nothing. An empty section at the end is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"#", "#"},
        {"#.##", "#.##"},
        {"0.00", "0.00"},
        {"$#", "\"$\"#"},
        {"$0.0", "\"$\"0.0"},
        {"$0.00;$-0.00", "\"$\"0.00;\"$-\"0.00"},
        {"0;(0)", "0;\"(\"0\")\""},
        {"#,##0.0%", "#,##0.0%"},
        {"0.0E+00", "0.0E+00"},
        {"\\x0 \"pts\"", "\"x\"0\" pts\""},
        {"0;;0.0", "0;\"-\"0;0.0"},
        {"0.0;", "0.0"},
        {"0;(0);\"zero\";\"null\"", "0;\"(\"0\")\";\"zero\""},
    };
    for (const auto& [pattern, code] : cases)
        EXPECT_EQ(xlsx::SheetNumberFormat(QString::fromUtf8(pattern)), QString::fromUtf8(code)) << pattern;
    // A date has no number format.
    EXPECT_EQ(xlsx::SheetNumberFormat(u"mm/dd/yyyy"), std::nullopt);
}

// A number cell holds its value and shows it through its pattern; a truth value shows TRUE or
// FALSE; a number that is not finite is written as its text.
TEST(WorkbookTest, NumberAndTruthCellsAreWrittenAsTheyAre)
{
    QTemporaryDir dir;
    Workbook book;
    Worksheet& sheet = book.Item(1);
    sheet.SetNumber(1, 1, 58.5, "$#");
    sheet.SetNumber(2, 1, 47.25);
    sheet.SetTruth(3, 1, true);
    sheet.SetNumber(4, 1, std::numeric_limits<double>::infinity());
    sheet.SetText(5, 1, "12");
    // Only the shown text is rounded; the cell keeps 58.5, and the file holds that value too.
    EXPECT_EQ(sheet.Text(1, 1), "$59");
    EXPECT_EQ(sheet.Number(1, 1), 58.5);
    EXPECT_EQ(sheet.Text(2, 1), "47.25");
    EXPECT_EQ(sheet.Text(3, 1), "TRUE");
    // A cell set as text has no number, even when its text reads as one.
    EXPECT_EQ(sheet.Number(5, 1), std::nullopt);
    // Number cells sort by their values, not by what they show.
    sheet.SetNumber(6, 1, 9, "$#");
    // The third argument of 0 means no heading rows, so row 1 is sorted too. By shown text "$59"
    // would come before "$9", but by value 9 is first.
    sheet.SortRows(1, true, 0);
    EXPECT_EQ(sheet.Number(1, 1), 9);
    const QString path = dir.filePath("cells.xlsx");
    book.SaveAs(path);
    const QString xml = XlsxPart(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(xml.contains("<v>58.5</v>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("t=\"b\"><v>1</v>")) << xml.toStdString();
    // The quotes around the dollar sign are escaped because the code stands in an XML attribute.
    EXPECT_TRUE(XlsxPart(path, "xl/styles.xml").contains("formatCode=\"&quot;$&quot;#\""));
}

TEST(WorkbookTest, SaveNewWritesANewFileInTheFolder)
{
    QTemporaryDir dir;
    // The folder does not exist yet, so SaveNew has to create it. SaveAs does not create folders:
    // the last check expects an error for a missing one.
    const QString folder = dir.filePath("exports");
    Workbook book;
    book.Rename(book.Item(1), "Rosters for Demo");
    const QString first = book.SaveNew(folder, "Week 1/2: <A>");
    // The same name again must not overwrite the first file, so a number is added. Characters that
    // file names cannot hold become underscores, and without a name the sheet's own is used.
    const QString second = book.SaveNew(folder, "Week 1/2: <A>");
    const QString third = book.SaveNew(folder);
    EXPECT_EQ(QFileInfo(first).fileName(), "Week 1_2_ _A_.xlsx");
    EXPECT_EQ(QFileInfo(second).fileName(), "Week 1_2_ _A_ (2).xlsx");
    EXPECT_TRUE(QFileInfo(third).fileName().startsWith("Rosters for Demo"));
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(folder).absoluteFilePath());
    for (const QString& path : {first, second, third})
        EXPECT_GT(QFileInfo(path).size(), 0) << path.toStdString();

    EXPECT_EQ(ErrorNumberOf([&] { book.SaveAs("/nonexistent-folder/x.xlsx"); }), 1004);
}

}  // namespace
