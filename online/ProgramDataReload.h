#pragma once

// The running program's side of a database update: the databases reopened on the new base
// database, then the program's data rebuilt on it.
namespace ProgramDataReload {

// Opens the base, league and shared databases again and reloads the league; false when they
// could not be opened (reported there).
bool Reopen();
// The in-season display, the player tables, the projections window with a full recalculation and
// the Top 100 pane, with the projections window frozen meanwhile.
void Rebuild();

}  // namespace ProgramDataReload
