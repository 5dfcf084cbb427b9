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
    // Two fantasy teams with players: team 1 three worth 0.4 a week, team 2 one without weights
    // worth 85, whose id it gives.
    int32_t rosterTwoTeams()
    {
        const auto teamId = [&](int number) {
            return rt::CLng(league().OpenRecordset(QStringLiteral("select teamId from Teams where teamNumber = ?"),
                                                   {number})[0]);
        };
        for (int32_t record = 0; record < 3; ++record) {
            const int32_t id = gPlayerTables[1]->GetPlayerId(record);
            setWeights(id, 1.0 / 17);
            setPoints(1, record, 0.4 * 17);
            league().Execute(QStringLiteral("insert into FBRosters (playerId, teamId) values (?, ?)"), {id, teamId(1)});
        }
        const int32_t loner = gPlayerTables[2]->GetPlayerId(0);
        setWeights(loner, -1);
        setPoints(2, 0, 85);
        league().Execute(QStringLiteral("insert into FBRosters (playerId, teamId) values (?, ?)"), {loner, teamId(2)});
        return loner;
    }
    void setExcludeWeek17(bool exclude)
    {
        league().Execute(QStringLiteral("update FBLeagueParameters set excludeWeek17 = ?"), {exclude ? 1 : 0});
        reload();
    }
};
