#pragma once

#include <QString>

namespace grid {
class GridModel;
}

// The open league's board file, the saved copy of the roster board that follows the rosters table.
namespace DraftModule {

// The board file of the open league; error 5 when the league name would lead out of the leagues
// folder.
QString CurrentRosterFileName();
bool RosterFileExists();
// Loads the file into a board laid out for the league (DraftModule::LayoutRosterBoard). False,
// the board left as laid out, when the file does not load or holds another layout: other slot
// labels, another number of rows or teams.
bool LoadRosterFile(grid::GridModel& board);
// Saves the board to the file. A first file is written at once and waited for, as a league
// without its board file starts its draft afresh. A later save of the open board is left pending
// and written a quarter of a second later (after the pick's frame, once for the picks that came
// meanwhile), at the end of a RosterFileSaveBatch, or by FlushRosterFile. The file is replaced in
// one step, so a crash leaves the old board or the new; the rosters table is the record, and a
// board file that missed picks is brought in line with it when the board is next created.
void SaveRosterFile(const grid::GridModel& board);
// Writes a pending save now, from the open board. Called before anything reads, copies or
// replaces the file, and before the board goes away.
void FlushRosterFile();

// A run of picks that saves the board file once, at its end, even where the run lets the
// program idle between its picks.
class RosterFileSaveBatch {
public:
    RosterFileSaveBatch();
    ~RosterFileSaveBatch();
    RosterFileSaveBatch(const RosterFileSaveBatch&) = delete;
    RosterFileSaveBatch& operator=(const RosterFileSaveBatch&) = delete;
};

}  // namespace DraftModule
