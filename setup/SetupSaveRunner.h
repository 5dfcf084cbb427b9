#pragma once

#include "platform/database/Database.h"
#include "setup/SetupServices.h"

#include <functional>
#include <memory>

class RosterBoardWindow;

// The save sequence both editions' setup windows share: the reset question, the league writes in
// one transaction, the draft reset, the player reload, the recalculation, the keepers drafted
// again and the announcement. Each window adds its own steps through the callbacks.
namespace SetupSaveRunner {

// Whether the league has its board file and a rostered player who is no keeper (the football save
// asks before a reset then).
bool HasNonKeeperPicksAndBoardFile();
// Whether any player is rostered, a keeper too, and the league has its board file (the baseball
// save asks before a reset then).
bool HasRosteredPlayersAndBoardFile();
// Refuses a save, with the message, while a live linked draft runs: its picks arrive meanwhile and a
// reset would drop them.
bool RefusedDuringLiveDraft();
// Asks before a reset, when the caller's condition holds; false when the user declines.
bool ConfirmReset(bool ask, bool keepersWarned);
// A reset rebuilds the roster board: the open one goes first, set aside hidden. A save whose writes
// fail gets it back as it was, shown again if it was: the tables still hold its picks, and the
// program is never left without its board (the player menu drafts through it). Once the league is
// written the board set aside goes; a save that fails after that, before its new board is built,
// gets a board read from the tables as they stayed when the scope ends.
class BoardClosedForReset {
public:
    BoardClosedForReset(bool reset, const SetupServices& services);
    ~BoardClosedForReset();
    BoardClosedForReset(const BoardClosedForReset&) = delete;
    BoardClosedForReset& operator=(const BoardClosedForReset&) = delete;

    // The writes are stored: the board set aside is not the league's any more.
    void LeagueWritten();

private:
    bool closed_ = false;
    std::unique_ptr<RosterBoardWindow> setAside_;
    bool wasVisible_ = false;
};
// Runs the writes in one transaction, clearing the rosters, the drafted counters and the current
// pick inside it for a reset. On a failure every table stays as it was, restore brings the memory
// back in line with them, the error log and the user are told why (a full disk as such, with the
// changes on screen to save again), and the result is false.
bool WriteLeague(const std::function<void(db::Database&)>& writes, bool clearRosters,
                 const std::function<void()>& restore);
// After the writes: the reset, the player reload where the writes changed what the tables read
// (else the players in memory are valued), the edition's step, the recalculation, then for a reset
// the keepers back on a new hidden board, each at his value in the league as saved, and the
// inflation they make shown.
void ResetAndRecalc(bool reset, bool readPlayers, const void* owner, const SetupServices& services,
                    const std::function<void()>& beforeRecalc = {});
void AnnounceSettingsChanged(const void* sender);

}  // namespace SetupSaveRunner
