#pragma once

#include "draft/RosterBoardWindow.h"
#include "platform/grid/GridModel.h"

// The roster board without a window: laid out for the open league, loaded from the board file
// (rebuilt from the rosters table when the file does not fit, with one message) and saved back to
// it. Tests, the benchmark and a program without the draft room use it.
class HeadlessRosterBoard : public RosterBoardWindow {
public:
    HeadlessRosterBoard();
    ~HeadlessRosterBoard() override;

    grid::GridModel& fg() override { return grid_; }
    void SaveTeams() override;
    void Update() override {}
    void UpdateRosterCalcs() override;
    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }

private:
    grid::GridModel grid_;
    bool visible_ = false;
};
