/*
 * Sorts the list grids and remembers two sort columns with their orders for each list, so that a
 * sort can be run again later. Title clicks and sort buttons store their columns in the list's
 * state, sort the table and then run the row filter; ApplyListSort repeats what is stored. Two
 * columns are sorted one after the other, and the one sorted last leads. The column-index cache is
 * shared by the tables, so it must be set for a table before columns are read from it.
 */
#include "projections/ProjectionsSorting.h"

#include "common/ProgramGlobals.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "projections/ProjectionsPresenter.h"
#include "projections/ProjectionsView.h"

void ProjectionsSorting::PlayerGridSort(int16_t list, int col, int order)
{
    const ProjectionsPresenter::FreezeScope freeze(window_);
    window_.table(list).SortBy(col, order == 2);
    sortState_[size_t(list)].listSorted = true;
    showSortMark(list, col, order == 2);
}

// The list's codes run the other way round from the grid's (2 is ascending here): the title shows
// the order the table now has.
void ProjectionsSorting::showSortMark(int16_t list, int col, bool ascending)
{
    window_.PlayerGrid(list).SetSortMark(col, ascending ? 1 : 2);
}

// The clicked column becomes the first and the former first becomes the second: after clicks on
// column 3 and then 7, sortCol1 is 7 and sortCol2 is 3, and ApplyListSort sorts by 3 and then by
// 7.
void ProjectionsSorting::PlayerGrid_BeforeSort(int16_t list, int col, int order)
{
    ListSortState& s = sortState_[size_t(list)];
    s.sortCol2 = s.sortCol1;
    s.sortOrder2 = s.sortOrder1;
    s.sortCol1 = col;
    s.sortOrder1 = int16_t(order);
    s.secondaryLast = false;
    window_.frozenState_ = false;
    PlayerGridSort(list, col, order);
    // Hidden flags and stripes belong to grid rows, not to players, so they are set again once the
    // rows have moved.
    window_.ApplyRowFilter(list, window_.captionOnShow(), true);
}

void ProjectionsSorting::InitSortButtons(const QString& fantasySystem, const QString& leagueType)
{
    sortLabels_ = SortBar::InitSortButtons(fantasySystem, leagueType);
    window_.view().ControlsChanged();
}

void ProjectionsSorting::SortButtonClick(int index)
{
    if (index < 0 || index >= SortBar::buttonCount)
        return;
    const ProjectionsPresenter::FreezeScope freeze(window_);
    const int16_t list = window_.ListOnShow();
    InSeasonModule::SetColumnIndexes(window_.table(list), gStatPeriod);
    if (const auto request = SortBar::RequestFor(sortLabels_[size_t(index)].caption, gColumnIndexes,
                                                 ProjectionsPresenter::leagueText("fantasySystem")))
        SortFormBy(request->key1, request->ascending1, request->key2, request->ascending2);
    window_.ApplyRowFilter(list, window_.captionOnShow(), true);
}

void ProjectionsSorting::SortFormBy(int32_t key1, bool ascending1, int32_t key2, bool ascending2)
{
    const ProjectionsPresenter::BusyPointer busy(window_.view());
    const int16_t list = window_.ListOnShow();
    ListSortState& s = sortState_[size_t(list)];
    s.sortCol1 = key1;
    s.sortOrder1 = ascending1 ? 2 : 1;
    s.sortOrder2 = ascending2 ? 2 : 1;
    window_.table(list).SortBy(key1, ascending1);
    // Remembers which column was sorted last, so that ApplyListSort can repeat the two in the same
    // order.
    s.secondaryLast = key2 >= 0;
    if (key2 >= 0) {
        s.sortCol2 = key2;
        window_.table(list).SortBy(key2, ascending2);
    }
    // The list now runs in key2's order when there is one.
    if (key2 >= 0)
        showSortMark(list, key2, ascending2);
    else
        showSortMark(list, key1, ascending1);
}

void ProjectionsSorting::ApplyListSort(int16_t list)
{
    ListSortState& s = sortState_[size_t(list)];
    // An order of 0 or a column of -1 means that no sort is stored, and the list falls back to
    // VAM, highest first. The caller must have set the cache for this list.
    if (s.sortOrder1 == 0 || s.sortCol1 == -1) {
        s.sortCol1 = gColumnIndexes.VAM;
        s.sortOrder1 = 1;
    }
    if (s.secondaryLast && s.sortCol2 > 0) {
        PlayerGridSort(list, s.sortCol1, s.sortOrder1);
        PlayerGridSort(list, s.sortCol2, s.sortOrder2);
    } else {
        if (s.sortCol2 > 0)
            PlayerGridSort(list, s.sortCol2, s.sortOrder2);
        PlayerGridSort(list, s.sortCol1, s.sortOrder1);
    }
    s.listSorted = true;
}

void ProjectionsSorting::Sort()
{
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        InSeasonModule::SetColumnIndexes(window_.table(t), gStatPeriod);
        ApplyListSort(t);
    }
}

void ProjectionsSorting::ResetSortColPositions()
{
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        // VAM may stand at a different place in each table, so the cache is set anew before its
        // index is stored.
        InSeasonModule::SetColumnIndexes(window_.table(t), gStatPeriod);
        ListSortState& s = sortState_[size_t(t)];
        s.sortCol1 = gColumnIndexes.VAM;
        s.sortOrder1 = 1;
        s.sortCol2 = -1;
        s.sortOrder2 = 1;
        s.secondaryLast = false;
    }
}

// Only the flags fall; the stored columns and orders stay for the next sort.
void ProjectionsSorting::MarkUnsorted()
{
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        sortState_[size_t(t)].listSorted = false;
}
