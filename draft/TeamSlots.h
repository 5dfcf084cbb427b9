#pragma once

#include <cstdint>

namespace grid {
class GridModel;
}

// Slot counts of one team's block of the roster board.
namespace DraftModule {

struct TeamSlotCounts {
    int32_t filledStarters = 0;
    int32_t filledReserves = 0;
    int32_t starterSlots = 0;
    int32_t reserveSlots = 0;
};

// Filled and total starter and reserve slots; the result is the number filled. A PLAYER cell of
// blanks is open.
int32_t CountTeamSlots(const grid::GridModel& board, int32_t teamNumber, TeamSlotCounts& counts);
// Every slot of the team on the draft room's board holds a player.
bool IsTeamFull(int32_t teamNumber);
// The numeric values of the field over the team's starter slots.
double SumTeamStarterField(const grid::GridModel& board, int32_t teamNumber, int32_t field);

}  // namespace DraftModule
