#pragma once

#include "common/AppEventRaiser.h"
#include "platform/runtime/Convert.h"
#include "players/advScoringParameterList.h"
#include "players/AdvScoringWeights.h"
#include "players/DemoLeagueTables.h"
#include "players/ScoringParamterList.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QString>

// The shipped football demo league with its seven player tables loaded into gPlayerTables.
class DemoFootballLeague : public DemoLeagueTables {
public:
    DemoFootballLeague() : DemoLeagueTables("FB", "customfdb.mdb")
    {
        if (present())
            loadTables();
    }
    void loadTables()
    {
        for (int type = 0; type <= 6; ++type)
            gPlayerTables[size_t(type)] = load(type);
    }
    // Values every player as the program does after loading the league.
    void recalculate()
    {
        ScoringList().reload();
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
        gPlayerTypeCount = 7;
        FullRecalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR)).Recalc({});
    }
    // Gives the player of a table's record these season points under "FP".
    void setPoints(int type, int32_t record, double fp)
    {
        PlayerS& table = *gPlayerTables[size_t(type)];
        table.SetTextMatrixRawRow(record, table.ColIndex(QStringLiteral("FP")), QString::number(fp));
    }
    // Every week of the player weighs the same, or his weights row goes when weight < 0.
    void setWeights(int32_t playerId, double weight)
    {
        if (weight < 0) {
            league().Execute(QStringLiteral("delete from FBAdvScoringWeights where playerId = ?"), {playerId});
            return;
        }
        QString sets;
        for (int week = 1; week <= 17; ++week)
            sets += QStringLiteral("%1week%2 = %3").arg(week > 1 ? ", " : "").arg(week).arg(weight, 0, 'g', 17);
        league().Execute(QStringLiteral("update FBAdvScoringWeights set ") + sets + QStringLiteral(" where playerId = ?"),
                         {playerId});
    }
    void setExcludeWeek17(bool exclude)
    {
        league().Execute(QStringLiteral("update FBLeagueParameters set excludeWeek17 = ?"), {exclude ? 1 : 0});
        reload();
    }
};
