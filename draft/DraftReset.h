#pragma once

// Starting a draft over.
namespace DraftModule {

// Empties the stored draft: the rosters table, the drafted counts and the stored current pick (1)
// in one transaction, then the board file and every slot of the open board. The roster cache is
// dropped; the league's current pick in memory keeps its value until the league is read again.
void ClearRosters();
// Everything the draft changed: tier counts full, the Quick Draft setting read again, the league's
// draft options reset, the board and summary windows unloaded, the rosters cleared, every player
// available; announces "RosterCleared".
void ResetDraft();

}  // namespace DraftModule
