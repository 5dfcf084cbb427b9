#pragma once

#include <QString>

#include <cstdint>

namespace grid {
class GridModel;
}
namespace rt {
class Error;
}

// The road of every pick: the roster board, the rosters table, the Drafted cells, the current
// pick, the roster cache, the drafted counts, the budgets and the inflation. Each step is one
// RecordingScope: all of it is recorded, or none of it.
namespace DraftModule {

// Drafts the player into the board row of the team (pick -1: the pick on the clock; cost -1: his
// EAV$; a cost under the minimum bid becomes the bid, EAV$ and $ too; rounded to cents, halves
// to even). A forced position replaces his own in POS and the slot label. An id no player table
// holds is refused before anything is written (false). Saves the board and, unless suppressed,
// announces "PlayerDrafted". A pick that cannot be recorded is undone whole and raises rt::Error
// with NotRecordedMessage.
bool DraftPlayer(const void* sender, int32_t row, int32_t teamNumber, QString& slotLabel, int32_t playerId,
                 int32_t pickNumber, double cost, bool suppress, const QString& forcedPosition);
// What a pick is recorded at, and what his board row shows as EAV$ and $ (-1: his own EAV$).
struct PickPrice {
    double cost;
    double eavShown;
};
// The cost (-1: the player's EAV$) at least the league's minimum bid, rounded to cents, halves to
// even; a price raised to the bid shows the bid as his EAV$ and $ too.
PickPrice PriceOfPick(double cost, double playerEav);
// The fourteen fields of the team's block in the row from the player's record (eavValue -1: his
// "EAV$" cell).
void FillRosterRow(int16_t playerType, const QString& position, int32_t row, int32_t teamNumber, int32_t dataRow,
                   double cost, double eavValue);
// Records a draft (isDraft), a move (movedFromPos set) or a removal, with a replacement when
// replacementId and toTeamId are given. previousSlot: for a draft of a player who is drafted
// already, the slot label he stood in, whose drafted-at count moves to draftedAtPos. The rosters
// table keeps with each pick the roster code of the board slot the player stands in (the code of
// draftedAtPos when the board does not show him): the board, the table and the roster cache
// name the same slot.
void SaveDraftPick(int16_t playerType, int32_t playerId, int16_t teamId, const QString& position,
                   int32_t replacementId, int16_t toTeamId, const QString& replacementPosition,
                   const QString& draftedAtPos, const QString& movedFromPos, bool isDraft, int32_t draftOrder,
                   bool suppress, double cost, const QString& previousSlot = {});
// The price paid for a drafted player, typed after the pick: the rosters table's cost and the
// roster cache's, so that every reader of either finds what was stored.
void SetPickCost(int32_t playerId, double cost);
// Takes the player off the board and out of the records; saves the board and announces
// "PlayerUnDrafted". A player on no block is only removed from the records, under his own type
// and his rosters row's team. Undone whole when it cannot be recorded (rt::Error with
// NotRecordedMessage).
void UndraftPlayer(const void* sender, int32_t playerId);
// Move choice "id|from team|slot|target team[|forced position]": the player's board block goes
// to the open row of the target team that takes him, and his rosters row to that team, in one
// step; the pick keeps its price, number and round, and the pick on the clock stays. Without an
// open row, or for a player not on the board or without a rosters row, nothing changes (false).
// The board file is saved after the records; "PlayerUnDrafted" and "PlayerDrafted" (without a
// board slot, so no cost popup) announce it. Undone whole when it cannot be recorded (rt::Error
// with NotRecordedMessage).
bool MovePlayerToTeam(const void* sender, const QString& moveChoice);
// Exchanges the fourteen fields of the two slots (row, block of the column).
void SwapRosterSlots(grid::GridModel& board, int32_t sourceRow, int32_t sourceCol, int32_t targetRow, int32_t targetCol);
// The message of a step of the draft ("The pick of ...") that failed and was undone whole: that it
// was not recorded and why, a full disk named as such.
QString NotRecordedMessage(const QString& step, const rt::Error& error);

}  // namespace DraftModule
