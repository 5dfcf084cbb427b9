#pragma once

class RosterBoardWindow;

namespace grid {
class GridModel;
}

// What the roster board windows ask of the engine when they load and save their board.
namespace DraftModule {

// A laid-out board filled from the board file. A file that does not load or does not fit the
// league is shown once and the board stays empty, for the reconciliation with the rosters table
// (RosterBoard::CreateHidden) to rebuild.
void LoadOrRebuildRosterGrid(grid::GridModel& board);
// Saves the window's board to the board file; when no file existed and the league has keepers,
// drafts them; announces "RosterChange" with the window as sender.
void SaveRosterBoard(RosterBoardWindow& window);
// The rostered players' current RK, FP, VAM and EAV$ (into "$") from their player tables.
void RefreshRosterValues(grid::GridModel& board);

}  // namespace DraftModule
