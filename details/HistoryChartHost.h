#pragma once

#include <QString>

#include <cstdint>

namespace grid {
class GridModel;
}

// What the season history pane calls on the projections window: the list on show, its player
// grids and the history chart.
class HistoryChartHost {
public:
    virtual ~HistoryChartHost() = default;
    // The caption of the list button on show.
    virtual QString GetCurrentTabSel() const = 0;
    virtual grid::GridModel& PlayerGrid(int16_t index) = 0;
    // Charts the field over the seasons of the player on the grid's row; current is the
    // projection point when it is a number.
    virtual void PlotCharDataByField(grid::GridModel& grid, int row, const QString& position, const QString& field,
                                     const QString& current) = 0;
};
