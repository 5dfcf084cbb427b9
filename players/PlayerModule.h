#pragma once

#include "collections/FastDicPtr.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class LeagueInfo;
class PlayerS;

namespace grid {
class GridModel;
}

// The player tables by player-type index; slots 0 to gPlayerTypeCount - 1 are in use.
extern std::array<std::unique_ptr<PlayerS>, 10> gPlayerTables;
// 7 in football, 2 in baseball; set by start-up before the tables are created.
extern int16_t gPlayerTypeCount;
// Player id to the player type of the table that read him last.
extern kv::FastDicPtr gPlayerTypeMap;
// Whether the search pane and the lists pane hide drafted players; the panes keep them current.
extern bool gSearchHideDrafted;
extern bool gListHideDrafted;

// Player look-ups across the player tables.
namespace PlayerModule {

// Whether the id is in the edition's band of user-added players: football 50000 to 59999,
// baseball 30000 to 39999.
bool IsDummyPlayerId(int32_t playerId);

void CreatePlayerTypeMap();
// Records the type for the id, replacing an earlier one.
void SetPlayerTypeIndex(int32_t playerId, int32_t playerType);
// The recorded type, or -1 for an id no table has read.
int32_t GetPlayerTypeIndex(int32_t playerId);
// The table of a player type, created empty when the slot has none.
PlayerS& PlayerTable(int32_t playerType);

// Where the player is: his record in his type's table (-1 when no table holds him, the position
// then empty) and his "POS" cell. Callers check the record.
void LocatePlayerRow(int32_t playerId, QString& position, int32_t& record);
// As LocatePlayerRow, with the player type (-1 when not held).
void GetPlayerLocation(int32_t playerId, int32_t& playerType, QString& position, int32_t& record);
// The grid row (1 for the first in display order) of the first player named exactly so, searching
// the tables in player-type order; -1 when none is.
int32_t FindPlayerRowByName(const QString& name);

// The player's status in a small player grid (the grid's name says which pane it belongs to):
// one icon and colour on his name by his first flag, bold; his position; and, when drafted, his
// row struck through or, in hide mode, hidden. Rows of other players are left alone.
void FormatPlayerInGrid(grid::GridModel& grid, const QString& gridName, int32_t playerId);
void FormatPlayerGridRow(grid::GridModel& grid, const QString& gridName, int32_t playerId, int32_t row);
// Football position colours on a position cell; the baseball twin changes nothing.
void SetPositionCellColor(grid::GridModel& grid, int32_t row, int32_t column);
void SetPositionCellColorBB(grid::GridModel& grid, int32_t row, int32_t column);

// The keepers of the league's draft order: what they cost and what they are worth by the
// current stat period's "EAV$". A keeper no table holds adds his cost only.
void GetKeeperValues(const LeagueInfo& league, double& amountSpent, double& fairMarketValue);

// The administrator's template of the league settings, made only in the default league: after a
// Yes to deleting every other league and a name from askName (prompt, title; empty: stop), the
// position, scoring and league parameter tables are copied as "Template<name><sport code><kind>"
// and named in LeagueTemplates, which takes the columns of such rows when it lacks them. A second
// run with a name replaces the copies. All statements run in one transaction; a failing one
// changes no table and is named in a message.
void CreateLeagueTemplate(const std::function<QString(const QString& prompt, const QString& title)>& askName);

}  // namespace PlayerModule
