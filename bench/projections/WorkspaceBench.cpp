#include "BenchLeague.h"

#include "common/GenericDb.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/xlsx/Workbook.h"
#include "projections/ListsWorkbook.h"
#include "projections/ProjectionsPresenter.h"

#include <cstdio>

namespace {

// The chart's two history queries of one player, each read to its end.
qsizetype historyQueries(int32_t playerId)
{
    qsizetype rows = 0;
    const QString sql = QStringLiteral("select * from WRTEPerfHist where playerId=? order by year desc");
    for (const int32_t id : {playerId, -1}) {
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
    try {
        BenchLeague league(app.arguments(), 20);
        if (!league.opened())
            return 1;
        ProjectionsPresenter window;
        window.Form_Load();
        window.Activate();
        const int16_t wr = 2;
        window.ShowList(wr);
        grid::GridModel& receivers = window.PlayerGrid(wr);
        const int idCol = receivers.ColIndex(QStringLiteral("playerId"));
        const int fp = receivers.ColIndex(QStringLiteral("FP"));
        receivers.SetCol(fp);

        int row = 1;
        auto nextRow = [&] {
            row = row + 1 < receivers.Rows() ? row + 1 : 1;
            return row;
        };
        qsizetype sink = 0;
        const double queriesMs =
            league.MillisecondsPerRun([&] { sink += historyQueries(receivers.TextMatrix(nextRow(), idCol).toInt()); });
        // The arrow key's move: the row change shows the details, the notes and the chart.
        const double detailsMs = league.MillisecondsPerRun([&] { receivers.SetRow(nextRow()); });

        const double dumpMs = league.MillisecondsPerRun([&] {
            for (int16_t t = 0; t < gPlayerTypeCount; ++t)
                PlayerModule::PlayerTable(t).DumpToFile(league.FilePath(QStringLiteral("list%1.txt").arg(t)));
        });
        const double excelMs = league.MillisecondsPerRun([&] {
            xlsx::Workbook book;
            ListsWorkbook::Fill(window, book);
            book.SaveAs(league.FilePath(QStringLiteral("lists.xlsx")));
        });

        // The cells alone, without writing the file.
        const double fillMs = league.MillisecondsPerRun([&] {
            xlsx::Workbook book;
            ListsWorkbook::Fill(window, book);
        });
        BenchLeague::Print("history_queries", queriesMs, "ms");
        BenchLeague::Print("row_change_details", detailsMs, "ms");
        BenchLeague::Print("row_change_details_ratio", detailsMs / queriesMs, "x");
        BenchLeague::Print("text_dump", dumpMs, "ms");
        BenchLeague::Print("excel_export", excelMs, "ms");
        BenchLeague::Print("excel_export_ratio", excelMs / dumpMs, "x");
        BenchLeague::Print("excel_cells", fillMs, "ms");
        if (sink < 0)
            std::printf("\n");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}
