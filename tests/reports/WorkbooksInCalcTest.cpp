// Every kind of workbook the program writes, opened by LibreOffice Calc as a user opens it:
// converted headless to text, each conversion with a profile of its own so that parallel runs
// never share one. Calc adds up a money column with a SUM put under it, and shows the column's
// cells as the window shows them.
#include "common/GenericDb.h"
#include "common/ProgramGlobals.h"
#include "draftroom/DraftRoomFixture.h"
#include "draftroom/DraftRoomExports.h"
#include "draftroom/RosterReportPresenter.h"
#include "gridui/ExcelExport.h"
#include "platform/xlsx/Workbook.h"
#include "projections/ListsWorkbook.h"
#include "projections/ProjectionsFixture.h"
#include "reports/BBCheatsheetPresenter.h"
#include "reports/DemoFootballLeague.h"
#include "reports/FBCheatsheetPresenter.h"
#include "reports/FantasyTeamWeeklyPointsPresenter.h"
#include "reports/PlayerWeeklyPointsPresenter.h"
#include "reports/ReportFrame.h"
#include "support/XlsxParts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// One line of Calc's text export: its fields, and whether each came quoted (a text cell).
struct CsvField {
    QString text;
    bool quoted = false;
};
using CsvLine = std::vector<CsvField>;

std::vector<CsvLine> parseCsv(const QString& text)
{
    std::vector<CsvLine> lines(1);
    CsvField field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (inQuotes) {
            if (ch == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field.text += u'"';
                ++i;
            } else if (ch == u'"') {
                inQuotes = false;
            } else {
                field.text += ch;
            }
        } else if (ch == u'"') {
            inQuotes = field.quoted = true;
        } else if (ch == u',') {
            lines.back().push_back(std::exchange(field, {}));
        } else if (ch == u'\n') {
            lines.back().push_back(std::exchange(field, {}));
            lines.emplace_back();
        } else if (ch != u'\r') {
            field.text += ch;
        }
    }
    if (!field.text.isEmpty() || field.quoted || !lines.back().empty())
        lines.back().push_back(field);
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

// A money column of one sheet of a written workbook: its letters and its first and last row.
struct Column {
    int sheet = 1;
    QString letters;
    int firstRow = 2, lastRow = 2;
};

// What Calc made of the sheet: its cells as shown, the SUM under the column, and what went wrong.
struct CalcReading {
    std::vector<CsvLine> lines;
    QString failure;
    double sum = std::nan("");

    const CsvField* cell(int row, int col) const
    {
        if (row < 1 || row > int(lines.size()) || col < 1 || col > int(lines[size_t(row - 1)].size()))
            return nullptr;
        return &lines[size_t(row - 1)][size_t(col - 1)];
    }
    QString shown(int row, int col) const
    {
        const CsvField* field = cell(row, col);
        return field ? field->text : QString();
    }
};

