/*
 * Counts the slots of one team's block and adds up its starter fields, by walking the board's slot
 * rows from kFirstSlotRow down. Column 0 holds the slot label, which decides between starter and
 * reserve for whichever team is asked about. Nothing here changes the board.
 */
#include "draft/TeamSlots.h"

#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/DraftRoster.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"

namespace DraftModule {

int32_t CountTeamSlots(const grid::GridModel& board, int32_t teamNumber, TeamSlotCounts& counts)
{
    // Cleared first, so a struct used for an earlier team carries nothing over.
    counts = {};
    const int32_t playerCol = GetRosterCol(teamNumber, fieldPlayer);
    for (int32_t row = kFirstSlotRow; row < board.Rows(); ++row) {
        const bool reserve = IsReserveSlot(board.TextMatrix(row, 0));
        if (!board.TextMatrix(row, playerCol).trimmed().isEmpty())
            ++(reserve ? counts.filledReserves : counts.filledStarters);
        ++(reserve ? counts.reserveSlots : counts.starterSlots);
    }
    return counts.filledStarters + counts.filledReserves;
}

bool IsTeamFull(int32_t teamNumber)
{
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return false;
    const int32_t playerCol = GetRosterCol(teamNumber, fieldPlayer);
    // Starters and reserves alike must be filled; the first open slot settles it. A board with no
    // slot rows counts as full.
    for (int32_t row = kFirstSlotRow; row < board->Rows(); ++row)
        if (board->TextMatrix(row, playerCol).trimmed().isEmpty())
            return false;
    return true;
}

double SumTeamStarterField(const grid::GridModel& board, int32_t teamNumber, int32_t field)
{
    const int32_t col = GetRosterCol(teamNumber, field);
    double sum = 0;
    for (int32_t row = kFirstSlotRow; row < board.Rows(); ++row) {
        if (IsReserveSlot(board.TextMatrix(row, 0)))
            continue;
        // An empty or unreadable cell is left out of the sum without any notice.
        if (const auto value = rt::ParseNumber(board.TextMatrix(row, col)))
            sum += *value;
    }
    return sum;
}

}  // namespace DraftModule
