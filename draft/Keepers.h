#pragma once

// Keepers on the board, the board rebuilt from the rosters table and the clear-rosters command.
namespace DraftModule {

// Set by the repair for the open league; the league switch clears it.
extern bool gKeepersRepaired;

// Every keeper of the draft order not on the board is drafted at his pick (events suppressed) into
// the first open row that takes him, else the last open row examined; then the inflation and the
// board's summary pane.
void DraftKeepers(const void* owner);
// At the open of a league, its board made: a draft that holds keepers only and lacks some of them
// (a reset stopped before it drafted them all again) gets them, as a new draft's first board save
// drafts them. A keeper that cannot be recorded is logged and the open goes on.
void CompleteKeepers();
// A keeper stands more than once in his own team's block.
bool HasDuplicateKeepers();
// Once per opened league, when the board file exists and a keeper stands twice: the board is
// emptied, rebuilt from the rosters table and the league named in the event log.
void RepairDuplicateKeepers();
// Places the picks of the rosters table that the board lacks, by each player's own position, and
// saves the board. A pick whose player or team no longer exists is not placed; such picks are
// named once in the error log.
void RebuildRosterGrid();
// A loaded board brought in line with the rosters table, the record: a slot whose player has no
// rosters row, has one for another team, or stands in another slot already is emptied; the Cost
// field shows the table's price; missing picks are placed as RebuildRosterGrid places them.
// Saves the board when it changed.
void ReconcileRosterGrid();
// The user's clear command: refused while the league link receives a live draft; nothing to do
// without a board file and picks; asks first when ask is true. Resets the draft, builds a new
// hidden board, drafts the keepers again and recalculates.
void ClearRostersCommand(bool ask);
// The full recalculation, the board's values, and the computed values stored.
void RecalcRosters();

}  // namespace DraftModule
