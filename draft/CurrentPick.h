#pragma once

#include "league/LeagueInfo.h"

#include <cstdint>

// The pick on the clock: the league's "draftPosition" (from 1) into its draft order. Past the
// last pick the readers report the last pick; with an empty draft order or a position below 1
// there is no current pick and they answer 0.
namespace DraftModule {

// The pick at min(draftPosition - 1, last index); nullptr when there is none.
DraftPickRef GetCurrentPick();
int32_t GetCurrentRound();
int16_t GetCurrentTeamNumber();
// The pick's number, or draftPosition once the draft has run past its last pick.
int32_t GetCurrentPickNumber();
int32_t GetCurrentKeeperId();
// Stores newPosition (-1: one step forward) in memory and in the league parameters, unless
// teamFilter is a team number other than the current pick's team.
void SetDraftPosition(int16_t teamFilter, int32_t newPosition);
// The number of rows of the rosters table.
int32_t GetRosterCount();

}  // namespace DraftModule
