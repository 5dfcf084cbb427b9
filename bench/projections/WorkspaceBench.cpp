/*
 * Times what the projections window does when the user moves to another receiver and when the
 * lists are exported, with a simpler job beside each as a yardstick. The shared database is opened
 * and the player tables are read before the presenter is loaded and activated, and list 2 is then
 * shown so that its grid can be driven. Bare history queries are the reference for a row change,
 * and plain text dumps are the reference for the workbook export. An rt::Error raised in this
 * sequence is printed and gives exit code 1.
 */
#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "common/GenericDb.h"
#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/xlsx/Workbook.h"
#include "projections/ListsWorkbook.h"
#include "projections/ProjectionsPresenter.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The chart's two history queries of one player, each read to its end.
qsizetype historyQueries(int32_t playerId)
{
    qsizetype rows = 0;
    const QString sql = QStringLiteral("select * from WRTEPerfHist where playerId=? order by year desc");
    for (const int32_t id : {playerId, -1}) {
        // The same statement runs for the player and then for id -1. Testing TPX in each record
        // makes the loop fetch a cell instead of only stepping through the rows.
        db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(sql, {id});
        for (; !rs.Eof(); rs.MoveNext())
            rows += rs[QStringLiteral("TPX")].isNull() ? 0 : 1;
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 20);
    const int runs = args.runs;
    try {
        BenchLeague league(args);
        gSharedDb = db::Database::Open(league.CopyShipped("shareddb.mdb"));
        BenchLeague::ReadPlayerTables();
        ProjectionsPresenter window;
        window.Form_Load();
        window.Activate();
        const int16_t wr = 2;
        window.ShowList(wr);
        grid::GridModel& receivers = window.PlayerGrid(wr);
        const int idCol = receivers.ColIndex(QStringLiteral("playerId"));
        const int fp = receivers.ColIndex(QStringLiteral("FP"));
        // The column is set once, outside the timings, so the measured moves change the row only.
        receivers.SetCol(fp);

        int row = 1;
        auto nextRow = [&] {
            // Steps down and wraps to row 1, so row 0 is never chosen. With Rows() at 4 the calls
            // give 2, 3, 1, 2. Both measurements below share this position, so the second goes on
            // where the first stopped.
            row = row + 1 < receivers.Rows() ? row + 1 : 1;
            return row;
        };
        qsizetype sink = 0;
        const double queriesMs =
            MedianMs(runs, [&] { sink += historyQueries(receivers.TextMatrix(nextRow(), idCol).toInt()); });
        // The arrow key's move: the row change shows the details, the notes and the chart.
        const double detailsMs = MedianMs(runs, [&] { receivers.SetRow(nextRow()); });

        const double dumpMs = MedianMs(runs, [&] {
            for (int16_t t = 0; t < gPlayerTypeCount; ++t)
                PlayerModule::PlayerTable(t).DumpToFile(league.FilePath(QStringLiteral("list%1.txt").arg(t)));
        });
        const double excelMs = MedianMs(runs, [&] {
            xlsx::Workbook book;
            ListsWorkbook::Fill(window, book);
            book.SaveAs(league.FilePath(QStringLiteral("lists.xlsx")));
        });

        // The cells alone, without writing the file.
        const double fillMs = MedianMs(runs, [&] {
            xlsx::Workbook book;
            ListsWorkbook::Fill(window, book);
        });
        PrintMeasure("history_queries", queriesMs, "ms");
        PrintMeasure("row_change_details", detailsMs, "ms");
        PrintMeasure("row_change_details_ratio", detailsMs / queriesMs, "x");
        PrintMeasure("text_dump", dumpMs, "ms");
        PrintMeasure("excel_export", excelMs, "ms");
        PrintMeasure("excel_export_ratio", excelMs / dumpMs, "x");
        PrintMeasure("excel_cells", fillMs, "ms");
        // A sum of counts cannot be negative, so nothing is printed; the test just keeps the query
        // results in use.
        if (sink < 0)
            std::printf("\n");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    gSharedDb.reset();
    return 0;
}
