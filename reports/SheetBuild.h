#pragma once

#include <QString>

#include <functional>

namespace grid {
class GridModel;
}

// A cheat sheet's build under the hourglass and the progress window, with the grid's drawing
// off. A failure is logged under `place` and shown; the answer is false then.
bool BuildSheet(grid::GridModel& fg, const QString& place, const std::function<void()>& build);
