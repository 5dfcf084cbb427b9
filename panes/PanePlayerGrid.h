#pragma once

#include "platform/grid/GridListener.h"
#include "playermenu/PlayerMenuOwner.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class HourglassScope;
class PlayerMenuPopup;

namespace grid {
class GridModel;
}

// The mouse on one player grid of an advisor pane: presses select (the right button the whole
// row, the left the row), a right-button release over a data row opens the player menu for the
// row's id and position, a double click locates the player, and a drag carries what the pane puts
// into it (none by default, so it drops nowhere). The pane is the menu's owner.
class PanePlayerGrid : public PlayerMenuOwner, private grid::GridListener {
public:
    struct Rules {
        QString caption;           // the owner's caption, which the menu's locate entry reads
        int idCol = 1;
        int posCol = 3;
        bool locateImpact = false;  // a double click opens the "Impact" detail
        bool pressSelectsWholeRow = false;  // the left button selects the whole row too
        bool cancelHeaderPress = false;     // a left press on the heading row does nothing at all
        // The id is the cell data of the cell under the pointer (-100 none) and the position the
        // row's label in column 0; no double click.
        bool idFromCellData = false;
        // Fills the drag grid when a drag starts; false leaves it empty (the drag drops nowhere).
        std::function<bool()> loadDrag = {};
    };

    PanePlayerGrid(grid::GridModel& grid, Rules rules);
    ~PanePlayerGrid() override;
    PanePlayerGrid(const PanePlayerGrid&) = delete;
    PanePlayerGrid& operator=(const PanePlayerGrid&) = delete;

    // Where the menu shows; none keeps the menu shut (headless panes).
    void SetMenuPopup(PlayerMenuPopup* popup) { popup_ = popup; }
    // The menu for a data row of the grid on show, as a right-button release there opens it.
    void OpenPlayerMenu(int row);
    // A view's drag start past the drag distance: loads the drag and starts it on the grid.
    void StartDrag();
    // A button released over the pane's own background, outside the grid: the right one opens the
    // menu of the grid row last under the pointer, unless a long operation runs.
    void BackgroundMouseUp(int button);

    // PlayerMenuOwner
    QString Caption() const override { return rules_.caption; }
    void Revert(int32_t) override {}
    void LocatePlayer(int32_t playerId) override;
    void RenameTeam(const QString&) override {}
    void SetBusyPointer(bool busy) override;

private:
    void BeforeMouseDown(int button, int shift, double x, double y, bool& cancel) override;
    void MouseDown(int button, int shift, double x, double y) override;
    void MouseUp(int button, int shift, double x, double y) override;
    void DblClick() override;
    void OLEStartDrag(int& allowedEffects) override;

    grid::GridModel& grid_;
    Rules rules_;
    PlayerMenuPopup* popup_ = nullptr;
    std::unique_ptr<HourglassScope> busy_;
};
