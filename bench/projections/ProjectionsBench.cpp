#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/AdvScoringWeights.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "players/advScoringParameterList.h"
#include "projections/ProjectionsPresenter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

void readTables()
{
    PlayerModule::CreatePlayerTypeMap();
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}

double millisecondsPerRun(int runs, const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < runs; ++i)
        work();
    return double(clock.nsecsElapsed()) / 1e6 / runs;
}

// Every cell's display text of the grid's rows first to last - 1, summed in length so that the
// work is not optimised away.
qsizetype displayTexts(const grid::GridModel& grid, int first, int last)
{
    qsizetype length = 0;
    const int cols = grid.Cols();
    for (int r = first; r < last; ++r)
        for (int c = 0; c < cols; ++c)
            length += grid.DisplayText(r, c).size();
    return length;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString path;
    int runs = 10;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            path = args[i];
    }
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    QTemporaryDir dir;
    gDataFolder = dir.path();
    try {
        const QString league = dir.filePath(QStringLiteral("league.mdb"));
        const QString source = path.isEmpty() ? QStringLiteral(TOLVERN_BIN_DIR "/customfdb.mdb") : path;
        const QString shared = dir.filePath(QStringLiteral("shareddb.mdb"));
        if (!QFile::copy(source, league) || !QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/shareddb.mdb"), shared)) {
            std::fprintf(stderr, "the league or the shipped shared database cannot be copied\n");
            return 1;
        }
        Edition::Set(QStringLiteral("FB"), 2016);
        gLeagueDb = db::Database::Open(league);
        gSharedDb = db::Database::Open(shared);
        League().reload();
        ScoringList().reload();
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
        gPlayerTypeCount = 7;
        gStatPeriod = 0;

        readTables();
        const double readMs = millisecondsPerRun(runs, readTables);

        ProjectionsPresenter window;
        window.Form_Load();
        const double openMs = millisecondsPerRun(runs, [&window] { window.FormInitialize(true); });

        window.ShowList(2);
        grid::GridModel& receivers = window.PlayerGrid(2);
        qsizetype sink = 0;
        const double displayMs = millisecondsPerRun(runs, [&] { sink += displayTexts(receivers, 1, receivers.Rows()); });

        // One screen of the list after the click.
        constexpr int screenRows = 40;
        const int fp = PlayerModule::PlayerTable(2).ColIndex(QStringLiteral("FP"));
        const double sortMs = millisecondsPerRun(runs, [&] {
            receivers.UserHeaderClick(fp);
            sink += displayTexts(receivers, 1, std::min(receivers.Rows(), 1 + screenRows));
        });

        print("wr_rows", receivers.Rows() - 1, "rows");
        print("read_tables", readMs, "ms");
        print("open_projections", openMs, "ms");
        print("open_projections_ratio", openMs / readMs, "x");
        print("list_display_pass", displayMs, "ms");
        print("heading_sort", sortMs, "ms");
        print("heading_sort_ratio", sortMs / displayMs, "x");
        if (sink < 0)
            std::printf("\n");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}
