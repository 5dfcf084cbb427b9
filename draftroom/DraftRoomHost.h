#pragma once

#include <QString>

#include <cstdint>

class PlayerMenuOwner;

namespace grid {
class GridModel;
}

// What the draft room's windows ask of the windows around them: the projections window, the main
// window's drag grid, the player menu and the progress window. The draft room's windows install
// the program's implementation; until then every member does what a program without those windows
// would.
class DraftRoomHost {
public:
    virtual ~DraftRoomHost() = default;

    // The main window's one-row drag grid of 14 columns; a grid of the draft room's own while
    // there is no main window.
    virtual grid::GridModel& DragGrid();
    // The projections window, reached by name in the other windows.
    virtual void RedrawProjections(int16_t playerType);
    virtual void ReadAAV() {}
    virtual void UnFreezeProjections();
    // A long operation's progress window is on show (a mock draft runs).
    virtual bool ProgressVisible() const;
    // The player menu for a board slot, with the extra entry "&Rename Team" carrying the column;
    // nothing without a window to show it in.
    virtual void ShowPlayerMenu(PlayerMenuOwner& owner, int32_t playerId, const QString& position,
                                const QString& renameColumn)
    {
        (void)owner;
        (void)playerId;
        (void)position;
        (void)renameColumn;
    }
    // Shows the player in the projections window.
    virtual void LocatePlayer(int32_t playerId) { (void)playerId; }
};

DraftRoomHost& RoomHost();
// Installs the host (not owned); nullptr restores the default.
void SetDraftRoomHost(DraftRoomHost* host);
