#pragma once

#include "common/ProcessingProjections.h"
#include "shell/MdiChild.h"
#include "shell/ShellWindow.h"

// The projections window as the shell drives it (the projections workspace implements it). Its
// freezing is the long-operation guard's (ProcessingProjections).
class ProjectionsWindow : public ShellWindow, public MdiChild, public ProcessingProjections {
public:
    // The full recalculation; raises "RecalcCompleted" at its end.
    virtual void Recalc() = 0;
    // Sets up the player lists, overrides and auction values; with recalc, then the full
    // recalculation.
    virtual void FormInitialize(bool recalc) = 0;
    virtual void redraw() = 0;
    virtual void Refresh() = 0;
    virtual void SortAndResizeGrids() = 0;
    // Every list sorted again by its sort columns, the list on show at once.
    virtual void SortLists() = 0;
    virtual void ResetSortColPositions() = 0;
    // Switches the grids to the current stat period.
    virtual void NewCalcType() = 0;
    // Saves the pending projection overrides; sets cancel when the caller must stop.
    virtual void CheckSaveChanges(bool& cancel) = 0;
    virtual void DisplayLastPlayer() = 0;
    // Switches to the player's list, selects his row and brings the window to the front.
    virtual void LocatePlayer(const QString& playerId) = 0;
    virtual void HideChooseColumns() = 0;
};

// The one projections window, created at start-up; null while the projections workspace has not
// registered its window.
extern ProjectionsWindow* gProjections;
