#pragma once

#include <QString>

#include <cstdint>

namespace grid {
class GridModel;
}

// The draft helpers that read the league model, for the player tables and the valuation engine
// below the draft engine.
namespace DraftModule {

// "$", the digit and, with places, "." and the digit once per place of the formatting key.
QString GetDollarFormat(const QString& digit, const QString& key);

// The league's draftType is exactly "Auction".
bool IsAuctionDraft();
// The first draft-order index at or after startIndex whose pick holds no keeper and, with
// skipMine, is not the user's team's; the last index when there is none or startIndex is past
// the end (-1 for an empty draft order).
int16_t GetNextOpenPick(int16_t startIndex, bool skipMine);

// Whether a board slot of this label counts in the team's budget (its price is money spent, its
// EAV$ value drafted): a starter slot always, a reserve slot only with includeReserves.
bool SlotCountsInBudget(const QString& slotLabel, bool includeReserves);
// The sum of one numeric field (0 to 13) over a team's block of the roster board, for one player
// type (-1: every type): starter slots by the type of their label, reserve rows by their Type
// field and only with includeReserves. A failure of the walk is shown and gives 0.
double RosterSpentByCol(const grid::GridModel& board, int32_t teamNumber, int16_t playerType, int16_t field,
                        bool includeReserves);
// Money spent (the Cost field) and value drafted (the EAV$ field) by a team, team numbers from 1.
double GetTeamSpent(const grid::GridModel& board, int32_t teamNumber, int16_t playerType);
double GetTeamEAV(const grid::GridModel& board, int32_t teamNumber, int16_t playerType);

}  // namespace DraftModule
