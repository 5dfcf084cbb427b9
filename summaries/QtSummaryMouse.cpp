/*
 * Forwards presses on a grid's body rows to a handler; the grid must outlive the object, whose
 * destructor still uses it.
 */
#include "summaries/QtSummaryMouse.h"

#include "common/ProcessingModule.h"
#include "platform/grid/GridModel.h"

QtSummaryMouse::QtSummaryMouse(grid::GridModel& grid, std::function<void(int row)> pressed)
    : grid_(grid), pressed_(std::move(pressed))
{
    grid_.AddListener(this);
}

QtSummaryMouse::~QtSummaryMouse()
{
    grid_.RemoveListener(this);
}

void QtSummaryMouse::BeforeMouseDown(int, int, double, double, bool& cancel)
{
    if (ProcessingModule::IsProcessing()) {
        cancel = true;
        return;
    }
    // With one fixed row, row 0 is ignored and row 1 is reported.
    if (grid_.MouseRow() >= grid_.FixedRows())
        pressed_(grid_.MouseRow());
}