QString run(const QString& program, const QStringList& arguments, const QString& folder, QString* errors = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // No time limit: a loaded machine only makes it slower.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

// Puts "=SUM(column)" two rows below the sheet's last row, opens the workbook in Calc and
// reads the sheet back as shown, in the en-US form ("." decimals), texts quoted.
CalcReading openInCalc(const QString& workbook, const Column& column)
{
    CalcReading reading;
    const QTemporaryDir folder;
    const QString book = folder.filePath(QStringLiteral("book.xlsx"));
    const QString part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(column.sheet);
    QString xml = XlsxPart(workbook, part);
    if (!QFile::copy(workbook, book) || xml.isEmpty()) {
        reading.failure = QStringLiteral("no sheet %1 in %2").arg(column.sheet).arg(workbook);
        return reading;
    }
    int lastRow = 0;
    static const QRegularExpression rowNumber(QStringLiteral("<row r=\"(\\d+)\""));
    for (auto match = rowNumber.globalMatch(xml); match.hasNext();)
        lastRow = std::max(lastRow, match.next().captured(1).toInt());
    const int sumRow = lastRow + 2;
    const QString sumCell = QStringLiteral("<row r=\"%1\"><c r=\"%2%1\"><f>SUM(%2%3:%2%4)</f></c></row>")
                                .arg(QString::number(sumRow), column.letters, QString::number(column.firstRow),
                                     QString::number(column.lastRow));
    xml.replace(QStringLiteral("</sheetData>"), sumCell + QStringLiteral("</sheetData>"));
    QDir(folder.path()).mkpath(QStringLiteral("xl/worksheets"));
    QFile out(folder.filePath(part));
    if (!out.open(QIODevice::WriteOnly) || out.write(xml.toUtf8()) < 0) {
        reading.failure = QStringLiteral("the sheet could not be written");
        return reading;
    }
    out.close();
    reading.failure = run(QStringLiteral("zip"), {QStringLiteral("-q"), book, part}, folder.path());
    if (!reading.failure.isEmpty())
        return reading;

    // Fields: comma, double quote, UTF-8, from line 1, no column formats, en-US, quote every text,
    // detect numbers, save as shown, no formulas, keep blanks, the one sheet.
    const QString filter = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true,true,true,false,false,%1")
                               .arg(column.sheet);
    const QString profile = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    QString errors;
    reading.failure = run(QStringLiteral("soffice"),
                          {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                           QStringLiteral("--norestore"), QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"),
                           folder.filePath(QStringLiteral("out")), book},
                          folder.path(), &errors);
    if (!reading.failure.isEmpty())
        return reading;
    if (errors.contains(QStringLiteral("Error"))) {
        reading.failure = errors;
        return reading;
    }
    const QStringList written = QDir(folder.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.csv")});
    QFile csv(folder.filePath(QStringLiteral("out/")) + written.value(0));
    if (written.size() != 1 || !csv.open(QIODevice::ReadOnly)) {
        reading.failure = QStringLiteral("Calc wrote no text of the sheet: ") + errors;
        return reading;
    }
    reading.lines = parseCsv(QString::fromUtf8(csv.readAll()));
    const int col = xlsx::Worksheet::ColumnNumber(column.letters);
    const CsvField* sum = reading.cell(sumRow, col);
    bool isNumber = false;
    if (sum && !sum->quoted)
        reading.sum = sum->text.toDouble(&isNumber);
    if (!isNumber)
        reading.failure = QStringLiteral("no SUM in %1%2").arg(column.letters).arg(sumRow);
    return reading;
}

bool calcAtHand()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty();
}

#define REQUIRE_CALC()                                                                                                 \
    ASSERT_TRUE(calcAtHand()) << "LibreOffice Calc (libreoffice-calc-nogui) and zip are needed: scripts/setup.sh"

// The sheet column whose heading in the row is the text, from column 1.
QString columnHeaded(const xlsx::Worksheet& sheet, int row, const QString& heading, int occurrence = 1)
{
    for (int c = 1; c <= sheet.LastCol(); ++c)
        if (sheet.Text(row, c) == heading && --occurrence == 0)
            return xlsx::Worksheet::ColumnLetters(c);
    return {};
}

// Calc's SUM equals the values the column holds, and each of its cells shows as the window shows.
void expectColumn(const CalcReading& calc, const Column& column, double stored,
                  const std::function<QString(int sheetRow)>& windowShows)
{
    ASSERT_TRUE(calc.failure.isEmpty()) << calc.failure.toStdString();
    EXPECT_NEAR(calc.sum, stored, 1e-6 * std::max(1.0, std::abs(stored)));
    const int col = xlsx::Worksheet::ColumnNumber(column.letters);
    for (int row = column.firstRow; row <= column.lastRow; ++row)
        EXPECT_EQ(calc.shown(row, col), windowShows(row)) << column.letters.toStdString() << row;
}

class ListsInCalc : public ProjectionsFixture {};

TEST_F(ListsInCalc, TheProjectionsDollarsAddUp)
{
    REQUIRE_CALC();
    open();
    window->Activate();
    xlsx::Workbook book;
    ListsWorkbook::Fill(*window, book);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Projections.xlsx"));
    book.SaveAs(path);
    // The quarterbacks' sheet comes first; every player row of the list is on it.
    const grid::GridModel& list = grid(0);
    const int dollars = table(0).ColIndex(QStringLiteral("$"));
    Column column{1, columnHeaded(book.Item(1), 1, list.TextMatrix(0, dollars)), 2, list.Rows()};
    ASSERT_FALSE(column.letters.isEmpty());
    double stored = 0;
    for (int r = 1; r < list.Rows(); ++r)
        stored += list.Number(r, dollars).value_or(0);
    expectColumn(openInCalc(path, column), column, stored,
                 [&](int row) { return list.DisplayText(row - 1, dollars); });
}

// A few picks at prices with cents, the ones the walk-through typed.
void draftAtPrices(DraftRoomFixture& room)
{
    room.draft(0, 2, room.row("QB"), 58.5);
    room.draft(1, 2, room.row("RB"), 47.25);
    room.draft(2, 2, room.row("WR"), 1.5);
    room.draft(1, 3, room.row("RB"), 12.3, 1);
}

double storedCosts(const QString& where = {})
{
    return rt::CDbl(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select sum(cost) from FBRosters ") + where));
}

TEST(RostersInCalc, TheBoardsCostsAddUp)
{
    REQUIRE_CALC();
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    draftAtPrices(room);
    grid::GridModel& board = room.fg();
    const int boardCol = DraftRoomFixture::col(2, DraftModule::fieldCost);
    board.SetColHidden(boardCol, false);
    xlsx::Workbook book;
    GuiUtility::FillRosterSheet(board, book, QStringLiteral("Demo"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Rosters.xlsx"));
    book.SaveAs(path);
    // The sheet holds the board's shown rows and columns, closed up.
    std::vector<int> shownRows;
    for (int r = 0; r < board.Rows(); ++r)
        if (!board.RowHidden(r))
            shownRows.push_back(r);
    int sheetCol = 0;
    for (int c = 0; c <= boardCol; ++c)
        sheetCol += board.ColHidden(c) ? 0 : 1;
    // Team 2's Cost from the first slot row on (the subtotal row above the slots holds a total).
    const auto firstSlot = std::find(shownRows.begin(), shownRows.end(), int(DraftModule::kFirstSlotRow));
    ASSERT_NE(firstSlot, shownRows.end());
    ASSERT_EQ(book.Item(1).Text(2, sheetCol), QStringLiteral("Cost"));
    const Column column{1, xlsx::Worksheet::ColumnLetters(sheetCol), int(firstSlot - shownRows.begin()) + 1,
                        int(shownRows.size())};
    expectColumn(openInCalc(path, column), column,
                 storedCosts(QStringLiteral("where teamId = %1").arg(League().TeamIdFromTeamNumber(2))),
                 [&](int row) { return board.DisplayText(shownRows[size_t(row - 1)], boardCol); });
}

TEST(RosterReportInCalc, TheReportsCostsAddUp)
{
    REQUIRE_CALC();
    DraftRoomFixture room;
    ASSERT_TRUE(room.league.present());
    draftAtPrices(room);
    RecordingDocumentOpener opener;
    RosterReportPresenter report;
    report.ReportDraftOrder();
    DraftRoomExports::ExportRosterReport(report.Report(), QStringLiteral("Roster Report"), report.SortColumnLetter(),
                                         report.ExportFileName());
    ASSERT_EQ(opener.opened.size(), 1);
    // Sorted by draft order: the four picks first, then the teams without one; Cost is column E.
    const Column column{1, QStringLiteral("E"), 2, 5};
    const grid::ReportModel& model = report.Report();
    const CalcReading calc = openInCalc(opener.opened[0], column);
    expectColumn(calc, column, storedCosts(), [&](int row) {
        for (int i = 0; i < model.RecordCount(); ++i) {
            const grid::ReportRecord& record = model.Record(i);
            if (rt::CStr(record.items[RosterReportPresenter::colDraftOrder].value) == QString::number(row - 1))
                return record.items[RosterReportPresenter::colCost].DisplayText();
        }
        return QString();
    });
    // The sheet lists the teams in the order the window shows and prints its rows.
    QStringList shown, sheet;
    for (const grid::ReportRow& row : model.Rows())
        shown << model.Record(row.record).items[RosterReportPresenter::colTeam].DisplayText();
    for (int row = 2; row < 2 + int(shown.size()); ++row)
        sheet << calc.shown(row, 2);
    EXPECT_EQ(sheet, shown);
}

// Gives every player of the tables values with cents in the columns a cheat sheet can show.
void setSheetValues(int16_t types)
{
    for (int16_t t = 0; t < types; ++t) {
        PlayerS& table = *gPlayerTables[size_t(t)];
        for (const char* key : {"EAV$", "INF$", "effFP", "Simple"})
            if (const int32_t col = table.ColIndex(QLatin1String(key)); col >= 0)
                for (int32_t record = 0; record < table.rows(); ++record)
                    table.SetTextMatrixRawRow(record, col, QString::number(60 - (record % 53) * 1.13, 'f', 2));
    }
}

// The first block's value column of a built cheat sheet: the players it lists.
template <class Sheet>
void expectCheatsheetValues(Sheet& sheet, int valueCol, const QString& name)
{
    xlsx::Workbook book;
    sheet.FillWorkbook(book);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    book.SaveAs(path);
    const grid::GridModel& fg = sheet.fg();
    int last = 1;
    while (last + 1 < fg.Rows() && !fg.TextMatrix(last + 1, valueCol).isEmpty())
        ++last;
    ASSERT_GT(last, 2);
    double stored = 0;
    for (int r = 1; r <= last; ++r)
        stored += fg.Number(r, valueCol).value_or(0);
    const Column column{1, xlsx::Worksheet::ColumnLetters(valueCol + 1), 2, last + 1};
    expectColumn(openInCalc(path, column), column, stored, [&](int row) { return fg.DisplayText(row - 1, valueCol); });
}

TEST(CheatsheetInCalc, TheFootballSheetsDollarsAddUp)
{
    REQUIRE_CALC();
    DemoFootballLeague demo;
    ASSERT_TRUE(demo.present());
    setSheetValues(7);
    FBCheatsheetPresenter sheet;
    ASSERT_TRUE(sheet.Run(true));
    expectCheatsheetValues(sheet, 5, QStringLiteral("Cheatsheet.xlsx"));
}

TEST(CheatsheetInCalc, TheBaseballSheetsDollarsAddUp)
{
    REQUIRE_CALC();
    DemoLeagueTables demo{"BB", "custombdb.mdb"};
    ASSERT_TRUE(demo.present());
    gPlayerTables[0] = demo.load(0);
    gPlayerTables[1] = demo.load(1);
    setSheetValues(2);
    BBCheatsheetPresenter sheet;
    ASSERT_TRUE(sheet.Run());
    expectCheatsheetValues(sheet, 4, QStringLiteral("Cheatsheet.xlsx"));
}

TEST(WeeklyPointsInCalc, TheSumsOfThePlayersAddUp)
{
    REQUIRE_CALC();
    DemoFootballLeague demo;
    ASSERT_TRUE(demo.present());
    PlayerWeeklyPointsPresenter weekly;
    weekly.Load();
    xlsx::Workbook book;
    ReportFrame::FillWorkbook(book, weekly.ExportEntries(), QStringLiteral("QB"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Weekly Points all Players.xlsx"));
    book.SaveAs(path);
    // The quarterbacks' sheet, sorted by its first column; "Sum" holds each player's season.
    const grid::ReportModel& qb = weekly.Report(0);
    const xlsx::Worksheet& sheet = book.Item(QStringLiteral("QB"));
    const Column column{1, columnHeaded(sheet, 1, QStringLiteral("Sum")), 2, sheet.LastRow()};
    ASSERT_FALSE(column.letters.isEmpty());
    int sumItem = -1;
    for (const grid::ReportColumn& c : qb.Columns())
        if (c.caption == QLatin1String("Sum"))
            sumItem = c.index;
    double stored = 0;
    for (int i = 0; i < qb.RecordCount(); ++i)
        stored += rt::CDbl(qb.Record(i).items[size_t(sumItem)].value);
    const CalcReading calc = openInCalc(path, column);
    ASSERT_TRUE(calc.failure.isEmpty()) << calc.failure.toStdString();
    EXPECT_NEAR(calc.sum, stored, 1e-6 * std::max(1.0, std::abs(stored)));
}

// The fantasy teams' workbook holds every record of both reports in the order they were added (team
// number, then player name) and every column but the skipped ones: the Details sheet also the
// players of the teams the window does not show, the Summary sheet also the Avg the window hides.
TEST(FantasyTeamPointsInCalc, BothSheetsHoldEveryTeamAndTheAvg)
{
    REQUIRE_CALC();
    DemoFootballLeague demo;
    ASSERT_TRUE(demo.present());
    demo.setExcludeWeek17(false);
    // Team 2's larger Sum makes the window list it and show it first.
    demo.rosterTwoTeams();
    FantasyTeamWeeklyPointsPresenter teams;
    teams.Load();
    ASSERT_EQ(teams.Detail().Rows().size(), 1u);

    xlsx::Workbook book;
    ReportFrame::FillWorkbook(book, teams.ExportEntries(), QStringLiteral("Summary"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Weekly Points Fantasy Teams.xlsx"));
    book.SaveAs(path);
    const struct {
        int sheet;
        const grid::ReportModel& report;
        QStringList headings;
    } sheets[] = {{1, teams.Summary(), {"Team"}}, {2, teams.Detail(), {"Team", "Player", "Pos"}}};
    for (const auto& s : sheets) {
        QStringList headings = s.headings;
        for (int week = 1; week <= 17; ++week)
            headings << QStringLiteral("W%1").arg(week);
        headings << "Sum" << "Avg";
        const Column column{s.sheet, xlsx::Worksheet::ColumnLetters(int(headings.size()) - 1), 2,
                            s.report.RecordCount() + 1};
        const CalcReading calc = openInCalc(path, column);
        ASSERT_TRUE(calc.failure.isEmpty()) << calc.failure.toStdString();
        // Each cell holds the text the report shows; Calc reads a number where that text is one.
        double sums = 0;
        for (int i = 0; i < s.report.RecordCount(); ++i)
            sums += s.report.Record(i).items[FantasyTeamWeeklyPointsPresenter::sumColumn].DisplayText().toDouble();
        EXPECT_NEAR(calc.sum, sums, 1e-6) << "sheet " << s.sheet;
        const auto sameCell = [](const QString& sheet, const QString& shown) {
            bool sheetNumber = false, shownNumber = false;
            const double a = sheet.toDouble(&sheetNumber), b = shown.toDouble(&shownNumber);
            return sheetNumber && shownNumber ? a == b : sheet == shown;
        };
        for (int col = 1; col <= int(headings.size()); ++col)
            EXPECT_EQ(calc.shown(1, col), headings[col - 1]) << "sheet " << s.sheet << " column " << col;
        EXPECT_EQ(calc.shown(1, int(headings.size()) + 1), "") << "sheet " << s.sheet;
        for (int i = 0; i < s.report.RecordCount(); ++i) {
            const grid::ReportRecord& record = s.report.Record(i);
            int col = 0;
            for (const grid::ReportColumn& c : s.report.Columns()) {
                if (headings.contains(c.caption)) {
                    EXPECT_TRUE(sameCell(calc.shown(i + 2, ++col), record.items[size_t(c.index)].DisplayText()))
                        << "sheet " << s.sheet << " row " << i + 2 << " " << c.caption.toStdString() << ": "
                        << calc.shown(i + 2, col).toStdString();
                }
            }
        }
    }
}

}  // namespace
