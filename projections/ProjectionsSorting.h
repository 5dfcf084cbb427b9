#pragma once

#include "projections/ListButtons.h"
#include "projections/ListSortState.h"
#include "projections/SortBar.h"

#include <QString>

#include <array>
#include <cstdint>

class ProjectionsPresenter;

// The order of the projections window's lists: each list's remembered sort, the sort bar's
// captions and requests, and a click on a column title.
class ProjectionsSorting {
public:
    explicit ProjectionsSorting(ProjectionsPresenter& window) : window_(window) {}

    void PlayerGrid_BeforeSort(int16_t list, int col, int order);
    void PlayerGridSort(int16_t list, int col, int order);
    void InitSortButtons(const QString& fantasySystem, const QString& leagueType);
    const SortBar::Labels& SortLabels() const { return sortLabels_; }
    void SortButtonClick(int index);
    void SortFormBy(int32_t key1, bool ascending1, int32_t key2, bool ascending2);
    void ApplyListSort(int16_t list);
    void Sort();
    void ResetSortColPositions();
    ListSortState& SortState(int16_t list) { return sortState_[size_t(list)]; }
    const ListSortState& SortState(int16_t list) const { return sortState_[size_t(list)]; }
    // Every list sorts and filters again when it next shows.
    void MarkUnsorted();

private:
    void showSortMark(int16_t list, int col, bool ascending);

    ProjectionsPresenter& window_;
    std::array<ListSortState, ListButtons::listSlots> sortState_{};
    SortBar::Labels sortLabels_;
};
