#pragma once

#include "platform/grid/GridModel.h"
#include "shell/AppEventListener.h"

#include <functional>

// The "Draft Order Report": one column per fantasy team, one row per round, and in each cell the
// picks that team made in that round, from the rosters table. A snapshot: a pick, an undone pick,
// a cleared draft, a renamed team, new settings or another league close it. Baseball cells can be
// coloured by roster position.
class RoundReportPresenter : public AppEventListener {
public:
    using CloseRequest = std::function<void()>;

    // Builds the grid; the window closes through the request.
    explicit RoundReportPresenter(CloseRequest close = {});

    grid::GridModel& fg() { return fg_; }
    bool ColorPositions() const { return colorPositions_; }
    void SetColorPositions(bool on);

    // The colour of the cell's roster position; white for any other.
    grid::OleColor GetColor(int row, int col) const;
    void UpdateColors();
    void Setup() {}

    void PlayerDraftedEvent(AppEventClass&) override { close(); }
    void PlayerUnDraftedEvent(AppEventClass&) override { close(); }
    void RosterClearedEvent() override { close(); }
    void TeamRenamedEvent() override { close(); }
    void SettingsChangedEvent() override { close(); }
    void LeagueChangedEvent(AppEventClass&) override { close(); }

    // The position colours of the edition's legend, as red, green, blue.
    static grid::OleColor PositionColor(const QString& position);

private:
    void buildRoundGrid();
    void close();

    CloseRequest close_;
    grid::GridModel fg_;
    bool colorPositions_ = true;
};
