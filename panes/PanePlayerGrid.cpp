/*
 * Turns the grid's mouse events into selections, the player menu, locate requests and drags. The
 * object listens to the grid from construction to destruction, so the grid must outlive it. Most
 * handlers take their cell from the grid's record of the pointer, where row 0 is the heading.
 */
#include "panes/PanePlayerGrid.h"

#include "common/ProcessingModule.h"
#include "panes/PaneHost.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "playermenu/PlayerPopupMenu.h"
#include "shell/HourglassScope.h"

namespace {

constexpr int leftButton = 1;
constexpr int rightButton = 2;

}  // namespace

PanePlayerGrid::PanePlayerGrid(grid::GridModel& grid, Rules rules) : grid_(grid), rules_(std::move(rules))
{
    grid_.AddListener(this);
}

PanePlayerGrid::~PanePlayerGrid() { grid_.RemoveListener(this); }

void PanePlayerGrid::OpenPlayerMenu(int row)
{
    // The row last under the pointer may have been hidden since (a new search): not his menu.
    if (!popup_ || row <= 0 || row >= grid_.Rows() || grid_.RowHidden(row))
        return;
    const int32_t id = int32_t(rt::Val(grid_.TextMatrix(row, rules_.idCol)));
    GuiHelper::ShowPlayerPopupMenu(*this, *popup_, id, grid_.TextMatrix(row, rules_.posCol), -1, QString());
}

void PanePlayerGrid::StartDrag()
{
    const int row = grid_.MouseRow();
    if (ProcessingModule::IsProcessing() || row <= 0 || row >= grid_.Rows() || grid_.MouseCol() < 0)
        return;
    grid_.OLEDrag();
}

void PanePlayerGrid::BackgroundMouseUp(int button)
{
    if (button == rightButton && !ProcessingModule::IsProcessing())
        OpenPlayerMenu(grid_.MouseRow());
}

void PanePlayerGrid::LocatePlayer(int32_t playerId) { PaneHosts().LocatePlayer(QString::number(playerId)); }

void PanePlayerGrid::SetBusyPointer(bool busy)
{
    // Calls do not nest: a second true keeps the scope already held, and one false ends it however
    // many came before.
    if (busy && !busy_)
        busy_ = std::make_unique<HourglassScope>();
    else if (!busy)
        busy_.reset();
}

void PanePlayerGrid::BeforeMouseDown(int button, int, double, double, bool& cancel)
{
    if (button != leftButton)
        return;
    // Only left presses are cancelled. A right press passes even while processing runs, and
    // MouseDown's own test stops it there.
    if (ProcessingModule::IsProcessing() ||
        (rules_.cancelHeaderPress && (grid_.MouseRow() < 1 || grid_.MouseCol() < 0)))
        cancel = true;
}

void PanePlayerGrid::MouseDown(int button, int, double, double)
{
    const int row = grid_.MouseRow();
    if (row <= 0 || row >= grid_.Rows() || ProcessingModule::IsProcessing())
        return;
    // In a grid of 8 columns the whole-row selection spans columns 0 to 7. A plain left press only
    // moves the current row, which is the row DblClick reads.
    if (button == rightButton || (button == leftButton && rules_.pressSelectsWholeRow))
        grid_.Select(row, 0, row, grid_.Cols() - 1);
    else if (button == leftButton)
        grid_.SetRow(row);
}

void PanePlayerGrid::MouseUp(int button, int, double, double)
{
    if (button != rightButton)
        return;
    // OpenPlayerMenu takes id and position from fixed columns, one player per row. With
    // idFromCellData each cell has its own player, so the code below also needs the column and
    // leaves out column 0, the row's label.
    if (!rules_.idFromCellData) {
        OpenPlayerMenu(grid_.MouseRow());
        return;
    }
    const int row = grid_.MouseRow(), col = grid_.MouseCol();
    if (!popup_ || row <= 0 || col <= 0 || row >= grid_.Rows() || col >= grid_.Cols())
        return;
    // Selecting comes before the -100 test, so a right click on a cell without a player still
    // moves the selection but opens no menu.
    grid_.Select(row, col);
    const int32_t id = rt::CLng(grid_.CellData(row, col));
    if (id != -100)
        GuiHelper::ShowPlayerPopupMenu(*this, *popup_, id, grid_.TextMatrix(row, 0), -1, QString());
}

void PanePlayerGrid::DblClick()
{
    const int row = grid_.Row();
    if (rules_.idFromCellData || row <= 0 || row >= grid_.Rows())
        return;
    const QString id = grid_.TextMatrix(row, rules_.idCol);
    if (rules_.locateImpact)
        PaneHosts().LocatePlayerSelectImpact(id);
    else
        PaneHosts().LocatePlayer(id);
}

void PanePlayerGrid::OLEStartDrag(int& allowedEffects)
{
    // The loader is tested before it is called because calling an empty std::function throws.
    // Without a loader, or when it returns false, no drop effect is left.
    if (!rules_.loadDrag || !rules_.loadDrag())
        allowedEffects = 0;
}
