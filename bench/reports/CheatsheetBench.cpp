#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/grid/GridModel.h"
#include "platform/gridview/GridPrinter.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/AdvScoringWeights.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "reports/FBCheatsheetBuilder.h"
#include "reports/PlayerWeeklyPointsPresenter.h"
#include "valuation/engine/FullRecalculation.h"
#include "valuation/engine/InflationModule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The median time of the runs in milliseconds: other work on the machine lengthens single runs.
template <class Work>
double medianMs(int runs, Work work)
{
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.restart();
        work();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}

void printToPdf(grid::GridModel& fg, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(path);
    grid::GridPrinter::PrintGrid(fg, printer, QStringLiteral("cheatsheet"), false, 1, 50, 300);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 10;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i)
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());

    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    QTemporaryDir dir;
    gDataFolder = dir.path();
    const QString path = dir.filePath(QStringLiteral("customfdb.mdb"));
    if (!QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/customfdb.mdb"), path)) {
        std::fprintf(stderr, "the shipped demo league is not built\n");
        return 1;
    }
    try {
        Edition::Set(QStringLiteral("FB"), 2016);
        gLeagueDb = db::Database::Open(path);
        League().reload();
        ScoringList().reload();
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
        gPlayerTypeCount = 7;
        gStatPeriod = 0;
        PlayerModule::CreatePlayerTypeMap();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);

        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc({});
        const double recalcMs = medianMs(runs, [&] { recalculation.Recalc({}); });
        const double buildMs = medianMs(runs, [] {
            grid::GridModel fg;
            FBCheatsheetBuilder::Build(fg, false);
        });
        grid::GridModel sheet;
        FBCheatsheetBuilder::Build(sheet, false);
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        const double pdfMs = medianMs(runs, [&] { printToPdf(sheet, pdf); });
        const double weeklyMs = medianMs(runs, [] {
            PlayerWeeklyPointsPresenter weekly;
            weekly.Load();
        });

        print("full_recalculation", recalcMs, "ms");
        print("expanded_sheet_build", buildMs, "ms");
        print("expanded_sheet_pdf", pdfMs, "ms");
        print("weekly_points_nine_tabs", weeklyMs, "ms");
        print("build_to_recalculation", buildMs / recalcMs, "x");
        print("build_and_pdf_to_recalculation", (buildMs + pdfMs) / recalcMs, "x");
        print("weekly_points_to_recalculation", weeklyMs / recalcMs, "x");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    for (auto& table : gPlayerTables)
        table.reset();
    gLeagueDb.reset();
    return 0;
}
