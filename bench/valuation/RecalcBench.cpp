#include "bench/support/BenchLeague.h"
#include "bench/support/BenchMeasures.h"
#include "common/AppEventRaiser.h"
#include "league/LeagueInfo.h"
#include "platform/database/Recordset.h"
#include "players/InSeasonCalcs.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace {

// The players with their projections as the database layer hands them out, every value in its
// stored type: the floor under any load of the player tables.
void bareRead()
{
    const QString& s = Edition::SportCode();
    db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select * from %1Players p left join %1Projections j "
                                                               "on j.playerId = p.playerId")
                                                    .arg(s));
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int k = 0; k < rs.FieldCount(); ++k)
            rs[k];
    }
}

// The league's value column: FP in a points league and always in football, else Simple.
QString valueColumnKey()
{
    const bool points = rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("fantasy");
    return !Edition::IsBaseball() || points ? QStringLiteral("FP") : QStringLiteral("Simple");
}

// Rows of InSeasonCalcs whose value column differs from the player's value in memory.
int32_t storedMismatches(const QString& key)
{
    int32_t mismatches = 0;
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        const int32_t column = table.ColIndex(key);
        for (int32_t record = 0; record < table.rows(); ++record) {
            db::Recordset rs = gLeagueDb->OpenRecordset(
                QStringLiteral("select %1 from InSeasonCalcs where playerId = ?").arg(key), {table.GetPlayerId(record)});
            if (rs.Eof()) {
                ++mismatches;
                continue;
            }
            // A value that never moved from 0 is never written; the next load reads it as 0.
            const rt::Variant stored = rs[0];
            const double storedValue = stored.isNull() ? 0.0 : rt::CDbl(stored);
            // Values that moved less than the save threshold stay as last stored.
            if (std::abs(storedValue - table.NumberRawRow(record, column)) > 0.0099)
                ++mismatches;
            rs.Close();
        }
    }
    return mismatches;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchArguments args = BenchArguments::Parse(app.arguments(), 20);
    const int runs = args.runs;
    try {
        BenchLeague league(args);
        bareRead();
        const double bareMs = MedianMs(runs, bareRead);
        BenchLeague::ReadPlayerTables();
        const double loadMs = MedianMs(runs, BenchLeague::ReadPlayerTables);

        FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
        recalculation.Recalc({});
        const double recalcMs = MedianMs(runs, [&] { recalculation.Recalc({}); });
        // The refresh after a pick while the recalculate-during-draft setting is off.
        const double pickMs = MedianMs(runs, [&] { recalculation.CalcVamRoster(0, false, {}); });
        // The refresh leaves the values of the last allocation: one more recalculation stores them.
        recalculation.Recalc({});

        int32_t players = 0;
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            players += PlayerModule::PlayerTable(t).rows();
        PrintMeasure("players", players, "rows");
        PrintMeasure("bare_read", bareMs, "ms");
        PrintMeasure("load", loadMs, "ms");
        PrintMeasure("full_recalculation", recalcMs, "ms");
        PrintMeasure("per_pick_refresh", pickMs, "ms");
        PrintMeasure("load_to_bare_read", loadMs / bareMs, "x");
        PrintMeasure("recalculation_to_bare_read", recalcMs / bareMs, "x");
        PrintMeasure("per_pick_refresh_to_recalculation", pickMs / recalcMs, "x");
        std::fflush(stdout);
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(t));
        const QString key = valueColumnKey();
        const QByteArray line = "stored_" + key.toLower().toLatin1() + "_mismatches";
        PrintMeasure(line.constData(), storedMismatches(key), "rows");
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
