#pragma once

#include <QString>

#include <cstdint>

namespace grid {
class GridModel;
}

// What the draft room's windows ask of the windows around them: the projections window, the main
// window's drag grid and status bar, the player menu and the progress window. The shell installs
// the implementation; until then every member does what a program without those windows would.
class DraftRoomHost {
public:
    virtual ~DraftRoomHost() = default;

    // The main window's one-row drag grid of 14 columns; a grid of the draft room's own until the
    // main window offers one.
    virtual grid::GridModel& DragGrid();
    // The projections window, reached by name in the other windows.
    virtual void RedrawProjections(int16_t playerType);
    virtual void ReadAAV() {}
    virtual void UnFreezeProjections();
    // The inflation percentages and the draft status line on the main window.
    virtual void DisplayInflation() {}
    // A long operation's progress window is on show (a mock draft runs).
    virtual bool ProgressVisible() const;
    // The player notes tooltips are switched on.
    virtual bool ShowTooltips() const { return false; }
    // The player menu for a board slot, with the extra entry "&Rename Team" carrying the column.
    virtual void ShowPlayerMenu(int32_t playerId, const QString& position, const QString& renameColumn)
    {
        (void)playerId;
        (void)position;
        (void)renameColumn;
    }
    // F2 toggles Quick Draft.
    virtual void CheckQuickDraftKey() {}
};

DraftRoomHost& RoomHost();
// Installs the host (not owned); nullptr restores the default.
void SetDraftRoomHost(DraftRoomHost* host);
