/*
 * Finds a player's grid row by comparing text, and the latest pick by walking the rosters list
 * backwards, then reading the player's table for his texts.
 */
#include "draft/GuiHelper.h"

#include "draft/RosterList.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

namespace GuiHelper {

int32_t FindPlayerRow(const grid::GridModel& grid, int32_t playerId)
{
    const int32_t col = grid.ColIndex(QStringLiteral("playerId"));
    if (col < 0)
        return -1;
    // The cells are compared as text, so id 7 matches "7" but not "07".
    const QString id = QString::number(playerId);
    for (int32_t row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, col) == id)
            return row;
    return -1;
}

void GetLastPick(int32_t& playerId, QString& name, QString& proTeam)
{
    playerId = -1;
    name.clear();
    proTeam.clear();
    DraftModule::GetRosterList();
    const LeagueInfo& league = League();
    // The list is walked from its end, so with picks 11, 12 and a keeper 13 last, 13 is passed
    // over and 12 returned.
    for (int32_t i = gRosterListCount - 1; i >= 0; --i) {
        const int32_t id = gRosterList[size_t(i)].playerId;
        if (id == 0 || league.isKeeper(id))
            continue;
        // Set before the look-up, so a player no table holds is still reported, with empty texts.
        playerId = id;
        int32_t type = -1;
        int32_t record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(id, type, position, record);
        if (record >= 0) {
            const PlayerS& table = PlayerModule::PlayerTable(type);
            const int32_t nameCol = table.ColIndex(QStringLiteral("PLAYER"));
            const int32_t teamCol = table.ColIndex(QStringLiteral("TM"));
            if (nameCol >= 0)
                name = table.TextMatrixRawRow(record, nameCol);
            if (teamCol >= 0)
                proTeam = table.TextMatrixRawRow(record, teamCol);
        }
        return;
    }
}

}  // namespace GuiHelper
