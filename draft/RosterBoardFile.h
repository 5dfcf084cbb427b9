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
// Writes the file, or, while a RosterFileSaveBatch lives and the file exists, leaves it to the
// batch's end. The file is replaced in one step, so a crash leaves the old board or the new. A
// pick does not wait for the disk: the rosters table is the record, and a board file that missed
// picks is brought in line with it when the board is next created. Only a first file is waited
// for, as a league without its board file starts its draft afresh.
void SaveRosterFile(const grid::GridModel& board);

// A run of picks that saves the board file once, at its end (from the open board), instead of
// after every pick. The rosters table records every pick meanwhile, and a board file that missed
// some is brought in line with it when the board is next created.
class RosterFileSaveBatch {
public:
    RosterFileSaveBatch();
    ~RosterFileSaveBatch();
    RosterFileSaveBatch(const RosterFileSaveBatch&) = delete;
    RosterFileSaveBatch& operator=(const RosterFileSaveBatch&) = delete;
};

}  // namespace DraftModule
