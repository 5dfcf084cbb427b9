#pragma once

#include <functional>
#include <memory>

namespace grid {
class GridModel;
}

// The draft room's roster board window as the draft engine reaches it. The window builds its
// board with DraftModule::LayoutRosterBoard, hands it to DraftModule::InitRosterGrid and has the
// engine reconcile a loaded board with the rosters table (DraftModule::ReconcileRosterGrid).
class RosterBoardWindow {
public:
    virtual ~RosterBoardWindow() = default;

    virtual grid::GridModel& fg() = 0;
    // Saves the whole board to the league's board file; when there was none before and the league
    // has keepers, drafts them; announces "RosterChange".
    virtual void SaveTeams() = 0;
    // Refreshes the budget summary pane.
    virtual void Update() = 0;
    // After a recalculation: the rostered players' current values onto the board, then saved.
    virtual void UpdateRosterCalcs() = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

// Whether the draft room's cost popup opens after each pick (setting "PopupCost").
extern bool gPopupCost;

// The one roster board window of the open league; it may not exist (before its first creation,
// after a reset unloads it).
namespace RosterBoard {

using Factory = std::function<std::unique_ptr<RosterBoardWindow>()>;

bool Exists();
// The window, or nullptr.
RosterBoardWindow* Window();
// The window's board, or nullptr while there is no window.
grid::GridModel* Grid();
// The window, created hidden when it does not exist; a new window's board is reconciled with the
// rosters table.
RosterBoardWindow& CreateHidden();
void Unload();
// The window taken out of the engine, alive, its pending file save written (nullptr when there is
// none); while it is out the engine has no board.
std::unique_ptr<RosterBoardWindow> TakeOut();
// A window taken out becomes the engine's board again, unless another was made meanwhile.
void PutBack(std::unique_ptr<RosterBoardWindow> board);
// The draft room installs the factory of its window; an empty one restores the headless board,
// which keeps the board file without showing anything.
void SetFactory(Factory factory);

}  // namespace RosterBoard
