#pragma once

#include "platform/grid/GridTypes.h"
#include "projections/ListButtons.h"

#include <QString>

#include <array>
#include <cstdint>

struct AppEventClass;
class ProjectionsPresenter;

namespace grid {
class GridModel;
}

// Which rows of the projections window's lists show, and in which colours: the row filter, the
// stripe colour, the drafted players hidden or struck through, and the two check boxes.
class ProjectionsFilter {
public:
    explicit ProjectionsFilter(ProjectionsPresenter& window) : window_(window) {}

    // The check boxes' settings and the stripe colour, read as the window loads.
    void ReadCheckBoxes();
    void ReadStripeColor();

    void ApplyRowFilter(int16_t list, const QString& caption, bool updateColors);
    void UpdatePlayerColor(int32_t playerId, int16_t list, int row);
    // Baseball: the batters' list narrowed to the middle infielders, second basemen and shortstops
    // and the players whose games there last season reach the eligibility, above the at-bats
    // minimum; the rows shown take their percentile colours, every row its flags. A row whose
    // at-bats are no number is hidden, told once a pass.
    void FilterMiddleInfield();
    // Bold on or off over every cell of the row.
    static void SetRowBold(grid::GridModel& grid, int row, bool flag);
    bool hideDrafted() const;
    void chkHideDraftedClick(bool ticked);
    bool chkHideDraftedValue() const { return chkHideDrafted_; }
    bool mlbRosteredOnly() const { return mlbRosteredOnly_; }
    bool chkMLBRosteredVisible() const { return chkMLBRosteredVisible_; }
    void chkMLBRosteredClick(bool ticked);
    grid::OleColor StripeColor() const { return stripeColor_; }

    // A player drafted or undrafted: his row hides or shows, or is struck through or not.
    void ShowDrafted(const AppEventClass& record, bool drafted);
    void RosterClearedEvent();

private:
    ProjectionsPresenter& window_;
    std::array<bool, ListButtons::listSlots> keyColsBold_{};
    grid::OleColor stripeColor_ = grid::colorWhite;
    bool mlbRosteredOnly_ = false;
    bool chkMLBRosteredVisible_ = false;
    bool chkHideDrafted_ = true;
};
