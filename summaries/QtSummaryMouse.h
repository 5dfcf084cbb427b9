#pragma once

#include "platform/grid/GridListener.h"

#include <functional>

namespace grid {
class GridModel;
}

// A mouse press on a summary's totals grid: refused while a long operation runs, else the row
// under the pointer goes to the handler. Registered for its own lifetime.
class QtSummaryMouse : public grid::GridListener {
public:
    QtSummaryMouse(grid::GridModel& grid, std::function<void(int row)> pressed);
    ~QtSummaryMouse() override;
    void BeforeMouseDown(int button, int shift, double x, double y, bool& cancel) override;

private:
    grid::GridModel& grid_;
    std::function<void(int row)> pressed_;
};
