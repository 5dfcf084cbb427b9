/*
 * Listens to one source grid and repeats its sorts and sideways scrolls on the target grids. It
 * holds references and pointers only, so the grids must outlive the link.
 */
#include "summaries/GridLink.h"

#include "platform/grid/GridModel.h"

GridLink::GridLink(grid::GridModel& source, std::vector<grid::GridModel*> sortTargets,
                   std::vector<grid::GridModel*> scrollTargets, RowChanged rowChanged)
    : source_(source), sortTargets_(std::move(sortTargets)), scrollTargets_(std::move(scrollTargets)),
      rowChanged_(std::move(rowChanged))
{
    source_.AddListener(this);
}

GridLink::~GridLink()
{
    source_.RemoveListener(this);
}

void GridLink::AfterSort(int col, int order)
{
    // Order 2 sorts descending and any other value ascending; a target without that column is left
    // as it is.
    const grid::SortKind kind = order == 2 ? grid::SortKind::GenericDescending : grid::SortKind::GenericAscending;
    for (grid::GridModel* target : sortTargets_) {
        if (col >= target->Cols())
            continue;
        target->SetCol(col);
        target->Sort(kind, col);
    }
}

void GridLink::AfterScroll(int, int oldLeftCol, int, int newLeftCol)
{
    // A purely vertical scroll leaves the targets alone.
    if (oldLeftCol == newLeftCol)
        return;
    for (grid::GridModel* target : scrollTargets_)
        if (newLeftCol < target->Cols())
            target->SetLeftCol(newLeftCol);
}

void GridLink::AfterRowColChange(int oldRow, int, int newRow, int)
{
    if (rowChanged_ && oldRow != newRow)
        rowChanged_(oldRow, newRow);
}
